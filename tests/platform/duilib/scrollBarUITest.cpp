// Scroll bars: range and position, the parts' places, the attributes, and scrolling a container
// with the arrows, the track, the thumb and the wheel.
#include "platform/duilib/scrollBarUI.h"

#include <gtest/gtest.h>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "support/controlFixture.h"

namespace zth::duilib::test {
namespace {

TEST(ScrollBarUITest, PartsArePlacedFromRangeAndPosition) {
    struct Case {
        const char* what;
        bool horizontal;
        bool buttons;
        int range;
        int position;
        RECT button1;
        RECT button2;
        RECT thumb;
    };
    // A bar 200 long and 16 thick: the thumb shows 200 of 200 + range along the track.
    const Case cases[] = {
        {"top", false, true, 100, 0, {0, 0, 16, 16}, {0, 184, 16, 200}, {0, 16, 16, 128}},
        {"middle", false, true, 100, 50, {0, 0, 16, 16}, {0, 184, 16, 200}, {0, 44, 16, 156}},
        {"bottom", false, true, 100, 100, {0, 0, 16, 16}, {0, 184, 16, 200}, {0, 72, 16, 184}},
        {"no buttons", false, false, 100, 0, {}, {}, {0, 0, 16, 133}},
        {"nothing to scroll", false, true, 0, 0, {0, 0, 16, 16}, {0, 184, 16, 200}, {}},
        {"long content keeps a thumb twice the thickness", false, true, 10000, 0, {0, 0, 16, 16},
         {0, 184, 16, 200}, {0, 16, 16, 48}},
        {"horizontal", true, true, 100, 100, {0, 0, 16, 16}, {184, 0, 200, 16}, {72, 0, 184, 16}},
    };
    for (const Case& c : cases) {
        CScrollBarUI bar;
        bar.SetHorizontal(c.horizontal);
        bar.SetShowButton1(c.buttons);
        bar.SetShowButton2(c.buttons);
        bar.SetScrollRange(c.range);
        bar.SetScrollPos(c.position);
        bar.SetPos(c.horizontal ? RECT{0, 0, 200, 16} : RECT{0, 0, 16, 200});
        EXPECT_EQ(show(bar.GetButton1Rect()), show(c.button1)) << c.what;
        EXPECT_EQ(show(bar.GetButton2Rect()), show(c.button2)) << c.what;
        EXPECT_EQ(show(bar.GetThumbRect()), show(c.thumb)) << c.what;
    }
}

TEST(ScrollBarUITest, PositionStaysWithinTheRange) {
    struct Case {
        int range;
        int position;
        int expected;
    };
    const Case cases[] = {{100, 150, 100}, {100, -5, 0}, {100, 40, 40}, {0, 10, 0}, {-20, 10, 0}};
    for (const Case& c : cases) {
        CScrollBarUI bar;
        bar.SetScrollRange(c.range);
        bar.SetScrollPos(c.position);
        EXPECT_EQ(bar.GetScrollPos(), c.expected) << c.range << " " << c.position;
    }
    // A smaller range pulls the position in.
    CScrollBarUI bar;
    bar.SetScrollRange(100);
    bar.SetScrollPos(100);
    bar.SetScrollRange(40);
    EXPECT_EQ(bar.GetScrollPos(), 40);
}

TEST(ScrollBarUITest, AttributesSetTheBar) {
    CScrollBarUI bar;
    bar.ApplyAttributeList(
        L"thumbnormalimage=\"file='png//scroll.png' source='1,1,8,19' corner='1,5,1,5'\" "
        L"thumbhotimage='hot.png' thumbpushedimage='pushed.png' button1normalimage='up.png' "
        L"button2normalimage='down.png' showbutton1='false' linesize='20' range='50' value='70'");
    EXPECT_EQ(narrow(bar.GetThumbNormalImage()), "file='png//scroll.png' source='1,1,8,19' corner='1,5,1,5'");
    EXPECT_EQ(narrow(bar.GetThumbHotImage()), "hot.png");
    EXPECT_EQ(narrow(bar.GetThumbPushedImage()), "pushed.png");
    EXPECT_EQ(narrow(bar.GetButton1NormalImage()), "up.png");
    EXPECT_EQ(narrow(bar.GetButton2NormalImage()), "down.png");
    EXPECT_FALSE(bar.GetShowButton1());
    EXPECT_TRUE(bar.GetShowButton2());
    EXPECT_EQ(bar.GetLineSize(), 20);
    EXPECT_EQ(bar.GetScrollRange(), 50);
    EXPECT_EQ(bar.GetScrollPos(), 50);
    EXPECT_EQ(bar.GetFixedWidth(), 16);
    bar.SetAttribute(L"hor", L"true");
    EXPECT_TRUE(bar.IsHorizontal());
    EXPECT_EQ(bar.GetFixedWidth(), 0);
    EXPECT_EQ(bar.GetFixedHeight(), 16);
    EXPECT_EQ(narrow(bar.GetClass()), "ScrollBarUI");
    EXPECT_EQ(bar.GetInterface(L"ScrollBar"), &bar);
}

class ContainerScrollTest : public ControlTest {
protected:
    // A 200 x 200 list with 1000 pixels of content: the bar's range is 800.
    void SetUp() override {
        ControlTest::SetUp();
        list = new CVerticalLayoutUI;
        list->SetAttribute(L"vscrollbar", L"true");
        auto* content = new CControlUI;
        content->SetFixedHeight(1000);
        list->Add(content);
        openWith(list, 200, 200);
        bar = list->GetVerticalScrollBar();
    }

