// The start side's theme list on the headless backend, over themes made from the templates in the
// test's program folder with file times the test sets: the order and paging of the cards, the
// columns by screen width, what a card shows, the hover bar, and opening, deleting, exporting and
// editing a theme from its card. The age text and the paging rules on their own come first.
#include "app/resPreviewHistoryList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/shellPages.h"
#include "app/themeHistoryRecord.h"
#include "model/utils/resultCodes.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/messages.h"
#include "support/controlFixture.h"
#include "support/layoutSweep.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// 2026-12-01 00:00:00 UTC.
constexpr std::int64_t kNow = 1796083200;

// 1280 is the narrowest screen here with five columns, and one pixel less gives four and a width
// limit. The limits for 1279, 1152 and 1024 agree with 1000/1280 of the width rounded down, as in
// 1152 * 1000 / 1280 = 900. At 800 that would be 625, but the limit stays at 800.
TEST(ThemeHistoryRecord, ColumnsFollowTheScreenWidth) {
    struct Case {
        int width, columns, maxWidth;
    };
    const Case cases[] = {{1920, 5, 0}, {1280, 5, 0}, {1279, 4, 999}, {1152, 4, 900}, {1024, 4, 800}, {800, 4, 800}};
    for (const Case& c : cases) {
        const HistoryColumns fit = historyColumnsForScreen(c.width);
        EXPECT_EQ(fit.columns, c.columns) << c.width;
        EXPECT_EQ(fit.maxWidth, c.maxWidth) << c.width;
    }
}

