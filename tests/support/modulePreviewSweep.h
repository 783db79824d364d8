// The preview check of a module page that has a simple page: on a theme of each version, every
// sub-page the designer can open through the page's bar shows its example screens painted, and a
// VEXO9.1 theme, whose bar is hidden, shows the simple page's samples painted; on a theme in a
// folder whose name is no UTF-8 each shows what it shows for the theme under a UTF-8 name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editkit/simple/colorAndPictureManagerPage.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "support/moduleLayoutSweep.h"
#include "support/savedPicture.h"
#include "ui/shellState.h"
#include "ui/zFlowView.h"

namespace zth::test {

// A control that the window shows: it and every parent visible.
inline bool ShownOnScreen(CControlUI* control) {
    for (CControlUI* at = control; at != nullptr; at = at->GetParent())
        if (!at->IsVisible())
            return false;
    return control != nullptr;
}

// The part of a control that its parents leave in view; empty when none is.
inline RECT PartInView(CControlUI* control) {
    RECT part = control->GetPos();
    for (CControlUI* parent = control->GetParent(); parent != nullptr; parent = parent->GetParent()) {
        const RECT& clip = parent->GetPos();
        part = {std::max(part.left, clip.left), std::max(part.top, clip.top), std::min(part.right, clip.right),
                std::min(part.bottom, clip.bottom)};
    }
    if (part.right <= part.left || part.bottom <= part.top)
        return {};
    return part;
}

// A preview less than this in view (in logical pixels) across or down is not checked.
constexpr int kSmallestCheckedSide = 40;
// Colours are read on a grid of this many pixels; fewer than kPaintedPreviewColours different
// ones in a preview control is a blank preview.
constexpr int kGridStep = 3;
constexpr std::size_t kPaintedPreviewColours = 12;

// The versions a preview sweep runs on.
inline auto PreviewSweepVersions() { return ::testing::Values(kVersionVexo50, kVersionVexo80, kVersionVexo91); }

// `ModuleFixture` is a ModulePageTest of a module page that has a simple page; the parameter is
// the theme's version.
// What a preview shows at a glance (SavedPicture::meanRgbIn), by "button control" text.
using ShownPreviews = std::map<std::string, std::array<int, 3>>;

// Two looks at the same screen differ by at most this much in each colour channel.
constexpr int kSameLookTolerance = 3;

template <class ModuleFixture>
class ModulePreviewSweepTest : public ModuleFixture, public ::testing::WithParamInterface<int> {
protected:
    // The previews left blank on a big theme of the version in the folder of that name, as
    // "button control" texts; also which sub-pages the bar offered, in `offered`, and what each
    // preview shows, in `shown` when given. The page is hosted first, when it is not yet.
    std::vector<std::string> blankPreviews(int version, std::vector<std::string>& offered,
                                           const std::string& themeName, ShownPreviews* shown = nullptr) {
        if (!_hosted) {
            this->hostPage(SIZE{1280, 1024}, kModulePageSize);
            _hosted = true;
        }
        g_bigThemeMode = true;
        // The shared fixture's opening: a module fixture's own openTheme may hide its overloads.
        this->openTemplateTheme(version, false, true, themeName);
        this->reload();
        // As the designer opens the module: its button in the main window, then the editing
        // page's opening notification. The fixture's stand-in for the button is hidden, so it
        // is selected and tells its click as the button does.
        this->moduleButton->Selected(true);
        this->sendFrom(this->moduleButton, DUI_MSGTYPE_CLICK);
        this->openModule();
        std::vector<std::string> blank;
        for (const ModuleTabButton& button : this->sheet().buttons) {
            CControlUI* control = this->named(button.name);
            if (!ShownOnScreen(control) || !control->IsEnabled())
                continue;
            offered.push_back(sys::wideToUtf8(button.name));
            this->click(control);
            CTabLayoutUI* tab = this->page->moduleTab();
            std::vector<CControlUI*> previews;
            previewsIn(tab->GetItemAt(tab->GetCurSel()), previews);
            if (previews.empty())
                blank.push_back(sys::wideToUtf8(button.name) + " shows no preview");
            const SavedPicture picture(paintedWindow(version, sys::wideToUtf8(button.name)));
            for (CControlUI* preview : previews) {
                const RECT at = PartInView(preview);
                const std::string what =
                    sys::wideToUtf8(button.name) + " " + sys::wideToUtf8(preview->GetName().GetData());
                const std::size_t colours = picture.coloursIn(at, kGridStep);
                if (colours < kPaintedPreviewColours)
                    blank.push_back(what + ": " + std::to_string(colours) + " colours");
                if (shown != nullptr)
                    (*shown)[what] = picture.meanRgbIn(at, kGridStep);
            }
        }
        if (version == kVersionVexo91) {
            auto* simple = dynamic_cast<CColorAndPictureManagerPage*>(this->page->simplePage());
            const bool visible = simple != nullptr && ShownOnScreen(simple) && simple->previewGrid() != nullptr;
            const SavedPicture picture(paintedWindow(version, "simple"));
            const bool painted =
                visible && picture.coloursIn(simple->previewGrid()->GetPos(), kGridStep) >= kPaintedPreviewColours;
            if (!painted)
                blank.push_back("simple page");
            if (visible && shown != nullptr)
                (*shown)["simple page"] = picture.meanRgbIn(simple->previewGrid()->GetPos(), kGridStep);
        }
        return blank;
    }

