// The preview check of a module page that has a simple page: on a theme of each version, every
// sub-page the designer can open through the page's bar shows its example screens painted, and a
// VEXO9.1 theme, whose bar is hidden, shows the simple page's samples painted.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editkit/simple/colorAndPictureManagerPage.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/utf.h"
#include "support/moduleLayoutSweep.h"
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

// How many different colours a painted picture of a window has in `area`, on a grid of 3 pixels.
// A blank preview (one fill and its frame) has a handful; an example screen has dozens.
inline std::size_t ColoursIn(const gdiplus::Bitmap& picture, const RECT& area) {
    std::set<std::uint32_t> colours;
    for (int y = area.top; y < area.bottom; y += 3) {
        for (int x = area.left; x < area.right; x += 3) {
            gdiplus::Color colour;
            if (picture.GetPixel(x, y, &colour) == gdiplus::Ok)
                colours.insert(colour.GetValue());
        }
    }
    return colours.size();
}

// A preview less than this in view (in logical pixels) across or down is not checked.
constexpr int kSmallestCheckedSide = 40;
// Fewer colours than this in a preview control is a blank preview.
constexpr std::size_t kPaintedPreviewColours = 12;

// The versions a preview sweep runs on.
inline auto PreviewSweepVersions() { return ::testing::Values(kVersionVexo50, kVersionVexo80, kVersionVexo91); }

// `ModuleFixture` is a ModulePageTest of a module page that has a simple page; the parameter is
// the theme's version.
template <class ModuleFixture>
class ModulePreviewSweepTest : public ModuleFixture, public ::testing::WithParamInterface<int> {
protected:
    // The previews left blank on a big theme of the version, as "button control" texts; also
    // which sub-pages the bar offered, in `offered`. Once per test: the page is the fixture's.
    std::vector<std::string> blankPreviews(int version, std::vector<std::string>& offered) {
        this->hostPage(SIZE{1280, 1024}, kModulePageSize);
        g_bigThemeMode = true;
        this->openTheme(version);
        // As the designer opens the module: its button in the main window, then the editing
        // page's opening notification.
        this->click(this->moduleButton);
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
            const std::unique_ptr<gdiplus::Bitmap> picture = paintedWindow();
            for (CControlUI* preview : previews) {
                const RECT at = PartInView(preview);
                const std::size_t colours = ColoursIn(*picture, at);
                if (colours < kPaintedPreviewColours)
                    blank.push_back(sys::wideToUtf8(button.name) + " " + sys::wideToUtf8(preview->GetName().GetData()) +
                                    ": " + std::to_string(colours) + " colours");
            }
        }
        if (version == kVersionVexo91) {
            auto* simple = dynamic_cast<CColorAndPictureManagerPage*>(this->page->simplePage());
            if (simple == nullptr || !ShownOnScreen(simple) || simple->previewGrid() == nullptr ||
                ColoursIn(*paintedWindow(), simple->previewGrid()->GetPos()) < kPaintedPreviewColours)
                blank.push_back("simple page");
        }
        return blank;
    }

    // The whole check on the parameter's version.
    void expectPreviewsPainted() {
        std::vector<std::string> offered;
        EXPECT_EQ(blankPreviews(GetParam(), offered), std::vector<std::string>{});
        // The detailed pages edit resources of VEXO5.0 and 8.0 themes; a VEXO9.1 theme has the
        // simple page.
        EXPECT_EQ(offered.empty(), GetParam() == kVersionVexo91) << ::testing::PrintToString(offered);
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

    std::unique_ptr<gdiplus::Bitmap> paintedWindow() {
        this->backend->pumpUntilIdle();
        const std::string png = this->backend->windowPng(this->hwnd);
        return std::make_unique<gdiplus::Bitmap>(png.data(), png.size());
    }
};

}  // namespace zth::test
