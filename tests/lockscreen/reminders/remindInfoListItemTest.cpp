// The reminder rows (message, call, charging text and battery pictures) and what they read from
// and write into the theme: the controls each row kind carries, the style it shows, the charge
// pictures it finds, and the four rows laid out at 1x and 2x in both languages.
#include <gtest/gtest.h>

#include <filesystem>

#include "editkit/pictures/labelButtonUI.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/lockScreenFixture.h"
#include "lockscreen/shared/combo.h"
#include "lockscreen/reminders/remindInfoListItem.h"
#include "lockscreen/reminders/reminderModel.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/editUI.h"
#include "support/faceSet.h"
#include "support/layoutCheck.h"
#include "support/layoutSweep.h"
#include "support/messageBoxScript.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

// The order here is the order of the cells that openRows builds, so cells[0] is the
// unread-messages row.
const std::wstring kRowNames[] = {L"UnReadMms", L"UnReadPhone", L"ChargingRemind", L"PicSample"};

// Shared ground for the row tests. Rows can be built alone on the stack, which is enough to look
// at their controls, or by openRows in a real window, which the layout and message box tests use.
// Charge pictures have to be stored before a row is built, because the picture row collects them
// while it is constructed.
class RemindRowTest : public LockScreenTest {
protected:
    // A charge-level picture of the designer's stored at the level with that geometry.
    void storeCharge(int level, const std::string& x, const std::string& y, const std::string& w,
                     const std::string& h) {
        // The level is part of the file name, so a test can tell from a path which level was
        // found. The assertion below leaves only this helper when it fails; the calling test goes
        // on.
        const std::string picture = designerPicture("battery" + std::to_string(level) + ".png");
        ASSERT_EQ(
            AmazingLayoutAccess().setChargePicture(level, {{"src", picture}, {"x", x}, {"y", y}, {"w", w}, {"h", h}}),
            0);
    }
    // The four rows one above the other in a window, each at its list's row height.
    void openRows(bool pictureStyle) {
        // The rows are added to this tree, and the cells vector keeps plain pointers to them,
        // which are good only as long as the tree lives.
        auto* root = new CVerticalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        for (const std::wstring& name : kRowNames) {
            auto* cell = new CRemindInfoListItem(name, 0, pictureStyle);
            // The battery grid needs the taller row. Three rows of 56 and one of 150 make 318 of
            // the window's 400.
            cell->SetFixedHeight(name == L"PicSample" ? 150 : 56);
            root->Add(cell);
            cells.push_back(cell);
        }
        // A control without a fixed height takes up the height left below the rows, so they keep
        // their own.
        root->Add(new CControlUI);
        openWith(root, 900, 400);
        g_mainWindowHandle = hwnd;
        backend->pumpUntilIdle();
    }
    // An alignment button shows that it is chosen only by its background picture, so the picture's
    // name is what gets checked.
    static bool lit(CButtonUI* button) {
        return std::wstring(button->GetBkImage()).find(L"sel_") != std::wstring::npos;
    }
    // The tag expected on a row's controls is the address of the row itself, so it differs from
    // row to row.
    static UINT_PTR tagOf(CRemindInfoListItem* cell) { return reinterpret_cast<UINT_PTR>(cell); }

    std::vector<CRemindInfoListItem*> cells;
};

