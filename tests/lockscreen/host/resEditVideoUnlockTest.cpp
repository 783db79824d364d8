// The video style page in the lock-screen module: the texts and the clock it shows after a
// reload, the video flag, the reserved-area check and overlays, the position panel driven with
// the keyboard, the video switch, both captures, and its layout with each tab.
#include <gtest/gtest.h>

#include <filesystem>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/amazing/timerPreviewItems.h"
#include "lockscreen/host/resEditVideoUnlock.h"
#include "lockscreen/host/resEditVideoUnlockPicture.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/duilib/editUI.h"
#include "platform/sys/programFolder.h"
#include "support/layoutSweep.h"
#include "support/pictureCells.h"
#include "support/pictureHeaderBytes.h"
#include "support/savedPicture.h"
#include "unlockHostFixture.h"

namespace zth::test {
namespace {

using duilib::test::show;

class VideoUnlockPageTest : public UnlockHostTest {
protected:
    void TearDown() override {
        UnlockHostTest::TearDown();
        g_videoPreviewItems.clear();
    }

    // The host on a theme of the version, the video tab shown.
    void openVideo(int version, int language = 0) {
        openHost(version, language, 1184, 720);
        clickNamed(L"ResEditUnlockVideoBtn");
    }
    CResEditVideoUnlock* page() { return host->videoPage(); }
    CDrawPreview* preview() { return page()->preview(); }
    CDrawItem* item(const char* name) { return preview()->findItem(name); }
    CEditUI* edit(const wchar_t* name) { return dynamic_cast<CEditUI*>(named(name)); }
    std::wstring text(const wchar_t* name) { return edit(name)->GetText().GetData(); }

