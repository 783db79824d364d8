// The text and clock page: the clock picture grid and its replaced, batch and dropped pictures,
// the clock group on the canvas, the geometry written back after a drag, the screen widths and
// the page's layout in both languages at both scales.
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

#include "editkit/canvas/drawContainer.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/amazing/timerPageSheet.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/fileChanges.h"
#include "platform/win/shellDrop.h"
#include "support/layoutSweep.h"
#include "support/pictureCells.h"
#include "timerPageFixture.h"
#include "platform/duilib/buttonUI.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace zth::test {
namespace {

// Drives the clock part of the page through the test window: it opens a layout, acts with the
// mouse, dialogs, drops or messages, then checks the same change in several places. A chosen
// picture has to show up as bytes in the theme's stored file and as a path in the grid and the
// clock on the canvas; a drag has to show up in the stored layout and the panel. Cell and picture
// numbers differ: cell 0 is the colon, picture 10, and cell n from 1 to 10 is digit n - 1. The
// helpers look up the grid, cell and group anew on every call, since a reload may replace them.
class TimerPageClockTest : public TimerPageTest {
protected:
    ZResPicturePage* grid() { return page->pictureGrid(); }
    // The grid's cell under the pointer, showing its buttons.
    CPictureViewCell* hoverCell(int cell) {
        CPictureViewCell* shown = PictureCellAt(grid(), cell);
        EXPECT_NE(shown, nullptr) << cell;
        if (shown != nullptr) {
            const POINT at = centre(shown);
            backend->mouseMove(hwnd, at.x, at.y);
            backend->pumpUntilIdle();
        }
        return shown;
    }
    // The cell's replace button pressed and the file chosen in the dialog; the boxes it shows.
    std::vector<std::wstring> replaceCell(int cell, const std::wstring& file) {
        CPictureViewCell* shown = hoverCell(cell);
        if (shown == nullptr)
            return {};
        // The answer is queued before the click because the dialog opens during the click, when
        // the test can no longer step in.
        backend->answerOpenFile({file});
        return boxesOf([&] { click(shown->replaceButton()); }, expectedBoxes);
    }
    // Takes a picture number, not a cell: 0 to 9 for the digits and 10 for the colon. It returns
    // the bytes of the theme's own file, and at() throws when the layout gives fewer files than
    // that.
    std::string storedPicture(int number) {
        const std::vector<std::string> files = AmazingLayoutAccess().clockPictureFiles();
        return TempDir::read(files.at(static_cast<std::size_t>(number)));
    }
    // Null when the canvas has no such item or it is not a container, which is why tests assert on
    // it before using the children. The children run hour, hour, colon, minute, minute.
    CDrawContainer* group() { return dynamic_cast<CDrawContainer*>(item("ItemTimeShow")); }
    int expectedBoxes = 0;
};

// Checks the offset between cells and pictures: cell 3 holds digit 2, because the colon takes cell
// 0. The colon's size text names a narrower limit than the digits' but the same height.
TEST_F(TimerPageClockTest, TheGridHoldsTheColonFirstThenTheDigits) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    const std::vector<PictureItemInfo>& items = grid()->items();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0].index, 10) << "the colon's picture number";
    EXPECT_EQ(items[1].index, 0);
    EXPECT_EQ(items[0].resourceName, L"ItemSpace");
    EXPECT_EQ(items[0].sizeText, GetLanguageText(L"kIcon_thirdIcon_size") + L"≤60*400");
    EXPECT_EQ(items[3].resourceName, L"ItemTimer2");
    EXPECT_EQ(items[3].displayName, GetLanguageText(L"kTransformation_lock_picture_number_2_hours"));
    EXPECT_EQ(items[3].sizeText, GetLanguageText(L"kIcon_thirdIcon_size") + L"≤200*400");
    EXPECT_EQ(items[3].formatText, GetLanguageText(L"kIcon_thirdIcon_fomat") + L"png");
}

