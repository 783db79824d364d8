// The colour-and-picture set page and its colour list, driven in a window over a VEXO9.1 theme
// as the manager page drives them: rows from the simple mode, the shadow switch, typed and picked
// colours reaching the theme, the help dialog, name fitting, the tabs and the upload row. Also a
// picture of a set page in both languages for a person to look at.
#include "editkit/simple/colorAndPictureSetPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "editkit/colours/colorItem.h"
#include "editkit/colours/colorSetPage.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "editkit/simple/pictrueArrySetPage.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/colorDialog.h"
#include "platform/win/colorDialogParts.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/colorPickerState.h"
#include "ui/languageTables.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"
#include "ui/zFlowView.h"

namespace fs = std::filesystem;

namespace zth::test {
namespace {

using duilib::test::HostWindow;
using duilib::test::narrow;

// Drives a colour-and-picture set page in a test window and checks both what its rows show and
// what the theme keeps. Tests usually open a template theme, optionally replace row names and
// preset values, then open the page, whose rows are built from the theme's simple-mode keys.
// Clicks and typed keys pass through a router to the page, which writes to the theme; a second
// ThemeResource opened on the same files proves that a value was really saved. Modal dialogs are
// answered by callbacks registered before the action that opens them. Rows are looked up again
// after a reload.
const std::wstring kAppTextName = L"Text of the apps in a folder";
// Serves both as the text written to the language file and as the tooltip expected back, so the
// two cannot drift apart.
const std::wstring kLongName = L"A very long name of a colour that never fits into one row of the list";

// Hands the rows' clicks and edits to the set page, as the manager page does.
class SetPageRouter : public INotifyUI {
public:
    // The page is borrowed: the router never deletes it and must not be notified once the page is
    // gone.
    explicit SetPageRouter(CColorAndPictureSetPage* page) : _page(page) {}
    void Notify(TNotifyUI& msg) override {
        // The sender alone tells the page which row and which field is meant. Messages of other
        // types are dropped.
        if (msg.sType == L"click")
            _page->pickEntryColor(msg.pSender, L"", 0);
        else if (msg.sType == L"textchanged")
            applied.push_back(_page->entryColorText(msg.pSender, L"", 0));
    }
    // One result per "textchanged" message, in order. An empty string stands for an edit that
    // applied no colour, either because the text was incomplete or because the write failed.
    std::vector<std::string> applied;

private:
    CColorAndPictureSetPage* _page;
};

// Call useNames before openPage, since rows take their names when they are built. Theme values
// that a row should start with are likewise set before the page opens.
class ColorSetPageTest : public PageTest {
protected:
    // Row names in the language files of the test's program folder, in place of the program's own,
    // then the language.
    void useNames(int language) {
        // Language 0 selects the Chinese file and any other number the English one, matching the
        // choice of texts below.
        const std::string file =
            programFolder() + (language == 0 ? "skin/ZRThemeDesign/Chinese.ini" : "skin/ZRThemeDesign/English.ini");
        // A key is module, preview and row name. The same key with "_context" behind it holds the
        // text of the row's help dialog.
        const std::vector<std::pair<std::string, std::string>> names{
            {"launcher_folder_app text", sys::wideToUtf8(language == 0 ? L"文件夹内应用文字" : kAppTextName)},
            {"launcher_folder_text shadow", language == 0 ? "文字阴影" : "Text shadow"},
            {"launcher_folder_text shadow_context", "Line one<br>line two"},
            {"launcher_launcher_highlight color", sys::wideToUtf8(kLongName)},
        };
        // The file is read completely before it is opened for writing, because truncating it first
        // would lose the program's other texts.
        std::ifstream in(file);
        std::string kept;
        for (std::string line; std::getline(in, line);) {
            // The "=" is part of the comparison, so "launcher_folder_text shadow" does not also
            // match the line "launcher_folder_text shadow_context=...". Dropping the old lines
            // keeps each replaced key from appearing twice.
            const bool replaced = std::any_of(names.begin(), names.end(), [&](const auto& name) {
                return line.starts_with(name.first + "=");
            });
            if (!replaced)
                kept += line + "\n";
        }
        in.close();
        std::ofstream out(file, std::ios::trunc);
        out << kept;
        for (const auto& [key, text] : names)
            out << key << "=" << text << "\n";
        // Closing flushes the stream, so the complete file is on disk before the language is
        // chosen.
        out.close();
        useLanguage(language);
    }

