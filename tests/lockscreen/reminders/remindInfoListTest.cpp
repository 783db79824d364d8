// The reminder lists driven as the designer drives them: the previews they put on the canvas, the
// charging picture mode, the battery pictures replaced in the grid, the colour, size, alignment
// and style of the rows, the pendants shown with a message reminder and the selection of a row,
// each write read back from the layout of a theme opened anew.
#include <gtest/gtest.h>

#include <filesystem>

#include "lockscreen/shared/combo.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/comboUI.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/standardControls.h"
#include "remindListFixture.h"
#include "ui/checkUploadImage.h"
#include "ui/colorPicker.h"
#include "ui/zListView.h"

namespace zth::test {
namespace {

const std::string kMessageText =
    R"(<text src="system.message.text" x="900" y="500" w="300" h="60" size="20" color="#ff112233" align="left"/>)";

std::string rect(const RECT& r) { return duilib::test::show(r); }

bool lit(CButtonUI* button) { return std::wstring(button->GetBkImage()).find(L"sel_") != std::wstring::npos; }

// The texts of the labels inside the control, in tree order.
void collectTexts(CControlUI* control, std::vector<std::wstring>& texts) {
    if (auto* label = dynamic_cast<CLabelUI*>(control))
        texts.push_back(label->GetText().str());
    if (auto* container = dynamic_cast<CContainerUI*>(control))
        for (int i = 0; i < container->GetCount(); ++i)
            collectTexts(container->GetItemAt(i), texts);
}

class RemindListsTest : public RemindListTest {
protected:
    std::vector<std::wstring> headerTexts(int list) {
        std::vector<std::wstring> texts;
        collectTexts(lists[list], texts);
        return texts;
    }
    bool showsPendantCaption(int list) {
        const std::vector<std::wstring> texts = headerTexts(list);
        return std::find(texts.begin(), texts.end(), GetLanguageText(L"kTransformation_lock_message_remind_pendant")) !=
               texts.end();
    }
    CDrawItem* pendantItem(int displayIndex) {
        return item(PendantKey(displayIndex, WstringToUtf8(pendant(displayIndex).name)));
    }
    // A 100 x 60 picture for level 4 of a VEXO9.1 theme, level 0 placed at 400, 600, 81 x 40 or
    // not; where the layout puts it.
    void uploadLevel4(bool firstPlaced, int x, int y) {
        ASSERT_NE(openLayout(kVersionVexo91, ""), nullptr);
        if (firstPlaced)
            storeCharge(0, 400, 600, 81, 40);
        openPage(kVersionVexo91);
        // The designer asks for the battery pictures; the page shows their row.
        row(kCharging)->styleCombo->SelectItem(0);
        backend->pumpUntilIdle();
        ASSERT_TRUE(lists[kSample]->IsVisible());
        ASSERT_NE(row(kSample), nullptr);
        EXPECT_TRUE(replaceBattery(4, designerPng("level5.png", 100, 60), 0).empty());
        const StringMap stored = storedCharge(4);
        ASSERT_EQ(stored.count("x"), 1u);
        EXPECT_EQ(stored.at("x"), std::to_string(x));
        EXPECT_EQ(stored.at("y"), std::to_string(y));
        EXPECT_EQ(stored.at("w"), "100");
        EXPECT_EQ(stored.at("h"), "60");
        EXPECT_EQ(std::filesystem::path(row(kSample)->batteryPicturePage->items()[4].filePath).filename(),
                  "level5.png");
        ASSERT_NE(item("battery"), nullptr);
        EXPECT_EQ(item("battery")->getGroupIndex(), 4);
        EXPECT_EQ(rect(item("battery")->getPictureRect()), rect({x, y, x + 100, y + 60}));
    }
    // The message row switched to its picture style by the designer.
    void choosePictureStyle(int list) {
        row(list)->styleCombo->SelectItem(0);
        backend->pumpUntilIdle();
        ASSERT_NE(row(list)->addPendantButton, nullptr);
    }
};

// Each caption of the message lists stands over its column, in a wide list and in one as narrow
// as the settings column beside the error panel: the row's style combo and sample keep their
// width, the captions over them the same (the captions used to share the width evenly while the
// row's combo column kept a fixed width, so the captions drifted off their columns).
TEST_F(RemindListsTest, TheMessageCaptionsStandOverTheirColumns) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    openLists(kVersionVexo80, 1);
    for (const int width : {1000, 770}) {
        win::SetWindowPos(hwnd, nullptr, 0, 0, width, 700, win::SWP_NOMOVE | win::SWP_NOZORDER);
        backend->pumpUntilIdle();
        for (const int list : {kMms, kPhone}) {
            auto* layout = static_cast<CContainerUI*>(lists[list]->listView()->GetItemAt(0));
            auto* header = static_cast<CContainerUI*>(static_cast<CContainerUI*>(layout->GetItemAt(0))->GetItemAt(0));
            auto* captions = static_cast<CContainerUI*>(header->GetItemAt(0));
            ASSERT_NE(row(list), nullptr);
            auto* columns = static_cast<CContainerUI*>(static_cast<CContainerUI*>(row(list)->GetItemAt(0))->GetItemAt(0));
            ASSERT_EQ(captions->GetCount(), columns->GetCount());
            for (int i = 0; i < columns->GetCount(); ++i) {
                EXPECT_EQ(captions->GetItemAt(i)->GetPos().left, columns->GetItemAt(i)->GetPos().left)
                    << width << " list " << list << " column " << i;
                EXPECT_EQ(captions->GetItemAt(i)->GetPos().right, columns->GetItemAt(i)->GetPos().right)
                    << width << " list " << list << " column " << i;
            }
        }
    }
}

TEST_F(RemindListsTest, WithoutAThemeOnlyTheChargingTextIsPreviewedAtItsDefaults) {
    openLists(kVersionVexo80);
    CDrawItem* charge = item("system.charge.text");
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(rect(charge->getBounds()), rect({800, 0, 1080, 80}));
    EXPECT_EQ(charge->getTextColor(), 0xFF000000u);
    EXPECT_EQ(charge->getFontSize(), 14);
    EXPECT_EQ(charge->getText(), GetLanguageText(L"kTransformation_lock_charing_remind_20"));
    EXPECT_EQ(charge->pageValue, kLockElementChargeText);
    EXPECT_EQ(item("system.message.text"), nullptr);
    EXPECT_EQ(item("system.call.text"), nullptr);
    EXPECT_EQ(g_reminderPreviewItems.find("system.charge.text"), charge);
}

TEST_F(RemindListsTest, ThePageTakesTheTextPreviewsAwayAndBringsThemBack) {
    ASSERT_NE(openLayout(kVersionVexo80, kMessageText), nullptr);
    openLists(kVersionVexo80);
    lists[kCharging]->showChargeText(false);
    lists[kMms]->removeTextItems();
    EXPECT_EQ(item("system.charge.text"), nullptr);
    EXPECT_EQ(item("system.message.text"), nullptr);
    EXPECT_EQ(g_reminderPreviewItems.find("system.charge.text"), nullptr);
    EXPECT_NE(item("system.call.text"), nullptr);
    lists[kCharging]->showChargeText(true);
    ASSERT_NE(item("system.charge.text"), nullptr);
    EXPECT_EQ(g_reminderPreviewItems.find("system.charge.text"), item("system.charge.text"));
    EXPECT_EQ(lists[kCharging]->keys(), std::vector<std::string>{"system.charge.text"}) << "one row still";
}

// The preview is cut at the screen of the theme's version: 2160 high on VEXO9.1.
TEST_F(RemindListsTest, TextPreviewsAreCutAtTheThemesScreen) {
    struct Case {
        int version;
        std::string body;
        const char* key;
        RECT bounds;
    };
    const std::string chargeLow = R"(<text src="system.charge.text" x="100" y="1900" w="200" h="100" size="20"/>)";
    const Case cases[] = {{kVersionVexo91, chargeLow, "system.charge.text", {100, 1900, 300, 2000}},
                          {kVersionVexo80, kMessageText, "system.message.text", {900, 500, 1080, 560}},
                          {kVersionVexo80, chargeLow, "system.charge.text", {100, 1900, 300, 1920}}};
    openLists(kVersionVexo91);
    for (const Case& c : cases) {
        ASSERT_NE(openLayout(c.version, c.body), nullptr);
        for (CRemindInfoList* list : lists)
            list->rebuildPreviews();
        ASSERT_NE(item(c.key), nullptr) << c.key;
        EXPECT_EQ(rect(item(c.key)->getBounds()), rect(c.bounds)) << c.key << " " << c.version;
        EXPECT_EQ(item("system.charge.text")->isZoneChecked(), c.version == kVersionVexo91);
        EXPECT_EQ(item("system.message.text") != nullptr, c.version != kVersionVexo91) << "not built on VEXO9.1";
    }
    EXPECT_EQ(storedText("system.charge.text")["h"], "100") << "the stored height stays";
}

// The unread-messages and missed-calls texts show at once on the phone: their bands on the
// preview lie one under the other, not over each other (they overlapped by 20 design pixels).
TEST_F(RemindListsTest, TheMessageAndCallBandsLieApart) {
    struct Case {
        const char* what;
        bool fromTemplate;
    };
    const Case cases[] = {{"the template's texts", true}, {"texts the layout gets made by default", false}};
    openLists(kVersionVexo80);
    for (const Case& c : cases) {
        ASSERT_NE(c.fromTemplate ? openTemplateTheme(kVersionVexo80) : openLayout(kVersionVexo80, ""), nullptr);
        for (CRemindInfoList* list : lists)
            list->rebuildPreviews();
        CDrawItem* messages = item("system.message.text");
        CDrawItem* calls = item("system.call.text");
        ASSERT_NE(messages, nullptr) << c.what;
        ASSERT_NE(calls, nullptr) << c.what;
        RECT overlap;
        EXPECT_FALSE(duilib::IntersectRect(&overlap, messages->getBounds(), calls->getBounds()))
            << c.what << ": " << rect(messages->getBounds()) << " and " << rect(calls->getBounds());
    }
}

TEST_F(RemindListsTest, WithoutChargePicturesThePictureRowIsHiddenUntilChosen) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    openLists(kVersionVexo80);
    EXPECT_FALSE(lists[kSample]->IsVisible());
    EXPECT_TRUE(lists[kSample]->keys().empty());
    EXPECT_EQ(row(kCharging)->styleCombo->GetCurSel(), 1);
    EXPECT_EQ(item("battery"), nullptr);
    // Once the designer chose, the choice rules over the pictures there are.
    g_remindSampleShown = true;
    EXPECT_EQ(lists[kSample]->applyPictureMode(0), 0);
    EXPECT_TRUE(lists[kSample]->IsVisible());
}