// Offsets count records, not pages, and move by the number of columns. An empty optional means
// there is no page that way, which the list answers with a warning.
TEST(ThemeHistoryRecord, PagingStopsAtBothEnds) {
    struct Case {
        int records, columns, offset;
        std::optional<int> back, on;
    };
    // A next page needs a record at offset + columns. With 9 records and 4 columns, offset 4 leads
    // to 8, a last page of one card. With 10 records and 5 columns, offset 5 would lead to 10, one
    // past the last record, so a full last page has nothing after it.
    const Case cases[] = {
        {7, 5, 0, std::nullopt, 5},
        {7, 5, 5, 0, std::nullopt},
        {5, 5, 0, std::nullopt, std::nullopt},
        {3, 5, 0, std::nullopt, std::nullopt},
        {10, 5, 5, 0, std::nullopt},
        {9, 4, 4, 0, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(historyPreviousPage(c.records, c.columns, c.offset), c.back) << c.records << "/" << c.offset;
        EXPECT_EQ(historyNextPage(c.records, c.columns, c.offset), c.on) << c.records << "/" << c.offset;
    }
}

TEST(ThemeHistoryRecord, CoverAndTitlePrefix) {
    EXPECT_EQ(pickHistoryCover({}), "");
    // The unlock preview wins although it is listed second, so the choice goes by file name before
    // it goes by order.
    EXPECT_EQ(pickHistoryCover({"a/cover.jpg", "a/preview_unlock_0.jpg"}), "a/preview_unlock_0.jpg");
    EXPECT_EQ(pickHistoryCover({"a/cover.jpg", "a/b.jpg"}), "a/cover.jpg");
    struct Case {
        const wchar_t* version;
        const wchar_t* prefix;
    };
    // A version without a minor part gets ".0", and an empty one counts as 9.1. The test of the
    // theme without a description relies on the latter for its title.
    const Case cases[] = {{L"8.0", L"VEXO8.0:"}, {L"5", L"VEXO5.0:"}, {L"9.1", L"VEXO9.1:"}, {L"", L"VEXO9.1:"}};
    for (const Case& c : cases)
        EXPECT_EQ(historyVersionPrefix(c.version), c.prefix) << sys::wideToUtf8(c.version);
}

// The tests make their themes on disk first and then call openList, because the list reads the
// folders when it is built. A theme made afterwards shows only once the list reloads.
class ResPreviewHistoryListTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        InstallShellPages();
        // Fixes the present at kNow, in milliseconds here, so a file written at kNow - 7200 is two
        // hours old whenever the test runs.
        backend->clock().setUtcEpochMs(kNow * 1000);
    }

    // Makes theme "themeN" for N in 1..count; theme N's files were last written N hours before now,
    // so theme 1 is the newest.
    void makeThemes(int count) {
        for (int n = 1; n <= count; ++n)
            makeTheme("theme" + std::to_string(n), kNow - n * 3600);
        // Leaves no theme open, so a theme found open later in a test was opened by that test. The
        // pointer is cleared along with the delete because code under test reads it.
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }

    // The write time is set last, since creating the theme writes its files with the real time. A
    // failed ASSERT leaves only this helper, not the calling test.
    void makeTheme(const std::string& name, std::int64_t writeTime) {
        ASSERT_NE(ThemeResource::create(name, kVersionVexo91, false, true, ""), nullptr) << name;
        setWriteTime(name, writeTime);
    }

    // The file clock need not count from the Unix epoch, so the time is given as a distance from
    // the present on both clocks. If the real time were 1700000000, asking for kNow would add
    // 96083200 seconds to the file clock's present.
    void setWriteTime(const std::string& name, std::int64_t seconds) {
        const auto when = fs::file_time_type::clock::now() +
                          std::chrono::seconds(seconds - std::chrono::duration_cast<std::chrono::seconds>(
                                                             std::chrono::system_clock::now().time_since_epoch())
                                                             .count());
        // Stamps all files below the theme's folder, so its age does not depend on which of them
        // is looked at. The folders keep their own times.
        for (const auto& entry : fs::recursive_directory_iterator(programFolder() + "res/" + name))
            if (entry.is_regular_file())
                fs::last_write_time(entry.path(), when);
    }

    // The list in a window of the width, the screen that wide.
    CResPreviewHistoryList* openList(int screenWidth) {
        // Set before the layout is built, as the list chooses its columns from the screen. The
        // window stays 1400 wide whatever the screen, so a narrower row comes from the list and
        // not from the window.
        backend->setFullScreenClientSize({screenWidth, 900});
        // The ThemeTitle label stands in for the main window's title, where opening a theme writes
        // its name and deleting one clears it.
        CControlUI* root = openLayout(
            L"<VerticalLayout><Label name=\"ThemeTitle\" height=\"20\"/>"
            L"<history_theme_res_list name=\"list\"/></VerticalLayout>",
            1400, 560);
        if (root == nullptr)
            return nullptr;
        // The test window takes the main window's place. A test that wants a main window of its
        // own has to set the handle after openList.
        g_mainWindowHandle = hwnd;
        return dynamic_cast<CResPreviewHistoryList*>(pm().FindControl(L"list"));
    }

    // Looked up by name at each call, so no pointer to the row is kept across a reload.
    CContainerUI* cardRow() {
        return dynamic_cast<CContainerUI*>(pm().FindControl(L"history_theme_list_horizontalwhole"));
    }
    // The slot is a place in the row, not a theme's number: after a turn to the second page of
    // seven themes, slot 0 holds theme6.
    CContainerUI* card(int slot) { return static_cast<CContainerUI*>(cardRow()->GetItemAt(slot)); }
    // A card's parts are the cover (0), the line with name and version (1), the line with update
    // and age (2) and the hover bar (3).
    CContainerUI* cardPart(int slot, int index) { return static_cast<CContainerUI*>(card(slot)->GetItemAt(index)); }
    std::string title(int slot) { return sys::wideToUtf8(cardPart(slot, 1)->GetItemAt(0)->GetText().str()); }
    CControlUI* cover(int slot) { return cardPart(slot, 0)->GetItemAt(0); }
    // The version, at the right of the name.
    CControlUI* versionLabel(int slot) { return cardPart(slot, 1)->GetItemAt(1); }
    // The update (0) and the age (1), under the name.
    CControlUI* infoLabel(int slot, int index) { return cardPart(slot, 2)->GetItemAt(index); }
    CControlUI* hoverBar(int slot) { return cardPart(slot, 3); }

    // A bar button of the card (0 export, 2 settings, 4 delete), its bar shown by the mouse over
    // the card's title.
    CControlUI* barButton(int slot, int index) {
        // The queue is emptied first, so the card's position is that of the finished layout, and
        // again after the move, so the bar has reacted before it is read. Without a bar the result
        // is null, which clickControl reports.
        backend->pumpUntilIdle();
        const RECT rc = card(slot)->GetItemAt(1)->GetPos();
        backend->mouseMove(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        backend->pumpUntilIdle();
        return hoverBar(slot) == nullptr ? nullptr : cardPart(slot, 3)->GetItemAt(index);
    }

    // The titles of the visible cards, left to right.
    std::vector<std::string> shownTitles() {
        std::vector<std::string> titles;
        // A short page hides its spare cards but keeps them in the row, so the count alone does
        // not tell how many themes are shown.
        for (int slot = 0; slot < cardRow()->GetCount(); ++slot)
            if (card(slot)->IsVisible())
                titles.push_back(title(slot));
        return titles;
    }

    // Pending work is done before the position is read, or the click could land where the control
    // used to be. The control is not touched after the click, since deleting a theme can take it
    // away with its card.
    void clickControl(CControlUI* control) {
        ASSERT_NE(control, nullptr);
        backend->pumpUntilIdle();
        const RECT rc = control->GetPos();
        clickIn(hwnd, {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        backend->pumpUntilIdle();
    }

    // Clicks the control and answers the message box it shows; the box's text (empty when none).
    std::wstring clickAndAnswer(CControlUI* control, bool ok) {
        std::wstring text;
        // The answer is arranged before the click, because a modal box keeps the click from
        // returning until it is closed. That also keeps the captured text alive while the handler
        // writes to it.
        backend->expectModal([&](HWND box) {
            ShownMessageBox shown;
            if (readMessageBox(box, shown))
                text = shown.text;
            if (ok) {
                pressMessageBoxOk(*backend, box);
            } else {
                // Closing the box without OK is the refusal.
                win::PostMessageW(box, win::WM_CLOSE, 0, 0);
            }
        });
        clickControl(control);
        return text;
    }
};

TEST_F(ResPreviewHistoryListTest, AgeTextTakesTheLargestWholeUnit) {
    struct Case {
        double seconds;
        const char* expected;
    };
    // A year counts 510 days, so 400 days are still months.
    const Case cases[] = {
        {59, "59 s ago"},           {60, "1 min ago"},  {3599, "59 min ago"},
        {3600, "1 h ago"},          {86400, "1 d ago"}, {400 * 86400.0, "13 mo ago"},
        {510 * 86400.0, "1 y ago"}, {-30, "-30 s ago"}, {0, "0 s ago"},
    };
    // The units come from the language tables, and the expected texts are the English ones.
    useLanguage(1);
    for (const Case& c : cases)
        EXPECT_EQ(historyAgeText(c.seconds), c.expected) << c.seconds;
}

// Seven themes in five columns make a page of five and a page of two.
TEST_F(ResPreviewHistoryListTest, PagesThroughSevenThemesNewestFirst) {
    makeThemes(7);
    CResPreviewHistoryList* list = openList(1280);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->columns(), 5);
    const std::vector<std::string> newest = {"theme1", "theme2", "theme3", "theme4", "theme5"};
    EXPECT_EQ(shownTitles(), newest);

    CControlUI* left = pm().FindControl(L"ResEditHistory_Theme_Res_List_Left");
    CControlUI* right = pm().FindControl(L"ResEditHistory_Theme_Res_List_Right");
    clickControl(right);
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"theme6", "theme7"}));
    // The offset is the index of the first record shown: theme6 is record 5, counted from 0.
    EXPECT_EQ(list->pageOffset(), 5);
    for (int slot = 2; slot < 5; ++slot)
        EXPECT_FALSE(card(slot)->IsVisible()) << slot;
    // The next offset would be 10, beyond the seven records, so the arrow warns and does not turn
    // the page.
    EXPECT_EQ(clickAndAnswer(right, true), GetLanguageText(L"kWarn_turn_right"));

    clickControl(left);
    EXPECT_EQ(shownTitles(), newest);
    EXPECT_EQ(clickAndAnswer(left, true), GetLanguageText(L"kWarn_turn_left"));
    EXPECT_EQ(shownTitles(), newest);
    // Paging refills the same five cards; a row that gained cards with each turn would show here.
    EXPECT_EQ(cardRow()->GetCount(), 5);
}

