// The layout check of the slide host on its start-pendant tab with the three states set and on its
// end-pendant tab with the camera's end pendant set, and of the slide pages of the slide and free
// actions in the amazing page on the screens a designer meets, at 1x and 2x in both languages, and
// their screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "../host/amazingPageFixture.h"
#include "lockscreen/host/resEditChangeUnlockAction.h"
#include "platform/duilib/scrollBarUI.h"
#include "slideHostFixture.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class SlideHostLayoutTest : public LayoutSweepTest<SlideHostTest> {
protected:
    std::string pictureName(const std::string& tab) {
        return "slide_host_" + tab + "_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png";
    }
};

TEST_P(SlideHostLayoutTest, TheStartPageWithItsThreeStatesSetIsClean) {
    openHostLayout();
    openHost(language());
    pick(beforeButton(), {L"S"});
    pick(afterPressButton(), {L"A"});
    pick(afterSlideButton(), {L"B"});
    backend->pumpUntilIdle();
    savePicture(hwnd, pictureName("start"));
    add("host", CheckLayout(host));
    expectClean();
}

TEST_P(SlideHostLayoutTest, TheEndPageWithAnEndPendantSetIsClean) {
    openHostLayout();
    openHost(language());
    pick(beforeButton(), {L"S"});
    chooseCameraE1();
    backend->pumpUntilIdle();
    savePicture(hwnd, pictureName("end"));
    add("host", CheckLayout(host));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, SlideHostLayoutTest, SweepConfigs(), SweepConfigName);

// The slide pages in the room the main window gives the amazing page on the screens a designer
// meets (1366 x 768 and the smallest, 1280 x 720): each page scrolled to its end shows its last row
// and its OK button whole, where a click reaches the button; screenshots for a person to look at.
class SlidePagesAtTheirEndTest : public LayoutSweepTest<AmazingPageTest> {
protected:
    // The amazing page of a theme of the version on the screen, its actions tab shown.
    void openActions(int version, SIZE screen) {
        openAmazingOnScreen(version, language(), screen);
        clickNamed(L"ResEditUnlockChangeActionBtn");
    }

    // Clicks the control; the warnings it opens are closed with OK.
    void clickPast(const wchar_t* name) {
        for (int i = 0; i < 3; ++i)
            backend->expectModal([this](HWND box) { pressMessageBoxOk(*backend, box); });
        clickNamed(name);
        backend->clearModalActions();
    }

    // Every container below `control` that scrolls down, scrolled to its end as the designer
    // does to reach the last row, or back to its top.
    void scrollAll(CControlUI* control, bool toEnd) {
        auto* container = dynamic_cast<CContainerUI*>(control);
        if (container == nullptr || !control->IsVisible())
            return;
        if (CScrollBarUI* bar = container->GetVerticalScrollBar(); bar != nullptr && bar->IsVisible())
            toEnd ? container->EndDown() : container->HomeUp();
        for (int i = 0; i < container->GetCount(); ++i)
            scrollAll(container->GetItemAt(i), toEnd);
        backend->pumpUntilIdle();
    }
    // A tab button clicked where the designer sees it: the page scrolled back to its top.
    void clickTab(const wchar_t* name) {
        scrollAll(page(), false);
        clickNamed(name);
    }

    // The page scrolled to its end: no finding, and the button whole in view, where a click lands
    // on it.
    void checkAtTheEnd(const std::string& page, const wchar_t* okButton, const std::string& picture) {
        scrollAll(this->page(), true);
        savePicture(hwnd, picture);
        add(page, CheckLayout(this->page()->actionPage()));
        CControlUI* ok = named(okButton);
        ASSERT_NE(ok, nullptr);
        const RECT rc = ok->GetPos();
        for (CControlUI* parent = ok->GetParent(); parent != nullptr; parent = parent->GetParent()) {
            const RECT area = parent->GetPos();
            if (rc.top >= area.top && rc.bottom <= area.bottom)
                continue;
            ADD_FAILURE() << page << ": " << sys::wideToUtf8(okButton) << " " << duilib::test::show(rc) << " cut by "
                          << sys::wideToUtf8(parent->GetClass()) << " " << duilib::test::show(area);
            break;
        }
        const POINT centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        EXPECT_EQ(pm().FindControl(centre), ok) << page << ": a click on the button's middle misses it";
    }

    std::string pictureName(const std::string& page, SIZE screen) {
        return "slide_page_end_" + page + "_" + std::to_string(screen.cx) + "x" + std::to_string(screen.cy) + "_x" +
               std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png";
    }
};

// The larger screen first: the smaller one cuts what the larger one shows.
constexpr SIZE kScreens[] = {{1366, 768}, kSmallestScreen};

TEST_P(SlidePagesAtTheirEndTest, TheSlideActionsPagesShowTheirOkButtonWhole) {
    openActions(kVersionVexo80, kScreens[0]);
    clickPast(L"ResEditUnlockAction_SlideBtn");
    for (const SIZE screen : kScreens) {
        resizeToScreen(screen);
        clickTab(L"ResEditUnlock_SlideToApp_StartBtn");
        checkAtTheEnd("slide start", L"ResEditUnlock_SlideToApp_StartPendant_OKBtn", pictureName("start", screen));
        clickTab(L"ResEditUnlock_SlideToApp_StopBtn");
        checkAtTheEnd("slide end", L"ResEditUnlock_SlideToApp_EndPendant_OKBtn", pictureName("end", screen));
    }
    expectClean();
}

TEST_P(SlidePagesAtTheirEndTest, TheFreeActionsSlidePagesShowTheirOkButtonWhole) {
    openActions(kVersionVexo91, kScreens[0]);
    clickPast(L"ResEditUnlockAction_FreeDomBtn");
    clickNamed(L"ResEditUnlock_Slide_Btn");
    for (const SIZE screen : kScreens) {
        resizeToScreen(screen);
        clickTab(L"ResEditUnlock_FreeOfSlideToApp_StartBtn");
        checkAtTheEnd("free slide start", L"ResEditUnlock_FreeOfSlideToApp_StartPendant_OKBtn",
                      pictureName("free_start", screen));
        clickTab(L"ResEditUnlock_FreeOfSlideToApp_StopBtn");
        checkAtTheEnd("free slide end", L"ResEditUnlock_FreeOfSlideToApp_EndPendant_OKBtn",
                      pictureName("free_end", screen));
    }
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, SlidePagesAtTheirEndTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