TEST_F(RemindListsTest, TheBatteryPreviewIsGrabbedByTheLargestChargePicture) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    storeCharge(0, 500, 300, 100, 50);
    storeCharge(3, 10, 10, 200, 80);
    openPage(kVersionVexo80);
    EXPECT_TRUE(lists[kSample]->IsVisible());
    EXPECT_EQ(lists[kSample]->keys(), std::vector<std::string>{"battery"});
    EXPECT_EQ(row(kCharging)->styleCombo->GetCurSel(), 0);
    CDrawItem* battery = item("battery");
    ASSERT_NE(battery, nullptr);
    EXPECT_EQ(rect(battery->getBounds()), rect({450, 285, 650, 365}));
    EXPECT_EQ(rect(battery->getPictureRect()), rect({500, 300, 600, 350}));
    EXPECT_EQ(battery->getGroupIndex(), 0);
    EXPECT_EQ(battery->pageValue, kLockElementBattery);

    // A click on the 40 % cell previews level 3.
    click(PictureCellAt(row(kSample)->batteryPicturePage, 3)->labelControl());
    backend->pumpUntilIdle();
    ASSERT_NE(item("battery"), nullptr);
    EXPECT_EQ(item("battery")->getGroupIndex(), 3);
    EXPECT_EQ(rect(item("battery")->getPictureRect()), rect({10, 10, 210, 90}));
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_battery"));
}