// With five records and five columns the next offset is 5, equal to the number of records. This is
// the boundary where a comparison off by one would turn to an empty page.
TEST_F(ResPreviewHistoryListTest, EitherArrowWarnsWithExactlyOnePageOfThemes) {
    makeThemes(5);
    ASSERT_NE(openList(1280), nullptr);
    EXPECT_EQ(clickAndAnswer(pm().FindControl(L"ResEditHistory_Theme_Res_List_Left"), true),
              GetLanguageText(L"kWarn_turn_left"));
    EXPECT_EQ(clickAndAnswer(pm().FindControl(L"ResEditHistory_Theme_Res_List_Right"), true),
              GetLanguageText(L"kWarn_turn_right"));
    EXPECT_EQ(shownTitles().size(), 5u);
}

// A screen width and the limit that the card row must get from it.
struct NarrowScreen {
    int width, maxWidth;
};

class NarrowScreenTest : public ResPreviewHistoryListTest, public ::testing::WithParamInterface<NarrowScreen> {};

// Both the limit set on the row and the width it really takes after layout are checked. The 1400
// wide window would leave room for a wider row.
TEST_P(NarrowScreenTest, ShowsFourCardsInANarrowerRow) {
    makeThemes(7);
    CResPreviewHistoryList* list = openList(GetParam().width);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->columns(), 4);
    EXPECT_EQ(cardRow()->GetMaxWidth(), GetParam().maxWidth);
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"theme1", "theme2", "theme3", "theme4"}));
    EXPECT_LE(cardRow()->GetPos().right - cardRow()->GetPos().left, GetParam().maxWidth);
}

// 1279 is the widest screen that still gets four columns, one pixel below the change to five.
INSTANTIATE_TEST_SUITE_P(Widths, NarrowScreenTest, ::testing::Values(NarrowScreen{1279, 999}, NarrowScreen{1024, 800}));