    // The item reported selected, as the canvas reports a click on it.
    void select(CDrawItem* selected) {
        ASSERT_NE(selected, nullptr);
        selected->setSelected(true);
        pm().SendNotify(preview(), kNodfiySendMsgVideoSelectItem, reinterpret_cast<WPARAM>(selected), 0);
        backend->pumpUntilIdle();
    }
    // The designer clicks into the edit, replaces its text and, a moment later, presses Enter.
    void enter(const wchar_t* name, const std::wstring& value) {
        CEditUI* field = edit(name);
        ASSERT_NE(field, nullptr);
        click(field);
        field->SetSel(0, static_cast<int>(field->GetText().GetLength()));
        type(value);
        backend->advanceClock(200);
        key(win::VK_RETURN);
        backend->pumpUntilIdle();
    }
    // The window point of a design point of the preview.
    POINT onPreview(int x, int y) {
        const RECT rc = preview()->GetPos();
        const RECT design = preview()->designRect();
        return {rc.left + x * (rc.right - rc.left) / design.right, rc.top + y * (rc.bottom - rc.top) / design.bottom};
    }
    void place(const char* name, const RECT& r) {
        CDrawItem* placed = VideoPreviewItems().find(name);
        ASSERT_NE(placed, nullptr) << name;
        placed->setPos(r.left, r.top, r.right, r.bottom, 0, 0);
    }
    // The three items kept apart, out of the reserved areas.
    void placeOutside() {
        place("system.date", {100, 300, 400, 360});
        place("system.time.ampm", {700, 300, 900, 360});
        place("ItemVideoTimeShow", {10, 600, 510, 800});
    }
    // The boxes a refresh of the page shows (as the module's video button sends it).
    std::vector<std::wstring> refreshBoxes(int boxes) {
        return boxesOf([&] { broadcast(kNotifyMainRefreshVideounlock); }, boxes);
    }
    std::vector<std::wstring> capture(const wchar_t* type, int boxes) {
        return boxesOf([&] { pm().SendNotify(named(L"ScreenCaptureBtnNew"), type); }, boxes);
    }
    // The open theme's name, under which storedText opens it anew.
    std::string themeName = "t";
    StringMap storedText(const std::string& key) {
        const auto reopened = ThemeResource::open(themeName, true, "");
        return reopened != nullptr ? reopened->amazing()->textElementFor(key) : StringMap();
    }
};

TEST_F(VideoUnlockPageTest, AReloadShowsTheTwoTextsAndTheClockAndReportsTheVideoFile) {
    openVideo(kVersionVexo91);
    std::vector<std::string> names;
    for (const auto& [name, registered] : VideoPreviewItems()) {
        names.push_back(name);
        EXPECT_EQ(preview()->findItem(name), registered) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ItemVideoTimeShow", "system.date", "system.time.ampm"}));
    EXPECT_NE(item("VideoUnlockItem"), nullptr);
    EXPECT_EQ(item("VideoUnlockItem")->pageMark, CDrawItem::PageMark::Background);
    EXPECT_TRUE(item("VideoUnlockItem")->isFixed());
    EXPECT_FALSE(page()->hasVideo());
    const auto videoReports = [this] {
        return sent({"Notify_video_to_mainframe_Msg", "Notify_video_to_mainframe_without_Msg"});
    };
    ASSERT_FALSE(videoReports().empty());
    for (const std::string& report : videoReports())
        EXPECT_EQ(report, "Notify_video_to_mainframe_without_Msg");
    // The theme takes a video: the next reload says so.
    std::string mp4(4, '\0');
    mp4[3] = 24;
    mp4 += "ftypmp42" + std::string(12, '\0');
    ASSERT_EQ(g_currentTheme->setValue({"unlock", "video", "image_set"}, "unlock.mp4",
                                       writeProgramFile("designer/clip.mp4", mp4)),
              0);
    recorder.seen.clear();
    broadcast(kNotifyReloadDataMsg);
    EXPECT_TRUE(page()->hasVideo());
    EXPECT_EQ(videoReports(), std::vector<std::string>{"Notify_video_to_mainframe_Msg"});
    EXPECT_EQ(VideoPreviewItems().items().size(), 3u);
}

TEST_F(VideoUnlockPageTest, OnVexo91TheFirstTextOrClockInAReservedAreaIsReportedOnce) {
    openVideo(kVersionVexo91);
    EXPECT_NE(item("changeUnlockHotRect"), nullptr);
    EXPECT_NE(item("changeUnlockSafeRect"), nullptr);
    const std::vector<std::wstring> warned{GetLanguageText(L"kWarn_SafeArea_duplication")};
    struct Case {
        const char* label;
        RECT date;
        bool warns;
    };
    const Case cases[] = {
        {"safe area", {421, 1700, 500, 1717}, true}, {"right 420", {300, 1300, 420, 1400}, false},
        {"left 660", {660, 1300, 800, 1400}, false}, {"bottom 1218", {500, 1100, 600, 1218}, false},
        {"top 1578", {500, 1578, 600, 1650}, false}, {"hot area", {500, 1217, 600, 1300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        placeOutside();
        place("system.date", c.date);
        EXPECT_EQ(refreshBoxes(c.warns ? 1 : 0), c.warns ? warned : std::vector<std::wstring>{});
    }
    // Three in the areas: one warning.
    place("system.date", {421, 1700, 500, 1717});
    place("system.time.ampm", {500, 1300, 600, 1400});
    place("ItemVideoTimeShow", {400, 1800, 700, 1900});
    EXPECT_EQ(refreshBoxes(1), warned);
}

TEST_F(VideoUnlockPageTest, OnVexo80NoAreaIsCheckedNorMarked) {
    openVideo(kVersionVexo80);
    EXPECT_EQ(item("changeUnlockHotRect"), nullptr);
    EXPECT_EQ(item("changeUnlockSafeRect"), nullptr);
    place("system.date", {421, 1700, 500, 1717});
    place("system.time.ampm", {500, 1300, 600, 1400});
    EXPECT_TRUE(refreshBoxes(0).empty());
    EXPECT_EQ(preview()->designRect().bottom, 1920);
}

// The kind of the selected item sets which edits and whether the ratio button take input.
TEST_F(VideoUnlockPageTest, TheSelectedItemsKindSetsThePanel) {
    openVideo(kVersionVexo91);
    auto* picture = new CDrawItem(100, 100, 300, 200);
    preview()->registerItemName("picture");
    ASSERT_TRUE(preview()->addItem(LockElementRecord{{100, 100, 300, 200}, "picture", picture}));
    struct Case {
        const char* name;
        bool xy;
        bool size;
        bool ratio;
        bool locked;
        bool selected;
    };
    const Case cases[] = {
        {"ItemVideoTimeShow", true, false, false, true, true},     {"system.date", true, true, true, false, true},
        {"VideoUnlockItem", false, false, false, false, false},    {"picture", true, true, false, true, true},
        {"changeUnlockHotRect", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(item(c.name));
        EXPECT_EQ(edit(L"videopositionx")->IsEnabled(), c.xy);
        EXPECT_EQ(edit(L"videopositiony")->IsEnabled(), c.xy);
        EXPECT_EQ(edit(L"videopositionw")->IsEnabled(), c.size);
        EXPECT_EQ(edit(L"videopositionh")->IsEnabled(), c.size);
        EXPECT_EQ(named(L"Videobtnupfloor")->IsEnabled(), c.ratio);
        EXPECT_EQ(page()->proportionsLocked(), c.locked);
        EXPECT_EQ(named(L"Res_Unlock_video_picture")->IsVisible(), c.locked);
        EXPECT_EQ(item(c.name)->isSelected(), c.selected);
    }
}

// A click on the date selects it; Enter applies the edits and the layout gets the place, a lost
// focus never applies, and an Enter right after a lost focus is ignored.
TEST_F(VideoUnlockPageTest, EnterAppliesThePanelAndALostFocusNever) {
    openVideo(kVersionVexo80);
    placeOutside();
    click(onPreview(250, 330));
    backend->pumpUntilIdle();
    ASSERT_TRUE(item("system.date")->isSelected());
    ASSERT_TRUE(edit(L"videopositionx")->IsEnabled());
    enter(L"videopositionx", L"120");
    enter(L"videopositiony", L"500");
    enter(L"videopositionw", L"200");
    enter(L"videopositionh", L"100");
    EXPECT_EQ(show(item("system.date")->getBounds()), show({120, 500, 320, 600}));
    EXPECT_EQ(storedText("system.date")["x"], "120");
    EXPECT_EQ(storedText("system.date")["y"], "500");
    // Typed, then the focus leaves: nothing moves.
    CEditUI* y = edit(L"videopositiony");
    click(y);
    y->SetSel(0, static_cast<int>(y->GetText().GetLength()));
    type(L"700");
    click(edit(L"videopositionx"));
    backend->pumpUntilIdle();
    EXPECT_EQ(item("system.date")->getBounds().top, 500);
    // Enter within 50 ms of the lost focus: ignored; later: applied.
    backend->advanceClock(49);
    key(win::VK_RETURN);
    backend->pumpUntilIdle();
    EXPECT_EQ(item("system.date")->getBounds().top, 500);
    backend->advanceClock(1);
    key(win::VK_RETURN);
    backend->pumpUntilIdle();
    EXPECT_EQ(item("system.date")->getBounds().top, 700);
    EXPECT_EQ(storedText("system.date")["y"], "700");
}

// As on the amazing page, a field that holds no whole number, or a width or height below 1, is
// not applied (it applied as 0 and hid the element) and the old value comes back into the field.
TEST_F(VideoUnlockPageTest, OnlyWholeNumbersApplyAndARefusalPutsTheOldValueBack) {
    openVideo(kVersionVexo80);
    placeOutside();
    select(item("system.date"));
    enter(L"videopositionx", L"100");
    enter(L"videopositiony", L"300");
    enter(L"videopositionw", L"200");
    enter(L"videopositionh", L"100");
    ASSERT_EQ(show(item("system.date")->getBounds()), show({100, 300, 300, 400}));
    struct Case {
        const wchar_t* field;
        const wchar_t* typed;
    };
    const Case cases[] = {{L"videopositionw", L""},    {L"videopositionw", L"0"}, {L"videopositionw", L"abc"},
                          {L"videopositionh", L"-5"},  {L"videopositionx", L""},  {L"videopositionx", L"1.5"},
                          {L"videopositiony", L"12a"}, {L"videopositiony", L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.field) + " \"" + sys::wideToUtf8(c.typed) + "\"");
        enter(c.field, c.typed);
        EXPECT_EQ(show(item("system.date")->getBounds()), show({100, 300, 300, 400}));
        EXPECT_EQ(text(L"videopositionx"), L"100");
        EXPECT_EQ(text(L"videopositiony"), L"300");
        EXPECT_EQ(text(L"videopositionw"), L"200");
        EXPECT_EQ(text(L"videopositionh"), L"100");
    }
    EXPECT_EQ(storedText("system.date")["x"], "100");
    EXPECT_EQ(storedText("system.date")["y"], "300");
}

TEST_F(VideoUnlockPageTest, TheLockedRatioKeepsTheReferenceSize) {
    openVideo(kVersionVexo80);
    select(item("system.date"));
    EXPECT_FALSE(page()->proportionsLocked());
    enter(L"videopositionx", L"100");
    enter(L"videopositiony", L"300");
    enter(L"videopositionw", L"200");
    enter(L"videopositionh", L"100");
    clickNamed(L"Videobtnupfloor");
    EXPECT_TRUE(page()->proportionsLocked());
    enter(L"videopositionw", L"50");
    EXPECT_EQ(text(L"videopositionh"), L"25");
    EXPECT_EQ(show(item("system.date")->getBounds()), show({100, 300, 150, 325}));
    clickNamed(L"Videobtnupfloor");
    EXPECT_FALSE(page()->proportionsLocked());
}

TEST_F(VideoUnlockPageTest, KeepingTheRatioWithNothingSelectedWarns) {
    openVideo(kVersionVexo80);
    ASSERT_TRUE(page()->proportionsLocked());
    // The button is off until an item is chosen; the designer's clicks reach it once enabled.
    named(L"Videobtnupfloor")->SetEnabled(true);
    clickNamed(L"Videobtnupfloor");
    ASSERT_FALSE(page()->proportionsLocked());
    EXPECT_EQ(boxesOf([&] { clickNamed(L"Videobtnupfloor"); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_open_Constrain_Proportions")});
}

TEST_F(VideoUnlockPageTest, ARefusedPlaceRestoresItsEditAndAReservedAreaWarnsAndMovesBack) {
    openVideo(kVersionVexo91);
    placeOutside();
    CDrawItem* date = item("system.date");
    select(date);
    enter(L"videopositionx", L"450");
    enter(L"videopositiony", L"300");
    enter(L"videopositionw", L"100");
    enter(L"videopositionh", L"60");
    // Into the unlock circle's band: warned, and the date goes back.
    EXPECT_EQ(boxesOf([&] { enter(L"videopositiony", L"1300"); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_SafeArea_duplication_text")});
    EXPECT_EQ(show(date->getBounds()), show({450, 300, 550, 360}));
    EXPECT_EQ(storedText("system.date")["y"], "300");
    // An item the canvas checks for its areas is refused there: the edit gets its old value back.
    date->setAreaChecked(true);
    enter(L"videopositiony", L"1300");
    EXPECT_EQ(text(L"videopositiony"), L"300");
    EXPECT_EQ(show(date->getBounds()), show({450, 300, 550, 360}));
}

// The text and clock page draws the clock anew with a replaced picture: the panel no longer moves
// the clock it had selected, which is gone.
TEST_F(VideoUnlockPageTest, AClockDrawnAnewIsNotMovedThroughTheOldSelection) {
    openVideo(kVersionVexo80);
    clickNamed(L"ResEditUnlockVideoTimeBtn");
    select(item("ItemVideoTimeShow"));
    ASSERT_TRUE(edit(L"videopositionx")->IsEnabled());
    ZResPicturePage* grid = page()->textPage()->pictureGrid();
    ASSERT_NE(grid, nullptr);
    CPictureViewCell* cell = PictureCellAt(grid, 1);
    ASSERT_NE(cell, nullptr);
    const POINT at = centre(cell);
    backend->mouseMove(hwnd, at.x, at.y);
    backend->pumpUntilIdle();
    backend->answerOpenFile({sys::utf8ToWide(writeProgramFile("designer/zero.png", wholePng(100, 200)))});
    click(cell->replaceButton());
    backend->pumpUntilIdle();
    CDrawItem* clock = item("ItemVideoTimeShow");
    ASSERT_NE(clock, nullptr);
    const RECT bounds = clock->getBounds();
    enter(L"videopositionx", L"50");
    EXPECT_EQ(show(item("ItemVideoTimeShow")->getBounds()), show(bounds));
}

// A click on the date moves nothing and so writes nothing, although the preview draws it clipped
// to the screen; on a layout that refuses every write no refusal shows. (The click wrote the drawn
// width 1035 over the 1080 the layout holds, and on such a layout raised the refusal.)
TEST_F(VideoUnlockPageTest, AClickOnTheDateWritesNothing) {
    ASSERT_NE(openLayout(kVersionVexo80, R"(<text src="system.date" x="45" y="300" w="1080" h="80" size="14"/>)"
                                         R"(<text src="system.time.ampm" x="700" y="450" w="200" h="60" size="20"/>)" +
                                             textsThePagesDefault() + clockAt(100, 700) +
                                             chainsPrintedPastTheReadBound()),
              nullptr);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockVideoBtn");
    clickNamed(L"ResEditUnlockVideoTimeBtn");
    const std::string before = layoutText();
    CDrawItem* date = item("system.date");
    ASSERT_NE(date, nullptr);
    const RECT b = date->getBounds();
    click(onPreview((b.left + b.right) / 2, (b.top + b.bottom) / 2));
    backend->pumpUntilIdle();
    EXPECT_TRUE(date->isSelected());
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_TRUE(layoutText() == before) << "the file was written";
    EXPECT_TRUE(LayoutIsItsFile());
}

// A click beside every item ends the selection as on the amazing page: the frame goes, the panel
// shows no numbers and takes none, and the label between the switch and the tabs explains nothing
// again. (The frame went, but the panel kept the last item's numbers and the label named it.)
TEST_F(VideoUnlockPageTest, AClickBesideEveryItemEndsTheSelection) {
    openVideo(kVersionVexo80, 1);
    clickNamed(L"ResEditUnlockVideoTimeBtn");
    placeOutside();
    CControlUI* explanation = named(L"UnlockVideoPreviewDesc");
    ASSERT_NE(explanation, nullptr);
    const wchar_t* fields[] = {L"videopositionx", L"videopositiony", L"videopositionw", L"videopositionh"};
    const POINT beside = onPreview(900, 1700);
    const CDrawItem* under = preview()->hitTest(beside.x, beside.y);
    ASSERT_TRUE(under == nullptr || under->isFixed()) << "no item under the point beside them";
    for (const char* name : {"system.date", "system.time.ampm", "ItemVideoTimeShow"}) {
        SCOPED_TRACE(name);
        CDrawItem* target = item(name);
        ASSERT_NE(target, nullptr);
        const RECT b = target->getBounds();
        click(onPreview((b.left + b.right) / 2, (b.top + b.bottom) / 2));
        backend->pumpUntilIdle();
        ASSERT_TRUE(target->isSelected());
        ASSERT_EQ(text(L"videopositionx"), std::to_wstring(b.left));
        ASSERT_TRUE(explanation->IsVisible());
        ASSERT_FALSE(explanation->GetText().IsEmpty());
        click(beside);
        backend->pumpUntilIdle();
        EXPECT_FALSE(target->isSelected());
        EXPECT_EQ(preview()->getSelection(), nullptr);
        for (const wchar_t* field : fields) {
            EXPECT_EQ(text(field), L"") << sys::wideToUtf8(field);
            EXPECT_FALSE(edit(field)->IsEnabled()) << sys::wideToUtf8(field);
        }
        EXPECT_FALSE(named(L"Videobtnupfloor")->IsEnabled());
        EXPECT_TRUE(explanation->GetText().IsEmpty());
        EXPECT_FALSE(explanation->IsVisible());
    }
}

TEST_F(VideoUnlockPageTest, TheVideoSwitchTakesEffectOnlyWithAVideo) {
    openVideo(kVersionVexo80);
    ASSERT_FALSE(page()->hasVideo());
    EXPECT_TRUE(boxesOf([&] { clickNamed(L"UserItSelfUnlockVideo_Check"); }, 0).empty());
    EXPECT_FALSE(page()->videoStyleActive());
    broadcast(kNotifyVideoToMainframeMsg);
    EXPECT_TRUE(boxesOf([&] { clickNamed(L"UserItSelfUnlockVideo_Check"); }, 0).empty());
    EXPECT_TRUE(page()->videoStyleActive());
    EXPECT_EQ(boxesOf([&] { clickNamed(L"UserItSelfUnlockVideo_Check"); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_ways_last_notice")});
}

TEST_F(VideoUnlockPageTest, TheTabButtonsShowTheSubPages) {
    openVideo(kVersionVexo80);
    auto* tabs = dynamic_cast<CTabLayoutUI*>(named(L"ResEditUnlockVideoModule"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    recorder.seen.clear();
    clickNamed(L"ResEditUnlockVideoTimeBtn");
    EXPECT_EQ(tabs->GetCurSel(), 1);
    EXPECT_EQ(tabs->GetItemAt(1), static_cast<CControlUI*>(page()->textPage()));
    EXPECT_EQ(recorder.of("Notify_DelPendantPreView").size(), 1u);
    clickNamed(L"ResEditUnlockVideoPictureBtn");
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(tabs->GetItemAt(0), static_cast<CControlUI*>(page()->picturePage()));
    EXPECT_EQ(recorder.of("Notify_CreatePendantInPreView_UnlockWallPaper").size(), 1u);
}

// The explanation between the switch and the tabs takes room only while it says something: at
// rest (nothing selected, its text empty) it left a blank band of its 44 pixels there; once an
// element is selected it shows whole between them, and a reload empties and folds it again.
TEST_F(VideoUnlockPageTest, TheExplanationTakesRoomOnlyWhileItExplains) {
    openVideo(kVersionVexo80, 1);
    CControlUI* explanation = named(L"UnlockVideoPreviewDesc");
    CControlUI* switchRow = named(L"UserItSelfUnlockVideoName")->GetParent();
    CControlUI* tabsRow = named(L"ResEditUnlockVideoPictureBtn")->GetParent();
    ASSERT_NE(explanation, nullptr);
    const int gap = dynamic_cast<CContainerUI*>(switchRow->GetParent())->GetChildPadding();
    const auto bandBelowTheSwitch = [&] { return tabsRow->GetPos().top - switchRow->GetPos().bottom; };
    ASSERT_TRUE(explanation->GetText().IsEmpty());
    EXPECT_EQ(bandBelowTheSwitch(), gap);
    clickNamed(L"ResEditUnlockVideoTimeBtn");
    select(item("system.date"));
    ASSERT_FALSE(explanation->GetText().IsEmpty());
    EXPECT_TRUE(explanation->IsVisible());
    EXPECT_GE(explanation->GetPos().top, switchRow->GetPos().bottom);
    EXPECT_LE(explanation->GetPos().bottom, tabsRow->GetPos().top);
    EXPECT_LAYOUT_CLEAN(explanation);
    broadcast(kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    EXPECT_TRUE(explanation->GetText().IsEmpty());
    EXPECT_EQ(bandBelowTheSwitch(), gap);
}

// --- Captures ---

class VideoUnlockCaptureTest : public VideoUnlockPageTest {
protected:
    std::string stored(const char* name) const { return g_currentTheme->getValue({"preview"}, name); }
    void videoStyleOn() {
        g_currentTheme->setValue({}, "unlock", "video");
        broadcast(kNotifyMainRefreshVideounlock);
        ASSERT_TRUE(page()->videoStyleActive());
    }
};

TEST_F(VideoUnlockCaptureTest, WithTheVideoStyleOffNothingIsCaptured) {
    openVideo(kVersionVexo80);
    const std::wstring off = GetLanguageText(L"kWarn_unlock_open_unlockcheck");
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1), std::vector<std::wstring>{off});
    EXPECT_EQ(capture(kNotifyCoverCaptureMsg, 1), std::vector<std::wstring>{off});
    EXPECT_FALSE(std::filesystem::exists(sys::programFolder() + "screencapture/preview_unlock_0.jpg"));
}

TEST_F(VideoUnlockCaptureTest, BothCapturesStoreTheirPictureWithTheOverlaysLeftOut) {
    openVideo(kVersionVexo91);
    videoStyleOn();
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
              std::vector<std::wstring>{GetLanguageText(L"capture_screen_success")});
    const SavedPicture shot(stored("preview_unlock_0.jpg"));
    EXPECT_EQ(shot.height(), 2160u);
    EXPECT_NE(item("changeUnlockHotRect"), nullptr) << "put back after the capture";
    EXPECT_EQ(capture(kNotifyCoverCaptureMsg, 1), std::vector<std::wstring>{GetLanguageText(L"capture_cover_success")});
    const SavedPicture cover(stored("cover.jpg"));
    EXPECT_EQ(cover.width(), 1080u);
    EXPECT_EQ(cover.height(), 1920u);
}

// The cover is laid out on a 1920-high screen; the theme's own screen height comes back after it,
// so that a text moved later is written where it shows (it used to stay at 2160).
TEST_F(VideoUnlockCaptureTest, ATextsPlaceWrittenAfterTheCoverMatchesTheOneBefore) {
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        SCOPED_TRACE(version);
        if (host == nullptr)
            openVideo(version);
        themeName = "c" + std::to_string(version);
        ASSERT_NE(openTemplateTheme(version, false, true, themeName), nullptr);
        broadcast(kNotifyReloadDataMsg);
        videoStyleOn();
        placeOutside();
        select(item("system.date"));
        enter(L"videopositionx", L"100");
        // Low enough to be kept relative to the screen's bottom.
        enter(L"videopositiony", L"1500");
        const std::string before = storedText("system.date")["y"];
        EXPECT_EQ(before, "1500");
        EXPECT_EQ(capture(kNotifyCoverCaptureMsg, 1),
                  std::vector<std::wstring>{GetLanguageText(L"capture_cover_success")});
        select(item("system.date"));
        enter(L"videopositiony", L"1550");
        EXPECT_EQ(storedText("system.date")["y"], "1550");
        enter(L"videopositiony", L"1500");
        EXPECT_EQ(storedText("system.date")["y"], before);
    }
}

// A preview picture of a size the theme refuses is reported as such and nothing is stored.
TEST_F(VideoUnlockCaptureTest, APreviewOfASizeTheThemeRefusesIsReported) {
    openVideo(kVersionVexo80);
    videoStyleOn();
    const std::string before = TempDir::read(stored("preview_unlock_0.jpg"));
    preview()->setDesignRect(0, 0, 1080, 1000);
    EXPECT_EQ(capture(kNotifyScreenCaptureMsg, 1),
              std::vector<std::wstring>{GetLanguageText(L"kScreen_Capture_remind_faile")});
    EXPECT_TRUE(TempDir::read(stored("preview_unlock_0.jpg")) == before);
}

// The tint message puts the overlay's picture back; the ratio reload empties the panel.
TEST_F(VideoUnlockPageTest, TheTintAndRatioMessagesResetTheirPart) {
    openVideo(kVersionVexo80);
    CDrawItem* overlay = item("VideoUnlockItem");
    ASSERT_NE(overlay, nullptr);
    const std::wstring picture = overlay->getImagePath();
    EXPECT_NE(sys::wideToUtf8(picture).find("change_tint_1920_9.png"), std::string::npos);
    overlay->setImagePath(L"other.png");
    broadcast(kNotifyDeepTintVideoMsg);
    EXPECT_EQ(overlay->getImagePath(), picture);
    select(item("system.date"));
    enter(L"videopositionx", L"120");
    ASSERT_TRUE(edit(L"videopositionx")->IsEnabled());
    broadcast(kReloadChangeUnlockRatio);
    EXPECT_FALSE(edit(L"videopositionx")->IsEnabled());
    EXPECT_EQ(text(L"videopositionx"), L"");
    EXPECT_FALSE(item("system.date")->isSelected());
}

// --- Layout ---

// The page with each tab on VEXO8.0 and VEXO9.1 themes at 1x and 2x in both languages, in the
// smallest main window's room: texts fit, no siblings overlap; a screenshot of each.
class VideoUnlockPageLayout : public LayoutSweepTest<VideoUnlockPageTest> {};

TEST_P(VideoUnlockPageLayout, EachTabIsClean) {
    openVideo(kVersionVexo80, language());
    for (const int version : {kVersionVexo80, kVersionVexo91}) {
        ASSERT_NE(openTemplateTheme(version, false, true, "l" + std::to_string(version)), nullptr);
        broadcast(kNotifyReloadDataMsg);
        for (const int tab : {0, 1}) {
            clickNamed(tab == 0 ? L"ResEditUnlockVideoPictureBtn" : L"ResEditUnlockVideoTimeBtn");
            if (tab == 1) {
                // A clock picture clicked: the clock is selected and explained under the switch.
                pm().SendNotify(page()->textPage(), kNotifyClickPictures, 0, 3);
                backend->pumpUntilIdle();
                EXPECT_FALSE(named(L"UnlockVideoPreviewDesc")->GetText().IsEmpty());
            }
            const std::string name = std::string("video_page_tab") + std::to_string(tab) + "_" +
                                     (version == kVersionVexo91 ? "9.1" : "8.0") + "_" +
                                     SweepConfigName({GetParam(), 0});
            add(name, CheckLayout(page()));
            savePicture(hwnd, name + ".png");
        }
    }
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, VideoUnlockPageLayout, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