    // Builds the page, puts it in the fixture's window, connects the router and only then fills
    // the page. Call it at most once per test: a second call would destroy the router that the
    // manager was given first.
    CColorAndPictureSetPage* openPage(const std::wstring& module, const std::wstring& preview, int width = 320,
                                      int height = 400) {
        auto* page = new CColorAndPictureSetPage(module, preview, &pm());
        openWith(page, width, height);
        _router = std::make_unique<SetPageRouter>(page);
        pm().AddNotifier(_router.get());
        // The page receives the address of the groups, which is why they are a member of the
        // fixture and not a local of this method.
        page->setData(0, preview, &_groups);
        backend->pumpUntilIdle();
        return page;
    }

    // Returns one pointer per cell in display order, null where a cell is not a CColorItem. The
    // pointers are good only until the list makes its rows again.
    static std::vector<CColorItem*> rowsOf(CColorAndPictureSetPage* page) {
        std::vector<CColorItem*> rows;
        ZFlowView* grid = page->colorList()->grid();
        for (int i = 0; i < grid->cellCount(); ++i)
            rows.push_back(dynamic_cast<CColorItem*>(grid->cellAt(i)));
        return rows;
    }

    // Reports a missing key without ending the test, as ADD_FAILURE is not fatal. Callers that go
    // on to use the row therefore assert that it is not null.
    CColorItem* rowOf(CColorAndPictureSetPage* page, const std::string& key) {
        for (CColorItem* row : rowsOf(page))
            if (row != nullptr && row->key() == key)
                return row;
        ADD_FAILURE() << "no row " << key;
        return nullptr;
    }

    // The field emptied, then the text typed into it key by key.
    void typeInto(CEditUI* edit, const std::wstring& text) {
        edit->SetText(L"");
        // The typing call names no target, so the field has to be clicked first to receive the
        // keys.
        click(edit);
        type(text);
        backend->pumpUntilIdle();
    }

    // The theme as its files hold it.
    static std::unique_ptr<ThemeResource> reopened() { return ThemeResource::open("t", true, ""); }

    std::vector<SimplePictureGroup> _groups{{L"key", L"Icons", {SimplePictureEntry{}}}};
    std::unique_ptr<SetPageRouter> _router;
};

// The model lists three keys but the page shows two rows: the shadow switch appears as a check box
// inside the "text shadow" row, and that box is hidden on other rows.
TEST_F(ColorSetPageTest, FolderRowsFollowTheModelAndTheSwitchHasNoRow) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    useNames(1);
    theme->setSimpleModeValue({"launcher", "folder", "text shadow"}, "#80ff0000");
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    // Establishes that the model does hold "shadow switch", so its absence from the rows below is
    // the page's doing and not a gap in the template.
    ASSERT_EQ(theme->getSimpleModeKeys({"launcher", "folder"}),
              (std::vector<std::string>{"app text", "text shadow", "shadow switch"}));
    std::vector<std::string> keys;
    for (CColorItem* row : rowsOf(page))
        keys.push_back(row->key());
    EXPECT_EQ(keys, (std::vector<std::string>{"app text", "text shadow"}));