// Two themes of the same age must both get a card; a list keyed by time alone would lose one of
// them.
TEST_F(ResPreviewHistoryListTest, ThemesOfEqualAgeAndWithoutDescriptionAreShown) {
    makeTheme("plain", kNow - 7200);
    makeTheme("described", kNow - 7200);
    // Without its description the theme has no version to read. Its card shows an empty version,
    // while the title after opening falls back to 9.1.
    fs::remove(programFolder() + "res/plain/" + kDescriptionFile);
    setWriteTime("plain", kNow - 7200);
    ASSERT_NE(openList(1280), nullptr);
    std::vector<std::string> titles = shownTitles();
    // The order of two equally old themes is left open, so the titles are sorted before the
    // comparison and the plain theme's slot is looked up.
    std::sort(titles.begin(), titles.end());
    ASSERT_EQ(titles, (std::vector<std::string>{"described", "plain"}));
    const int plain = title(0) == "plain" ? 0 : 1;
    EXPECT_EQ(versionLabel(plain)->GetText().str(), L"");
    // The age is 7200 / 3600 = 2 whole hours.
    EXPECT_EQ(infoLabel(plain, 1)->GetText().str(), L"2" + GetLanguageText(L"KHours_ago"));
    EXPECT_EQ(infoLabel(plain, 0)->GetText().str(), GetLanguageText(L"kRecently_update"));

    clickControl(cover(plain));
    EXPECT_EQ(pm().FindControl(L"ThemeTitle")->GetText().str(), L"VEXO9.1:plain");
    EXPECT_NE(g_currentTheme, nullptr);
}

TEST_F(ResPreviewHistoryListTest, CoverShowsTheDefaultPictureOnlyWithoutPreviews) {
    makeTheme("bare", kNow - 60);
    makeTheme("full", kNow - 120);
    // Empties the preview folder but leaves the folder itself, so the list finds a place for
    // previews with nothing in it.
    for (const auto& entry : fs::directory_iterator(programFolder() + "res/bare/preview"))
        fs::remove(entry.path());
    ASSERT_NE(openList(1280), nullptr);
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"bare", "full"}));
    const auto pathOf = [&](int slot) { return dynamic_cast<CMyButtonUI*>(cover(slot))->imagePath(); };
    EXPECT_EQ(pathOf(0), programFolder() + "skin/ZRThemeDesign/png/moren@2x.png");
    EXPECT_EQ(pathOf(1), programFolder() + "res/full/preview/cover.jpg");
}

// The list is not reloaded between the two pictures. The second one has to appear through
// repainting alone, although the path of the file is the same.
TEST_F(ResPreviewHistoryListTest, CoverShowsItsPictureAgainAfterTheFileChanged) {
    makeTheme("pictured", kNow - 60);
    const std::string coverFile = programFolder() + "res/pictured/preview/cover.jpg";
    const auto writeCover = [&](std::uint32_t argb, std::int64_t writeTime) {
        auto picture = makeBitmap(8, 8, [&](int, int) { return argb; });
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its write time is set.
        std::ofstream(coverFile, std::ios::binary) << encodedBytes(*picture, L"image/jpeg");
        setWriteTime("pictured", writeTime);
    };
    writeCover(0xFFFF0000, kNow - 60);
    ASSERT_NE(openList(1280), nullptr);
    backend->pumpUntilIdle();
    const RECT rc = cover(0)->GetPos();
    const POINT middle = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    // Reduces a pixel to whether its red and its blue exceed 200, since JPEG does not keep colours
    // exactly. Red gives {1, 0} and blue {0, 1}.
    const auto channels = [](DWORD argb) {
        return std::vector<int>{int(argb >> 16 & 0xFF) > 200, int(argb & 0xFF) > 200};
    };
    EXPECT_EQ(channels(pixel(middle.x, middle.y)), (std::vector<int>{1, 0})) << std::hex << pixel(middle.x, middle.y);

    // The write time moves on by 30 seconds along with the new content, so the change can be seen
    // from the file's time.
    writeCover(0xFF0000FF, kNow - 30);
    cover(0)->Invalidate();
    EXPECT_EQ(channels(pixel(middle.x, middle.y)), (std::vector<int>{0, 1})) << std::hex << pixel(middle.x, middle.y);
}

// A phone-screen cover is kept at the size its button shows, not whole.
TEST_F(ResPreviewHistoryListTest, CoverIsKeptAtTheSizeItShows) {
    makeTheme("pictured", kNow - 60);
    const std::string coverFile = programFolder() + "res/pictured/preview/cover.jpg";
    // Red on the left half and blue on the right half, so the painted cover tells whether the
    // whole width was scaled down.
    auto picture = makeBitmap(360, 640, [](int x, int) { return x < 180 ? 0xFFFF0000u : 0xFF0000FFu; });
    std::ofstream(coverFile, std::ios::binary) << encodedBytes(*picture, L"image/jpeg");
    setWriteTime("pictured", kNow - 60);
    ASSERT_NE(openList(1280), nullptr);
    backend->pumpUntilIdle();
    const RECT rc = cover(0)->GetPos();
    std::vector<std::string> kept;
    // Collects the sizes kept for this one file; a second entry, such as the whole 360 by 640
    // picture, would fail the comparison.
    for (const auto& item : gdiplus::PictureCache::instance().keptPictures())
        if (item.path == coverFile)
            kept.push_back(std::to_string(item.size.width) + "x" + std::to_string(item.size.height));
    EXPECT_EQ(kept, std::vector<std::string>{std::to_string(rc.right - rc.left) + "x" +
                                             std::to_string(rc.bottom - rc.top)});
    const int middle = (rc.top + rc.bottom) / 2;
    // Both points lie a quarter of the width in from a side, clear of the blurred edge between the
    // colours in the middle.
    EXPECT_GT(pixel(rc.left + (rc.right - rc.left) / 4, middle) >> 16 & 0xFF, 200u) << "red at the left";
    EXPECT_GT(pixel(rc.right - (rc.right - rc.left) / 4, middle) & 0xFF, 200u) << "blue at the right";
}

