// The amazing page's position panel driven as the designer drives it: which fields each kind of
// selected element allows, the keep-ratio switch, typed places applied on Enter or on leaving a
// field, the refusals (numbers, the swipe-up band, the reserved zones, the canvas's placement)
// and the charge pictures that follow the battery; what is accepted is read back from the theme
// opened anew.
#include <gtest/gtest.h>

#include <tuple>

#include "amazingPageFixture.h"
#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/amazing/changeUnlockTextListItem.h"
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/combo.h"
#include "model/amazing/amazingUnlockNode.h"
#include "platform/sys/fileStamp.h"
#include "support/pictureHeaderBytes.h"

namespace zth::test {
namespace {

using duilib::test::show;

class AmazingPanelTest : public AmazingPageTest {
protected:
    // The item selected as the canvas reports a click on it, the panel filled as a sub-page does.
    void select(CDrawItem* target) {
        ASSERT_NE(target, nullptr);
        target->setSelected(true);
        pm().SendNotify(preview(), kNodfiySendMsgSelectItem, reinterpret_cast<WPARAM>(target), 0);
        const RECT b = target->getBounds();
        const std::wstring values[] = {std::to_wstring(b.left), std::to_wstring(b.top),
                                       std::to_wstring(b.right - b.left), std::to_wstring(b.bottom - b.top)};
        const wchar_t* names[] = {L"positionx", L"positiony", L"positionw", L"positionh"};
        for (int i = 0; i < 4; ++i)
            edit(names[i])->SetText(values[i].c_str());
        backend->pumpUntilIdle();
    }
    // A plain item of the test's on the canvas.
    CDrawItem* addItem(const char* name, const RECT& r, CDrawItem::PageMark mark = CDrawItem::PageMark::None) {
        auto* added = new CDrawItem(r.left, r.top, r.right, r.bottom);
        added->pageMark = mark;
        preview()->registerItemName(name);
        EXPECT_TRUE(preview()->addItem(LockElementRecord{r, name, added}));
        return added;
    }
    // How many times the page told a sub-page to store a resized item.
    std::size_t resizesTold() const {
        std::size_t count = 0;
        for (const auto& seen : recorder.seen)
            if (seen.type == "Nodfiy_SendMsg_MouseSize_Item" && seen.sender == host->amazingPage())
                ++count;
        return count;
    }
    std::vector<bool> enabled() {
        return {edit(L"positionx")->IsEnabled(), edit(L"positiony")->IsEnabled(), edit(L"positionw")->IsEnabled(),
                edit(L"positionh")->IsEnabled(), named(L"btnupfloor")->IsEnabled()};
    }
    StringMap storedText(const std::string& key) {
        auto theme = stored();
        return theme != nullptr ? theme->amazing()->textElementFor(key) : StringMap();
    }
};

// Below the clock, which the template theme's layout places at the top.
const std::string kDate = R"(<text src="system.date" x="100" y="1500" w="400" h="60" size="20" align="left"/>)";
const std::string kChargeText =
    R"(<text src="system.charge.text" x="400" y="300" w="300" h="60" size="20" align="left"/>)";

// The selection's class sets the fields, the switch and the keep-ratio state; a second text in a
// row keeps what the first set up.
TEST_F(AmazingPanelTest, TheSelectedItemsClassSetsThePanel) {
    openAmazing(kVersionVexo91);
    using Mark = CDrawItem::PageMark;
    CDrawItem* plain = addItem("picture", {100, 100, 300, 200});
    CDrawItem* unlocker = addItem("unlocker", {100, 300, 200, 400}, Mark::UnlockerPendant);
    CDrawItem* text = addItem("text", {100, 500, 300, 560}, Mark::Text);
    CDrawItem* clock = addItem("clock", {100, 700, 500, 900}, Mark::Clock);
    CDrawItem* swipe = addItem("swipe", {400, 1000, 700, 1060});
    swipe->setVerticalOnly(true);
    struct Case {
        CDrawItem* item;
        std::vector<bool> enabled;  // x, y, w, h, switch
        bool keepsRatio;
        bool selected;
    };
    const Case cases[] = {
        {plain, {true, true, true, true, false}, true, true},
        {text, {true, true, true, true, true}, false, true},
        {unlocker, {true, true, false, false, false}, true, true},
        {clock, {true, true, false, false, false}, false, true},
        {swipe, {false, true, false, false, false}, false, true},
        {item("changeUnlockHotRect"), {false, false, false, false, false}, false, false},
        {item("changeUnlockItem"), {false, false, false, false, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(preview()->getItemName(c.item));
        select(c.item);
        EXPECT_EQ(enabled(), c.enabled);
        EXPECT_EQ(page()->keepsRatio(), c.keepsRatio);
        EXPECT_EQ(named(L"Res_Unlock_picture")->IsVisible(), c.keepsRatio);
        EXPECT_EQ(c.item->isSelected(), c.selected);
    }
    // A text, the switch turned on, the text again: kept as the first selection left it.
    select(text);
    clickNamed(L"btnupfloor");
    ASSERT_TRUE(page()->keepsRatio());
    select(text);
    EXPECT_TRUE(page()->keepsRatio());
    EXPECT_EQ(named(L"btnupfloor")->GetBkColor(), 0xFFBADAFBu);
    // Another item in between sets the text up again.
    select(plain);
    select(text);
    EXPECT_FALSE(page()->keepsRatio());
    EXPECT_EQ(named(L"btnupfloor")->GetBkColor(), 0xFFD0D0D2u);
}

// With keep-ratio on, a width typed for a 200 x 100 item makes the height 150 before the item
// takes the place; the wallpaper page stores the pendant's new size.
TEST_F(AmazingPanelTest, KeepingTheRatioRewritesTheOtherSideFirstAndTheSizeIsStored) {
    ASSERT_NE(openLayout(kVersionVexo80, R"(<image name="Star" src="Star.png" x="100" y="300" w="200" h="100" )"
                                         R"(visible="system.ownerinfo.show or !system.ownerinfo.show"/>)"),
              nullptr);
    writeProgramFile("res/t/unlock/drawable-hdpi/Star.png", wholePng(8, 8));
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    CResEditPendantShowList* list = page()->wallpaperPage()->pendantPanel();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->cellOfRow(0), nullptr);
    click(list->cellOfRow(0)->picture());
    backend->pumpUntilIdle();
    CDrawItem* star = preview()->getSelection();
    ASSERT_NE(star, nullptr);
    ASSERT_EQ(fields(), (std::vector<std::wstring>{L"100", L"300", L"200", L"100"}));
    ASSERT_TRUE(page()->keepsRatio());
    recorder.seen.clear();
    typeIn(L"positionw", L"300");
    key(win::VK_RETURN);
    EXPECT_EQ(text(L"positionh"), L"150");
    backend->pumpUntilIdle();
    EXPECT_EQ(show(star->getBounds()), show({100, 300, 400, 450}));
    EXPECT_EQ(resizesTold(), 1u);
    const StringMap stars = stored()->amazing()->pendantAt(0);
    EXPECT_EQ(stars.count("w") != 0 ? stars.at("w") : "", "300");
    EXPECT_EQ(stars.count("h") != 0 ? stars.at("h") : "", "150");
}

// A typed place applies on Enter or when the designer leaves the field, once per edit; the text
// and clock page stores it.
TEST_F(AmazingPanelTest, AFieldAppliesOnEnterOrOnLeavingItOncePerEdit) {
    ASSERT_NE(openLayout(kVersionVexo80, kDate), nullptr);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    CDrawItem* date = item("system.date");
    ASSERT_NE(date, nullptr);
    clickOnPreview(date);
    ASSERT_TRUE(date->isSelected());
    ASSERT_EQ(fields(), (std::vector<std::wstring>{L"100", L"1500", L"400", L"60"}));
    recorder.seen.clear();
    // Typed, then left for another field.
    typeIn(L"positionx", L"150");
    click(edit(L"positiony"));
    backend->pumpUntilIdle();
    EXPECT_EQ(date->getBounds().left, 150);
    EXPECT_EQ(resizesTold(), 1u);
    // Enter with nothing typed applies nothing.
    key(win::VK_RETURN);
    backend->pumpUntilIdle();
    EXPECT_EQ(resizesTold(), 1u);
    // Typed, Enter, then left: once.
    typeIn(L"positiony", L"1600");
    key(win::VK_RETURN);
    backend->pumpUntilIdle();
    click(edit(L"positionx"));
    backend->pumpUntilIdle();
    EXPECT_EQ(date->getBounds().top, 1600);
    EXPECT_EQ(resizesTold(), 2u);
    EXPECT_EQ(storedText("system.date")["x"], "150");
    EXPECT_EQ(storedText("system.date")["y"], "1600");
}

// A field that holds no whole number, or a width or height below 1, is not applied: an empty
// field would otherwise hide the element. The old value comes back into the field.
TEST_F(AmazingPanelTest, OnlyWholeNumbersApplyAndARefusalPutsTheOldValueBack) {
    openAmazing(kVersionVexo80);
    CDrawItem* picture = addItem("picture", {100, 100, 300, 200});
    select(picture);
    ASSERT_TRUE(page()->keepsRatio());
    struct Case {
        const wchar_t* field;
        const wchar_t* typed;
    };
    const Case cases[] = {{L"positionw", L""},    {L"positionw", L"0"},   {L"positionw", L"abc"},
                          {L"positionh", L"-5"},  {L"positionx", L"1.5"}, {L"positiony", L"12a"},
                          {L"positionx", L" 7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(sys::wideToUtf8(c.field) + " " + sys::wideToUtf8(c.typed));
        enter(c.field, c.typed);
        EXPECT_EQ(show(picture->getBounds()), show({100, 100, 300, 200}));
        EXPECT_EQ(fields(), (std::vector<std::wstring>{L"100", L"100", L"200", L"100"}));
    }
    // Negative places are numbers: the canvas decides about them.
    enter(L"positionx", L"-20");
    EXPECT_EQ(picture->getBounds().left, -20);
}

// The swipe-up hint keeps its top between 80 and 2100: a place above is refused with its own
// message and the hint stays; the sub-page is told all the same.
TEST_F(AmazingPanelTest, TheSwipeUpHintIsRefusedOutsideItsBand) {
    ASSERT_NE(openLayout(kVersionVexo91, R"(<smarticon y="1000" color="#ff00ff00"/>)"), nullptr);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    clickNamed(L"ResEditUnlockChangeChargeBtn");
    CDrawItem* hint = item("smarticon");
    ASSERT_NE(hint, nullptr);
    clickOnPreview(hint);
    ASSERT_TRUE(hint->isSelected());
    ASSERT_EQ(enabled(), (std::vector<bool>{false, true, false, false, false}));
    const RECT before = hint->getBounds();
    recorder.seen.clear();
    EXPECT_EQ(boxesOf([&] { enter(L"positiony", L"70"); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kUpUnlock_Area")});
    EXPECT_EQ(show(hint->getBounds()), show(before));
    EXPECT_EQ(text(L"positiony"), std::to_wstring(before.top));
    EXPECT_EQ(resizesTold(), 1u);
}

// A charging text typed into a reserved zone is refused and moves nothing; the battery picture,
// bound to the charge levels, takes the ten charge pictures along when it moves.
TEST_F(AmazingPanelTest, AZoneRefusedTextMovesNothingAndTheBatteryMovesTheChargePictures) {
    ASSERT_NE(openLayout(kVersionVexo91, kChargeText), nullptr);
    for (int level = 0; level < 2; ++level) {
        const std::string picture =
            writeProgramFile("designer/battery" + std::to_string(level) + ".png", wholePng(100, 50));
        ASSERT_EQ(
            AmazingLayoutAccess().setChargePicture(
                level, {{"src", picture}, {"x", "100"}, {"y", std::to_string(600 + level)}, {"w", "100"}, {"h", "50"}}),
            0);
    }
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    clickNamed(L"ResEditUnlockChangeChargeBtn");
    CDrawItem* charging = item("system.charge.text");
    ASSERT_NE(charging, nullptr);
    select(charging);
    EXPECT_EQ(boxesOf([&] { enter(L"positiony", L"1300"); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_SafeArea_duplication_text")});
    EXPECT_EQ(show(charging->getBounds()), show({400, 300, 700, 360}));
    EXPECT_EQ(text(L"positiony"), L"300");
    EXPECT_EQ(AmazingLayoutAccess().chargePicture(0).at("y"), "600");

    CDrawItem* battery = item("battery");
    ASSERT_NE(battery, nullptr);
    ASSERT_NE(battery->getGroupIndex(), -1);
    select(battery);
    const RECT bounds = battery->getBounds();
    const RECT picture = battery->getPictureRect();
    enter(L"positionx", std::to_wstring(bounds.left + 50));
    enter(L"positiony", std::to_wstring(bounds.top + 20));
    EXPECT_EQ(show(battery->getBounds()),
              show({bounds.left + 50, bounds.top + 20, bounds.right + 50, bounds.bottom + 20}));
    EXPECT_EQ(show(battery->getPictureRect()),
              show({picture.left + 50, picture.top + 20, picture.right + 50, picture.bottom + 20}));
    for (int level = 0; level < 2; ++level) {
        EXPECT_EQ(AmazingLayoutAccess().chargePicture(level).at("x"), "150") << level;
        EXPECT_EQ(AmazingLayoutAccess().chargePicture(level).at("y"), std::to_string(620 + level)) << level;
    }
}

// A place the canvas refuses (outside the screen for an item it checks) is warned about and the
// fields show the item again.
TEST_F(AmazingPanelTest, APlaceTheCanvasRefusesIsWarnedAndPutBack) {
    openAmazing(kVersionVexo80);
    CDrawItem* picture = addItem("picture", {100, 100, 300, 200});
    picture->setAreaChecked(true);
    select(picture);
    // Outside the screen, yet within what a layout may hold (beyond 4320 is refused before).
    EXPECT_EQ(boxesOf([&] { enter(L"positionx", L"2000"); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_SafeArea_duplication_interaction")});
    EXPECT_EQ(show(picture->getBounds()), show({100, 100, 300, 200}));
    EXPECT_EQ(text(L"positionx"), L"100");
}

// A place or size beyond what any phone screen shows is refused with its cause and put back (a
// pendant 100,000 pixels wide froze every repaint; INT_MAX overflowed the sum of place and size).
TEST_F(AmazingPanelTest, APlaceOrSizeBeyondAnyScreenIsNamedAndPutBack) {
    openAmazing(kVersionVexo80);
    CDrawItem* picture = addItem("picture", {100, 100, 300, 200});
    select(picture);
    const std::pair<const wchar_t*, const wchar_t*> typed[] = {
        {L"positionw", L"100000"}, {L"positionh", L"4321"}, {L"positionx", L"2147483647"}, {L"positiony", L"-4321"}};
    for (const auto& [field, value] : typed) {
        SCOPED_TRACE(sys::wideToUtf8(field) + "=" + sys::wideToUtf8(value));
        EXPECT_EQ(boxesOf([&] { enter(field, value); }, 1), std::vector<std::wstring>{GetLanguageText(L"-53")});
        EXPECT_EQ(show(picture->getBounds()), show({100, 100, 300, 200}));
        EXPECT_EQ(fields(), (std::vector<std::wstring>{L"100", L"100", L"200", L"100"}));
    }
}

// The date, the am/pm, the owner text and the clock stay selected when the tab changes; any
// other selection is dropped and the panel emptied.
TEST_F(AmazingPanelTest, TheDateStaysSelectedOverATabChange) {
    openAmazing(kVersionVexo80);
    CDrawItem* date = item("system.date");
    select(date);
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    EXPECT_TRUE(date->isSelected());
    EXPECT_TRUE(edit(L"positionx")->IsEnabled());
    EXPECT_FALSE(text(L"positionx").empty());
    CDrawItem* picture = addItem("picture", {100, 100, 300, 200});
    select(picture);
    clickNamed(L"ResEditUnlockChangePictureBtn");
    EXPECT_FALSE(picture->isSelected());
    EXPECT_EQ(preview()->getSelection(), nullptr);
    EXPECT_EQ(fields(), (std::vector<std::wstring>{L"", L"", L"", L""}));
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false}));
}

// A text selected on the preview after another text, or after a text chosen in the reminders'
// list, shows its own place in the panel; the fields, the switch and the ratio stay as the first
// text set them up. (The panel kept the first text's numbers, which Enter then gave the second.)
TEST_F(AmazingPanelTest, ATextSelectedAfterAnotherShowsItsOwnPlace) {
    ASSERT_NE(openLayout(kVersionVexo80, kDate + kChargeText +
                                             R"(<text src="system.time.ampm" x="700" y="450" w="200" h="60" size="20"/>)"),
              nullptr);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    const std::vector<std::wstring> amPm = {L"700", L"450", L"200", L"60"};
    // The date, then the am/pm, on the texts tab.
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    clickOnPreview(item("system.date"));
    ASSERT_EQ(fields(), (std::vector<std::wstring>{L"100", L"1500", L"400", L"60"}));
    clickOnPreview(item("system.time.ampm"));
    EXPECT_EQ(preview()->getSelection(), item("system.time.ampm"));
    EXPECT_EQ(fields(), amPm);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true}));
    // The charge text chosen in the reminders' list, then the am/pm on the preview.
    clickNamed(L"ResEditUnlockChangeChargeBtn");
    CControlUI* chargeRow = named(L"ChargingRemind");
    ASSERT_NE(chargeRow, nullptr);
    ASSERT_TRUE(chargeRow->IsVisible());
    backend->click(hwnd, chargeRow->GetPos().left + 4, chargeRow->GetPos().top + 4);
    backend->pumpUntilIdle();
    ASSERT_EQ(fields(), (std::vector<std::wstring>{L"400", L"300", L"300", L"60"}));
    clickOnPreview(item("system.time.ampm"));
    EXPECT_EQ(fields(), amPm);
    // Enter in a field leaves the am/pm where it is.
    enter(L"positiony", L"450");
    StringMap stored = storedText("system.time.ampm");
    EXPECT_EQ(stored["x"], "700");
    EXPECT_EQ(stored["w"], "200");
}

// A clock drag the layout refuses (a layout the writer grows past the bound it is read back with)
// names the size and puts the clock back where the file holds it: the preview and the
// layout agree with the file, which stays as it was, the panel shows no place, and the unlock
// actions tab draws it there.
// (The clock used to stay where it was dropped, in the preview, the panel and the layout.)
TEST_F(AmazingPanelTest, AClockDragTheLayoutRefusesPutsTheClockBack) {
    ASSERT_NE(openLayout(kVersionVexo80, clockAt(100, 518) + chainsPrintedPastTheReadBound()), nullptr);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    CDrawItem* clock = item("ItemTimeShow");
    ASSERT_NE(clock, nullptr);
    const RECT before = clock->getBounds();
    ASSERT_EQ(before.top, 518);
    const std::string layout = layoutText();
    const POINT from = onPreview((before.left + before.right) / 2, (before.top + before.bottom) / 2);
    const POINT to = onPreview((before.left + before.right) / 2, (before.top + before.bottom) / 2 + 170);
    const std::vector<std::wstring> boxes = boxesOf(
        [&] {
            backend->mouseMove(hwnd, from.x, from.y);
            backend->mouseDown(hwnd, from.x, from.y);
            backend->mouseMove(hwnd, to.x, to.y);
            backend->mouseUp(hwnd, to.x, to.y);
        },
        1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], AmazingLayoutAccess::notSavedText());
    EXPECT_GT(firstNumberIn(boxes[0]), kMaxLayoutFileBytes) << sys::wideToUtf8(boxes[0]);
    EXPECT_EQ(show(item("ItemTimeShow")->getBounds()), show(before));
    // The pages draw the layout read back, and nothing stays selected: the panel shows no place.
    EXPECT_FALSE(item("ItemTimeShow")->isSelected());
    EXPECT_EQ(text(L"positiony"), L"");
    for (const std::uint32_t bit : {kClockHour1, kClockHour2, kClockColon, kClockMinute1, kClockMinute2}) {
        StringMap part;
        AmazingLayoutAccess().getClockElementAttributes(bit, part);
        EXPECT_EQ(part["y"], "518") << bit;
    }
    EXPECT_EQ(layoutText(), layout);
    clickNamed(L"ResEditUnlockChangeActionBtn");
    ASSERT_NE(item("ItemTimeShow"), nullptr);
    EXPECT_EQ(item("ItemTimeShow")->getBounds().top, 518);
}

// A press on a corner of the clock, released where it was or further on, neither moves nor
// stretches it and writes nothing: the clock stays selected and the panel shows its place and the
// size the layout holds.
TEST_F(AmazingPanelTest, ACornerPressOnTheClockKeepsItsPlaceInThePanel) {
    ASSERT_NE(openLayout(kVersionVexo80, clockAt(100, 500, 100, 200)), nullptr);
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    const std::string layout = layoutText();
    const struct {
        const char* what;
        POINT at;  // design point
        int moved;  // window pixels
    } gestures[] = {{"bottom right, still", {516, 696}, 0},
                    {"bottom right, dragged", {516, 696}, 20},
                    {"top left, dragged", {104, 504}, 20}};
    for (const auto& g : gestures) {
        CDrawItem* clock = item("ItemTimeShow");
        ASSERT_NE(clock, nullptr);
        ASSERT_EQ(show(clock->getBounds()), show({100, 500, 520, 700}));
        const POINT from = onPreview(g.at.x, g.at.y);
        backend->mouseMove(hwnd, from.x, from.y);
        backend->mouseDown(hwnd, from.x, from.y);
        backend->mouseMove(hwnd, from.x + g.moved, from.y + g.moved);
        backend->mouseUp(hwnd, from.x + g.moved, from.y + g.moved);
        backend->pumpUntilIdle();
        EXPECT_EQ(preview()->getSelection(), item("ItemTimeShow")) << g.what;
        EXPECT_EQ(fields(), (std::vector<std::wstring>{L"100", L"500", L"420", L"200"})) << g.what;
        EXPECT_TRUE(layoutText() == layout) << g.what << ": the file was written";
    }
}

// A pendant selected on the preview and then dropped by a rebuild of the preview's pendants (as
// after the pendant pages) leaves nothing selected: the panel then shows no numbers. (It used to
// keep the dropped pendant's.)
TEST_F(AmazingPanelTest, NothingSelectedShowsNoNumbers) {
    ASSERT_NE(openLayout(kVersionVexo80, R"(<image name="P" src="p.png" x="600" y="1000" w="120" h="90"/>)"),
              nullptr);
    writeProgramFile("res/t/unlock/drawable-hdpi/p.png", wholePng(8, 8));
    openHost(-1, 0, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    const auto pendantItem = [this]() -> CDrawItem* {
        const PreviewEntryMap& entries = page()->wallpaperPage()->previewEntries();
        return entries.empty() ? nullptr : entries.begin()->second.item;
    };
    clickOnPreview(pendantItem());
    ASSERT_EQ(fields(), (std::vector<std::wstring>{L"600", L"1000", L"120", L"90"}));
    pm().SendNotify(page()->wallpaperPage(), kNotifyCreatePendantInPreViewUnlockWallPaper);
    backend->pumpUntilIdle();
    ASSERT_NE(pendantItem(), nullptr);
    EXPECT_EQ(preview()->getSelection(), nullptr);
    EXPECT_EQ(fields(), (std::vector<std::wstring>{L"", L"", L"", L""}));
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, false}));
}

// The explanation under the preview follows what a click selects, a pendant as well as a text, and
// goes back to the general one when a click beside every item ends the selection, the panel then
// empty. (A pendant selected, or the selection ended, left it naming the last text.)
TEST_F(AmazingPanelTest, TheExplanationFollowsTheSelection) {
    ASSERT_NE(openLayout(kVersionVexo80, R"(<text src="system.ownerinfo.text" x="100" y="1500" w="400" h="60" )"
                                         R"(size="20"/><image name="P" src="p.png" x="600" y="1000" w="120" h="90"/>)"),
              nullptr);
    writeProgramFile("res/t/unlock/drawable-hdpi/p.png", wholePng(8, 8));
    openHost(-1, 1, 1184, 720);
    clickNamed(L"ResEditUnlockChangeBtn");
    CControlUI* explanation = named(L"ResEditUnlockChangePreviewDesc");
    ASSERT_NE(explanation, nullptr);
    const PreviewEntryMap& entries = page()->wallpaperPage()->previewEntries();
    ASSERT_EQ(entries.size(), 1u);
    CDrawItem* pendant = entries.begin()->second.item;
    CDrawItem* owner = item("system.ownerinfo.text");
    ASSERT_NE(owner, nullptr);
    const POINT beside = onPreview(900, 1750);
    const CDrawItem* under = preview()->hitTest(beside.x, beside.y);
    ASSERT_TRUE(under == nullptr || under->isFixed()) << "no item under the point beside them";
    struct Step {
        CDrawItem* clicked;  // null: beside every item
        const wchar_t* key;
    };
    const Step steps[] = {
        {owner, L"kTransformation_lock_signature"}, {pendant, L"kTransformation_lock_pendant"},
        {nullptr, L"kTransformation_lock_explain"}, {owner, L"kTransformation_lock_signature"},
        {nullptr, L"kTransformation_lock_explain"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        if (step.clicked != nullptr)
            clickOnPreview(step.clicked);
        else
            click(beside);
        backend->pumpUntilIdle();
        EXPECT_EQ(explanation->GetText().str(), GetLanguageText(step.key));
        EXPECT_EQ(preview()->getSelection(), step.clicked);
        if (step.clicked == nullptr) {
            EXPECT_EQ(fields(), (std::vector<std::wstring>{L"", L"", L"", L""}));
        } else {
            const RECT b = step.clicked->getBounds();
            EXPECT_EQ(fields(), (std::vector<std::wstring>{std::to_wstring(b.left), std::to_wstring(b.top),
                                                           std::to_wstring(b.right - b.left),
                                                           std::to_wstring(b.bottom - b.top)}));
        }
    }
}

// The panel's buttons open and close it; keeping the ratio needs a selection.
TEST_F(AmazingPanelTest, ThePanelOpensAndClosesAndTheSwitchNeedsASelection) {
    openAmazing(kVersionVexo80);
    ASSERT_TRUE(named(L"UnlockChangePreviewPositionDown")->IsVisible());
    ASSERT_TRUE(named(L"Res_Unlock_picture")->IsVisible());
    clickNamed(L"UnlockChangePreviewPositionBtnDown");
    EXPECT_FALSE(named(L"UnlockChangePreviewPositionDown")->IsVisible());
    EXPECT_FALSE(named(L"Res_Unlock_picture")->IsVisible());
    EXPECT_TRUE(named(L"UnlockChangePreviewPositionBtnup")->IsVisible());
    clickNamed(L"UnlockChangePreviewPositionBtnup");
    EXPECT_TRUE(named(L"UnlockChangePreviewPositionDown")->IsVisible());
    EXPECT_TRUE(named(L"Res_Unlock_picture")->IsVisible());
    // Off, then on again with nothing selected: refused.
    select(item("system.date"));
    clickNamed(L"btnupfloor");
    ASSERT_TRUE(page()->keepsRatio());
    clickNamed(L"btnupfloor");
    ASSERT_FALSE(page()->keepsRatio());
    broadcast(kReloadChangeUnlockRatio);
    named(L"btnupfloor")->SetEnabled(true);
    EXPECT_EQ(boxesOf([&] { clickNamed(L"btnupfloor"); }, 1),
              std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_open_Constrain_Proportions")});
    EXPECT_FALSE(page()->keepsRatio());
}

// The clock group on the theme's own layout, as the designer selects it on the preview: version,
// language, display scale and screen.
class AmazingClockPanelTest : public AmazingPanelTest,
                              public testing::WithParamInterface<std::tuple<int, int, int, SIZE>> {
protected:
    void SetUp() override {
        AmazingPanelTest::SetUp();
        backend->setScale(std::get<2>(GetParam()));
    }
    // The five clock parts as the layout file holds them.
    std::vector<StringMap> storedClock() {
        std::vector<StringMap> parts;
        auto theme = stored();
        for (const std::uint32_t bit : {kClockHour1, kClockHour2, kClockColon, kClockMinute1, kClockMinute2})
            parts.push_back(theme != nullptr ? theme->amazing()->clockElement(bit) : StringMap());
        return parts;
    }
};

// The clock's size is its pictures' (its write-back keeps the parts' sizes): the panel offers its
// place only, so a width and height typed there cannot leave it showing a size the layout never
// took, then or when the clock is selected again.
TEST_P(AmazingClockPanelTest, TheClockOffersItsPlaceOnlyAndThePanelKeepsItsRealSize) {
    const auto [version, language, scale, screen] = GetParam();
    backend->setFullScreenClientSize(screen);
    // The main window on that screen gives the module page its width and height less the bars.
    openHost(version, language, screen.cx - 96, screen.cy - 72);
    clickNamed(L"ResEditUnlockChangeBtn");
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    CDrawItem* clock = item("ItemTimeShow");
    ASSERT_NE(clock, nullptr);
    const std::vector<StringMap> parts = storedClock();
    const RECT size = clock->getBounds();
    const std::vector<std::wstring> real = {std::to_wstring(size.left), std::to_wstring(size.top),
                                            std::to_wstring(size.right - size.left),
                                            std::to_wstring(size.bottom - size.top)};
    clickOnPreview(clock);
    ASSERT_TRUE(clock->isSelected());
    EXPECT_EQ(fields(), real);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false, false}));
    enter(L"positionw", L"516");
    enter(L"positionh", L"240");
    EXPECT_EQ(fields(), real);
    EXPECT_EQ(show(clock->getBounds()), show(size));
    EXPECT_EQ(storedClock(), parts);
    clickOnPreview(clock);
    EXPECT_EQ(fields(), real);
    savePicture(hwnd, "clock_panel_v" + std::to_string(version) + "_" + std::to_string(screen.cx) + "x" +
                          std::to_string(screen.cy) + "_x" + std::to_string(scale) + (language == 0 ? "_zh" : "_en") +
                          ".png");
}

INSTANTIATE_TEST_SUITE_P(VersionsLanguagesScalesScreens, AmazingClockPanelTest,
                         testing::Combine(testing::Values(kVersionVexo91, kVersionVexo80), testing::Values(0, 1),
                                          testing::Values(1, 2),
                                          testing::Values(SIZE{1366, 768}, SIZE{1280, 720})));

// The page over a layout that refuses every write: a click changes nothing and so writes
// nothing, and whatever change the layout refused leaves the program's layout as its file holds it,
// with the preview, the panel, the text list and its boxes showing that layout again.
// The date as wide as the screen from x 45: the preview draws it 1035 wide, clipped to the screen.
const std::string kRefusingDate =
    R"(<text src="system.date" x="45" y="300" w="1080" h="80" size="14" color="#ffffffff" align="left"/>)";
const std::string kRefusingAmPm =
    R"(<text src="system.time.ampm" x="700" y="450" w="200" h="60" size="20" color="#ffffffff" align="right"/>)";

class RefusingLayoutTest : public AmazingPageTest {
protected:
    // The date, the am/pm and a clock on a layout past the bound it is read back with once
    // written; the texts and clock tab shown.
    void openRefusing() {
        ASSERT_NE(openLayout(kVersionVexo80, kRefusingDate + kRefusingAmPm + textsThePagesDefault() + clockAt(100, 700) +
                                                  chainsPrintedPastTheReadBound()),
                  nullptr);
        openHost(-1, 0, 1184, 720);
        clickNamed(L"ResEditUnlockChangeBtn");
        clickNamed(L"ResEditUnlockChangeTimeBtn");
        _file = layoutText();
        _stamp = sys::StampText(programFolder() + kLayoutFile);
    }
    // The file as the page opened on it, stamp and all.
    void expectFileUntouched() {
        EXPECT_TRUE(layoutText() == _file) << "the file was written";
        EXPECT_EQ(sys::StampText(programFolder() + kLayoutFile), _stamp);
    }
    CChangeUnlockTextListItem* row(const char* key) {
        CControlUI* content = named(sys::utf8ToWide(key).c_str());
        auto* found = content != nullptr ? dynamic_cast<CChangeUnlockTextListItem*>(content->GetParent()) : nullptr;
        EXPECT_NE(found, nullptr) << key;
        return found;
    }
    std::wstring sizeBox(const char* key) { return row(key)->fontSizeEdit->GetText().str(); }
    // The designer drags the item by its middle, down by that many design pixels.
    void drag(CDrawItem* target, int down) {
        const RECT b = target->getBounds();
        const POINT from = onPreview((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        const POINT to = onPreview((b.left + b.right) / 2, (b.top + b.bottom) / 2 + down);
        backend->mouseMove(hwnd, from.x, from.y);
        backend->mouseDown(hwnd, from.x, from.y);
        backend->mouseMove(hwnd, to.x, to.y);
        backend->mouseUp(hwnd, to.x, to.y);
    }

private:
    std::string _file;
    std::string _stamp;
};

// A click on the date moves nothing and writes nothing, although the preview draws it clipped to
// the screen; nor does the next visit to the unlock actions. (The click wrote the drawn width
// 1035 over the 1080 the layout holds, and on this layout raised the refusal, as did the visit.)
TEST_F(RefusingLayoutTest, AClickOnTheDateWritesNothing) {
    openRefusing();
    clickOnPreview(item("system.date"));
    EXPECT_TRUE(item("system.date")->isSelected());
    StringMap date;
    AmazingLayoutAccess().getTextElementAttributes("system.date", date);
    EXPECT_EQ(date["w"], "1080");
    clickNamed(L"ResEditUnlockChangeActionBtn");
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    expectFileUntouched();
    EXPECT_TRUE(LayoutIsItsFile());
}

// A refused drag of the date leaves nothing of the move in the program: the layout equals its
// file, the preview draws the date where the file holds it, and the panel shows no numbers of
// the place dropped. (The date stayed where it was dropped, in the preview and the layout.)
TEST_F(RefusingLayoutTest, ARefusedDateDragLeavesTheLayoutAsItsFile) {
    openRefusing();
    CDrawItem* date = item("system.date");
    ASSERT_NE(date, nullptr);
    const RECT before = date->getBounds();
    const std::vector<std::wstring> boxes = boxesOf([&] { drag(date, 200); }, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], AmazingLayoutAccess::notSavedText());
    EXPECT_TRUE(LayoutIsItsFile());
    ASSERT_NE(item("system.date"), nullptr);
    EXPECT_EQ(show(item("system.date")->getBounds()), show(before));
    EXPECT_EQ(fields(), (std::vector<std::wstring>{L"", L"", L"", L""}));
    expectFileUntouched();
    // Nothing is left for the theme's save to report unsaved.
    EXPECT_TRUE(g_currentTheme->commitUnsaved().empty());
}

// Refused size choices leave the layout as its file, and the lists show the file's sizes, also
// when the tab is shown again; a later refusal names the same size, nothing of the earlier ones
// having stayed. (The lists read 11 and 18 again once the tab was shown, and every later refusal
// counted more bytes.)
TEST_F(RefusingLayoutTest, RefusedSizeChoicesLeaveTheLayoutAndTheListsAsTheFile) {
    openRefusing();
    std::vector<std::wstring> warnings;
    for (const auto& [key, index] : {std::pair{"system.date", 1}, std::pair{"system.time.ampm", 5}}) {
        const std::vector<std::wstring> boxes = boxesOf([&] { row(key)->sizeCombo()->SelectItem(index); }, 1);
        ASSERT_EQ(boxes.size(), 1u) << key;
        warnings.push_back(boxes[0]);
    }
    EXPECT_EQ(firstNumberIn(warnings[1]), firstNumberIn(warnings[0]));
    EXPECT_TRUE(LayoutIsItsFile());
    clickNamed(L"ResEditUnlockChangePictureBtn");
    clickNamed(L"ResEditUnlockChangeTimeBtn");
    EXPECT_EQ(sizeBox("system.date"), L"14");
    EXPECT_EQ(sizeBox("system.time.ampm"), L"20");
    EXPECT_EQ(item("system.date")->getFontSize(), 14);
    EXPECT_EQ(item("system.time.ampm")->getFontSize(), 20);
    expectFileUntouched();
    EXPECT_TRUE(g_currentTheme->commitUnsaved().empty());
}

// A typed size the layout refuses goes back to the file's in the box and on the preview. (The box
// kept the refused digit.)
TEST_F(RefusingLayoutTest, ARefusedTypedSizeGoesBackInTheBox) {
    openRefusing();
    CEditUI* box = row("system.date")->fontSizeEdit;
    const std::vector<std::wstring> boxes = boxesOf(
        [&] {
            click(box);
            box->SetSel(0, static_cast<int>(box->GetText().str().size()));
            type(L"3");
        },
        1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(sizeBox("system.date"), L"14");
    EXPECT_EQ(item("system.date")->getFontSize(), 14);
    EXPECT_TRUE(LayoutIsItsFile());
    expectFileUntouched();
}

}  // namespace
}  // namespace zth::test