    CColorItem* appText = rowOf(page, "app text");
    CColorItem* shadow = rowOf(page, "text shadow");
    ASSERT_TRUE(appText && shadow);
    // Control names carry the path of the entry, module|preview|key, with a prefix or suffix that
    // tells the controls of one row apart.
    EXPECT_EQ(narrow(appText->GetName()), "color|launcher|folder|app text|color list name");
    EXPECT_EQ(narrow(shadow->colorEdit()->GetName()), "launcher|folder|text shadow|color|editColor_Edit");
    EXPECT_EQ(narrow(shadow->helpButton()->GetName()), "launcher|folder|text shadow|color|button|buttonPath");
    EXPECT_EQ(narrow(shadow->shadowCheckBox()->GetName()),
              "launcher|folder|text shadow|color|button|buttonCheckBox");
    EXPECT_EQ(narrow(appText->GetUserData()), "simple");
    EXPECT_EQ(appText->nameLabel()->GetText().str(), kAppTextName);
    EXPECT_TRUE(shadow->shadowCheckBox()->IsVisible());
    EXPECT_FALSE(appText->shadowCheckBox()->IsVisible());
    // The theme's colour as the three fields show it.
    EXPECT_EQ(narrow(shadow->colorEdit()->GetText()), "ff0000");
    EXPECT_EQ(narrow(shadow->alphaEdit()->GetText()), "80");
    // The alpha 0x80 is 128, and 128 of 255 is 50.2 percent, shown as 50.
    EXPECT_EQ(narrow(shadow->percentEdit()->GetText()), "50");
}

// Follows the switch off and on again. Each click must change the theme's value as well as the
// enabled state of the row's fields.
TEST_F(ColorSetPageTest, UncheckingTheShadowSwitchWritesFalseAndGreysTheColour) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    // Written before the page opens, so the check box starts selected and the first click is
    // certain to turn it off.
    theme->setSimpleModeValue({"launcher", "folder", "shadow switch"}, "true");
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    CColorItem* shadow = rowOf(page, "text shadow");
    ASSERT_NE(shadow, nullptr);
    ASSERT_TRUE(shadow->shadowCheckBox()->IsSelected());
    EXPECT_TRUE(shadow->colorEdit()->IsEnabled());

    click(shadow->shadowCheckBox());
    backend->pumpUntilIdle();
    EXPECT_EQ(theme->getSimpleModeValue({"launcher", "folder", "shadow switch"}), "false");
    // Read through a newly opened theme, which shows that the value reached the files and not just
    // the object in memory.
    EXPECT_EQ(reopened()->getSimpleModeValue({"launcher", "folder", "shadow switch"}), "false");
    EXPECT_FALSE(shadow->shadowCheckBox()->IsSelected());
    // The casts give the pointers one common type, which a braced list in a range-for needs.
    for (CControlUI* control : {static_cast<CControlUI*>(shadow->swatch()), static_cast<CControlUI*>(shadow->colorEdit()),
                                static_cast<CControlUI*>(shadow->percentEdit()),
                                static_cast<CControlUI*>(shadow->alphaEdit())})
        EXPECT_FALSE(control->IsEnabled()) << narrow(control->GetName());
    // The border colour carries an opaque alpha byte in front, while the label's text colour below
    // is plain RGB. Both are the same grey.
    EXPECT_EQ(shadow->swatch()->GetBorderColor(), 0xFFF0F0F0u);
    EXPECT_EQ(shadow->alphaLabel()->GetTextColor(), 0xF0F0F0u);

    click(shadow->shadowCheckBox());
    backend->pumpUntilIdle();
    EXPECT_EQ(theme->getSimpleModeValue({"launcher", "folder", "shadow switch"}), "true");
    EXPECT_TRUE(shadow->colorEdit()->IsEnabled());
}