// Both limits are inclusive: 60x400 fits the colon and 200 wide is still within a digit's width.
// 61 and 150 wide separate the two cells, being refused for the colon and accepted for the digit,
// while 201 wide or 401 high is refused by both.
TEST_F(TimerPageClockTest, PicturesAreRefusedAboveTheCellsLimits) {
    struct Case {
        int width, height;
        const wchar_t* colonWarning;  // null: accepted
        const wchar_t* digitWarning;
    };
    const wchar_t* size = L"kWarn_replace_right_size_picture";
    const Case cases[] = {{60, 400, nullptr, nullptr}, {61, 400, size, nullptr}, {150, 400, size, nullptr},
                          {201, 400, size, size},      {200, 401, size, size}};
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height);
        for (const int cell : {0, 4}) {
            const wchar_t* warning = cell == 0 ? c.colonWarning : c.digitWarning;
            // Cell 4 gives picture 3, and cell 0 gives picture 10.
            const int number = cell == 0 ? 10 : cell - 1;
            // Read again for each case, since an accepted picture of an earlier case has already
            // replaced the stored file.
            const std::string before = storedPicture(number);
            // Size and cell are both in the name, so no two cases share a path. Otherwise the
            // check that a refused file is not shown could trip over a picture accepted earlier.
            const std::wstring file = picture(label + "_" + std::to_string(cell) + ".png", c.width, c.height);
            expectedBoxes = warning != nullptr ? 1 : 0;
            const std::vector<std::wstring> boxes = replaceCell(cell, file);
            if (warning != nullptr) {
                EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(warning)}) << label << " cell " << cell;
                // A refusal has to leave both sides alone: the theme's file keeps its bytes and
                // the cell does not take the new path.
                EXPECT_EQ(storedPicture(number), before) << label << " cell " << cell;
                EXPECT_NE(grid()->items()[cell].filePath, file) << label << " cell " << cell;
                continue;
            }
            EXPECT_EQ(storedPicture(number), TempDir::read(sys::wideToUtf8(file))) << label << " cell " << cell;
            // The cell points at the file the user chose, while the theme holds a copy with the
            // same bytes under its own name.
            EXPECT_EQ(grid()->items()[cell].filePath, file) << label << " cell " << cell;
        }
    }
}

// Cell 9 is digit 8, which the preview's time shows twice, so one replacement has to reach two
// parts of the group. The copy must land in the same folder as the other clock pictures.
TEST_F(TimerPageClockTest, AnAcceptedPictureIsCopiedAndShownByTheClock) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    const std::wstring file = picture("eight.png", 90, 180);
    replaceCell(9, file);
    const std::string stored = AmazingLayoutAccess().clockPictureFiles().at(8);
    EXPECT_EQ(std::filesystem::path(stored).parent_path(),
              std::filesystem::path(AmazingLayoutAccess().clockPictureFiles().at(0)).parent_path());
    EXPECT_EQ(TempDir::read(stored), TempDir::read(sys::wideToUtf8(file)));
    ASSERT_NE(group(), nullptr);
    const auto& parts = group()->getChildren();
    ASSERT_EQ(parts.size(), 5u);
    // The parts take the path of the chosen file, as the grid cell does, not the path of the
    // stored copy.
    EXPECT_EQ(parts[1]->getImagePath(), file) << "the second hour digit shows the 8";
    EXPECT_EQ(parts[4]->getImagePath(), file) << "the second minute digit shows the 8";
}

// A copy that fails leaves the cell on the theme's picture and says so.
TEST_F(TimerPageClockTest, AFailedCopyWarnsAndKeepsTheCell) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    // The path is taken before the file is removed, because the list of files may come out
    // differently once the colon is gone.
    const std::string colon = AmazingLayoutAccess().clockPictureFiles().at(10);
    const std::wstring before = grid()->items()[0].filePath;
    std::filesystem::remove(colon);
    // A directory standing where the colon's file was makes the copy fail, since a file cannot be
    // copied over a directory of the same name. The picture itself is within the colon's limits,
    // so the warning comes from the copy and not from the size check.
    std::filesystem::create_directory(colon);
    expectedBoxes = 1;
    const auto boxes = replaceCell(0, picture("colon.png", 40, 180));
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_systemui_pic")});
    EXPECT_EQ(grid()->items()[0].filePath, before);
}

TEST_F(TimerPageClockTest, WithoutThemeAReplacedCellStaysAsItWas) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    const std::wstring before = grid()->items()[5].filePath;
    delete g_currentTheme;
    // The global is cleared along with the delete, so code that tests it finds null and not a
    // dangling pointer. The page stays open and must cope with the theme vanishing under it.
    g_currentTheme = nullptr;
    replaceCell(5, picture("four.png", 90, 180));
    EXPECT_EQ(grid()->items()[5].filePath, before);
}