// Rows are built directly and their members inspected, without a window. The name decides which
// controls a row gets, and the style flag decides the combo's selection and, for a message row,
// whether there is a pendant button.
TEST_F(RemindRowTest, EachRowKindCarriesItsControlsTaggedWithTheRow) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    for (bool pictureStyle : {true, false}) {
        CRemindInfoListItem message(L"UnReadPhone", 0, pictureStyle);
        ASSERT_NE(message.styleCombo, nullptr);
        EXPECT_EQ(message.styleCombo->GetName().str(), L"yltp");
        // Entry 0 is the picture style and entry 1 the text style, so the flag and the index run
        // in opposite directions.
        EXPECT_EQ(message.styleCombo->GetCurSel(), pictureStyle ? 0 : 1);
        EXPECT_EQ(message.styleCombo->GetItemAt(0)->GetName().str(), L"picsz");
        EXPECT_EQ(message.styleCombo->GetItemAt(1)->GetName().str(), L"wz");
        for (CControlUI* control : std::initializer_list<CControlUI*>{
                 message.styleCombo, message.fontSizeCombo, message.fontSizeEdit, message.colorButton,
                 message.alignLeftButton, message.alignCenterButton, message.alignRightButton})
            EXPECT_EQ(control->GetTag(), tagOf(&message)) << zth::sys::wideToUtf8(control->GetName().str());
        EXPECT_EQ(message.alignCenterButton->GetUserData().str(), L"center");
        // The pendant column is there only with the picture style.
        EXPECT_EQ(message.addPendantButton != nullptr, pictureStyle);
        if (pictureStyle) {
            EXPECT_EQ(message.addPendantButton->GetName().str(), L"DUI_ADD_BTN_MsgPage");
            EXPECT_EQ(message.addPendantButton->GetTag(), tagOf(&message));
        }
        ASSERT_NE(message.stylePicturePage, nullptr);
        EXPECT_EQ(message.attributeNames, (std::vector<std::string>{"src", "color", "size", "align"}));
        EXPECT_EQ(message.GetName().str(), L"UnReadPhone");
    }
    // The charging row has the text controls but neither a pendant button nor a style sample; both
    // pointers stay null and must be tested before use.
    CRemindInfoListItem charging(L"ChargingRemind", 2, false);
    ASSERT_NE(charging.styleCombo, nullptr);
    EXPECT_EQ(charging.styleCombo->GetName().str(), L"charging");
    EXPECT_EQ(charging.styleCombo->GetCurSel(), 1);
    EXPECT_NE(charging.fontSizeCombo, nullptr);
    EXPECT_EQ(charging.addPendantButton, nullptr);
    EXPECT_EQ(charging.stylePicturePage, nullptr);
    // A name that is none of the known rows leaves the row empty instead of failing.
    CRemindInfoListItem other(L"Elsewhere", 0, true);
    EXPECT_EQ(other.GetCount(), 0);
    EXPECT_EQ(other.styleCombo, nullptr);
}

// No layout is opened here, so there is no current theme. The picture row then adds no controls
// and its page pointer stays null, although the picture style is asked for.
TEST_F(RemindRowTest, ThePictureRowNeedsATheme) {
    CRemindInfoListItem row(L"PicSample", 3, true);
    EXPECT_EQ(row.GetCount(), 0);
    EXPECT_EQ(row.batteryPicturePage, nullptr);
}

TEST_F(RemindRowTest, TheStyleComboAndSampleNarrowBelow1280Pixels) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    // The two widths sit on either side of the limit: 1279 still gets the narrow column, 1280 is
    // the first to get the wide one.
    for (int screen : {1279, 1280}) {
        // The screen size is set before the row is built, because the row picks its widths in its
        // constructor.
        backend->setFullScreenClientSize({screen, 1000});
        CRemindInfoListItem row(L"UnReadMms", 0, true);
        const int width = screen < 1280 ? 100 : 110;
        // At 1280 and above the combo has no fixed width of its own, which reads as 0; the column
        // around it sets the 110.
        EXPECT_EQ(row.styleCombo->GetFixedWidth(), screen < 1280 ? 100 : 0) << screen;
        // The combo's column box, [stretch, column, stretch] in the row, needs at least the
        // combo's width and the column in it has it: a row short of room does not squeeze the box
        // below its column. (The box takes its share of a wider row, so that the combo stands
        // under its caption however wide the table.)
        auto* column = static_cast<CControlUI*>(row.styleCombo->GetParent()->GetParent());
        EXPECT_EQ(column->GetMinWidth(), width) << screen;
        EXPECT_EQ(row.styleCombo->GetParent()->GetFixedWidth(), width) << screen;
    }
}