// The bar follows the mouse from card to card and from any control into a card, covers included.
TEST_F(ResPreviewHistoryListTest, HoverBarFollowsTheMouse) {
    makeThemes(3);
    ASSERT_NE(openList(1280), nullptr);
    backend->pumpUntilIdle();
    // At most one bar may be visible. A shown value of -1 matches no slot and so requires all
    // three bars to be hidden.
    const auto expectBarOf = [&](int shown, const char* where) {
        backend->pumpUntilIdle();
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(hoverBar(slot)->IsVisible(), slot == shown) << where << ", card " << slot;
    };
    const auto moveTo = [&](CControlUI* control) {
        const RECT rc = control->GetPos();
        backend->mouseMove(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    };
    expectBarOf(-1, "at start");
    moveTo(card(1)->GetItemAt(1));
    expectBarOf(1, "title of card 1 from outside");
    moveTo(cover(1));
    expectBarOf(1, "cover of card 1");
    moveTo(cover(2));
    // The mouse goes from cover to cover with no stop in between, so bar 1 must hide and bar 2
    // show from one move.
    expectBarOf(2, "cover of card 2 from cover 1");
    moveTo(infoLabel(0, 1));
    expectBarOf(0, "age label of card 0 from cover 2");
    // The list's own title lies outside the cards, so leaving a card for another control hides the
    // bar too.
    moveTo(pm().FindControl(L"ResEditHistory_Theme_Title"));
    expectBarOf(-1, "list title");
    moveTo(cover(0));
    expectBarOf(0, "cover of card 0 from the list title");
    backend->mouseLeave();
    expectBarOf(-1, "outside the window");
}

TEST_F(ResPreviewHistoryListTest, CoverClickOpensTheThemeThenTellsThePagesInOrder) {
    makeThemes(2);
    ASSERT_NE(openList(1280), nullptr);
    // A theme is already open, so the click has to replace it. The global takes over ownership
    // through release.
    g_currentTheme = ThemeResource::open("theme1", true, "").release();
    std::vector<std::string> order;
    recorder.onNotify = [&](TNotifyUI& msg) {
        const std::string type = sys::wideToUtf8(msg.sType.str());
        if (type == "Notify_ChangeTheme" || type == "Notify_ReloadUnlockPageMsg" || type == "Notify_ReloadDataMsg")
            order.push_back(type);
    };
    // Records the relabel message among the notifications, so both kinds end up in one order.
    // Returning nullopt leaves the message to the window's usual handling.
    win::test::TestWindow mainWindow(journal, [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == kRelabelLanguageMessage)
            order.push_back("10001");
        return std::nullopt;
    });
    // Set after openList, which points the handle at the list's own window.
    g_mainWindowHandle = mainWindow.create(L"main", 0, {0, 0, 100, 100});
    clickControl(cover(1));
    // 10001 is sent while the queued reload waits for the loop, so the pages see it first.
    EXPECT_EQ(order, (std::vector<std::string>{"Notify_ChangeTheme", "Notify_ReloadUnlockPageMsg", "10001",
                                               "Notify_ReloadDataMsg"}));
    ASSERT_NE(g_currentTheme, nullptr);
    EXPECT_TRUE(g_bigThemeMode);
    EXPECT_EQ(pm().FindControl(L"ThemeTitle")->GetText().str(), L"VEXO9.1:theme2");
    // The window above goes away at the end of this test, so the global must not keep its handle.
    g_mainWindowHandle = nullptr;
}