// The same file is dropped twice, first outside the grid and then inside, so only the place of the
// drop can explain the different outcome.
TEST_F(TimerPageClockTest, DropsInsideTheGridRunTheBatchAndElsewhereNothing) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    DropBroadcast drops(&pm());
    pm().AddMessageFilter(&drops);
    win::DragAcceptFiles(hwnd, true);
    const std::string before = storedPicture(3);
    const std::wstring three = picture("3.png", 90, 180);
    const POINT outside = centre(list());
    ASSERT_TRUE(backend->dropFiles(hwnd, {three}, outside.x, outside.y));
    backend->pumpUntilIdle();
    EXPECT_EQ(storedPicture(3), before);
    const std::wstring colon = picture("colon.png", 40, 180);
    // Queued ahead of the drop, because the batch shows its box while the drop is being handled.
    backend->answerMessageBox(1);
    const POINT inside = centre(pm().FindControl(L"ResEditUnlockTimerPicList"));
    ASSERT_TRUE(backend->dropFiles(hwnd, {three, colon}, inside.x, inside.y));
    backend->pumpUntilIdle();
    // The file names choose the targets: 3.png goes to digit 3 in cell 4, and colon.png to picture
    // 10 in cell 0.
    EXPECT_EQ(storedPicture(3), TempDir::read(sys::wideToUtf8(three)));
    EXPECT_EQ(storedPicture(10), TempDir::read(sys::wideToUtf8(colon)));
    EXPECT_EQ(grid()->items()[4].filePath, three);
    EXPECT_EQ(grid()->items()[0].filePath, colon);
    ASSERT_FALSE(backend->dialogs().empty());
    // The same counts pick the message and fill in its numbers, so the expected text follows the
    // result the batch reports for two files.
    const BatchUploadCounts counts{2, 2, 0, 0, 0, 0, 0};
    EXPECT_EQ(backend->dialogs().back().text,
              FormatIntegersChecked(GetLanguageText(GetBatchUploadResultKey(counts, false)),
                                    GetBatchUploadResultValues(counts)));
    // The manager keeps a pointer to the filter, a local of this test, so it has to be taken out
    // before the test returns.
    pm().RemoveMessageFilter(&drops);
}

// The button pressed belongs to cell 1, digit 0, yet the pictures go to digits 5 and 6: with
// several files the names decide, not the cell. Digit 6 is then found in cell 7.
TEST_F(TimerPageClockTest, SeveralFilesChosenForOneCellRunTheBatch) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    const std::wstring five = picture("5.png", 90, 180);
    const std::wstring six = picture("6.png", 90, 180);
    CPictureViewCell* cell = hoverCell(1);
    ASSERT_NE(cell, nullptr);
    // Two answers are queued for one click, first the files for the open dialog and then the reply
    // to the batch's message box. replaceCell is not used here because it answers with a single
    // file.
    backend->answerOpenFile({five, six});
    backend->answerMessageBox(1);
    click(cell->replaceButton());
    backend->pumpUntilIdle();
    EXPECT_EQ(storedPicture(5), TempDir::read(sys::wideToUtf8(five)));
    EXPECT_EQ(storedPicture(6), TempDir::read(sys::wideToUtf8(six)));
    EXPECT_EQ(grid()->items()[7].filePath, six);
    const BatchUploadCounts counts{2, 2, 0, 0, 0, 0, 0};
    ASSERT_FALSE(backend->dialogs().empty());
    EXPECT_EQ(backend->dialogs().back().text,
              FormatIntegersChecked(GetLanguageText(GetBatchUploadResultKey(counts, false)),
                                    GetBatchUploadResultValues(counts)));
}

TEST_F(TimerPageClockTest, WithoutClockElementsTheGroupTakesItsDefaults) {
    ASSERT_NE(openLayout(kVersionVexo80, kThreeTexts), nullptr);
    // A value the defaults never give, so that finding 100 later proves the page set it and did
    // not just keep what an earlier test left.
    g_clockDigitWidth = 1;
    openHost(kVersionVexo80);
    ASSERT_NE(group(), nullptr);
    // Five parts of 100 x 200 in a row from 10, 800: the right edge is 10 + 5 * 100 = 510. The
    // colon is as wide as a digit here, so the third part starts at 10 + 2 * 100 = 210.
    EXPECT_EQ(show(group()->getBounds()), show({10, 800, 510, 1000}));
    EXPECT_EQ(show(group()->getChildren()[2]->getBounds()), show({210, 800, 310, 1000}));
    EXPECT_EQ(g_clockDigitWidth, 100);
    EXPECT_EQ(g_clockDigitHeight, 200);
    EXPECT_EQ(g_clockColonWidth, 100);
    EXPECT_EQ(group()->pageValue, kLockElementTime);
    EXPECT_TRUE(group()->screenChecked);
    EXPECT_EQ(TimerPreviewItems().find("ItemTimeShow"), group());
}