    // The whole check on the parameter's version.
    void expectPreviewsPainted(const std::string& themeName = "t") {
        std::vector<std::string> offered;
        EXPECT_EQ(blankPreviews(GetParam(), offered, themeName), std::vector<std::string>{});
        // The detailed pages edit resources of VEXO5.0 and 8.0 themes; a VEXO9.1 theme has the
        // simple page.
        EXPECT_EQ(offered.empty(), GetParam() == kVersionVexo91) << ::testing::PrintToString(offered);
    }

    // The check on a theme in a folder whose name is no UTF-8, and more: each preview shows what
    // it shows for the same theme under a UTF-8 name (a path that lost its bytes on the way
    // paints a blank or black preview, or the template's picture in place of the theme's).
    void expectPreviewsAsUnderAUtf8Name() {
        std::vector<std::string> offered;
        ShownPreviews underUtf8;
        EXPECT_EQ(blankPreviews(GetParam(), offered, "t", &underUtf8), std::vector<std::string>{});
        offered.clear();
        ShownPreviews underBytes;
        EXPECT_EQ(blankPreviews(GetParam(), offered, kNonUtf8ThemeName, &underBytes), std::vector<std::string>{});
        std::vector<std::string> differing;
        for (const auto& [what, look] : underUtf8) {
            const auto other = underBytes.find(what);
            bool same = other != underBytes.end();
            for (std::size_t channel = 0; same && channel < look.size(); ++channel)
                same = std::abs(other->second[channel] - look[channel]) <= kSameLookTolerance;
            if (!same)
                differing.push_back(what);
        }
        EXPECT_EQ(differing, std::vector<std::string>{});
        EXPECT_EQ(underBytes.size(), underUtf8.size());
    }

private:
    // The example-screen controls of a sub-page in view: those of the module's picture table and
    // any that show an example picture. A preview scrolled out of view is seen once the designer
    // scrolls to it.
    void previewsIn(CControlUI* control, std::vector<CControlUI*>& previews) {
        if (control == nullptr || !control->IsVisible())
            return;
        const std::wstring picture = control->GetBkImage();
        const bool preview = this->page->previewPictures().count(control->GetName().GetData()) != 0 ||
                             picture.find(L"/itempic/") != std::wstring::npos;
        const RECT at = PartInView(control);
        if (preview && at.bottom - at.top >= kSmallestCheckedSide && at.right - at.left >= kSmallestCheckedSide)
            previews.push_back(control);
        if (auto* container = dynamic_cast<CContainerUI*>(control))
            for (int i = 0; i < container->GetCount(); ++i)
                previewsIn(container->GetItemAt(i), previews);
    }

    // The window painted and saved for a person to look at; the picture's path.
    std::string paintedWindow(int version, const std::string& page) {
        this->backend->pumpUntilIdle();
        return this->savePicture(this->hwnd, std::string("previews_") + this->sheet().moduleKey + "_" +
                                                 std::to_string(version) + "_" + page + ".png");
    }

    bool _hosted = false;
};

}  // namespace zth::test