    CVerticalLayoutUI* list = nullptr;
    CScrollBarUI* bar = nullptr;
};

TEST_F(ContainerScrollTest, ArrowsTrackAndWheelScrollTheOwner) {
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsVisible());
    EXPECT_EQ(bar->GetScrollRange(), 800);
    EXPECT_EQ(show(bar->GetPos()), "(184,0,200,200)");
    struct Step {
        const char* what;
        std::function<void()> action;
        int expected;
    };
    const Step steps[] = {
        {"down arrow", [&] { click(POINT{192, 192}); }, 8},
        {"up arrow", [&] { click(POINT{192, 8}); }, 0},
        {"track below the thumb", [&] { click(POINT{192, 170}); }, 200},
        {"wheel down", [&] { backend->wheel(hwnd, 50, 50, -120); }, 208},
        {"wheel up", [&] { backend->wheel(hwnd, 50, 50, 120); }, 200},
        {"track above the thumb", [&] { click(POINT{192, 20}); }, 0},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(list->GetScrollPos().cy, step.expected) << step.what;
        EXPECT_EQ(bar->GetScrollPos(), step.expected) << step.what;
    }
}

class NestedScrollTest : public ControlTest {
protected:
    // A 200 x 200 page with 500 pixels of content (range 300) whose top holds a list of 100 pixels
    // with 120 of rows (range 20).
    void SetUp() override {
        ControlTest::SetUp();
        page = new CVerticalLayoutUI;
        page->SetAttribute(L"vscrollbar", L"true");
        list = new CVerticalLayoutUI;
        list->SetAttribute(L"vscrollbar", L"true");
        list->SetFixedHeight(100);
        auto* rows = new CControlUI;
        rows->SetFixedHeight(120);
        list->Add(rows);
        page->Add(list);
        auto* rest = new CControlUI;
        rest->SetFixedHeight(400);
        page->Add(rest);
        openWith(page, 200, 200);
    }

    CVerticalLayoutUI* page = nullptr;
    CVerticalLayoutUI* list = nullptr;
};

// The wheel over the list moves the list while it can, then the page. The list used to keep the
// wheel at its end, and the page's lower part stayed out of reach under the pointer.
TEST_F(NestedScrollTest, TheWheelMovesTheInnerListToItsEndThenThePage) {
    struct Step {
        int delta;
        int list;
        int page;
    };
    // A wheel step moves 8 pixels.
    const Step steps[] = {{-120, 8, 0},  {-120, 16, 0}, {-120, 20, 0}, {-120, 20, 8}, {-120, 20, 16},
                          {120, 12, 16}, {120, 4, 16},  {120, 0, 16},  {120, 0, 8}};
    int turn = 0;
    for (const Step& step : steps) {
        backend->wheel(hwnd, 50, 50, step.delta);
        EXPECT_EQ(list->GetScrollPos().cy, step.list) << "turn " << turn;
        EXPECT_EQ(page->GetScrollPos().cy, step.page) << "turn " << turn;
        ++turn;
    }
}

class SidewaysScrollTest : public ControlTest {
protected:
    // A 200 x 200 page that scrolls sideways only, 500 wide (range 300), whose left holds a list
    // 100 wide that scrolls down only, 120 of rows in 100 (range 20).
    void SetUp() override {
        ControlTest::SetUp();
        page = new CHorizontalLayoutUI;
        page->SetAttribute(L"hscrollbar", L"true");
        list = new CVerticalLayoutUI;
        list->SetAttribute(L"vscrollbar", L"true");
        list->SetFixedWidth(100);
        list->SetFixedHeight(100);
        auto* rows = new CControlUI;
        rows->SetFixedHeight(120);
        list->Add(rows);
        page->Add(list);
        auto* rest = new CControlUI;
        rest->SetFixedWidth(400);
        page->Add(rest);
        openWith(page, 200, 200);
    }