// The parts drawn are cut at the screen's edge, but the digit and colon sizes kept in the globals
// must stay whole, or a clock near the edge would shrink for good.
TEST_F(TimerPageClockTest, ClippingKeepsTheMetricsUnclipped) {
    struct Case {
        int version;
        int top;
        int bottom;
    };
    // Each clock reaches 60 pixels below the screen of its version.
    const Case cases[] = {{kVersionVexo80, 1800, 1920}, {kVersionVexo91, 2040, 2160}};
    openHost(kVersionVexo80);
    for (const Case& c : cases) {
        ASSERT_NE(openLayout(c.version, kThreeTexts + clockAt(700, c.top)), nullptr);
        // The host is opened once before the loop, so the second layout reaches the page through
        // this reload alone, with the screen height of its own version.
        broadcast(kNotifyReloadDataMsg);
        ASSERT_NE(group(), nullptr);
        const auto& parts = group()->getChildren();
        EXPECT_EQ(show(parts[0]->getBounds()), show({700, c.top, 790, c.bottom})) << c.version;
        // The last digit starts at 700 + 90 + 90 + 40 + 90 = 1010 and would end at 1100, so it is
        // cut to 1080. Its height is cut from 180 to 120, while the metrics below still say 90 and
        // 180.
        EXPECT_EQ(show(parts[4]->getBounds()), show({1010, c.top, 1080, c.bottom})) << c.version;
        EXPECT_EQ(g_clockDigitWidth, 90);
        EXPECT_EQ(g_clockDigitHeight, 180);
        EXPECT_EQ(g_clockColonWidth, 40);
    }
}

TEST_F(TimerPageClockTest, ADraggedGroupWritesThePartsFromItsCorner) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    // The canvas shows a quarter of the design size; the group's middle moved 50 design pixels right, 100 down.
    const RECT bounds = group()->getBounds();
    const RECT view = canvas->GetPos();
    // The middle is half the sum of the edges, and a quarter scale divides by four again, hence
    // the 8: edges 100 and 500 give 600 / 8 = 75 window pixels from the canvas's left.
    const POINT from{view.left + (bounds.left + bounds.right) / 8, view.top + (bounds.top + bounds.bottom) / 8};
    backend->mouseMove(hwnd, from.x, from.y);
    backend->mouseDown(hwnd, from.x, from.y);
    backend->mouseMove(hwnd, from.x + 12, from.y + 25);
    backend->mouseUp(hwnd, from.x + 12, from.y + 25);
    backend->pumpUntilIdle();
    // The corner is read back from the group, so the checks hold whatever exact distance the drag
    // came to. With L at 148, the colon would be expected at 328 and the last digit at 458.
    const int L = group()->getBounds().left;
    const int T = group()->getBounds().top;
    // Without this a drag that missed the group would pass, since the layout already holds the
    // parts in this row.
    ASSERT_NE(L, 100) << "the group was not moved";
    const struct {
        std::uint32_t bit;
        int x, w;
    } parts[] = {{kClockHour1, L, 90},
                 {kClockHour2, L + 90, 90},
                 {kClockColon, L + 180, 40},
                 {kClockMinute1, L + 220, 90},
                 {kClockMinute2, L + 310, 90}};
    for (const auto& part : parts) {
        const StringMap stored = storedClock(part.bit);
        EXPECT_EQ(stored.at("x"), std::to_string(part.x)) << part.bit;
        EXPECT_EQ(stored.at("y"), std::to_string(T)) << part.bit;
        EXPECT_EQ(stored.at("w"), std::to_string(part.w)) << part.bit;
        EXPECT_EQ(stored.at("h"), "180") << part.bit;
    }
    EXPECT_EQ(panel.xEdit->GetText().str(), std::to_wstring(L));
}

