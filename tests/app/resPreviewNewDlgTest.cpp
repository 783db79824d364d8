// The new-theme dialog on the headless backend, over a working folder with the generated
// templates: the input checks and their warnings, the theme it makes, the size choice, closing,
// the refused maximise, and its picture in both languages.
#include "app/resPreviewNewDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/messageBoxScript.h"
#include "support/savedPicture.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/zMessageBoxDlg.h"
#include "support/buildFolders.h"

namespace zth::duilib::test {
namespace {

namespace fs = std::filesystem;

// One message box as it was read while open. The owner is kept because the tests tell apart
// warnings owned by the dialog from the one owned by the main window.
struct Warning {
    std::wstring title;
    std::wstring message;
    HWND owner;
};

// The rows of the dialog's tree, top to bottom.
enum Row { kTitleRow, kEnglishRow, kChineseRow, kVersionRow, kSizeRow, kDescriptionRow, kOkRow };

// Modal windows block the caller, so the tests work through actions queued on the backend: the
// outer action is the test's script, which runs inside the dialog's loop, and a press of OK that
// should warn queues a second, nested action first. Results come back through the dialog's return
// value, `warnings`, the theme globals and the folders on disk.
class ResPreviewNewDlgTest : public zth::test::PageTest {
protected:
    // Shows the dialog modally and runs `script` in its loop; the script must close it.
    UINT show(CResPreviewNewDlg& dialog, const std::function<void(HWND)>& script, HWND owner = nullptr) {
        // Queued before the dialog is shown, because showModalCentered returns only once the
        // dialog has closed; nothing after that call could drive it.
        backend->expectModal([&](HWND hwnd) {
            EXPECT_EQ(hwnd, dialog.GetHWND());
            script(hwnd);
        });
        return dialog.showModalCentered(owner, L"新建-主题");
    }