// A theme whose colour file cannot be read opens with the error page listing it; a whole theme
// sends no list.
TEST_F(ResPreviewHistoryListTest, OpeningAThemeListsTheFilesItCannotRead) {
    makeThemes(2);
    std::string colours;
    // Takes the first theme.xml found outside a folder named unlock. The order of the walk is not
    // fixed, so the path is worked out here and not written into the expectation.
    for (const auto& entry : fs::recursive_directory_iterator(programFolder() + "res/theme2/")) {
        if (entry.path().filename() == "theme.xml" && entry.path().parent_path().filename() != "unlock") {
            colours = entry.path().string();
            break;
        }
    }
    ASSERT_FALSE(colours.empty());
    const std::string relative = colours.substr((programFolder() + "res/theme2/").size());
    // Cutting the file to 80 percent, from 1000 bytes to 800 for example, loses the closing tags,
    // so the XML is malformed while the file still exists.
    fs::resize_file(colours, fs::file_size(colours) * 8 / 10);
    // Keeps the list's order: theme 2 stays the older one.
    setWriteTime("theme2", kNow - 2 * 3600);
    ASSERT_NE(openList(1280), nullptr);
    std::vector<std::vector<std::string>> lists;
    recorder.onNotify = [&](TNotifyUI& msg) {
        // wParam carries a pointer to the sender's list. The list is copied here because it need
        // not outlive the notification.
        if (msg.sType == kNotifyErrorListMsg)
            lists.push_back(*reinterpret_cast<const std::vector<std::string>*>(msg.wParam));
    };
    // The whole theme is opened first and must send nothing, so the single list recorded belongs
    // to theme 2.
    clickControl(cover(0));
    clickControl(cover(1));
    ASSERT_EQ(lists.size(), 1u);
    // An entry is the path below the theme's folder, a slash and the result code as a number.
    EXPECT_EQ(lists[0], std::vector<std::string>{relative + "/" + std::to_string(kResultXmlMalformed)});
    g_mainWindowHandle = nullptr;
}

TEST_F(ResPreviewHistoryListTest, DeleteRemovesTheThemeOnlyAfterOk) {
    makeThemes(3);
    ASSERT_NE(openList(1280), nullptr);
    // The open theme is not the one to be deleted. After OK it is closed all the same, which the
    // checks on g_currentTheme and the title rely on.
    g_currentTheme = ThemeResource::open("theme3", true, "").release();
    CControlUI* themeTitle = pm().FindControl(L"ThemeTitle");
    themeTitle->SetText(L"VEXO9.1:theme3");

    // First the box is closed without OK: the folder, the open theme, the title and the cards must
    // all stay.
    EXPECT_EQ(clickAndAnswer(barButton(0, 4), false), GetLanguageText(L"kWarn_make_sure_delete"));
    EXPECT_TRUE(fs::exists(programFolder() + "res/theme1"));
    EXPECT_NE(g_currentTheme, nullptr);
    EXPECT_EQ(themeTitle->GetText().str(), L"VEXO9.1:theme3");
    EXPECT_EQ(shownTitles().size(), 3u);

    // The theme's name is read before its card goes: the card's label goes with it.
    clickAndAnswer(barButton(0, 4), true);
    EXPECT_FALSE(fs::exists(programFolder() + "res/theme1"));
    EXPECT_EQ(g_currentTheme, nullptr);
    // The closed theme's name leaves the title bar.
    EXPECT_EQ(themeTitle->GetText().str(), L"");
    // The remaining themes move up, so slot 0 now holds theme2.
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"theme2", "theme3"}));
}