// Follows a typed colour from the field to the swatch, the theme in memory, the theme's files and
// the resource derived from it.
TEST_F(ColorSetPageTest, TypedColourReachesTheThemeAndTheShadowResource) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    // With the switch off the colour fields are disabled, so it is turned on before anything is
    // typed.
    theme->setSimpleModeValue({"launcher", "folder", "shadow switch"}, "true");
    theme->setSimpleModeValue({"launcher", "folder", "text shadow"}, "#80ff0000");
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    CColorItem* shadow = rowOf(page, "text shadow");
    ASSERT_NE(shadow, nullptr);

    // Five characters wait; the sixth applies the colour behind the alpha already shown.
    typeInto(shadow->colorEdit(), L"12g456");
    // The "g" is not a hexadecimal digit and is not kept. The five digits left, 12456, end up with
    // a zero in front.
    EXPECT_EQ(narrow(shadow->colorEdit()->GetText()), "012456");
    ASSERT_FALSE(_router->applied.empty());
    // The returned text is alpha followed by colour, without the "#" that the theme stores: 80 and
    // 012456 give 80012456.
    EXPECT_EQ(_router->applied.back(), "80012456");
    // Every edit but the last must have applied nothing. Comparing i + 1 with the size leaves out
    // the last entry without subtracting from an unsigned number.
    for (std::size_t i = 0; i + 1 < _router->applied.size(); ++i)
        EXPECT_EQ(_router->applied[i], "") << i;
    EXPECT_EQ(theme->getSimpleModeValue({"launcher", "folder", "text shadow"}), "#80012456");
    // A swatch cannot show transparency, so it gets the colour blended onto white, with the alpha
    // byte set to opaque.
    EXPECT_EQ(shadow->swatch()->GetBkColor(), 0xFF000000u | FlattenColorOnWhite(0x80012456u));
    auto files = reopened();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->getSimpleModeValue({"launcher", "folder", "text shadow"}), "#80012456");
    // The simple-mode entry also sets an ordinary theme resource, here the shadow colour of the
    // folder's app text, and both must hold the same value.
    EXPECT_EQ(files->getValue({"launcher", "text"}, "folder_app_text_shadowColor"), "#80012456");

    // The percent field drives the alpha field and the colour in force.
    typeInto(shadow->percentEdit(), L"150");
    // The third digit is not kept, so the field holds 15. Fifteen percent of 255 is 38.25, cut to
    // 38, which is 26 in hexadecimal.
    EXPECT_EQ(narrow(shadow->percentEdit()->GetText()), "15");
    EXPECT_EQ(narrow(shadow->alphaEdit()->GetText()), "26");
    EXPECT_EQ(theme->getSimpleModeValue({"launcher", "folder", "text shadow"}), "#26012456");
    // A row made again shows what the entry now keeps.
    page->colorList()->reload();
    backend->pumpUntilIdle();
    // The row is looked up anew because the reload replaced the rows; the earlier pointer is not
    // used past this point.
    EXPECT_EQ(narrow(rowOf(page, "text shadow")->alphaEdit()->GetText()), "26");
}

// Opens the colour dialog twice from the same row: cancelling must leave theme and field alone,
// and confirming must change the colour but not the alpha.
TEST_F(ColorSetPageTest, PickedColourIsWrittenAndCancelWritesNothing) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    theme->setSimpleModeValue({"launcher", "folder", "app text"}, "#80ff0000");
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    CColorItem* row = rowOf(page, "app text");
    ASSERT_NE(row, nullptr);

    // The answer is registered before the click, because the dialog is already up and waiting
    // while the click is being handled.
    backend->expectModal([&](HWND dialog) { backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3); });
    click(row->swatch());
    backend->pumpUntilIdle();
    EXPECT_EQ(theme->getSimpleModeValue({"launcher", "folder", "app text"}), "#80ff0000");
    EXPECT_EQ(narrow(row->colorEdit()->GetText()), "ff0000");

    backend->expectModal([&](HWND dialog) {
        // The dialog starts from the colour field, without its hexadecimal field.
        EXPECT_EQ(win::GetDlgItem(dialog, kColorPickerHexFieldId), nullptr);
        // The field held ff0000, so red starts at 255. The alpha of 80 plays no part in the
        // dialog.
        EXPECT_EQ(win::GetWindowTextString(win::GetDlgItem(dialog, win::COLOR_RED)), L"255");
        // The offset of three pixels puts the click inside the basic colour's cell and not on its
        // edge.
        const RECT green = win::ColorDialogPartRect(win::ColorDialogPart::BasicColour, 19);
        backend->click(dialog, green.left + 3, green.top + 3);
        backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
    });
    click(row->swatch());
    backend->pumpUntilIdle();
    EXPECT_EQ(narrow(row->colorEdit()->GetText()), "00ff00");
    EXPECT_EQ(narrow(row->alphaEdit()->GetText()), "80");
    // The pick replaces the last six digits only: #80ff0000 becomes #8000ff00.
    EXPECT_EQ(theme->getSimpleModeValue({"launcher", "folder", "app text"}), "#8000ff00");
    // After a pick the swatch shows the picked colour at full strength, whereas a typed colour is
    // shown blended onto white.
    EXPECT_EQ(row->swatch()->GetBkColor(), 0xFF00FF00u);
}