    // Clicks the middle of the control's laid-out rectangle, so the press goes through the
    // window's own hit testing. The ASSERT leaves only this helper; the calling test goes on.
    void clickAt(CResPreviewNewDlg& dialog, CControlUI* control) {
        ASSERT_NE(control, nullptr);
        const RECT rc = control->GetPos();
        backend->click(dialog.GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    void clickNamed(CResPreviewNewDlg& dialog, const wchar_t* name) {
        CControlUI* control = dialog.paintManager().FindControl(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        clickAt(dialog, control);
    }

    // Finds a control by its place in the tree, for rows whose parts are not looked up by name
    // here. The casts are unchecked, so the order of `Row` must match the order of the root's
    // children, and a row added to the dialog needs an entry here.
    static CControlUI* item(CResPreviewNewDlg& dialog, Row row, int index) {
        auto* root = static_cast<CContainerUI*>(dialog.paintManager().GetRoot());
        // The OK button is a direct child of the root and not inside a row container, so `index`
        // is ignored for it.
        if (row == kOkRow)
            return root->GetItemAt(row);
        return static_cast<CContainerUI*>(root->GetItemAt(row))->GetItemAt(index);
    }

    static CEditUI* englishEdit(CResPreviewNewDlg& dialog) {
        return static_cast<CEditUI*>(item(dialog, kEnglishRow, 1));
    }
    static CEditUI* chineseEdit(CResPreviewNewDlg& dialog) {
        return static_cast<CEditUI*>(item(dialog, kChineseRow, 1));
    }

    static COptionUI* option(CResPreviewNewDlg& dialog, const wchar_t* name) {
        return static_cast<COptionUI*>(dialog.paintManager().FindControl(name));
    }

    // Empties the edit, clicks into it and types `text` as the keyboard brings it.
    void type(CResPreviewNewDlg& dialog, CEditUI* edit, const std::wstring& text) {
        // Cleared first so that a second fill of the same dialog replaces the old text; otherwise
        // the typed characters would join what the previous case left.
        edit->SetText(L"");
        clickAt(dialog, edit);
        backend->typeText(dialog.GetHWND(), text);
        // Compares the raw text, blanks included, so trimming must not happen in the edit itself.
        // Text that cannot be typed fails here, and tests that need it set it directly.
        EXPECT_EQ(edit->GetText().str(), text);
    }

    void fill(CResPreviewNewDlg& dialog, const std::wstring& english, const std::wstring& chinese) {
        type(dialog, englishEdit(dialog), english);
        type(dialog, chineseEdit(dialog), chinese);
    }

    // The next message box is recorded in `warnings` and closed with its OK button.
    void expectWarning() {
        // Must be queued before the click that raises the warning, since that click does not
        // return until the box is closed.
        backend->expectModal([this](HWND hwnd) {
            zth::test::ShownMessageBox shown;
            ASSERT_TRUE(zth::test::readMessageBox(hwnd, shown));
            EXPECT_FALSE(shown.cancelShown) << "OK only";
            // The owner has to be read now: after the OK press below the box is gone and its
            // handle tells nothing.
            warnings.push_back({shown.title, shown.text, win::GetWindow(hwnd, win::GW_OWNER)});
            zth::test::pressMessageBoxOk(*backend, hwnd);
        });
    }

    // Presses OK with one warning expected, recorded in `warnings`.
    void pressOkExpectingWarning(CResPreviewNewDlg& dialog) {
        // Emptied for each press, so that the count of one in expectWarned speaks of this press
        // alone and not of earlier cases.
        warnings.clear();
        expectWarning();
        clickNamed(dialog, L"ResNewDlgOKBtn");
        // The action queued above is used up only when a modal window appears. A count of zero
        // therefore proves that the box came up, while one left over would mean that OK was
        // accepted silently.
        EXPECT_EQ(backend->pendingModalActions(), 0u) << "a warning was shown";
        EXPECT_TRUE(win::IsWindow(dialog.GetHWND())) << "the dialog stays open";
    }

    // The expected texts are looked up at the time of the call, so they follow the language the
    // test has set.
    static void expectWarned(const std::vector<Warning>& shown, const wchar_t* key, HWND owner, const std::string& what) {
        ASSERT_EQ(shown.size(), 1u) << what;
        EXPECT_EQ(shown[0].message, GetLanguageText(key)) << what << ": " << sys::wideToUtf8(key);
        EXPECT_EQ(shown[0].title, GetLanguageText(L"kDialog_Title_Waning_Info")) << what;
        EXPECT_EQ(shown[0].owner, owner) << what;
    }

    std::vector<Warning> warnings;
};

TEST_F(ResPreviewNewDlgTest, EachCheckStopsAtTheFirstFaultWithItsWarningAndWritesNothing) {
    struct Case {
        std::wstring english;
        std::wstring chinese;
        const wchar_t* key;
    };
    // The rows with two faults fix the order of the checks. "..a/b" has a leading dot and a slash
    // and gets the dot warning, so dots come before forbidden signs; 33 letters with an empty
    // Chinese name get the English length warning, so English is finished before Chinese begins. "
    // .abc  " shows that blanks are trimmed before the dot check. The last name has 17 characters
    // and is over the Chinese limit.
    const Case cases[] = {
        {L"", L"", L"kWarn_theme_name_canot_empty_EN"},
        {L"   ", L"主题", L"kWarn_theme_name_canot_empty_EN"},
        {L".abc", L"主题", L"kWarn_newtheme_special_char"},
        {L"abc.", L"", L"kWarn_newtheme_special_char"},
        {L"  .abc  ", L"主题", L"kWarn_newtheme_special_char"},
        {L"..", L"主题", L"kWarn_newtheme_special_char"},
        {L"a:b", L"主题", L"kWarn_newtheme_special_sign"},
        {L"a!b", L"主题", L"kWarn_newtheme_special_sign"},
        {L"主题", L"主题", L"kWarn_newtheme_special_sign"},
        {L"a/b", L"主题", L"kWarn_newtheme_special_sign"},
        {L"a\\b", L"主题", L"kWarn_newtheme_special_sign"},
        {L"..a/..", L"主题", L"kWarn_newtheme_special_char"},
        {L"..a/b", L"主题", L"kWarn_newtheme_special_char"},
        {L"a\u0081", L"主题", L"kWarn_newtheme_special_sign"},
        {std::wstring(33, L'a'), L"主题", L"kWarn_theme_name_limit"},
        {std::wstring(33, L'a'), L"", L"kWarn_theme_name_limit"},
        {L"abc", L"", L"kWarn_theme_name_canot_empty_CH"},
        {L"abc", L"中.文", L"kWarn_newtheme_special_ch_sign"},
        {L"abc", L"中\uFF1A文", L"kWarn_newtheme_special_ch_sign"},
        {L"abc", L"一二三四五六七八九十一二三四五六七", L"kWarn_theme_name_cn_limit"},
    };
    // One dialog serves every case, so each refusal must also leave it fit for another try.
    CResPreviewNewDlg dialog;
    const UINT result = show(dialog, [&](HWND hwnd) {
        for (const Case& c : cases) {
            const std::string what = WstringToUtf8(c.english) + " / " + WstringToUtf8(c.chinese);
            fill(dialog, c.english, c.chinese);
            pressOkExpectingWarning(dialog);
            expectWarned(warnings, c.key, hwnd, what);
            EXPECT_EQ(englishEdit(dialog)->GetText().str(), c.english) << what << ": input kept";
        }
        clickNamed(dialog, L"btnClose");
    });
    // 2 is the result of closing by the close button; an accepted OK gives 1.
    EXPECT_EQ(result, 2u);
    // Stronger than an empty theme list: not even the parent folder may appear, so the checks have
    // to run before anything is created.
    EXPECT_FALSE(fs::exists(programFolder() + "res")) << "nothing was written";
    EXPECT_EQ(g_currentTheme, nullptr);
}

TEST_F(ResPreviewNewDlgTest, AcceptedInputMakesTheThemeOpensItAndClosesWithOne) {
    struct Case {
        int language;
        std::wstring english;
        std::wstring chinese;
        std::vector<const wchar_t*> clicks;
        std::string folder;
        int version;
        bool big;
        std::string titleCn;
    };
    // 32 letters is the longest English name accepted; the test of the refusals uses 33.
    const std::wstring longest(32, L'x');
    // The ASCII colon passes in a Chinese name, though it is refused in an English one and its
    // full-width form is refused in both tests' Chinese column. "a..b" passes because only dots at
    // the ends count. In the fourth case the size is clicked twice, small and then big, and the
    // last click wins.
    const Case cases[] = {
        {0, L"  Blue Sky  ", L"蓝天", {}, "Blue Sky", kVersionVexo91, true, "蓝天"},
        {0, longest, L"一二三四:五六七八九十一二三四", {}, WstringToUtf8(longest), kVersionVexo91, true,
         "一二三四:五六七八九十一二三四"},
        {0, L"a..b", L" 蓝 天 ", {L"ResNewDlgSmallTheme", L"VEXO5Btn"}, "a..b", kVersionVexo50, false, "蓝 天"},
        {1, L"Night-2_x", L"夜", {L"VEXO8Btn", L"ResNewDlgSmallTheme", L"ResNewDlgBigTheme"}, "Night-2_x",
         kVersionVexo80, true, "夜"},
        // A Chinese name of blanks passes and keeps the "title-cn" the new theme got from its making.
        {1, L"Blank", L"   ", {}, "Blank", kVersionVexo91, true, "Chinese Name"},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        // Starts at the opposite of the expected size, so the check after closing can pass only if
        // the dialog wrote the global. The cases without clicks also show that the dialog opens on
        // the big size whatever this global holds.
        g_bigThemeMode = !c.big;
        CResPreviewNewDlg dialog;
        const UINT result = show(dialog, [&](HWND) {
            fill(dialog, c.english, c.chinese);
            for (const wchar_t* name : c.clicks)
                clickNamed(dialog, name);
            clickNamed(dialog, L"ResNewDlgOKBtn");
        });
        EXPECT_EQ(result, 1u) << c.folder;
        ASSERT_NE(g_currentTheme, nullptr) << c.folder;
        EXPECT_EQ(g_currentTheme->getName(), c.folder);
        EXPECT_EQ(g_currentTheme->getVersion(), c.version) << c.folder;
        EXPECT_EQ(g_currentTheme->isBigTheme(), c.big) << c.folder;
        EXPECT_EQ(g_bigThemeMode, c.big) << c.folder;
        EXPECT_TRUE(fs::exists(programFolder() + "res/" + c.folder + "/description.xml")) << c.folder;
        // Read back from disk and not from the open theme, so this covers what was saved. " 蓝 天 "
        // must come back as "蓝 天": the ends are trimmed, the inner blank stays.
        EXPECT_EQ(ThemeResource::readDescription(c.folder, "")["title-cn"], c.titleCn) << c.folder;
    }
    // Each new theme replaced the one before as the open theme; all folders are there.
    EXPECT_EQ(ThemeResource::listThemes("").size(), std::size(cases));
}

// The name can be typed as soon as the dialog shows, without a click into its edit first (the
// keys used to reach no control); a Tab then moves on to the Chinese name.
TEST_F(ResPreviewNewDlgTest, KeysTypedAsItOpensFillTheEnglishNameAndTabLeadsToTheChinese) {
    CResPreviewNewDlg dialog;
    show(dialog, [&](HWND hwnd) {
        // The focus must already be on the edit when the modal loop starts, before any input has
        // been sent.
        EXPECT_EQ(dialog.paintManager().GetFocus(), englishEdit(dialog));
        backend->typeText(hwnd, L"Ocean");
        backend->key(hwnd, win::VK_TAB);
        backend->typeText(hwnd, L"海洋");
        backend->pumpUntilIdle();
        EXPECT_EQ(englishEdit(dialog)->GetText().str(), L"Ocean");
        EXPECT_EQ(chineseEdit(dialog)->GetText().str(), L"海洋");
        clickNamed(dialog, L"btnClose");
    });
}

TEST_F(ResPreviewNewDlgTest, ANameOfAnExistingThemeIsRefusedWhateverTheCaseOfItsLetters) {
    // Only the folder on disk is wanted here. The returned object is dropped at once, so the
    // refusals below rest on the files and not on an open theme.
    ASSERT_NE(ThemeResource::create("MyTheme", kVersionVexo91, false, true, ""), nullptr);
    // Remembered to prove at the end that neither the refused nor the accepted names rewrote this
    // file.
    const fs::file_time_type made = fs::last_write_time(programFolder() + "res/MyTheme/description.xml");
    HostWindow main;
    g_mainWindowHandle = open(main, nullptr, 300, 200);
    struct Case {
        std::wstring english;
        bool refused;
    };
    // " MYTHEME " needs both trimming and a comparison that ignores case. "MyTheme2" and "My
    // Theme" guard the other side: a shared beginning or an inner blank makes a different name.
    const Case cases[] = {
        {L"MyTheme", true}, {L"mytheme", true}, {L" MYTHEME ", true}, {L"MyTheme2", false}, {L"My Theme", false},
    };
    for (const Case& c : cases) {
        CResPreviewNewDlg dialog;
        const UINT result = show(
            dialog,
            [&](HWND) {
                fill(dialog, c.english, L"主题");
                if (c.refused) {
                    pressOkExpectingWarning(dialog);
                    // The main window owns this warning, the dialog all others.
                    expectWarned(warnings, L"kWarn_File_hadExist", g_mainWindowHandle, WstringToUtf8(c.english));
                    clickNamed(dialog, L"btnClose");
                } else {
                    clickNamed(dialog, L"ResNewDlgOKBtn");
                }
            },
            g_mainWindowHandle);
        EXPECT_EQ(result, c.refused ? 2u : 1u) << WstringToUtf8(c.english);
    }
    // MyTheme itself plus the two accepted names; the three refused spellings add nothing.
    EXPECT_EQ(ThemeResource::listThemes("").size(), 3u);
    EXPECT_EQ(fs::last_write_time(programFolder() + "res/MyTheme/description.xml"), made)
        << "the old theme is untouched";
}

TEST_F(ResPreviewNewDlgTest, AThemeTheModelCannotMakeIsWarnedAboutAndTheOpenThemeStays) {
    auto old = ThemeResource::create("Old", kVersionVexo80, false, true, "");
    ASSERT_NE(old, nullptr);
    // The global is a raw pointer, so ownership is handed over here; without release() the theme
    // would be destroyed at the end of the test while the global still pointed to it.
    g_currentTheme = old.release();
    // The script then picks the small size. If a failed attempt stored its choice, this would have
    // turned false by the end.
    g_bigThemeMode = true;
    // The dialog opens with version 9.1 chosen and the script does not change that, so this takes
    // away the template it would copy from.
    fs::remove_all(programFolder() + "default9.1");
    struct Case {
        std::wstring english;
        const char* what;
    };
    // A control character cannot be typed; it could only come with a pasted text.
    const Case cases[] = {{L"Fresh", "no template"}, {L"a\x01b", "control character"}, {L"a\nb", "line feed"}};
    CResPreviewNewDlg dialog;
    const UINT result = show(dialog, [&](HWND hwnd) {
        clickNamed(dialog, L"ResNewDlgSmallTheme");
        for (const Case& c : cases) {
            // Set directly and not through fill(), which types the text and checks that it
            // arrived.
            englishEdit(dialog)->SetText(c.english.c_str());
            chineseEdit(dialog)->SetText(L"新");
            pressOkExpectingWarning(dialog);
            expectWarned(warnings, L"kWarn_newtheme_create_fail", hwnd, c.what);
        }
        clickNamed(dialog, L"btnClose");
    });
    EXPECT_EQ(result, 2u);
    ASSERT_NE(g_currentTheme, nullptr);
    EXPECT_EQ(g_currentTheme->getName(), "Old");
    EXPECT_TRUE(g_bigThemeMode);
    // Compares the whole list, so a folder left behind by any of the failed attempts would show up
    // as an extra name.
    EXPECT_EQ(ThemeResource::listThemes(""), std::vector<std::string>{"Old"}) << "no half-made folder";
}

TEST_F(ResPreviewNewDlgTest, AChoiceLeftWithoutVersionOrSizeIsWarnedAboutAfterTheNames) {
    struct Case {
        std::vector<const wchar_t*> cleared;
        const char* what;
    };
    const Case cases[] = {
        {{L"VEXO9Btn"}, "no version"},
        {{L"ResNewDlgBigTheme"}, "no size"},
    };
    for (const Case& c : cases) {
        CResPreviewNewDlg dialog;
        show(dialog, [&](HWND hwnd) {
            // Deselected in code because a click cannot bring this state about: clicking a chosen
            // option leaves it chosen, as the size test shows.
            for (const wchar_t* name : c.cleared)
                option(dialog, name)->Selected(false);
            // Names that pass their own checks, so that the missing choice is the only thing left
            // to complain about.
            fill(dialog, L"Fine", L"好");
            pressOkExpectingWarning(dialog);
            expectWarned(warnings, L"kWarn_theme_config_not_complite", hwnd, c.what);
            clickNamed(dialog, L"btnClose");
        });
    }
    EXPECT_FALSE(fs::exists(programFolder() + "res"));
}

TEST(ResPreviewNewDlgTrimName, RemovesSpacesTabsAndCarriageReturnsAtBothEnds) {
    struct Case {
        std::string text, expected;
    };
    // Line feeds stay, even at the ends, and text of blanks alone becomes empty, which the dialog
    // then reports as a missing English name. The Chinese row checks that trimming single bytes
    // leaves UTF-8 whole: the bytes of such characters are 0x80 or above and cannot be mistaken
    // for a blank.
    const Case cases[] = {
        {" \t Blue Sky\r ", "Blue Sky"}, {"  ", ""}, {"", ""}, {"\nx\n", "\nx\n"}, {" 蓝天 ", "蓝天"}, {"a", "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CResPreviewNewDlg::trimName(c.text), c.expected) << '"' << c.text << '"';
}

TEST_F(ResPreviewNewDlgTest, TheSizeOptionsShowTheChoiceByColourAndDescription) {
    CResPreviewNewDlg dialog;
    show(dialog, [&](HWND) {
        COptionUI* big = option(dialog, L"ResNewDlgBigTheme");
        COptionUI* small = option(dialog, L"ResNewDlgSmallTheme");
        CControlUI* description = dialog.paintManager().FindControl(L"ThemeTypeText");
        ASSERT_TRUE(big != nullptr && small != nullptr && description != nullptr);
        struct Step {
            const wchar_t* click;
            bool big;
            const wchar_t* text;
        };
        // The first step has no click and checks the state on opening. The small size is clicked
        // twice running to show that a second click does not toggle it off.
        const Step steps[] = {
            {nullptr, true, L"kBig_theme_content"},
            {L"ResNewDlgSmallTheme", false, L"kSmall_theme_content"},
            {L"ResNewDlgSmallTheme", false, L"kSmall_theme_content"},
            {L"ResNewDlgBigTheme", true, L"kBig_theme_content"},
        };
        for (const Step& s : steps) {
            if (s.click != nullptr)
                clickNamed(dialog, s.click);
            const std::string what = s.click ? sys::wideToUtf8(s.click) : "at first";
            EXPECT_EQ(big->IsSelected(), s.big) << what;
            EXPECT_EQ(small->IsSelected(), !s.big) << what;
            // Colours are ARGB: blue for the chosen option, dark grey for the other. Both are
            // checked at each step, so an option that keeps its old colour after losing the choice
            // is caught.
            EXPECT_EQ(big->GetTextColor(), s.big ? 0xFF1E90FFu : 0xFF333333u) << what;
            EXPECT_EQ(small->GetTextColor(), s.big ? 0xFF333333u : 0xFF1E90FFu) << what;
            EXPECT_EQ(description->GetText().str(), GetLanguageText(s.text)) << what;
        }
        EXPECT_TRUE(option(dialog, L"VEXO9Btn")->IsSelected());
        EXPECT_FALSE(option(dialog, L"VEXO8Btn")->IsSelected());
        EXPECT_FALSE(option(dialog, L"VEXO5Btn")->IsSelected());
        clickNamed(dialog, L"btnClose");
    });
}

TEST_F(ResPreviewNewDlgTest, IsAFixedSizeFramelessWindowThatResizesByItsBordersAndNeverMaximises) {
    struct Hit {
        int x;
        int y;
        LRESULT expected;
        const char* what;
    };
    // Points are in client coordinates of a 716 by 472 window, so 715 and 471 are its last column
    // and row. The rows 54 and 56 enclose the lower edge of the title band, where dragging the
    // window ends and ordinary clicks begin.
    const Hit hits[] = {
        {0, 0, win::HTTOPLEFT, "top-left corner"},
        {715, 471, win::HTBOTTOMRIGHT, "bottom-right corner"},
        {358, 1, win::HTTOP, "top border"},
        {1, 200, win::HTLEFT, "left border"},
        {100, 20, win::HTCAPTION, "title bar"},
        {100, 54, win::HTCAPTION, "last row of the band"},
        {100, 56, win::HTCLIENT, "below the band"},
    };
    CResPreviewNewDlg dialog;
    // Kept outside the script because the handle is needed after the dialog has closed, to check
    // that the window was destroyed.
    HWND window = nullptr;
    const UINT result = show(dialog, [&](HWND hwnd) {
        window = hwnd;
        RECT before;
        win::GetWindowRect(hwnd, &before);
        EXPECT_EQ(before.right - before.left, 716);
        EXPECT_EQ(before.bottom - before.top, 472);
        const auto style = static_cast<DWORD>(win::GetWindowLongPtrW(hwnd, win::GWL_STYLE));
        // WS_CAPTION is made of two style bits, so zero means that neither the border nor the
        // dialog frame is set.
        EXPECT_EQ(style & win::WS_CAPTION, 0u);
        // The minimum equals the opening size, so dragging the borders can enlarge the window but
        // not shrink it.
        EXPECT_EQ(dialog.paintManager().GetMinInfo().cx, 716);
        EXPECT_EQ(dialog.paintManager().GetMinInfo().cy, 472);
        for (const Hit& h : hits) {
            POINT pt{h.x, h.y};
            // WM_NCHITTEST carries screen coordinates, so each client point is converted before it
            // is sent.
            win::ClientToScreen(hwnd, &pt);
            EXPECT_EQ(win::SendMessageW(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y)), h.expected)
                << h.what;
        }
        // Two ways to maximise are tried: the system command, and a double click at a point that
        // the table above places in the title bar. Neither may change the rectangle.
        win::SendMessageW(hwnd, win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
        backend->doubleClick(hwnd, 100, 20);
        RECT after;
        win::GetWindowRect(hwnd, &after);
        EXPECT_FALSE(win::IsZoomed(hwnd));
        EXPECT_EQ(after, before);
        clickNamed(dialog, L"btnClose");
    });
    EXPECT_EQ(result, 2u);
    EXPECT_FALSE(win::IsWindow(window));
}

TEST_F(ResPreviewNewDlgTest, PaintsItsRowsInBothLanguages) {
    struct Case {
        int language;
        const char* file;
    };
    const Case cases[] = {{0, "newThemeChinese.png"}, {1, "newThemeEnglish.png"}};
    for (const Case& c : cases) {
        useLanguage(c.language);
        // Beside the test programs of the build folder, for a person to look at.
        const std::string png = (fs::path(zth::test::ProgramFolder()).parent_path() / c.file).string();
        CResPreviewNewDlg dialog;
        show(dialog, [&](HWND hwnd) {
            // The Chinese name stays empty on purpose, so that its hint is painted and can be
            // looked for below.
            fill(dialog, L"Blue Sky", L"");
            ASSERT_TRUE(backend->saveWindowPng(hwnd, png)) << c.file;
            const zth::test::SavedPicture shot(png);
            // The picture must have exactly the window's size, because the checks below use
            // control positions as pixel positions without scaling.
            ASSERT_EQ(shot.width(), 716u);
            ASSERT_EQ(shot.height(), 472u);
            // Takes the top-left pixel of the rectangle as the background colour, so a control
            // whose text or border reached that corner would be measured wrongly.
            const auto inkIn = [&](const RECT& rc) { return shot.inkIn(rc, shot.color(rc.left, rc.top)); };
            EXPECT_EQ(shot.color(10, 10), 0xFFF3F4F5u) << c.file << ": title bar";
            // The title stands on the band's grey from end to end (a white box behind it split the band).
            const RECT title = dialog.paintManager().FindControl(L"ResNewDlgNewBuildTheme")->GetPos();
            // The right and bottom of a RECT lie just outside it, hence the minus one for the last
            // pixel.
            for (const POINT corner : {POINT{title.left, title.top}, POINT{title.right - 1, title.bottom - 1}})
                EXPECT_EQ(shot.color(corner.x, corner.y), 0xFFF3F4F5u) << c.file << ": title band at " << corner.x;
            EXPECT_EQ(shot.color(50, 200), 0xFFFFFFFFu) << c.file << ": white body";
            const RECT ok = item(dialog, kOkRow, 0)->GetPos();
            // Sampled a few pixels inside the corner, to land on the button's fill and stay clear
            // of its edge and its centred text.
            EXPECT_EQ(shot.color(ok.left + 3, ok.top + 3), 0xFF007DFFu) << c.file << ": OK button";
            EXPECT_GT(inkIn(ok), 20) << c.file << ": OK text";
            // A low limit, since these range from whole labels to the small close button; it only
            // shows that something was drawn in each place, not that the text is right.
            for (const wchar_t* name : {L"ResNewDlgNewBuildTheme", L"ResNewDlgThemeName", L"ResNewDlgThemeNameCN",
                                        L"ResNewDlgThemeVersion", L"ResNewDlgThemeChoice", L"ResNewDlgBigTheme",
                                        L"ResNewDlgSmallTheme", L"ThemeTypeText", L"btnClose", L"VEXO9Btn", L"VEXO8Btn"})
                EXPECT_GT(inkIn(dialog.paintManager().FindControl(name)->GetPos()), 8)
                    << c.file << ": " << sys::wideToUtf8(name);
            EXPECT_GT(inkIn(englishEdit(dialog)->GetPos()), 20) << c.file << ": typed name";
            EXPECT_GT(inkIn(chineseEdit(dialog)->GetPos()), 20) << c.file << ": hint";
            clickNamed(dialog, L"btnClose");
        });
    }
}

}  // namespace
}  // namespace zth::duilib::test