TEST_F(RemindListsTest, ABatteryPictureWithoutPlacedLevelsGoesToTheScreensMiddle) {
    uploadLevel4(false, 490, 720);
}

TEST_F(RemindListsTest, ABatteryPictureIsCentredOnTheFirstPlacedLevel) {
    uploadLevel4(true, 390, 590);
}

// A file that is gone by the time it is stored is refused with a message, not silently; a file
// that holds no picture of a kind the list takes is refused at once with the file and the cause
// named (one that held no picture at all passed the upload check as 0 x 0).
TEST_F(RemindListsTest, ARefusedBatteryPictureChangesNothing) {
    struct Case {
        std::string file;
        std::string bytes;
        bool vanish;
        const wchar_t* key;
        bool named;
    };
    const std::string png = wholePng(20, 20);
    const Case cases[] = {
        {"x/number_3.png", png, false, L"kWarn_without_music_number", false},
        {"big.png", png + std::string(2 * 1024 * 1024, '\0'), false, L"kWarn_upload_lessthenoneM_png_pic", true},
        {"moving.gif", png, false, L"kWarn_upload_kind_png_jpg", true},
        {"gone.png", png, true, L"kTransformation_customlock_upload_failed", false},
        {"电池.png", png, false, L"kTransformation_customlock_upload_failed_reason", false},
        {"broken.png", "not a picture", false, L"kWarn_upload_kind_png_jpg", true}};
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    storeCharge(0, 400, 600, 80, 40);
    openLists(kVersionVexo80);
    for (const Case& c : cases) {
        const std::string path = writeProgramFile("designer/" + c.file, c.bytes);
        beforeUpload = [&] {
            if (c.vanish)
                std::filesystem::remove(path);
        };
        const std::vector<std::wstring> shown = replaceBattery(2, path, 1);
        const std::wstring expected =
            c.named ? FileRefusalText(sys::utf8ToWide(path), GetLanguageText(c.key)) : GetLanguageText(c.key);
        EXPECT_EQ(shown, std::vector<std::wstring>{expected}) << c.file;
        EXPECT_EQ(storedCharge(2).count("src"), 0u) << c.file;
        EXPECT_FALSE(std::filesystem::is_regular_file(row(kSample)->batteryPicturePage->items()[2].filePath));
        EXPECT_EQ(item("battery")->getGroupIndex(), 0);
    }
}