TEST_F(ColorSetPageTest, HelpButtonOpensTheRuleDialogWithTheContextText) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    useNames(1);
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    g_mainWindowHandle = hwnd;
    CColorItem* shadow = rowOf(page, "text shadow");
    ASSERT_NE(shadow, nullptr);
    // The expected text goes through the same tag replacement as the dialog's text, then gets the
    // four line breaks that the dialog shows at its end.
    std::wstring expected = L"Line one<br>line two";
    ReplaceLineBreakTags(expected);
    expected += L"\r\n\r\n\r\n\r\n";
    // The checks inside the callback run only if a dialog opens, so this flag makes the test fail
    // when none does.
    bool shown = false;
    backend->expectModal([&](HWND dialog) {
        shown = true;
        RECT rc{};
        win::GetWindowRect(dialog, &rc);
        EXPECT_EQ(rc.right - rc.left, 220);
        EXPECT_EQ(rc.bottom - rc.top, 300);
        // The window's user data holds its CWindowWnd pointer. The dynamic cast yields null for a
        // window of another class, which the assertion below catches.
        auto* rule = dynamic_cast<CRuleExplainDlg*>(
            reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(dialog, win::GWLP_USERDATA)));
        ASSERT_NE(rule, nullptr);
        ASSERT_NE(rule->textArea(), nullptr);
        EXPECT_EQ(rule->textArea()->GetText().str(), expected);
        // Posted and not sent, so the dialog closes after this callback has returned.
        win::PostMessageW(dialog, win::WM_CLOSE, 2, 0);
    });
    click(shadow->helpButton());
    backend->pumpUntilIdle();
    EXPECT_TRUE(shown);
}

// Uses the colour list on its own, without a set page around it, since just the width of the name
// label is of interest.
TEST_F(ColorSetPageTest, LongNamesAreCutByScreenWidthWithTheirTooltip) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    useNames(1);
    struct Case {
        int screenWidth;
        int labelWidth;
    };
    // Each case pairs a screen width with the label width expected for it: 219 on the wide screen,
    // 20 less on the narrow one.
    const Case cases[] = {{1920, 219}, {1200, 199}};
    for (const Case& c : cases) {
        // Set before the list is created, so that the row is built for this screen width. A new
        // host window for each case keeps rows of the previous width out.
        backend->setFullScreenClientSize(SIZE{c.screenWidth, 700});
        HostWindow host;
        auto* list = new CColorSetPage(&host.manager());
        // An entry gives the row's key, its colour and the language key of its name; that last key
        // is the one useNames filled with the long text.
        list->setColorList(L"launcher|launcher",
                           {ColorListEntry{"highlight color", "#ff007dfe", L"launcher_launcher_highlight color"}});
        list->setPath({"launcher", "launcher"});
        ASSERT_NE(open(host, list, 300, 200), nullptr);
        list->reload();
        backend->pumpUntilIdle();
        auto* row = dynamic_cast<CColorItem*>(list->grid()->cellAt(0));
        ASSERT_NE(row, nullptr) << c.screenWidth;
        EXPECT_EQ(row->nameLabel()->GetFixedWidth(), c.labelWidth) << c.screenWidth;
        // The tooltip keeps the complete name, so a cut name can still be read.
        EXPECT_EQ(row->nameLabel()->GetToolTip().str(), kLongName) << c.screenWidth;
        EXPECT_FALSE(row->nameLabel()->GetAutoWidth()) << c.screenWidth;
    }
}