TEST_F(ResPreviewHistoryListTest, ExportAndEditOpenTheThemeAndOnlyAnEditWithOkReloads) {
    makeThemes(2);
    ASSERT_NE(openList(1280), nullptr);
    // A theme that only a reload shows, in front of the others.
    makeTheme("fresh", kNow);
    delete g_currentTheme;
    g_currentTheme = nullptr;
    // The dialog result 1 stands for OK and 2 for closing. The reloading case has to be last:
    // afterwards slot 1 holds theme1 and no longer theme2.
    const struct {
        int button;
        WPARAM dialogResult;
        bool reloads;
        const char* what;
    } cases[] = {{0, 1, false, "export, OK"}, {2, 2, false, "edit, closed"}, {2, 1, true, "edit, OK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Theme, title and recorded notifications are cleared for each case, so the checks below
        // can be met only by this case's click.
        delete g_currentTheme;
        g_currentTheme = nullptr;
        pm().FindControl(L"ThemeTitle")->SetText(L"");
        recorder.seen.clear();
        // The result travels in the wParam of WM_CLOSE, and the handler is in place before the
        // click that opens the dialog.
        backend->expectModal([&](HWND dialog) { win::PostMessageW(dialog, win::WM_CLOSE, c.dialogResult, 0); });
        clickControl(barButton(1, c.button));
        EXPECT_NE(g_currentTheme, nullptr);
        EXPECT_EQ(pm().FindControl(L"ThemeTitle")->GetText().str(), L"VEXO9.1:theme2");
        // Unlike a click on the cover, these buttons open the theme without telling the pages
        // about a change.
        EXPECT_TRUE(recorder.of("Notify_ChangeTheme").empty());
        EXPECT_EQ(title(0), c.reloads ? "fresh" : "theme1");
    }
}

// A folder name that is no valid UTF-8 shows as the same text as another theme's name; each card
// still opens, exports, edits and deletes its own folder, and shows its own cover.
TEST_F(ResPreviewHistoryListTest, EachCardActsOnItsOwnFolderWhateverItsNameShowsAs) {
    // The bytes FF and FE are not valid in UTF-8, and each shows as the replacement character
    // U+FFFD. The second name holds that character twice, encoded as EF BF BD, so the two folders
    // differ on disk but read the same.
    const std::string invalid = "t\xFF\xFE";
    const std::string lookalike = "t\xEF\xBF\xBD\xEF\xBF\xBD";
    makeTheme(invalid, kNow - 60);
    makeTheme(lookalike, kNow - 120);
    delete g_currentTheme;
    g_currentTheme = nullptr;
    ASSERT_NE(openList(1280), nullptr);
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{lookalike, lookalike}));
    // In the order of the slots: the invalid name is 60 seconds old and comes before the other,
    // which is 120.
    const std::string folders[] = {invalid, lookalike};
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(dynamic_cast<CMyButtonUI*>(cover(slot))->imagePath(),
                  programFolder() + "res/" + folders[slot] + "/preview/cover.jpg");
        clickControl(cover(slot));
        ASSERT_NE(g_currentTheme, nullptr);
        EXPECT_EQ(g_currentTheme->getName(), folders[slot]);
        // Export (0) and edit (2): the dialog comes up over the card's own theme.
        for (int button : {0, 2}) {
            delete g_currentTheme;
            g_currentTheme = nullptr;
            std::string dialogTheme;
            // The name is read while the dialog is up, which shows that the theme was opened
            // before the dialog and not after it.
            backend->expectModal([&](HWND dialog) {
                dialogTheme = g_currentTheme != nullptr ? g_currentTheme->getName() : "(none)";
                // Closing with 2 avoids the reload that an edit with OK causes.
                win::PostMessageW(dialog, win::WM_CLOSE, 2, 0);
            });
            clickControl(barButton(slot, button));
            EXPECT_EQ(dialogTheme, folders[slot]) << "button " << button;
        }
    }
    clickAndAnswer(barButton(0, 4), true);
    EXPECT_FALSE(fs::exists(programFolder() + "res/" + invalid));
    EXPECT_TRUE(fs::exists(programFolder() + "res/" + lookalike));
    ASSERT_EQ(shownTitles(), std::vector<std::string>{lookalike});
    // The second theme has moved up to slot 0, so the same slot now deletes the other folder.
    clickAndAnswer(barButton(0, 4), true);
    EXPECT_FALSE(fs::exists(programFolder() + "res/" + lookalike));
}

// The parameter is the language number, 0 for Chinese and 1 for English.
class HistoryListPictureTest : public ResPreviewHistoryListTest, public ::testing::WithParamInterface<int> {};

// The list with the mouse over the second card, for a person to look at in both languages.
TEST_P(HistoryListPictureTest, ShowsTheHoveredCardsBar) {
    makeThemes(6);
    // One theme loses its previews, so the picture also shows a card with the default cover.
    fs::remove_all(programFolder() + "res/theme3/preview");
    ASSERT_NE(openList(1280), nullptr);
    showLanguage(GetParam());
    // Reloads after the language change, so the cards are filled with texts of the new language.
    pm().SendNotify(nullptr, kReloadHistoryThemes);
    // Called for its hover alone; the button it returns is not needed.
    barButton(1, 0);
    EXPECT_TRUE(hoverBar(1)->IsVisible());
    EXPECT_EQ(cardPart(1, 3)->GetItemAt(4)->GetText().str(), GetLanguageText(L"kDelete"));
    savePicture(hwnd, GetParam() == 0 ? "historyList_chinese.png" : "historyList_english.png");
    EXPECT_LAYOUT_CLEAN(pm().GetRoot());
}

INSTANTIATE_TEST_SUITE_P(Languages, HistoryListPictureTest, ::testing::Values(0, 1));

// A configuration holds the scale first and the language second. Both tests below run for all the
// configurations of the sweep.
class HistoryCardTextTest : public ResPreviewHistoryListTest, public ::testing::WithParamInterface<SweepConfig> {
protected:
    void SetUp() override {
        ResPreviewHistoryListTest::SetUp();
        // Set after the base SetUp, where the backend is ready, and before a test opens its
        // window, so the layout is made at this scale from the start.
        backend->setScale(std::get<0>(GetParam()));
    }
};