    CHorizontalLayoutUI* page = nullptr;
    CVerticalLayoutUI* list = nullptr;
};

// Sideways as on every desktop: the horizontal wheel (a tilt, a sideways swipe) and the vertical
// one with Shift held move the page sideways, wherever the pointer is; the vertical wheel moves
// only what scrolls down. The vertical wheel used to move the page sideways once the list was at
// its end (8 pixels a notch), and neither Shift nor the horizontal wheel moved anything.
TEST_F(SidewaysScrollTest, TheHorizontalWheelAndShiftMoveSidewaysTheVerticalWheelOnlyDown) {
    ASSERT_NE(page->GetHorizontalScrollBar(), nullptr);
    ASSERT_TRUE(page->GetHorizontalScrollBar()->IsVisible());
    EXPECT_EQ(page->GetScrollRange().cx, 300);
    struct Step {
        const char* what;
        std::function<void()> action;
        int list;
        int page;
    };
    const auto shiftWheel = [this](int delta) {
        backend->keyDown(hwnd, win::VK_SHIFT);
        backend->wheel(hwnd, 50, 50, delta);
        backend->keyUp(hwnd, win::VK_SHIFT);
    };
    const Step steps[] = {
        {"the wheel down over the list", [&] { backend->wheel(hwnd, 50, 50, -120); }, 8, 0},
        {"the wheel down to the list's end",
         [&] {
             backend->wheel(hwnd, 50, 50, -120);
             backend->wheel(hwnd, 50, 50, -120);
         },
         20, 0},
        {"the wheel down past the list's end", [&] { backend->wheel(hwnd, 50, 50, -120); }, 20, 0},
        {"the wheel down beside the list", [&] { backend->wheel(hwnd, 150, 50, -120); }, 20, 0},
        {"the horizontal wheel to the right", [&] { backend->wheel(hwnd, 50, 50, 120, true); }, 20, 8},
        {"the horizontal wheel to the right beside the list", [&] { backend->wheel(hwnd, 150, 50, 120, true); },
         20, 16},
        {"the horizontal wheel to the left", [&] { backend->wheel(hwnd, 150, 50, -120, true); }, 20, 8},
        {"Shift and the wheel down over the list", [&] { shiftWheel(-120); }, 20, 16},
        {"Shift and the wheel up", [&] { shiftWheel(120); }, 20, 8},
        {"the wheel up over the list", [&] { backend->wheel(hwnd, 20, 50, 120); }, 12, 8},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(list->GetScrollPos().cy, step.list) << step.what;
        EXPECT_EQ(page->GetScrollPos().cx, step.page) << step.what;
    }
}

TEST_F(ContainerScrollTest, DraggingTheThumbMovesInProportion) {
    ASSERT_NE(bar, nullptr);
    const RECT thumb = bar->GetThumbRect();
    const int track = 200 - 2 * 16;
    const int length = thumb.bottom - thumb.top;
    const POINT grab = centre(bar);
    const int y = (thumb.top + thumb.bottom) / 2;
    backend->mouseDown(hwnd, grab.x, y);
    backend->mouseMove(hwnd, grab.x, y + 40);
    EXPECT_EQ(list->GetScrollPos().cy, 40 * 800 / (track - length));
    // Far past the end: the position stops at the range.
    backend->mouseMove(hwnd, grab.x, y + 400);
    backend->mouseUp(hwnd, grab.x, y + 400);
    EXPECT_EQ(list->GetScrollPos().cy, 800);
    EXPECT_EQ(bar->GetThumbRect().bottom, 200 - 16);
}

// Content that grows once it shows at the end (lines measured as they come into view) leaves a bar
// dragged to its end at the new end, where the wheel would take it; a bar elsewhere keeps its
// place. The drag used to stop above the end by what the content grew.
TEST_F(ContainerScrollTest, ABarAtItsEndStaysThereWhenTheContentGrows) {
    ASSERT_NE(bar, nullptr);
    CControlUI* content = list->GetItemAt(0);
    struct Case {
        const char* what;
        int dragBy;
        bool toEnd;
    };
    const Case cases[] = {{"dragged to the end", 400, true}, {"dragged a little", 40, false}};
    for (const Case& c : cases) {
        content->SetFixedHeight(1000);
        list->SetScrollPos(SIZE{0, 0});
        backend->pumpUntilIdle();
        const RECT thumb = bar->GetThumbRect();
        const POINT grab{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
        backend->mouseDown(hwnd, grab.x, grab.y);
        backend->mouseMove(hwnd, grab.x, grab.y + c.dragBy);
        backend->mouseUp(hwnd, grab.x, grab.y + c.dragBy);
        const int dragged = list->GetScrollPos().cy;
        EXPECT_EQ(dragged == 800, c.toEnd) << c.what;
        content->SetFixedHeight(1500);
        backend->pumpUntilIdle();
        EXPECT_EQ(list->GetScrollPos().cy, c.toEnd ? 1300 : dragged) << c.what;
        if (c.toEnd) {
            EXPECT_EQ(content->GetPos().bottom, 200) << c.what;
            EXPECT_EQ(bar->GetThumbRect().bottom, 200 - 16) << c.what;
        }
    }
}

}  // namespace
}  // namespace zth::duilib::test