// Switches one page through three previews: two with colour keys and one without. With no keys the
// colour tab is hidden and the picture tab, index 1, is selected.
TEST_F(ColorSetPageTest, PreviewWithoutKeysShowsThePictureSideAndSetDataRefills) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    useNames(1);
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    EXPECT_TRUE(page->colorOption()->IsVisible());
    EXPECT_FALSE(page->isPictureTabShown());
    EXPECT_EQ(page->tab()->GetCurSel(), 0);

    // Another preview of the module: the rows come from its own path.
    page->setData(1, L"launcher", &_groups);
    backend->pumpUntilIdle();
    std::vector<std::string> keys;
    for (CColorItem* row : rowsOf(page))
        keys.push_back(row->key());
    EXPECT_EQ(keys, (std::vector<std::string>{"highlight color"}));
    EXPECT_EQ(narrow(rowsOf(page)[0]->swatch()->GetName()), "launcher|launcher|highlight color|color|button");

    page->setData(2, L"no such preview", &_groups);
    backend->pumpUntilIdle();
    EXPECT_FALSE(page->colorOption()->IsVisible());
    EXPECT_TRUE(page->isPictureTabShown());
    EXPECT_EQ(page->tab()->GetCurSel(), 1);

    // Both upload buttons still carry the module and preview the page was opened with, although
    // setData has since moved it to two other previews.
    for (const wchar_t* name : {L"Btn_Upload_Mulite_Files", L"Btn_Upload_Mulite_File_Msg"}) {
        CControlUI* button = pm().FindControl(name);
        ASSERT_NE(button, nullptr) << sys::wideToUtf8(name);
        EXPECT_EQ(narrow(button->GetUserData()), "launcher_folder") << sys::wideToUtf8(name);
    }
}

// With no current theme the page creates neither list nor upload button, and filling it must cope
// with that. The tab bar and its texts remain.
TEST_F(ColorSetPageTest, WithoutAThemeOnlyTheTabBar) {
    delete g_currentTheme;
    // Cleared right after the delete, because the page reads this global and would otherwise use a
    // destroyed theme.
    g_currentTheme = nullptr;
    useLanguage(1);
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    EXPECT_EQ(page->colorList(), nullptr);
    EXPECT_EQ(page->pictureList(), nullptr);
    EXPECT_EQ(page->uploadButton(), nullptr);
    EXPECT_NE(page->colorOption(), nullptr);
    EXPECT_EQ(page->colorOption()->GetText().str(), GetLanguageText(L"kCommon_edit_item_color"));
    // A control that belongs to no row, with no theme to write to, yields an empty result.
    EXPECT_EQ(page->entryColorText(page->colorOption(), L"", 0), "");
}

// The theme's folder unwritable: the write fails and the designer is told, not left with a row that
// shows a colour the theme never got.
TEST_F(ColorSetPageTest, AFailedWriteIsReported) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    useNames(1);
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    g_mainWindowHandle = hwnd;
    CColorItem* row = rowOf(page, "app text");
    ASSERT_NE(row, nullptr);
    // A file in place of the theme's folder: nothing below it can be written.
    const fs::path folder = fs::path(programFolder()) / "res" / "t";
    fs::remove_all(folder);
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // colour is typed.
    std::ofstream(folder) << "not a folder";
    ShownMessageBox shownBox;
    bool shown = false;
    backend->expectModal([&](HWND box) {
        shown = readMessageBox(box, shownBox);
        pressMessageBoxOk(*backend, box);
    });
    // The first five characters attempt no write, so a single message box, raised by the sixth, is
    // expected.
    typeInto(row->colorEdit(), L"00ff00");
    EXPECT_TRUE(shown);
    EXPECT_EQ(shownBox.text, GetLanguageText(L"kColorList_write_failed"));
}