// The count pictures have one file without a language suffix, while the text pictures come in a
// Chinese and an English version.
TEST_F(RemindRowTest, TheSamplePictureFollowsRowStyleAndLanguage) {
    struct Case {
        const wchar_t* rowName;
        bool pictureStyle;
        int language;
        const wchar_t* file;
    };
    const Case cases[] = {
        {L"UnReadMms", true, 1, L"mmsNum.png"},          {L"UnReadMms", false, 1, L"mmsText_en.png"},
        {L"UnReadMms", false, 0, L"mmsText_zh.png"},     {L"UnReadPhone", true, 0, L"phoneNum.png"},
        {L"UnReadPhone", false, 1, L"phoneText_en.png"}, {L"UnReadPhone", false, 0, L"phoneText_zh.png"}};
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    for (const Case& c : cases) {
        // The language has to be switched before the row is built, as its sample picture is chosen
        // during construction.
        useLanguage(c.language);
        CRemindInfoListItem row(c.rowName, 0, c.pictureStyle);
        const std::wstring path = row.stylePicturePath();
        EXPECT_EQ(std::filesystem::path(path).filename().wstring(), c.file);
        EXPECT_TRUE(std::filesystem::exists(path)) << zth::sys::wideToUtf8(path);
        EXPECT_EQ(row.stylePictureItems.at(0).filePath, path);
    }
}

// Attributes are applied in the order color, size, align, and the first missing one ends the work.
// Whatever comes after it stays unset even if the map holds it.
TEST_F(RemindRowTest, ARowShowsTheStoredStyleUntilTheFirstMissingAttribute) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    CRemindInfoListItem row(L"ChargingRemind", 0, false);
    row.showAttributes({{"color", "#80ff0000"}, {"size", "22"}, {"align", "center"}}, "system.charge.text", 2);
    EXPECT_EQ(row.rowIndex(), 2);
    EXPECT_EQ(row.elementKey, "system.charge.text");
    // The button cannot show transparency, so the colour is blended with white and made opaque:
    // half-transparent red becomes a light red.
    EXPECT_EQ(row.colorButton->GetBkColor(), FlattenColorOnWhite(0x80FF0000) | 0xFF000000);
    EXPECT_EQ(row.fontSizeEdit->GetText().str(), L"22");
    EXPECT_FALSE(lit(row.alignLeftButton));
    EXPECT_TRUE(lit(row.alignCenterButton));
    // An unknown alignment lights the right button, so right acts as the fallback and exactly one
    // button stays lit.
    row.setAlign("bogus");
    EXPECT_TRUE(lit(row.alignRightButton));
    EXPECT_FALSE(lit(row.alignCenterButton));

    CRemindInfoListItem partial(L"UnReadMms", 0, true);
    // The size is missing, so the alignment is not reached: align stays empty although "left" was
    // passed.
    partial.showAttributes({{"color", "#ff00ff00"}, {"align", "left"}}, "system.message.text", 0);
    EXPECT_EQ(partial.fontSizeEdit->GetText().str(), L"");
    EXPECT_EQ(partial.align, "");
    CRemindInfoListItem none(L"UnReadMms", 0, true);
    // Without a colour nothing at all is applied, yet the row index is still taken over, here -1.
    none.showAttributes({{"align", "left"}}, "system.message.text", -1);
    EXPECT_EQ(none.rowIndex(), -1);
    EXPECT_EQ(none.align, "");
}

// The grid has ten entries whether or not pictures are stored. Entry n is captioned (n + 1) * 10
// percent, so the levels 0 and 3 stored here appear under 10% and 40%.
TEST_F(RemindRowTest, TheBatteryGridShowsTheStoredLevelsAtTheirPercent) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    storeCharge(0, "10", "20", "30", "40");
    storeCharge(3, "10", "20", "30", "40");
    CRemindInfoListItem row(L"PicSample", 0, true);
    ASSERT_EQ(row.batteryPictureItems.size(), 10u);
    for (int n = 0; n < 10; ++n) {
        const PictureItemInfo& entry = row.batteryPictureItems[n];
        EXPECT_EQ(entry.displayName, std::to_wstring((n + 1) * 10) + L"%");
        EXPECT_EQ(entry.index, n);
        const bool stored = n == 0 || n == 3;
        // A level without a picture keeps its entry, but its path names no regular file.
        EXPECT_EQ(std::filesystem::is_regular_file(entry.filePath), stored) << n;
    }
    EXPECT_NE(row.leftPicturePage, nullptr);
    EXPECT_TRUE(std::filesystem::exists(row.leftPictureItems.at(0).filePath));
}

