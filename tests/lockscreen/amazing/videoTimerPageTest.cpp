// The video lock screen's text and clock page: its own register, selection notification and
// marks on the canvas, its two text rows, the clock written back with the video's metrics, and
// its layout in both languages at both scales.
#include <gtest/gtest.h>

#include "editkit/canvas/drawContainer.h"
#include "lockscreen/shared/combo.h"
#include "model/amazing/amazingUnlockNode.h"
#include "support/layoutSweep.h"
#include "timerPageFixture.h"

namespace zth::test {
namespace {

// A clock piece of the layout at (x, y) of the size.
std::string clockPiece(const std::string& src, int x, int y, int w, int h) {
    return "<image src=\"" + src + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" w=\"" +
           std::to_string(w) + "\" h=\"" + std::to_string(h) + "\"/>\n";
}

// Digits 120 x 250 and a colon 40 wide, from (300, 600).
const std::string kWideClock =
    clockPiece(digitSrc("hour1"), 300, 600, 120, 250) + clockPiece(digitSrc("hour2"), 420, 600, 120, 250) +
    clockPiece("colon.png", 540, 600, 40, 250) + clockPiece(digitSrc("min1"), 580, 600, 120, 250) +
    clockPiece(digitSrc("min2"), 700, 600, 120, 250);

const std::string kTwoTexts = kDateText + kAmPmText;

class VideoTimerPageTest : public TimerPageTest {
protected:
    void SetUp() override {
        TimerPageTest::SetUp();
        sheet = &VideoTimerSheet();
    }
    CDrawContainer* clockGroup() { return dynamic_cast<CDrawContainer*>(item("ItemVideoTimeShow")); }
    // The group moved to the corner, as the canvas reports a drag.
    void moveClockTo(int left, int top) {
        CDrawContainer* group = clockGroup();
        ASSERT_NE(group, nullptr);
        const RECT bounds = group->getBounds();
        group->setPos(left, top, left + bounds.right - bounds.left, top + bounds.bottom - bounds.top, 0, 0);
        pm().SendNotify(canvas, kNodfiySendMsgMouseMoveItem, reinterpret_cast<WPARAM>(group), 0);
        backend->pumpUntilIdle();
    }
};

TEST_F(VideoTimerPageTest, AReloadRegistersTheTwoTextsAndTheClockInTheVideoRegister) {
    openPage(kVersionVexo91, kThreeTexts + kWideClock);
    std::vector<std::string> names;
    for (const auto& [name, registered] : VideoPreviewItems()) {
        names.push_back(name);
        EXPECT_EQ(registered, item(name)) << name;
        EXPECT_TRUE(registered->videoItem) << name;
        EXPECT_TRUE(registered->isZoneChecked()) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ItemVideoTimeShow", "system.date", "system.time.ampm"}));
    EXPECT_TRUE(TimerPreviewItems().items().empty());
    EXPECT_EQ(item("system.ownerinfo.text"), nullptr);
    EXPECT_EQ(clockGroup()->pageMark, CDrawItem::PageMark::Clock);
    EXPECT_EQ(item("system.date")->pageMark, CDrawItem::PageMark::Text);
    EXPECT_EQ(list()->numberOfRows(0), 2);
}

// The canvas reports a click on a video item with the video selection, and the explanation goes
// to the video page's label.
TEST_F(VideoTimerPageTest, SelectionsSendTheVideoNotification) {
    openPage(kVersionVexo80, kTwoTexts + kWideClock);
    recorder.seen.clear();
    click(row("system.time.ampm")->nameLabel());
    pm().SendNotify(page, kNotifyClickPictures, 0, 3);
    backend->pumpUntilIdle();
    const auto sent = recorder.of("Nodfiy_SendMsg_Video_Select_Item");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].wParam, reinterpret_cast<WPARAM>(item("system.time.ampm")));
    EXPECT_EQ(sent[1].wParam, reinterpret_cast<WPARAM>(clockGroup()));
    EXPECT_TRUE(recorder.of("Nodfiy_SendMsg_Select_Item").empty());
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_time"));
}

// The module's refresh of the video style reloads the page; the amazing style's leaves it.
TEST_F(VideoTimerPageTest, TheVideoStylesRefreshReloadsThePage) {
    openPage(kVersionVexo80, kTwoTexts);
    const RECT stored = item("system.date")->getBounds();
    item("system.date")->setPos(0, 0, 10, 10, 0, 0);
    broadcast(kNotifyMainRefreshChangeunlock);
    EXPECT_EQ(show(item("system.date")->getBounds()), show({0, 0, 10, 10}));
    broadcast(kNotifyMainRefreshVideounlock);
    EXPECT_EQ(show(item("system.date")->getBounds()), show(stored));
}

// The page's first build, before any reload, finds no clock in the layout.
TEST_F(VideoTimerPageTest, WithoutClockElementsTheDefaultsAreLaidOut) {
    ASSERT_NE(openLayout(kVersionVexo80, kTwoTexts), nullptr);
    g_videoClockDigitWidth = 1;
    g_clockDigitWidth = 7;
    openHost(kVersionVexo80);
    ASSERT_NE(clockGroup(), nullptr);
    EXPECT_EQ(show(clockGroup()->getBounds()), show({10, 800, 510, 1000}));
    EXPECT_EQ(show(clockGroup()->getChildren()[3]->getBounds()), show({310, 800, 410, 1000}));
    EXPECT_EQ(g_videoClockDigitWidth, 100);
    EXPECT_EQ(g_videoClockDigitHeight, 200);
    EXPECT_EQ(g_videoClockColonWidth, 100);
    EXPECT_EQ(g_clockDigitWidth, 7);
    g_clockDigitWidth = 100;
}

// The default clock shown for a layout without one is written when it is moved (it used to be
// refused by the model, and nothing was written).
TEST_F(VideoTimerPageTest, TheDefaultClockOfALayoutWithoutOneIsWrittenWhenMoved) {
    ASSERT_NE(openLayout(kVersionVexo80, kTwoTexts), nullptr);
    openHost(kVersionVexo80);
    ASSERT_TRUE(storedClock(kClockHour1).empty());
    moveClockTo(50, 900);
    const struct {
        std::uint32_t bit;
        const char* x;
    } pieces[] = {{kClockHour1, "50"}, {kClockHour2, "150"}, {kClockColon, "250"}, {kClockMinute1, "350"},
                  {kClockMinute2, "450"}};
    for (const auto& piece : pieces) {
        const StringMap stored = storedClock(piece.bit);
        ASSERT_FALSE(stored.empty()) << piece.bit;
        EXPECT_EQ(stored.at("x"), piece.x) << piece.bit;
        EXPECT_EQ(stored.at("w"), "100") << piece.bit;
        EXPECT_EQ(stored.at("y"), "900") << piece.bit;
        EXPECT_EQ(stored.at("h"), "200") << piece.bit;
    }
}

TEST_F(VideoTimerPageTest, AMovedClockWritesItsPiecesWithTheVideoMetrics) {
    openPage(kVersionVexo80, kTwoTexts + kWideClock);
    moveClockTo(50, 900);
    const struct {
        std::uint32_t bit;
        const char* x;
        const char* w;
    } pieces[] = {{kClockHour1, "50", "120"},
                  {kClockHour2, "170", "120"},
                  {kClockColon, "290", "40"},
                  {kClockMinute1, "330", "120"},
                  {kClockMinute2, "450", "120"}};
    for (const auto& piece : pieces) {
        const StringMap stored = storedClock(piece.bit);
        EXPECT_EQ(stored.at("x"), piece.x) << piece.bit;
        EXPECT_EQ(stored.at("w"), piece.w) << piece.bit;
        EXPECT_EQ(stored.at("y"), "900") << piece.bit;
        EXPECT_EQ(stored.at("h"), "250") << piece.bit;
    }
    EXPECT_EQ(panel.xEdit->GetText().str(), L"50");
}

TEST_F(VideoTimerPageTest, RectanglesAreCutAtTheScreenOfTheVersion) {
    const struct {
        int version;
        int bottom;
    } cases[] = {{kVersionVexo80, 1920}, {kVersionVexo91, 2160}};
    const std::string low = R"(<text src="system.date" x="1000" y="1850" w="200" h="400" size="20" align="left"/>)";
    openHost(kVersionVexo80);
    for (const auto& c : cases) {
        ASSERT_NE(openLayout(c.version, low + kAmPmText), nullptr);
        broadcast(kNotifyReloadDataMsg);
        ASSERT_NE(item("system.date"), nullptr);
        EXPECT_EQ(show(item("system.date")->getBounds()), show({1000, 1850, 1080, c.bottom})) << c.version;
    }
}

// A preset and a typed size reach the file and the item of their own row only.
TEST_F(VideoTimerPageTest, SizesReachOnlyTheirOwnElement) {
    openPage(kVersionVexo80, kTwoTexts);
    row("system.time.ampm")->sizeCombo()->SelectItem(6);
    backend->pumpUntilIdle();
    EXPECT_EQ(storedText("system.time.ampm")["size"], "20");
    EXPECT_EQ(row("system.time.ampm")->fontSizeEdit->GetText().str(), L"20");
    EXPECT_EQ(item("system.time.ampm")->getFontSize(), 20);
    CEditUI* edit = row("system.date")->fontSizeEdit;
    click(edit);
    edit->SetSel(0, static_cast<int>(edit->GetText().str().size()));
    type(L"30");
    backend->pumpUntilIdle();
    EXPECT_EQ(storedText("system.date")["size"], "30");
    EXPECT_EQ(item("system.date")->getFontSize(), 30);
    EXPECT_EQ(storedText("system.time.ampm")["size"], "20");
    EXPECT_EQ(item("system.time.ampm")->getFontSize(), 20);
}

// The page at 1x and 2x in both languages: its layout is clean and its picture is saved.
class VideoTimerPageLayout : public LayoutSweepTest<VideoTimerPageTest> {};

TEST_P(VideoTimerPageLayout, LaysOutCleanly) {
    openPage(kVersionVexo91, kTwoTexts, language());
    EXPECT_LAYOUT_CLEAN(page);
    savePicture(hwnd, "video_timer_page_" + SweepConfigName({GetParam(), 0}) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sweep, VideoTimerPageLayout, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