// A colour the theme could not store leaves the swatch as it was, typed or picked, and a row made
// again shows the stored colour; the preview is not told of it. (The row used to show the new
// colour on its swatch after the write had failed.)
TEST_F(ColorSetPageTest, ARefusedWriteLeavesTheSwatchAsItWas) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    theme->setSimpleModeValue({"launcher", "folder", "app text"}, "#80ff0000");
    useNames(1);
    CColorAndPictureSetPage* page = openPage(L"launcher", L"folder");
    g_mainWindowHandle = hwnd;
    CColorItem* row = rowOf(page, "app text");
    ASSERT_NE(row, nullptr);
    // Taken before the folder is blocked, as the reference for every later comparison of the
    // swatch.
    const DWORD swatch = row->swatch()->GetBkColor();
    ASSERT_EQ(swatch, 0xFF000000u | FlattenColorOnWhite(0x80FF0000u));
    // A file in place of the theme's folder: nothing below it can be written.
    const fs::path folder = fs::path(programFolder()) / "res" / "t";
    fs::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    std::vector<std::wstring> warnings;
    // Shared by both attempts. Each call of expectModal covers one window, so it is registered
    // again for the second box.
    const auto warning = [&](HWND box) {
        ShownMessageBox shownBox;
        if (readMessageBox(box, shownBox))
            warnings.push_back(shownBox.text);
        pressMessageBoxOk(*backend, box);
    };

    backend->expectModal(warning);
    typeInto(row->colorEdit(), L"00ff00");
    EXPECT_EQ(row->swatch()->GetBkColor(), swatch);
    ASSERT_FALSE(_router->applied.empty());
    // A refused write returns an empty string, the same as an incomplete text.
    EXPECT_EQ(_router->applied.back(), "");

    // Two windows follow from one click, the colour dialog and then the warning, so their answers
    // are registered in that order.
    backend->expectModal([&](HWND dialog) {
        const RECT blue = win::ColorDialogPartRect(win::ColorDialogPart::BasicColour, 21);
        backend->click(dialog, blue.left + 3, blue.top + 3);
        backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
    });
    backend->expectModal(warning);
    click(row->swatch());
    backend->pumpUntilIdle();
    EXPECT_EQ(row->swatch()->GetBkColor(), swatch);
    // The field still holds the colour typed earlier, not the blue just picked: a refused pick
    // does not alter the text.
    EXPECT_EQ(narrow(row->colorEdit()->GetText()), "00ff00");
    // Exactly two warnings, one for the typed colour and one for the picked one.
    EXPECT_EQ(warnings, std::vector<std::wstring>(2, GetLanguageText(L"kColorList_write_failed")));

    // The new row is built from the stored value, so the field goes back to ff0000 as well.
    page->colorList()->reload();
    backend->pumpUntilIdle();
    CColorItem* again = rowOf(page, "app text");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->swatch()->GetBkColor(), swatch);
    EXPECT_EQ(narrow(again->colorEdit()->GetText()), "ff0000");
}

// Saves one picture per language and checks merely that the file exists; judging the look is left
// to a person.
TEST_F(ColorSetPageTest, PictureOfASetPageInBothLanguages) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    theme->setSimpleModeValue({"launcher", "folder", "shadow switch"}, "true");
    theme->setSimpleModeValue({"launcher", "folder", "text shadow"}, "#80000000");
    for (int language : {0, 1}) {
        useNames(language);
        // A window of its own for each language, so every control is created after the language
        // was switched.
        HostWindow host;
        auto* page = new CColorAndPictureSetPage(L"launcher", L"folder", &host.manager());
        const HWND shot = open(host, page, 320, 260);
        ASSERT_NE(shot, nullptr);
        page->setData(0, L"folder", &_groups);
        backend->pumpUntilIdle();
        const std::string name = std::string("colorSetPage-") + (language == 0 ? "zh" : "en") + ".png";
        const std::string path = savePicture(shot, name);
        EXPECT_TRUE(fs::exists(path));
    }
}

}  // namespace
}  // namespace zth::test