// The write-back lays the parts out in a row of the hour digit's and the colon's sizes: the clock on
// the preview and the panel then show that row, the size the layout holds. A drag by a corner,
// which never stretches nor moves the group, writes nothing: the layout keeps its parts as they
// were, and the preview shows them so.
class ClockDragTest : public TimerPageClockTest, public testing::WithParamInterface<bool> {};

// Runs once by the middle and once by a corner. In both cases the five parts on the canvas must
// match the stored layout one by one, and the group must be exactly the box around them.
TEST_P(ClockDragTest, ADraggedGroupShowsThePartsAsTheLayoutHoldsThem) {
    const bool corner = GetParam();
    const char* what = corner ? "by a corner" : "by its middle";
    // Minute digits 100 x 200: the group spans 420 x 200 until the write-back makes them 90 x 180.
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500, 100, 200));
    ASSERT_NE(group(), nullptr);
    // The canvas shows a quarter of the design size.
    const RECT bounds = group()->getBounds();
    // The starting width is 90 + 90 + 40 + 100 + 100 = 420, and the taller minute digits give the
    // height of 200.
    ASSERT_EQ(show(bounds), show({100, 500, 520, 700}));
    const RECT view = canvas->GetPos();
    // The corner point lies one window pixel inside the lower right edge, at 520 / 4 - 1 = 129 and
    // 700 / 4 - 1 = 174 from the canvas's corner, so the press still hits the group.
    const POINT from =
        corner ? POINT{view.left + bounds.right / 4 - 1, view.top + bounds.bottom / 4 - 1}
               : POINT{view.left + (bounds.left + bounds.right) / 8, view.top + (bounds.top + bounds.bottom) / 8};
    backend->mouseMove(hwnd, from.x, from.y);
    backend->mouseDown(hwnd, from.x, from.y);
    backend->mouseMove(hwnd, from.x + 12, from.y + 25);
    backend->mouseUp(hwnd, from.x + 12, from.y + 25);
    backend->pumpUntilIdle();
    // Starts inside out, so the first part replaces all four edges and the later ones can only
    // widen the box.
    RECT stored{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const auto& parts = group()->getChildren();
    ASSERT_EQ(parts.size(), 5u);
    std::size_t i = 0;
    // The bits are listed in the order of the group's children, because i walks the children in
    // step with them. A change to one order needs the same change to the other.
    for (const std::uint32_t bit : {kClockHour1, kClockHour2, kClockColon, kClockMinute1, kClockMinute2}) {
        const StringMap part = storedClock(bit);
        ASSERT_FALSE(part.empty()) << what << " " << bit;
        const RECT r = ElementPreviewRect(part);
        EXPECT_EQ(show(parts[i++]->getBounds()), show(r)) << what << " " << bit;
        stored = {std::min(stored.left, r.left), std::min(stored.top, r.top), std::max(stored.right, r.right),
                  std::max(stored.bottom, r.bottom)};
    }
    EXPECT_EQ(stored.left == 100 && stored.top == 500, corner) << what << ": a corner never moves it";
    // After a drag by the middle the minute digits take the hour digit's size, so the row is 4 *
    // 90 + 40 = 400 wide and 180 high. By a corner nothing is written and 420 x 200 stays.
    const LONG wide = corner ? 420 : 400;
    const LONG high = corner ? 200 : 180;
    EXPECT_EQ(stored.right - stored.left, wide) << what;
    EXPECT_EQ(stored.bottom - stored.top, high) << what;
    EXPECT_EQ(show(group()->getBounds()), show(stored)) << what;
    // The panel's fields are compared only after a real move, where they have to show the size
    // written back and not the 420 x 200 the drag began with.
    if (corner)
        return;
    const std::vector<std::wstring> fields = {panel.xEdit->GetText().str(), panel.yEdit->GetText().str(),
                                              panel.widthEdit->GetText().str(), panel.heightEdit->GetText().str()};
    EXPECT_EQ(fields, (std::vector<std::wstring>{std::to_wstring(stored.left), std::to_wstring(stored.top),
                                                 std::to_wstring(wide), std::to_wstring(high)}))
        << what;
}

// Bool() gives false for the middle and true for the corner, matching the corner flag in the test.
INSTANTIATE_TEST_SUITE_P(ByTheMiddleOrACorner, ClockDragTest, testing::Bool());