// The combo takes an index beyond its last entry as the last one; a cleared selection writes
// nothing.
TEST_F(RemindListsTest, AComboSizeIsWrittenAndAClearedSelectionIsNot) {
    ASSERT_NE(openLayout(kVersionVexo80, kMessageText), nullptr);
    openLists(kVersionVexo80);
    row(kMms)->fontSizeCombo->SelectItem(11);
    backend->pumpUntilIdle();
    EXPECT_EQ(storedText("system.message.text")["size"], "36");
    EXPECT_EQ(row(kMms)->fontSizeEdit->GetText().str(), L"36");
    EXPECT_EQ(item("system.message.text")->getFontSize(), 36);
    row(kMms)->fontSizeCombo->SelectItem(-1);
    backend->pumpUntilIdle();
    EXPECT_EQ(storedText("system.message.text")["size"], "36");
}

// An empty, zero or non-numeric size would hide the text on the phone: the stored one stays and
// the edit shows it again when the designer leaves it.
TEST_F(RemindListsTest, OnlyATypedPositiveSizeIsWritten) {
    ASSERT_NE(openLayout(kVersionVexo80, kMessageText), nullptr);
    openLists(kVersionVexo80);
    for (const wchar_t* typed : {L"", L"0", L"00"}) {
        typeSize(kMms, typed);
        EXPECT_EQ(storedText("system.message.text")["size"], "20") << sys::wideToUtf8(typed);
        EXPECT_EQ(item("system.message.text")->getFontSize(), 20);
        click(panel.xEdit);
        backend->pumpUntilIdle();
        EXPECT_EQ(row(kMms)->fontSizeEdit->GetText().str(), L"20");
    }
    // The edit takes digits only; texts it would not take from the keyboard are refused as well.
    for (const wchar_t* text : {L"-3", L"abc"}) {
        row(kMms)->fontSizeEdit->SetText(text);
        pm().SendNotify(row(kMms)->fontSizeEdit, DUI_MSGTYPE_TEXTCHANGED);
        backend->pumpUntilIdle();
        EXPECT_EQ(storedText("system.message.text")["size"], "20") << sys::wideToUtf8(text);
    }
    typeSize(kMms, L"36");
    EXPECT_EQ(storedText("system.message.text")["size"], "36");
    EXPECT_EQ(item("system.message.text")->getFontSize(), 36);
}