// A name with descenders keeps them whole, and the update, age and version end within the card's
// cover, at 1x and 2x in both languages: the name's label was 14 high ("errbig" read "errbiq") and
// the line of update, age and version, as wide as the space between the cards, ran some 16 px
// past the cover.
TEST_P(HistoryCardTextTest, TheNameKeepsItsDescendersAndTheDateLineStaysInsideTheCard) {
    makeTheme("errbig", kNow - 12 * 60);
    makeTheme("jumpy", kNow - 59 * 60);
    // A version of the longest form a theme's description holds.
    for (const auto& [name, age] : {std::pair{"errbig", 12}, std::pair{"jumpy", 59}}) {
        const std::string file = programFolder() + "res/" + name + "/description.xml";
        std::string description = TempDir::read(file);
        const std::size_t version = description.find("<version>9.1.0</version>");
        ASSERT_NE(version, std::string::npos);
        // 24 is the length of the text searched for: 9 for the opening tag, 5 for 9.1.0 and 10 for
        // the closing tag.
        description.replace(version, 24, "<version>9.1.100</version>");
        writeProgramFile("res/" + std::string(name) + "/description.xml", description);
        // Rewriting the description gave it a new write time, so the theme's age is put back to
        // the 12 or 59 minutes it was made with.
        setWriteTime(name, kNow - age * 60);
    }
    delete g_currentTheme;
    g_currentTheme = nullptr;
    ASSERT_NE(openList(1280), nullptr);
    showLanguage(std::get<1>(GetParam()));
    pm().SendNotify(nullptr, kReloadHistoryThemes);
    backend->pumpUntilIdle();
    ASSERT_EQ(shownTitles(), (std::vector<std::string>{"errbig", "jumpy"}));
    for (int slot = 0; slot < 2; ++slot) {
        // Of the findings for the card, this loop picks those about the glyphs of a text, which is
        // how a cut descender is reported. The check of the whole window follows after the loop.
        for (const std::string& finding : CheckLayout(card(slot)))
            EXPECT_EQ(finding.find(": glyphs of text"), std::string::npos) << finding;
        const long cardRight = cover(slot)->GetPos().right;
        for (CControlUI* label : {infoLabel(slot, 0), infoLabel(slot, 1), versionLabel(slot)}) {
            duilib::TPaintedText text;
            ASSERT_TRUE(label->GetPaintedText(text));
            RECT ink{};
            // Called for the ink rectangle, so the result is not used. Whether the text fits its
            // label is not the question here, but how far to the right it shows.
            duilib::CRenderEngine::TextFits(&pm(), text.rc, text.sText, text.iFont, text.uStyle, &ink);
            // Ink beyond the label's own rectangle does not count as shown. With ink to 210 and a
            // rectangle to 200, the text shows to 200, and that must not pass the cover's right
            // edge.
            EXPECT_LE(std::min(ink.right, text.rc.right), cardRight)
                << "\"" << sys::wideToUtf8(text.sText.str()) << "\" of card " << slot << " shows to "
                << std::min(ink.right, text.rc.right) << ", the card ends at " << cardRight;
        }
    }
    EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    savePicture(hwnd, "historyCards_x" + std::to_string(std::get<0>(GetParam())) +
                          (std::get<1>(GetParam()) == 0 ? "Chinese" : "English") + ".png");
}

// The hover bar shown over a card lies within the card's cover, and so does each of its buttons
// with its text, at 1x and 2x in both languages: the bar was 32 px wider than the cover and
// "Delete" ran past the card's right edge.
TEST_P(HistoryCardTextTest, TheHoverBarAndItsButtonsStayInsideTheCover) {
    makeThemes(2);
    ASSERT_NE(openList(1280), nullptr);
    showLanguage(std::get<1>(GetParam()));
    pm().SendNotify(nullptr, kReloadHistoryThemes);
    backend->pumpUntilIdle();
    // Moves the mouse over the card as well, which brings up the bar that the next lines measure.
    ASSERT_NE(barButton(0, 0), nullptr);
    ASSERT_TRUE(hoverBar(0)->IsVisible());
    // The local name hides the member function from here on, so the call needs this->.
    const RECT cover = this->cover(0)->GetPos();
    const RECT bar = hoverBar(0)->GetPos();
    EXPECT_GE(bar.left, cover.left) << duilib::test::show(bar) << " under " << duilib::test::show(cover);
    EXPECT_LE(bar.right, cover.right) << duilib::test::show(bar) << " under " << duilib::test::show(cover);
    for (const int index : {0, 2, 4}) {
        CControlUI* button = barButton(0, index);
        duilib::TPaintedText text;
        ASSERT_TRUE(button->GetPaintedText(text));
        RECT ink{};
        // Here the result counts: the text of a button has to fit its rectangle whole, not merely
        // end inside the cover.
        EXPECT_TRUE(duilib::CRenderEngine::TextFits(&pm(), text.rc, text.sText, text.iFont, text.uStyle, &ink))
            << sys::wideToUtf8(text.sText.str()) << " needs " << duilib::test::show(ink) << ", has "
            << duilib::test::show(text.rc);
        // Takes the farther of the text's ink and the button's own edge, so neither may pass the
        // cover even if the other ends before it.
        EXPECT_LE(std::max(ink.right, button->GetPos().right), cover.right)
            << sys::wideToUtf8(text.sText.str()) << " at " << duilib::test::show(button->GetPos()) << " ink "
            << duilib::test::show(ink) << ", the cover ends at " << cover.right;
    }
    EXPECT_LAYOUT_CLEAN(card(0));
    savePicture(hwnd, "historyCardHover_x" + std::to_string(std::get<0>(GetParam())) +
                          (std::get<1>(GetParam()) == 0 ? "Chinese" : "English") + ".png");
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, HistoryCardTextTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