TEST_F(TimerPageClockTest, AMovedTextWritesItsGeometryAndAStrangerNothing) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    CDrawItem* date = item("system.date");
    date->setPos(120, 320, 520, 380, 0, 0);
    // The message is sent by hand in the canvas's name, carrying the item's address. The layout is
    // read straight after without pumping, so the write has to happen while the message is
    // handled.
    pm().SendNotify(canvas, kNodfiySendMsgMouseMoveItem, reinterpret_cast<WPARAM>(date), 0);
    const StringMap stored = storedText("system.date");
    // The layout stores a corner and a size, not edges: 520 - 120 = 400 wide and 380 - 320 = 60
    // high.
    EXPECT_EQ(stored.at("x"), "120");
    EXPECT_EQ(stored.at("y"), "320");
    EXPECT_EQ(stored.at("w"), "400");
    EXPECT_EQ(stored.at("h"), "60");
    const std::string layout = layoutText();
    // An item that was never put on the canvas. The page has to find no element for it and leave
    // the layout text exactly as it was after the date's write.
    CDrawItem stranger(0, 0, 10, 10);
    pm().SendNotify(canvas, kNodfiySendMsgMouseSizeItem, reinterpret_cast<WPARAM>(&stranger), 0);
    EXPECT_EQ(layoutText(), layout);
}

TEST_F(TimerPageClockTest, AClickedPictureSelectsTheClock) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    // Selecting the date first shows that the click moves the selection and does not just add the
    // clock to it.
    item("system.date")->setSelected(true);
    // Cleared so that the count below covers the click alone, without messages from opening the
    // page.
    recorder.seen.clear();
    pm().SendNotify(page, kNotifyClickPictures, reinterpret_cast<WPARAM>(grid()), 3);
    EXPECT_TRUE(group()->isSelected());
    EXPECT_FALSE(item("system.date")->isSelected());
    const auto sent = recorder.of("Nodfiy_SendMsg_Select_Item");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().wParam, reinterpret_cast<WPARAM>(group()));
    // The whole clock's width, 4 * 90 + 40, not that of the digit whose picture was clicked.
    EXPECT_EQ(panel.widthEdit->GetText().str(), L"400");
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_time"));
}

// The hint follows the element selected on the preview: the clock's explanation goes as soon as
// the signature is pressed, not only once a drag of it ends.
TEST_F(TimerPageClockTest, TheHintFollowsTheElementPressedOnThePreview) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    // Puts the clock's explanation in place first, so the later text can only come from the press.
    pm().SendNotify(page, kNotifyClickPictures, reinterpret_cast<WPARAM>(grid()), 3);
    ASSERT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_time"));
    backend->pumpUntilIdle();
    const RECT bounds = item("system.ownerinfo.text")->getBounds();
    const RECT view = canvas->GetPos();
    // Uses the canvas's real size instead of a fixed quarter, and multiplies before dividing so
    // the integer division loses little: a middle at 540 on a view 270 wide gives 540 * 270 / 1080
    // = 135.
    const POINT at{view.left + static_cast<LONG>((bounds.left + bounds.right) / 2 * (view.right - view.left) / 1080),
                   view.top + static_cast<LONG>((bounds.top + bounds.bottom) / 2 * (view.bottom - view.top) / 1920)};
    backend->mouseMove(hwnd, at.x, at.y);
    backend->mouseDown(hwnd, at.x, at.y);
    backend->pumpUntilIdle();
    // Checked while the button is still down; a hint updated on release would fail here. The
    // release without a move must then leave it alone.
    ASSERT_EQ(canvas->getSelection(), item("system.ownerinfo.text"));
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_signature"));
    backend->mouseUp(hwnd, at.x, at.y);
    backend->pumpUntilIdle();
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_signature"));
}

TEST_F(TimerPageClockTest, FewerThanElevenFilesShowTheDefaultPictures) {
    // A colon drawn from an expression gives the model no colon file.
    const std::string clock = imageXml(digitSrc("hour1")) + imageXml(digitSrc("hour2")) +
                              imageXml("'colon'+'.png'") + imageXml(digitSrc("min1")) + imageXml(digitSrc("min2"));
    openPage(kVersionVexo80, kThreeTexts + clock);
    // The colon keeps its cell and resource name even without a file of its own; it is the picture
    // path that falls back to the default.
    EXPECT_EQ(grid()->items()[0].resourceName, L"ItemSpace");
    EXPECT_EQ(grid()->items()[0].filePath, GetDefaultAmazingDrawablePath(""));
}