// Three queries over the same levels answer differently: the largest size, the first level with a
// source, and the first level with a usable size.
TEST_F(RemindRowTest, ChargeQueriesFindTheLargestTheFirstAndTheFirstSized) {
    EXPECT_EQ(maxChargeImageSize().right, 0);
    StringMap attributes;
    // The starting value 7 shows that the query resets the level to 0 when it finds nothing,
    // rather than leaving it as it was.
    int level = 7;
    EXPECT_EQ(firstChargeImageSource(attributes, level), "");
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(findChargeImageGeometry(attributes));

    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    // Level 2 has a source but no size. It therefore counts as the first picture, while the
    // geometry query passes over it and settles on level 5.
    storeCharge(2, "5", "6", "0", "0");
    storeCharge(5, "500", "300", "100", "50");
    storeCharge(8, "1", "1", "200", "80");
    const RECT largest = maxChargeImageSize();
    // Only the extent is reported: left and top are 0 although level 8 lies at 1, 1. The fields go
    // into a vector because RECT has no comparison of its own.
    EXPECT_EQ(std::vector<LONG>({largest.left, largest.top, largest.right, largest.bottom}),
              std::vector<LONG>({0, 0, 200, 80}));
    const std::string first = firstChargeImageSource(attributes, level);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(first, attributes["src"]);
    EXPECT_NE(first.find("battery2.png"), std::string::npos);
    ASSERT_TRUE(findChargeImageGeometry(attributes));
    EXPECT_EQ(attributes["x"], "500");
    EXPECT_EQ(attributeInt("w", attributes), 100);
    // A missing attribute and one that is not a number both read as 0, so a caller cannot tell
    // them from a stored 0.
    EXPECT_EQ(attributeInt("missing", attributes), 0);
    EXPECT_EQ(attributeInt("x", {{"x", "abc"}}), 0);
}

TEST_F(RemindRowTest, AWrittenTextAttributeIsInTheLayoutWhenTheThemeOpensAgain) {
    StringMap attributes;
    // This has to come before the layout is opened, as it checks the answers given while there is
    // no theme: -1 for the write and false for the read.
    EXPECT_EQ(writeTextAttribute("system.message.text", "size", "36"), -1) << "no theme";
    EXPECT_FALSE(readTextAttributes("system.message.text", attributes));

    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    // The layout was opened with an empty body, and the element can be read all the same because a
    // default one is provided.
    EXPECT_TRUE(readTextAttributes("system.message.text", attributes)) << "the default element";
    EXPECT_EQ(writeTextAttribute("system.message.text", "size", "36"), 0);
    // Only a theme loaded afresh proves that the size reached the file, since the old object could
    // answer from memory. The global is a plain pointer, so the old theme is deleted by hand and
    // release() hands over the new one.
    delete g_currentTheme;
    g_currentTheme = ThemeResource::open("t", true, "").release();
    ASSERT_NE(g_currentTheme, nullptr);
    ASSERT_TRUE(readTextAttributes("system.message.text", attributes));
    EXPECT_EQ(attributes["size"], "36");
}

// A layout that cannot be written is no success: the commit warns and the write answers -1.
TEST_F(RemindRowTest, AnUnsavedLayoutMakesTheWriteFail) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    openRows(true);
    StringMap attributes;
    // The element is read first, so that the -1 further down can only come from the saving and not
    // from a missing text.
    ASSERT_TRUE(readTextAttributes("system.message.text", attributes));
    // A directory under the layout's name makes the write fail on its own, without relying on file
    // permissions.
    std::filesystem::remove(programFolder() + kLayoutFile);
    std::filesystem::create_directory(programFolder() + kLayoutFile);
    int warned = 0;
    // The answer to the box is registered before the write, because a modal box would otherwise
    // wait for a click that does not come.
    backend->expectModal([&](HWND box) {
        ++warned;
        pressMessageBoxOk(*backend, box);
    });
    EXPECT_EQ(writeTextAttribute("system.message.text", "size", "36"), -1);
    backend->pumpUntilIdle();
    // An answer that was not used up must not stay behind for a later box.
    backend->clearModalActions();
    EXPECT_EQ(warned, 1);
}