TEST_F(RemindListsTest, APickedColourIsWrittenAndACancelledOneIsNot) {
    struct Case {
        const wchar_t* typed;  // null: cancelled
        const char* stored;
    };
    const Case cases[] = {{L"80FF0000", "#80ff0000"}, {nullptr, "#80ff0000"}};
    ASSERT_NE(openLayout(kVersionVexo80, kMessageText), nullptr);
    openLists(kVersionVexo80);
    for (const Case& c : cases) {
        backend->expectModal([&](HWND dialog) {
            if (c.typed == nullptr) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            const HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, c.typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        click(row(kCharging)->colorButton);
        backend->pumpUntilIdle();
        EXPECT_EQ(storedText("system.charge.text")["color"], c.stored);
        // Half-transparent red shows on white as a light red.
        EXPECT_EQ(row(kCharging)->colorButton->GetBkColor(), 0xFFFE7E7Eu);
        EXPECT_EQ(item("system.charge.text")->getTextColor(), 0x80FF0000u);
    }
    EXPECT_EQ(storedText("system.message.text")["color"], "#ff112233");
}

TEST_F(RemindListsTest, AnAlignmentClickedIsWrittenAndLit) {
    ASSERT_NE(openLayout(kVersionVexo80, kMessageText), nullptr);
    openLists(kVersionVexo80);
    EXPECT_TRUE(lit(row(kPhone)->alignLeftButton));
    click(row(kPhone)->alignCenterButton);
    backend->pumpUntilIdle();
    EXPECT_EQ(storedText("system.call.text")["align"], "center");
    EXPECT_TRUE(lit(row(kPhone)->alignCenterButton));
    EXPECT_FALSE(lit(row(kPhone)->alignLeftButton));
    EXPECT_EQ(storedText("system.message.text")["align"], "left");
}

// A layout that cannot be written is no success: one warning, and the row keeps showing the old
// alignment.
TEST_F(RemindListsTest, AnUnwrittenAlignmentIsWarnedOnceAndNotShown) {
    ASSERT_NE(openLayout(kVersionVexo80, kMessageText), nullptr);
    openLists(kVersionVexo80);
    std::filesystem::remove(programFolder() + kLayoutFile);
    std::filesystem::create_directory(programFolder() + kLayoutFile);
    const std::vector<std::wstring> shown = boxesOf([&] { click(row(kMms)->alignRightButton); }, 1);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(lit(row(kMms)->alignLeftButton));
    EXPECT_FALSE(lit(row(kMms)->alignRightButton));
}

TEST_F(RemindListsTest, PendantsPickedAndUnpickedInTheirPickerComeAndGo) {
    openSlideLayout(false);
    openLists(kVersionVexo80);
    EXPECT_FALSE(showsPendantCaption(kMms));
    choosePictureStyle(kMms);
    EXPECT_TRUE(showsPendantCaption(kMms));
    EXPECT_TRUE(pick(row(kMms)->addPendantButton, {L"A", L"B"}).empty());
    ASSERT_NE(pendantItem(kA), nullptr);
    ASSERT_NE(pendantItem(kB), nullptr);
    EXPECT_EQ(pendantItem(kA)->pageValue, kLockElementPendant);
    EXPECT_EQ(lists[kMms]->chosenPendants(), (std::vector<int>{kA, kB}));
    EXPECT_EQ(visibleOf(layoutText(), "A"), "system.message.count gt 0");
    EXPECT_EQ(visibleOf(layoutText(), "B"), "system.message.count gt 0");
    EXPECT_EQ(row(kMms)->addPendantButton->picture(), pendant(kA).picturePath) << "the smallest index";

    pick(row(kMms)->addPendantButton, {L"A", L"B"});
    EXPECT_EQ(pendantItem(kA), nullptr);
    EXPECT_EQ(pendantItem(kB), nullptr);
    EXPECT_TRUE(lists[kMms]->chosenPendants().empty());
    EXPECT_EQ(visibleOf(layoutText(), "A"), "false");
    EXPECT_EQ(visibleOf(layoutText(), "B"), "false");
}

TEST_F(RemindListsTest, TheTextStyleTakesThePendantsAwayAndItsCaption) {
    openSlideLayout(false);
    openLists(kVersionVexo80);
    choosePictureStyle(kPhone);
    pick(row(kPhone)->addPendantButton, {L"A"});
    ASSERT_NE(pendantItem(kA), nullptr);
    EXPECT_EQ(visibleOf(layoutText(), "A"), "system.call.count gt 0");
    row(kPhone)->styleCombo->SelectItem(1);
    backend->pumpUntilIdle();
    EXPECT_EQ(pendantItem(kA), nullptr);
    EXPECT_FALSE(showsPendantCaption(kPhone));
    EXPECT_EQ(row(kPhone)->addPendantButton, nullptr);
    EXPECT_FALSE(g_reminderPictureStyles[1]);
    EXPECT_TRUE(g_reminderPictureStyles[0]);
    EXPECT_EQ(visibleOf(layoutText(), "A"), "system.call.count gt 0") << "the layout stays";
}

TEST_F(RemindListsTest, ADraggedPendantPreviewMovesItsPendant) {
    openSlideLayout(false);
    openLists(kVersionVexo80);
    choosePictureStyle(kMms);
    pick(row(kMms)->addPendantButton, {L"S"});
    ASSERT_NE(pendantItem(kS), nullptr);
    const RECT moved = drag(pendantItem(kS));
    EXPECT_EQ(rect(moved), rect({500, 400, 600, 500}));
    const std::string layout = layoutText();
    EXPECT_NE(layout.find(R"(h="100" name="S" src="s.png" visible="system.message.count gt 0" w="100" x="500" y="400")"),
              std::string::npos)
        << layout;
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_pendant"));
}

// The page hands each message row the pendants the layout shows with its reminder.
TEST_F(RemindListsTest, PendantsShownWithTheMessagesComeUpWithTheList) {
    ASSERT_NE(openLayout(kVersionVexo80,
                         R"(<image name="M" src="m.png" x="100" y="200" w="50" h="50" visible="system.message.count gt 0"/>)"),
              nullptr);
    writeProgramFile("res/t/unlock/drawable-hdpi/m.png", wholePng(8, 8));
    set = UnlockPendantSet();
    set.reload();
    openPage(kVersionVexo80);
    EXPECT_EQ(lists[kMms]->chosenPendants(), std::vector<int>{0});
    EXPECT_TRUE(lists[kMms]->isPictureStyle());
    EXPECT_TRUE(showsPendantCaption(kMms));
    EXPECT_FALSE(showsPendantCaption(kPhone)) << "no pendant with the calls";
    ASSERT_NE(pendantItem(0), nullptr);
    EXPECT_EQ(rect(pendantItem(0)->getBounds()), rect({100, 200, 150, 250}));
    EXPECT_EQ(row(kMms)->addPendantButton->picture(), pendant(0).picturePath);
}

TEST_F(RemindListsTest, TheRefreshedRowsPreviewInTheNewLanguage) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    openLists(kVersionVexo80);
    showLanguage(1);
    for (CRemindInfoList* list : lists)
        list->refreshRow(1);
    EXPECT_EQ(item("system.message.text")->getText(), L"2 unread messages");
    EXPECT_EQ(item("system.charge.text")->getText(), GetLanguageText(L"kTransformation_lock_charing_remind_20"));
}

// The picker offers a pendant to one reminder only; a page that hands both rows the same pendant
// gets one preview, which the second row neither shows again nor takes away.
TEST_F(RemindListsTest, TwoRowsWithOnePendantDrawItOnce) {
    openSlideLayout(false);
    openLists(kVersionVexo80);
    lists[kMms]->loadPendants(&set.items(), {kA}, &set, true);
    CDrawItem* shown = pendantItem(kA);
    ASSERT_NE(shown, nullptr);
    lists[kPhone]->loadPendants(&set.items(), {kA}, &set, true);
    EXPECT_EQ(pendantItem(kA), shown);
    lists[kPhone]->removePendantItems();
    EXPECT_EQ(pendantItem(kA), shown);
    lists[kMms]->removePendantItems();
    EXPECT_EQ(pendantItem(kA), nullptr);
}

TEST_F(RemindListsTest, SelectingTheChargingRowSelectsOnlyItsItem) {
    ASSERT_NE(openLayout(kVersionVexo80, kMessageText), nullptr);
    storeCharge(0, 500, 300, 100, 50);
    openLists(kVersionVexo80);
    item("system.message.text")->setSelected(true);
    recorder.seen.clear();
    const RECT cell = row(kCharging)->GetPos();
    click(POINT{cell.right - 4, (cell.top + cell.bottom) / 2});
    backend->pumpUntilIdle();
    EXPECT_TRUE(item("system.charge.text")->isSelected());
    for (const char* other : {"system.message.text", "system.call.text", "battery"})
        EXPECT_FALSE(item(other)->isSelected()) << other;
    const auto sent = recorder.of("Nodfiy_SendMsg_Select_Item");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().sender, lists[kCharging]);
    EXPECT_EQ(sent.front().wParam, reinterpret_cast<WPARAM>(item("system.charge.text")));
    const RECT bounds = item("system.charge.text")->getBounds();
    EXPECT_EQ(panel.xEdit->GetText().str(), std::to_wstring(bounds.left));
    EXPECT_EQ(panel.widthEdit->GetText().str(), std::to_wstring(bounds.right - bounds.left));
    EXPECT_EQ(explanation.GetText().str(), GetLanguageText(L"kTransformation_lock_battery_text"));
}

// The battery preview taken away by the text style leaves no entry behind for a selection to use.
TEST_F(RemindListsTest, SelectingAfterTheBatteryPreviewLeftTouchesNoDeletedItem) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    storeCharge(0, 500, 300, 100, 50);
    openPage(kVersionVexo80);
    ASSERT_NE(g_reminderPreviewItems.find("battery"), nullptr);
    recorder.seen.clear();
    row(kCharging)->styleCombo->SelectItem(1);
    backend->pumpUntilIdle();
    EXPECT_EQ(item("battery"), nullptr);
    EXPECT_EQ(g_reminderPreviewItems.find("battery"), nullptr);
    EXPECT_EQ(recorder.of("Nodfiy_ShowBatteryPic").size(), 1u);
    const RECT cell = row(kCharging)->GetPos();
    click(POINT{cell.right - 4, (cell.top + cell.bottom) / 2});
    backend->pumpUntilIdle();
    EXPECT_TRUE(item("system.charge.text")->isSelected());
}

}  // namespace
}  // namespace zth::test
