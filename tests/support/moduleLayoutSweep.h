// The layout sweep of a module page: the page at the size the editing page gives it, on a theme
// of a version opened as the main window opens one, every page of its tabs checked (the detailed
// sub-pages with their item and selection pages, the module-global page, the simple page), and
// the same on a 1366 x 768 screen and beside the open error panel on a 1366 x 768 and a 1280 x
// 720 screen (there, where a test asks, with the texts covered, the command captions cut and the
// wheel over the views' content).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/theme/themeResource.h"
#include "platform/sys/utf.h"
#include "platform/win/windowPlacement.h"
#include "support/layoutSweep.h"
#include "support/modulePageFixture.h"

namespace zth::test {

// The smallest screen every page fits (1280 x 720, the whole of it the work area), and the
// rectangle of a module page in the main window that fills it: the width beside the tool bar, the
// height below the top bar and the capture bar.
constexpr SIZE kSmallestScreen{1280, 720};
constexpr SIZE kModulePageSize{1184, 624};

// What the open error panel takes of the main window's width beside the editing page: the panel
// and the bar with its toggle.
constexpr int kErrorPanelWidth = 400 + 10;

// A screen a designer meets, the error panel open or not, and the room it leaves a module page
// (the main window fills the screen).
struct ModuleRoom {
    const char* name;
    SIZE screen;
    bool errorPanel;
    SIZE modulePage() const {
        return {screen.cx - (kSmallestScreen.cx - kModulePageSize.cx) - (errorPanel ? kErrorPanelWidth : 0),
                screen.cy - (kSmallestScreen.cy - kModulePageSize.cy)};
    }
};
// The rooms beside the open error panel that the sweeps check too.
constexpr ModuleRoom kErrorPanelRooms[] = {{"1366x768_error_panel", {1366, 768}, true},
                                           {"1280x720_error_panel", {1280, 720}, true}};
// The wider screen with the panel closed.
constexpr ModuleRoom kWideScreenRoom{"1366x768", {1366, 768}, false};
// The narrowest a module page goes, its screen pages' example picture drawn at half its size: the
// selection pages' colour rows keep their width. In a narrower room (beside the open error panel
// on a 1280 x 720 screen) the page scrolls sideways by the difference, and by no more.
constexpr int kModulePageNarrowest = 851;

// `ModuleFixture` is a ModulePageTest (sweepRooms alone: any PageTest).
template <class ModuleFixture>
class ModuleLayoutSweepTest : public LayoutSweepTest<ModuleFixture> {
protected:
    void sweepModulePage(const std::string& page, int version = kVersionVexo91) {
        this->hostPage(kSmallestScreen, kModulePageSize);
        this->showLanguage(this->language());
        this->openTheme(version);
        this->openModule();
        this->add(page, CheckLayoutAllTabs(this->page, this->settle()));
        sweepRooms(page, this->page, this->manager->GetPaintWindow());
    }

    // Whether sweepRooms also checks, in each room, the texts that other controls cover, the
    // command captions cut and the wheel over each view's content.
    bool coverAndWheel = false;

    // The page in `window` (which it fills, but for `around`: what a test's host shows beside it)
    // on the wider screen and beside the open error panel on the screens a designer meets, every
    // tab checked; beside the panel, a page that scrolls sideways at rest too. A picture of each
    // room for a person to look at.
    void sweepRooms(const std::string& page, CControlUI* root, HWND window, SIZE around = {0, 0}) {
        const auto check = [&](const ModuleRoom& room) {
            this->backend->setFullScreenClientSize(room.screen);
            const SIZE size = room.modulePage();
            win::SetWindowPos(window, nullptr, 0, 0, size.cx + around.cx, size.cy + around.cy,
                              win::SWP_NOMOVE | win::SWP_NOZORDER);
            this->backend->pumpUntilIdle();
            const std::string where = page + (room.errorPanel ? " beside the error panel on " : " on ") + room.name;
            this->add(where, CheckLayoutAllTabs(root, this->settle()));
            if (coverAndWheel)
                this->add(where, this->checkCoverAndWheelAllTabs(root));
            if (room.errorPanel)
                this->add(where,
                          besideTheNarrowest(where, root, window, size, CheckFitsAcrossAllTabs(root, this->settle())));
            std::string picture = where + "_" + SweepConfigName({this->GetParam(), 0}) + ".png";
            std::replace(picture.begin(), picture.end(), ' ', '_');
            this->savePicture(window, picture);
        };
        check(kWideScreenRoom);
        for (const ModuleRoom& room : kErrorPanelRooms)
            check(room);
    }

    // The sideways findings but the one a module page narrower than its narrowest has to have: its
    // layout scrolling across by just the difference. That page moves there and back under the
    // horizontal wheel, wherever the pointer is.
    std::vector<std::string> besideTheNarrowest(const std::string& where, CControlUI* root, HWND window, SIZE size,
                                                std::vector<std::string> found) {
        auto* page = dynamic_cast<CContainerUI*>(root);
        auto* layout =
            page != nullptr && page->GetCount() > 0 ? dynamic_cast<CContainerUI*>(page->GetItemAt(0)) : nullptr;
        const int needed = kModulePageNarrowest - size.cx;
        if (layout == nullptr || needed <= 0)
            return found;
        const std::string expected = std::to_string(size.cx) + "x" + std::to_string(size.cy) + " scrolls " +
                                     std::to_string(needed) + " px sideways at rest";
        const std::size_t before = found.size();
        std::erase_if(found, [&](const std::string& finding) {
            return finding.ends_with("] " + sys::wideToUtf8(layout->GetName().GetData()) + ": " + expected);
        });
        if (found.size() == before)
            return found;
        const POINT middle{size.cx / 2, size.cy / 2};
        const int notches = (needed + 7) / 8;
        for (int i = 0; i < notches; ++i)
            this->backend->wheel(window, middle.x, middle.y, 120, true);
        EXPECT_EQ(layout->GetScrollPos().cx, needed) << where << ": the horizontal wheel to the right";
        for (int i = 0; i < notches; ++i)
            this->backend->wheel(window, middle.x, middle.y, -120, true);
        EXPECT_EQ(layout->GetScrollPos().cx, 0) << where << ": the horizontal wheel to the left";
        return found;
    }
};

}  // namespace zth::test