// A reload that finds the layout's clock pictures as they were, in the same language, keeps the
// grid's cells and decodes nothing.
TEST_F(TimerPageClockTest, AReloadThatFindsTheClockPicturesAsTheyWereKeepsTheCellsAndDecodesNothing) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    ASSERT_NE(PictureCellAt(grid(), 1), nullptr);
    // A mark on the cell object itself: a rebuilt cell would have equal contents but not this
    // text, so it tells keeping from rebuilding.
    PictureCellAt(grid(), 1)->SetUserData(L"built before");
    const std::vector<PictureItemInfo> before = grid()->items();
    // The cache is shared by the whole program and has already decoded pictures for this page, so
    // the count is compared with its value before the reload and not with zero.
    const std::uint64_t decodes = gdiplus::PictureCache::instance().decodeCount();
    broadcast(kNotifyReloadDataMsg);
    ASSERT_NE(PictureCellAt(grid(), 1), nullptr);
    EXPECT_EQ(PictureCellAt(grid(), 1)->GetUserData(), L"built before");
    EXPECT_EQ(grid()->items(), before);
    EXPECT_EQ(gdiplus::PictureCache::instance().decodeCount(), decodes);
}

// What the clock pictures are built of changed between two reloads: each change shows.
TEST_F(TimerPageClockTest, AReloadShowsAClockPictureGoneAndTheCaptionsOfAnotherLanguage) {
    openPage(kVersionVexo80, kThreeTexts + clockAt(100, 500));
    const std::string colon = AmazingLayoutAccess().clockPictureFiles().at(10);
    ASSERT_EQ(grid()->items()[0].filePath, sys::utf8ToWide(colon));
    std::filesystem::remove(colon);
    // The file was removed through std::filesystem, which tells the program nothing, so the change
    // is noted by hand before the reload looks at the pictures again.
    sys::noteFileChanged();
    broadcast(kNotifyReloadDataMsg);
    EXPECT_EQ(grid()->items()[0].filePath,
              GetDefaultAmazingDrawablePath(std::filesystem::path(colon).filename().string()))
        << "the missing picture's default";
    // Taken before the switch, so the caption is compared with its former self as well as with the
    // new language's text. The first check alone would accept a wrong caption, the second one a
    // language that never changed.
    const std::wstring chinese = grid()->items()[3].displayName;
    showLanguage(1);
    broadcast(kNotifyReloadDataMsg);
    EXPECT_NE(grid()->items()[3].displayName, chinese);
    EXPECT_EQ(grid()->items()[3].displayName, GetLanguageText(L"kTransformation_lock_picture_number_2_hours"));
    EXPECT_EQ(grid()->items()[3].sizeText, GetLanguageText(L"kIcon_thirdIcon_size") + L"≤200*400");
}

// The screen size is passed in when the page opens, and the caps are read without a further
// reload. The two lists share one cap, while the batch upload control has a smaller one of its
// own.
TEST_F(TimerPageClockTest, ANarrowScreenScalesTheWidthCaps) {
    openPage(kVersionVexo80, kThreeTexts, 0, {1152, 800});
    EXPECT_EQ(pm().FindControl(L"ResEditUnlockChangeUpList")->GetMaxWidth(), 604);
    EXPECT_EQ(pm().FindControl(L"ResEditUnlockChangeDownList")->GetMaxWidth(), 604);
    EXPECT_EQ(pm().FindControl(L"ResEditUnlockChangeTimeCutSupportBatchUpload")->GetMaxWidth(), 450);
}

// The page at 1x and 2x in both languages: its layout is clean and its picture is saved.
class TimerPageLayout : public LayoutSweepTest<TimerPageTest> {};

TEST_P(TimerPageLayout, LaysOutCleanly) {
    openPage(kVersionVexo91, kThreeTexts, language());
    EXPECT_LAYOUT_CLEAN(page);
    // SweepConfigName takes a gtest parameter info, so one is built here around the parameter. The
    // configuration's name in the file name keeps the runs from overwriting each other's picture.
    savePicture(hwnd, "timer_page_" + SweepConfigName({GetParam(), 0}) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sweep, TimerPageLayout, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