TEST_F(RemindRowTest, ARefusedBatteryPictureWarnsWithTheTextOfItsCode) {
    struct Case {
        int code;
        const wchar_t* key;
    };
    // Codes -5 and -23 have texts of their own; -2 gets the general one.
    const Case cases[] = {{-5, L"kTransformation_customlock_upload_failed_reason"},
                          {-23, L"KWarn_upload_JPGPNG"},
                          {-2, L"kTransformation_customlock_upload_failed"}};
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    openRows(true);
    for (const Case& c : cases) {
        // Declared inside the loop so that a box that fails to appear leaves the text empty, not
        // filled from the case before.
        ShownMessageBox shown;
        backend->expectModal([&](HWND box) {
            EXPECT_TRUE(readMessageBox(box, shown));
            pressMessageBoxOk(*backend, box);
        });
        showChargePictureUploadError(c.code);
        backend->pumpUntilIdle();
        backend->clearModalActions();
        EXPECT_EQ(shown.text, GetLanguageText(c.key)) << c.code;
        // If a key were missing from the language table, both sides of the comparison above could
        // be empty and still match; this line catches that.
        EXPECT_FALSE(shown.text.empty()) << c.code;
        EXPECT_EQ(shown.title, GetLanguageText(L"kDialog_Title_Waning_Info"));
    }
}

// In a GNOME desktop's faces (Cantarell, and Noto Sans CJK for what it lacks), whose line is
// taller than that of the faces the lists were laid out in, the rows of the style drop-downs
// ("Text", "Pictures", "Icon + count") keep their glyphs whole; by language.
class RemindRowFacesTest : public RemindRowTest, public ::testing::WithParamInterface<int> {};

TEST_P(RemindRowFacesTest, TheDropDownsRowsShowWholeInTheGnomeFaces) {
    RUN_UNDER_FACE_SET("gnome");
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    useLanguage(GetParam());
    openRows(true);
    // The parent of the first cell is the root, so the drop-downs of all four rows are covered.
    // The callback lets the check wait until the window has settled.
    const std::vector<std::string> findings =
        CheckDropDowns(cells[0]->GetParent(), [this] { backend->pumpUntilIdle(); });
    EXPECT_TRUE(findings.empty()) << FindingLines(findings);
}

// The parameter is the language index that useLanguage takes, 0 for Chinese and 1 for English; the
// names make a failing run readable.
INSTANTIATE_TEST_SUITE_P(Languages, RemindRowFacesTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? "Chinese" : "English";
                         });

class RemindRowsLayoutTest : public LayoutSweepTest<RemindRowTest> {};

TEST_P(RemindRowsLayoutTest, TheFourRowsWithPicturesAreClean) {
    ASSERT_NE(openLayout(kVersionVexo80, ""), nullptr);
    // With two of the ten levels stored, the grid is checked with filled and empty cells side by
    // side. Both are stored before openRows, which builds the row that reads them.
    storeCharge(0, "10", "20", "30", "40");
    storeCharge(3, "10", "20", "30", "40");
    openRows(true);
    // Gives the message row a visible style, so that its colour button, size edit and alignment
    // buttons are checked with content in them.
    cells[0]->showAttributes({{"color", "#ffff8800"}, {"size", "28"}, {"align", "center"}}, "system.message.text", 0);
    backend->pumpUntilIdle();
    // Scale and language go into the name, for example reminder_rows_x2_zh.png, so the runs of the
    // sweep do not overwrite each other's pictures.
    savePicture(hwnd, "reminder_rows_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") + ".png");
    // The findings are collected under a label first and judged by expectClean at the end, after
    // the screenshot has been saved.
    add("rows", CheckLayout(cells[0]->GetParent()));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, RemindRowsLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
