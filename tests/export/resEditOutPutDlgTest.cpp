// The export dialog on the headless backend, over a theme made from a template in the test's own
// program folder, beside a main window with the theme error page: the window, its pre-filled
// fields, the version options and the number clamp, the help buttons, the field checks and the
// export run with the package it writes.
#include "export/resEditOutPutDlg.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/richEditUI.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/faceSet.h"
#include "support/fileSizeLimit.h"
#include "support/layoutCheck.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/runCommand.h"
#include "support/savedPicture.h"
#include "support/tempDir.h"
#include "support/waitWindowScript.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// InstallPageCreators gets this in SetUp before the layout is parsed, so that the errorPage tag
// there builds a CResEditErrorPage. The dynamic_cast in SetUp stops the test if the tag produced
// something else.
constexpr PageCreator kErrorPageTable[] = {
    {L"errorPage", TagMatch::exact, &CreatePageOf<CResEditErrorPage>},
};

// The rows of the dialog's tree, top to bottom.
enum Row {
    // The values double as child indices of the dialog's root: item() passes the row straight to
    // GetItemAt. Counting starts at 0 here and reaches 12 at kOkRow, so a row added to or moved in
    // the layout must be added or moved here too.
    kTitleRow,
    kEnglishRow,
    kChineseRow,
    kDeveloperRow,
    kDesignerRow,
    kVersionRow,
    kTipRow,
    kNumberRow,
    kSummaryRow,
    kPreviewRow,
    kHintRow,
    kScreenshotRow,
    kOkRow,
};

// A message box as the tests compare it. The fields hold language keys rather than texts, so an
// expectation reads the same in either language; a text without a listed key is stored as it was
// shown.
struct Box {
    std::wstring titleKey;
    std::wstring textKey;
};

// The language key whose text this is; the text itself when no key of the list has it.
std::wstring keyOf(const std::wstring& text, std::initializer_list<const wchar_t*> keys) {
    // The first key with this text wins, so if two keys of the list share a text in the current
    // language the earlier one is reported.
    for (const wchar_t* key : keys)
        if (GetLanguageText(key) == text)
            return key;
    // Falling back to the text keeps an unlisted box visible in a failure message, and lets tests
    // compare boxes whose text is put together from several parts, such as the packing failure
    // with its cause.
    return text;
}

// The keys that expectBox and ExportRunTest::run translate boxes back to. A warning missing here
// is recorded as its text, so a test that expects its key would fail until the key is added.
constexpr std::initializer_list<const wchar_t*> kBoxKeys = {
    L"kDialog_Title_Waning_Info",
    L"kDialog_Title_Desc_Info",
    L"kWarn_theme_version",
    L"kWarn_theme_name_canot_empty_EN",
    L"kWarn_newtheme_special_char",
    L"kWarn_newtheme_special_sign",
    L"kWarn_theme_name_limit",
    L"kWarn_theme_name_canot_empty_CH",
    L"kWarn_theme_name_canot_empty_DEV",
    L"kWarn_theme_name_canot_empty_DES",
    L"kWarn_newtheme_special_ch_sign",
    L"kWarn_theme_name_cn_limit",
    L"kWarn_theme_config_not_complite",
    L"kWarn_export_theme_error",
    L"kWarn_popout_sucess",
    L"kWarn_popout_failed",
};

class ExportDlgTest : public PageTest {
protected:
    // Order matters here: the page creators must be installed before openLayout parses the
    // errorPage tag, and the layout must be open before its page and window handle are put into
    // the globals that the dialog and the tests use.
    void SetUp() override {
        PageTest::SetUp();
        // The numbers are globals and the dialog changes them, so without this reset a test would
        // start with what the one before it left.
        resetVersionNumbers();
        InstallPageCreators(kErrorPageTable);
        openLayout(
            L"<HorizontalLayout><Control name=\"ResEditErrorHorLayout\" width=\"20\" visible=\"false\" />"
            L"<errorPage name=\"errorPage\" visible=\"false\" /></HorizontalLayout>",
            900, 800);
        // The export run shows or hides the error page through this global, and the tests read the
        // outcome from the same pointer.
        g_errorPage = dynamic_cast<CResEditErrorPage*>(pm().FindControl(L"errorPage"));
        ASSERT_NE(g_errorPage, nullptr);
        g_mainWindowHandle = pm().GetPaintWindow();
        // wParam carries a pointer to the sender's error list. The list is copied while the
        // notification runs, so a test can compare it after the dialog has closed, without relying
        // on how long the sender keeps its own.
        recorder.onNotify = [this](TNotifyUI& msg) {
            if (msg.sType == kNotifyErrorListMsg)
                deliveredErrors = *reinterpret_cast<const std::vector<std::string>*>(msg.wParam);
        };
        // Set as it is while an export dialog is open, so that a test can see the dialog clear it.
        g_exportDialogOpen = true;
    }

    void TearDown() override {
        resetVersionNumbers();
        PageTest::TearDown();
    }

    // The starting numbers for VEXO5.0, VEXO8.0 and VEXO9.1. Choosing a version without a stored
    // number offers these values, which is why "1" and "100" turn up in the expectations. Tests
    // that loop over several themes call this between cases.
    static void resetVersionNumbers() {
        g_versionNumber5 = L"1";
        g_versionNumber8 = L"1";
        g_versionNumber9 = L"100";
    }

    // The theme "t" of the version, big unless asked, its description values replaced by those given.
    ThemeResource* themeWith(int version, const StringMap& description = {}, const std::string& name = "t",
                             bool small = false) {
        // May be null, and the null is passed on; callers that depend on the theme assert on the
        // result. A different name gives each case its own folder, so values stored by one case do
        // not show up in the next.
        ThemeResource* theme = openTemplateTheme(version, small, true, name);
        if (theme != nullptr && !description.empty()) {
            // The empty path addresses the description itself. The commit follows so that the
            // dialog, and readDescription, find the new values and not those of the template.
            theme->setValues({}, description);
            theme->commit({});
        }
        return theme;
    }

    // Shows the dialog modally over the main window and runs `script` in its loop; the script
    // must end it.
    UINT show(CResEditOutPutDlg& dialog, const std::function<void(HWND)>& script) {
        // Queued before showModal, because showModal comes back only when the dialog has ended; a
        // script set up after it would have no loop to run in. A script that leaves the dialog
        // open would keep the test waiting.
        backend->expectModal([&](HWND hwnd) {
            EXPECT_EQ(hwnd, dialog.GetHWND());
            script(hwnd);
        });
        // The return value is the code the dialog ended with: the tests expect 2 from its close
        // button and 1 from a finished OK.
        return dialog.showModal(g_mainWindowHandle, L"导出主题");
    }

    // Clicks the middle of the control in window coordinates, so a control from 100 to 140 is
    // clicked at 120. The mouse is moved there first, as a real pointer would arrive before
    // pressing. A failed ASSERT leaves just this helper, and the calling script goes on.
    void clickAt(CResEditOutPutDlg& dialog, CControlUI* control) {
        ASSERT_NE(control, nullptr);
        const RECT rc = control->GetPos();
        backend->mouseMove(dialog.GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        backend->click(dialog.GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    void clickNamed(CResEditOutPutDlg& dialog, const wchar_t* name) {
        CControlUI* control = dialog.paintManager().FindControl(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        clickAt(dialog, control);
    }

    // Most rows are containers, and `index` picks the child inside. The OK and hint rows are
    // themselves the control, direct children of the root, so for them `index` is ignored and
    // callers pass 0. The casts are unchecked, so `row` and `index` must fit the layout.
    static CControlUI* item(CResEditOutPutDlg& dialog, Row row, int index) {
        auto* root = static_cast<CContainerUI*>(dialog.paintManager().GetRoot());
        if (row == kOkRow || row == kHintRow)
            return root->GetItemAt(row);
        return static_cast<CContainerUI*>(root->GetItemAt(row))->GetItemAt(index);
    }
    static CEditUI* edit(CResEditOutPutDlg& dialog, Row row) {
        // In the number row the child at 1 is the prefix label, such as "9.0.", which moves the
        // edit to 2; in the other rows the edit follows its label at 1.
        return static_cast<CEditUI*>(item(dialog, row, row == kNumberRow ? 2 : 1));
    }
    static CLabelUI* prefix(CResEditOutPutDlg& dialog) { return static_cast<CLabelUI*>(item(dialog, kNumberRow, 1)); }
    // Returns what FindControl gives without a check, so the name has to be one of the version
    // options.
    static COptionUI* option(CResEditOutPutDlg& dialog, const wchar_t* name) {
        return static_cast<COptionUI*>(dialog.paintManager().FindControl(name));
    }

    // Empties the edit, clicks into it and types `text` as the keyboard brings it.
    void type(CResEditOutPutDlg& dialog, CEditUI* field, const std::wstring& text) {
        // The click comes before the emptying on purpose. It gives the field the focus that
        // typeText needs, and its release may clamp an empty VEXO9.1 number to "100"; emptying
        // afterwards removes that too, so that the typed text stands alone.
        clickAt(dialog, field);
        field->SetText(L"");
        backend->typeText(dialog.GetHWND(), text);
        // Catches a field that drops or alters characters, which would otherwise make a later
        // check fail for a reason hard to trace.
        EXPECT_EQ(field->GetText().str(), text);
    }

    // The four names; a version option clicked when given, then the number typed.
    void fill(CResEditOutPutDlg& dialog, const std::wstring& english, const std::wstring& chinese,
              const wchar_t* versionOption = nullptr, const std::wstring& number = L"",
              const std::wstring& developer = L"Dev", const std::wstring& designer = L"Des") {
        // The names come first and the number last. A click into another field ends with a button
        // release, which would clamp a VEXO9.1 number outside its range: 99 typed before the names
        // would have become 100 by the time OK is pressed.
        type(dialog, edit(dialog, kEnglishRow), english);
        type(dialog, edit(dialog, kChineseRow), chinese);
        type(dialog, edit(dialog, kDeveloperRow), developer);
        type(dialog, edit(dialog, kDesignerRow), designer);
        if (versionOption != nullptr) {
            clickNamed(dialog, versionOption);
            // Choosing an option puts that version's number into the edit. Emptying it here makes
            // an empty `number` mean an empty field, as the checks for a missing number need.
            edit(dialog, kNumberRow)->SetText(L"");
            if (!number.empty())
                type(dialog, edit(dialog, kNumberRow), number);
        }
    }

    // The next message box is recorded in `boxes` (as language keys) and closed with its OK button.
    void expectBox() {
        // Call this before the action that opens the box, since the box runs its own loop inside
        // that action. One call answers one box, and a box that was expected but did not come
        // stays in pendingModalActions().
        backend->expectModal([this](HWND hwnd) {
            ShownMessageBox shown;
            ASSERT_TRUE(readMessageBox(hwnd, shown));
            EXPECT_FALSE(shown.cancelShown) << "OK only";
            // keyOf reads the current language, so the box is translated while it is open, under
            // the language it was shown in.
            boxes.push_back({keyOf(shown.title, kBoxKeys), keyOf(shown.text, kBoxKeys)});
            pressMessageBoxOk(*backend, hwnd);
        });
    }

    void pressOk(CResEditOutPutDlg& dialog) { clickNamed(dialog, L"ResOutDlgOKBtn"); }

    // Joined without a separator because programFolder() ends with one.
    std::string exportFolder() const { return programFolder() + "out"; }
    // Reads the description of the theme "t" by name, rather than asking g_currentTheme, so it
    // shows what was saved. Tests that use other theme names call readDescription themselves.
    StringMap storedDescription() const { return ThemeResource::readDescription("t", ""); }

    // Filled by expectBox in the order the boxes were shown; a test that checks several cases
    // clears it between them.
    std::vector<Box> boxes;
    // The list last sent to the error page, copied in SetUp's notification hook.
    std::vector<std::string> deliveredErrors;
};

// Sends hit-test messages for points along the edges, in the caption band and below it, then tries
// to maximise the window. The window has no system caption, so dragging and the borders depend on
// the dialog's own answers to WM_NCHITTEST.
TEST_F(ExportDlgTest, IsAFixedSizeFramelessWindowWithCaptionBandAndBordersThatNeverMaximises) {
    struct Hit {
        int x;
        int y;
        LRESULT expected;
        const char* what;
    };
    // Points in client coordinates; hitAt turns them into screen coordinates. The two caption rows
    // at y 20 and y 50 show that the band reaches further down than the title bar itself.
    const Hit hits[] = {
        {0, 0, win::HTTOPLEFT, "top-left corner"},
        {715, 0, win::HTTOPRIGHT, "top-right corner"},
        {715, 739, win::HTBOTTOMRIGHT, "bottom-right corner"},
        {0, 739, win::HTBOTTOMLEFT, "bottom-left corner"},
        {358, 1, win::HTTOP, "top border"},
        {358, 738, win::HTBOTTOM, "bottom border"},
        {1, 300, win::HTLEFT, "left border"},
        {714, 300, win::HTRIGHT, "right border"},
        {100, 20, win::HTCAPTION, "title bar"},
        {100, 50, win::HTCAPTION, "below the title bar, in the band"},
        {300, 600, win::HTCLIENT, "below the band"},
    };
    themeWith(kVersionVexo91);
    CResEditOutPutDlg dialog(&pm());
    HWND window = nullptr;
    const UINT result = show(dialog, [&](HWND hwnd) {
        // Kept outside the script so that the handle can be tested after the dialog is gone.
        window = hwnd;
        RECT before;
        win::GetWindowRect(hwnd, &before);
        EXPECT_EQ(before.right - before.left, 716);
        // 700 high, inside the work area of a 1280 x 720 screen.
        EXPECT_EQ(before.bottom - before.top, 700);
        EXPECT_EQ(dialog.paintManager().GetMinInfo().cy, 700);
        // Without WS_CAPTION the system draws no title bar, so the HTCAPTION answers below can
        // come only from the dialog.
        EXPECT_EQ(static_cast<DWORD>(win::GetWindowLongPtrW(hwnd, win::GWL_STYLE)) & win::WS_CAPTION, 0u);
        // WM_NCHITTEST takes screen coordinates packed into lParam, hence the conversion before
        // sending.
        const auto hitAt = [&](int x, int y) {
            POINT pt{x, y};
            win::ClientToScreen(hwnd, &pt);
            return win::SendMessageW(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y));
        };
        for (const Hit& h : hits)
            EXPECT_EQ(hitAt(h.x, h.y), h.expected) << h.what;
        // The close button and the English name's edit take their presses inside the band.
        const CControlUI* close = dialog.paintManager().FindControl(L"btnClose");
        // Were this HTCAPTION, a press on the button would start dragging the window instead of
        // closing it.
        EXPECT_EQ(hitAt(close->GetPos().left + 8, close->GetPos().top + 8), win::HTCLIENT) << "close button";
        const RECT name = edit(dialog, kEnglishRow)->GetPos();
        // Guards the premise of the next check: if the edit began at 55 or lower, a client hit on
        // it would say nothing about controls inside the band.
        ASSERT_LT(name.top, 55);
        EXPECT_EQ(hitAt(name.left + 5, name.top + 2), win::HTCLIENT) << "edit in the band";

        // Sent straight to the window as the system menu would do it. The rectangle is compared as
        // well as IsZoomed, so a resize without the zoomed state would be noticed too.
        win::SendMessageW(hwnd, win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
        RECT after;
        win::GetWindowRect(hwnd, &after);
        EXPECT_FALSE(win::IsZoomed(hwnd));
        EXPECT_EQ(after, before);
        EXPECT_FALSE(win::IsWindowVisible(dialog.captureWindowHandle())) << "the capture window stays hidden";
        clickNamed(dialog, L"btnClose");
    });
    EXPECT_EQ(result, 2u);
    EXPECT_FALSE(win::IsWindow(window));
    EXPECT_FALSE(g_exportDialogOpen);
}

// The hidden capture window goes with the dialog, and a close by the window manager clears the
// flag as the close button does, so that the grids show their save buttons again.
TEST_F(ExportDlgTest, EndingTheDialogAnyWayClearsTheOpenFlagAndDestroysTheCaptureWindow) {
    themeWith(kVersionVexo91);
    // Two rounds over the same theme, first with the close button, then with WM_CLOSE from
    // outside.
    for (const bool byWindowManager : {false, true}) {
        // Set again in each round, because the round before has cleared it.
        g_exportDialogOpen = true;
        HWND capture = nullptr;
        {
            // The inner block ends the dialog object's life before the last check, which needs the
            // capture window gone together with the dialog.
            CResEditOutPutDlg dialog(&pm());
            // The capture window exists from the constructor on, before the dialog itself is
            // shown; the assertion makes sure its later absence means it was destroyed.
            capture = dialog.captureWindowHandle();
            ASSERT_TRUE(win::IsWindow(capture));
            const UINT result = show(dialog, [&](HWND hwnd) {
                if (byWindowManager)
                    win::PostMessageW(hwnd, win::WM_CLOSE, 0, 0);
                else
                    clickNamed(dialog, L"btnClose");
                // WM_CLOSE was posted, not sent, so it takes effect when the messages are pumped.
                // The script must not return before that, as it has to end the dialog.
                backend->pumpUntilIdle();
            });
            if (!byWindowManager) {
                EXPECT_EQ(result, 2u);
            }
            // A close from outside is not tied to an exact code. What matters is that callers
            // cannot take it for 1, the code of a finished export.
            EXPECT_NE(result, 1u) << byWindowManager << ": not the code of OK";
            EXPECT_FALSE(g_exportDialogOpen) << byWindowManager;
        }
        EXPECT_FALSE(win::IsWindow(capture)) << byWindowManager;
    }
}

// A stored version such as "8.0.7" is split into the option to select, the prefix "8.0." and the
// number "7". Each case runs in its own theme and language.
TEST_F(ExportDlgTest, FillsTheFieldsFromTheStoredDescription) {
    struct Case {
        const char* what;
        int language;
        StringMap description;
        const wchar_t* selected;
        std::wstring prefix;
        std::wstring number;
        std::wstring chinese;
        std::wstring chineseTip;
    };
    // In the last two cases the stored Chinese title is just the field's own tip, in English or in
    // Chinese. It then appears as the tip and the edit stays empty, so a designer does not export
    // the placeholder as a name.
    const Case cases[] = {
        {"VEXO8.0 number",
         0,
         {{"version", "8.0.7"}, {"title-cn", "蓝天"}, {"author", "A"}},
         L"VEXO8Btn",
         L"8.0.",
         L"7",
         L"蓝天",
         L"主题中文名称"},
        {"VEXO9.1 number",
         1,
         {{"version", "9.1.120"}, {"title-cn", "Chinese Name"}},
         L"VEXO9Btn",
         L"9.1.",
         L"120",
         L"",
         L"Chinese Name"},
        {"Chinese tip stored",
         0,
         {{"version", "5.0.3"}, {"title-cn", "主题中文名称"}},
         L"VEXO5Btn",
         L"5.0.",
         L"3",
         L"",
         L"主题中文名称"},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        // Opening a dialog stores the theme's number in the global of its version, so the numbers
        // are reset before the next theme.
        resetVersionNumbers();
        // &c - cases is the index of the case, giving the themes t0, t1 and t2.
        ASSERT_NE(themeWith(kVersionVexo91, c.description, "t" + std::to_string(&c - cases)), nullptr);
        // Confirms that the theme took the value, so that a wrong field below points to the dialog
        // and not to the setup.
        ASSERT_EQ(g_currentTheme->getValue({}, "version"), c.description.at("version")) << c.what;
        CResEditOutPutDlg dialog(&pm());
        show(dialog, [&](HWND) {
            for (const wchar_t* name : {L"VEXO5Btn", L"VEXO8Btn", L"VEXO9Btn"})
                EXPECT_EQ(option(dialog, name)->IsSelected(), c.selected != nullptr && std::wstring(name) == c.selected)
                    << c.what << ": " << sys::wideToUtf8(name);
            // "9.1.120" is shown with the prefix it was stored with. The prefix "9.0." appears
            // when the VEXO9.1 option is clicked, which this test does not do.
            EXPECT_EQ(prefix(dialog)->GetText().str(), c.prefix) << c.what;
            EXPECT_EQ(edit(dialog, kNumberRow)->GetText().str(), c.number) << c.what;
            EXPECT_EQ(edit(dialog, kChineseRow)->GetText().str(), c.chinese) << c.what;
            EXPECT_EQ(edit(dialog, kChineseRow)->GetTipValue().str(), c.chineseTip) << c.what;
            // A release anywhere: "9.1." is no prefix the clamp looks at.
            backend->click(dialog.GetHWND(), 600, 600);
            EXPECT_EQ(edit(dialog, kNumberRow)->GetText().str(), c.number) << c.what << ": no clamp";
            clickNamed(dialog, L"btnClose");
        });
    }
}

// A theme whose description holds the template's placeholders opens with its folder name as the
// English name, and a VEXO9.1 number outside what OK accepts starts at "100" (the template's "0"
// would be refused).
TEST_F(ExportDlgTest, OpensWithTheThemesEnglishNameAndANumberOkAccepts) {
    struct Case {
        const char* folder;
        StringMap description;
        std::wstring english;
        std::wstring number;
    };
    // "9.1.1001" lies just above the range and opens with 100, while "9.1.1000" is its upper end
    // and stays. "English Name" is a placeholder, so Calm opens with its folder name. "8.0.0"
    // keeps its 0, since the range applies to VEXO9.1 alone.
    const Case cases[] = {
        {"Ocean", {}, L"Ocean", L"100"},
        {"Sky", {{"title", "Blue Sky"}, {"version", "9.1.1001"}}, L"Blue Sky", L"100"},
        {"Calm", {{"title", "English Name"}, {"version", "9.1.1000"}}, L"Calm", L"1000"},
        {"Old", {{"version", "8.0.0"}}, L"Old", L"0"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(themeWith(kVersionVexo91, c.description, c.folder), nullptr) << c.folder;
        CResEditOutPutDlg dialog(&pm());
        show(dialog, [&](HWND) {
            EXPECT_EQ(edit(dialog, kEnglishRow)->GetText().str(), c.english) << c.folder;
            EXPECT_EQ(edit(dialog, kNumberRow)->GetText().str(), c.number) << c.folder;
            clickNamed(dialog, L"btnClose");
        });
    }
}

// The tip that VEXO9.1 takes small themes only shows where it holds: VEXO9.1 chosen for a small
// theme. A big VEXO9.1 theme exports as well, so it never sees the tip.
TEST_F(ExportDlgTest, TheSmallThemeTipShowsOnlyWhileVexo91IsChosenForASmallTheme) {
    struct Case {
        bool small;
        const wchar_t* chosen;
        bool shown;
    };
    // A null `chosen` leaves the version as the theme was opened with, which covers the tip's
    // first state; the others cover the change on a click.
    const Case cases[] = {{true, nullptr, true},        {false, nullptr, false}, {true, L"VEXO8Btn", false},
                          {true, L"VEXO9Btn", true},    {false, L"VEXO9Btn", false}};
    for (const Case& c : cases) {
        const std::string what = std::string(c.small ? "small" : "big") + ", " +
                                 (c.chosen != nullptr ? sys::wideToUtf8(c.chosen) : "as stored");
        ASSERT_NE(openTemplateTheme(kVersionVexo91, c.small, true, "t" + std::to_string(&c - cases)), nullptr);
        CResEditOutPutDlg dialog(&pm());
        show(dialog, [&](HWND) {
            if (c.chosen != nullptr) {
                // Another version is chosen first, so that the click on `chosen` is a real change
                // even where it names the version already selected. Without it the VEXO9.1 cases
                // would show the opening state again.
                clickNamed(dialog, L"VEXO5Btn");
                clickNamed(dialog, c.chosen);
            }
            EXPECT_EQ(item(dialog, kTipRow, 0)->IsVisible(), c.shown) << what;
            clickNamed(dialog, L"btnClose");
        });
    }
}

// Where a control's text starts as it is drawn.
long textInkLeft(CControlUI* control) {
    // Measures the drawn glyphs instead of the control's rectangle, because a centred and a
    // left-aligned text can sit in the same rectangle. Returns -1 for a missing control or one
    // that paints no text, so a caller should rule that value out before comparing two results.
    duilib::TPaintedText text;
    if (control == nullptr || !control->GetPaintedText(text))
        return -1;
    RECT ink{};
    // Called for the ink rectangle it fills in; whether the text fits is not looked at here.
    duilib::CRenderEngine::TextFits(control->GetManager(), text.rc, text.sText, text.iFont, text.uStyle, &ink);
    return ink.left;
}

// The hint under the previews starts where the screenshot tip under it starts (with the fields
// above), in both languages and with either version's hint, rather than centred further left.
TEST_F(ExportDlgTest, TheHintUnderThePreviewsStartsWhereTheLinesUnderItStart) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        ASSERT_NE(themeWith(kVersionVexo91, {}, "h" + std::to_string(language)), nullptr);
        CResEditOutPutDlg dialog(&pm());
        show(dialog, [&](HWND) {
            // The two versions show different hints, kEmport_theme_hint_nine for VEXO9.1 and
            // kEmport_theme_hint for the others, so a centred hint would start at different
            // places.
            for (const wchar_t* version : {L"VEXO9Btn", L"VEXO8Btn"}) {
                clickNamed(dialog, version);
                const std::string what = std::to_string(language) + " " + sys::wideToUtf8(version);
                const long tip = textInkLeft(dialog.paintManager().FindControl(L"screenshotTips"));
                // Without this, two texts that are not painted at all would both give -1 and count
                // as aligned.
                ASSERT_GT(tip, 0) << what;
                EXPECT_EQ(textInkLeft(dialog.paintManager().FindControl(L"ResOutDlgHint")), tip) << what;
            }
            clickNamed(dialog, L"btnClose");
        });
    }
}

// In the Noto faces, whose line is taller than that of the faces the dialog was laid out in, the
// hint under the previews and the screenshot tip keep their glyphs whole (the descenders of "g"
// and "p" were cut), in both languages and with either version's hint.
TEST_F(ExportDlgTest, TheHintAndTheScreenshotTipShowWholeInTheNotoFaces) {
    RUN_UNDER_FACE_SET("noto");
    for (const int language : {0, 1}) {
        useLanguage(language);
        ASSERT_NE(themeWith(kVersionVexo91, {}, "n" + std::to_string(language)), nullptr);
        CResEditOutPutDlg dialog(&pm());
        show(dialog, [&](HWND) {
            for (const wchar_t* version : {L"VEXO9Btn", L"VEXO8Btn"}) {
                clickNamed(dialog, version);
                // Lets the change of hint settle before the layout is inspected, so that the
                // findings belong to the version just chosen.
                backend->pumpUntilIdle();
                // CheckLayout looks at the whole tree. Only findings that name the hint or the
                // screenshot tip count here, so this test stays about these two lines.
                for (const std::string& finding : CheckLayout(dialog.paintManager().GetRoot()))
                    for (const char* name : {"ResOutDlgHint:", "screenshotTips:"})
                        EXPECT_EQ(finding.find(name), std::string::npos)
                            << language << " " << sys::wideToUtf8(version) << ": " << finding;
            }
            clickNamed(dialog, L"btnClose");
        });
    }
}

// Tab walks the fields a designer types into; the "?" buttons, there for the mouse, take no focus.
TEST_F(ExportDlgTest, TabGoesFromFieldToFieldPastTheHelpButtons) {
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    CResEditOutPutDlg dialog(&pm());
    show(dialog, [&](HWND hwnd) {
        clickAt(dialog, edit(dialog, kEnglishRow));
        std::vector<CControlUI*> focused;
        // Twenty presses are well above the five edits looked for below, which leaves room for the
        // other controls that take the focus on the way.
        for (int i = 0; i < 20; ++i) {
            backend->key(hwnd, win::VK_TAB);
            focused.push_back(dialog.paintManager().GetFocus());
        }
        for (CControlUI* control : focused) {
            ASSERT_NE(control, nullptr);
            const std::string name = sys::wideToUtf8(control->GetName().str());
            // The length test comes first because size() - 4 would wrap around for a name shorter
            // than four characters. The underscore matters: "ResOutDlgENThemeName_Btn" is refused,
            // while an option such as "VEXO9Btn" may take the focus.
            EXPECT_TRUE(name.size() < 4 || name.substr(name.size() - 4) != "_Btn") << name;
            EXPECT_TRUE(control->IsVisible() && control->IsEnabled()) << name;
        }
        // Looks for each edit anywhere in the walk; the order in which they are reached is not
        // fixed by this test.
        for (Row row : {kEnglishRow, kChineseRow, kDeveloperRow, kDesignerRow, kNumberRow})
            EXPECT_NE(std::find(focused.begin(), focused.end(), edit(dialog, row)), focused.end()) << row;
        clickNamed(dialog, L"btnClose");
    });
}

TEST_F(ExportDlgTest, AStoredNumberIsOfferedWheneverItsVersionIsChosen) {
    // Only VEXO8.0 has a stored number. The other versions therefore offer their starting values,
    // 100 and 1, and VEXO8.0 offers 7.
    ASSERT_NE(themeWith(kVersionVexo91, {{"version", "8.0.7"}}), nullptr);
    CResEditOutPutDlg dialog(&pm());
    show(dialog, [&](HWND) {
        struct Step {
            const wchar_t* click;
            std::wstring prefix;
            std::wstring number;
            const wchar_t* hint;
        };
        // Clicking VEXO9.1 gives the prefix "9.0.", although a stored "9.1.120" is opened with
        // "9.1.". The exported version follows the prefix shown.
        const Step steps[] = {
            {L"VEXO9Btn", L"9.0.", L"100", L"kEmport_theme_hint_nine"},
            {L"VEXO5Btn", L"5.0.", L"1", L"kEmport_theme_hint"},
            {L"VEXO8Btn", L"8.0.", L"7", L"kEmport_theme_hint"},
        };
        for (const Step& s : steps) {
            // A number typed for one version is dropped when another is chosen.
            type(dialog, edit(dialog, kNumberRow), L"555");
            clickNamed(dialog, s.click);
            const std::string what = sys::wideToUtf8(s.click);
            EXPECT_TRUE(option(dialog, s.click)->IsSelected()) << what;
            // Counts the selected options, since the check on the clicked one alone would pass
            // with a second option still selected.
            int selected = 0;
            for (const wchar_t* name : {L"VEXO5Btn", L"VEXO8Btn", L"VEXO9Btn"})
                selected += option(dialog, name)->IsSelected() ? 1 : 0;
            EXPECT_EQ(selected, 1) << what << ": one group";
            EXPECT_EQ(prefix(dialog)->GetText().str(), s.prefix) << what;
            EXPECT_EQ(edit(dialog, kNumberRow)->GetText().str(), s.number) << what;
            EXPECT_EQ(item(dialog, kHintRow, 0)->GetText().str(), GetLanguageText(s.hint)) << what;
        }
        clickNamed(dialog, L"btnClose");
    });
    // The number read from the theme has replaced the starting "1" in the global, and that is how
    // it came back when VEXO8.0 was chosen.
    EXPECT_EQ(g_versionNumber8, L"7");
}

// Checks that releasing the left button anywhere in the dialog corrects a VEXO9.1 number and
// leaves those of the other versions alone.
TEST_F(ExportDlgTest, ALeftButtonReleaseClampsTheVexo91NumberOnly) {
    struct Case {
        const wchar_t* version;
        std::wstring typed;
        std::wstring after;
    };
    // A number outside 100 to 999, or an empty one, goes to 100 and not to the nearer end: 1000
    // becomes 100, not 999. This range is narrower than that of OK, which accepts 1000.
    const Case cases[] = {
        {L"VEXO9Btn", L"99", L"100"},    {L"VEXO9Btn", L"1000", L"100"}, {L"VEXO9Btn", L"999", L"999"},
        {L"VEXO9Btn", L"100", L"100"},   {L"VEXO9Btn", L"", L"100"},     {L"VEXO8Btn", L"99", L"99"},
        {L"VEXO5Btn", L"5000", L"5000"},
    };
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    CResEditOutPutDlg dialog(&pm());
    show(dialog, [&](HWND hwnd) {
        for (const Case& c : cases) {
            const std::string what = sys::wideToUtf8(c.version) + " " + sys::wideToUtf8(c.typed);
            clickNamed(dialog, c.version);
            // Set directly instead of through type(), whose click would bring in a button release
            // of its own before the one being tested.
            edit(dialog, kNumberRow)->SetText(c.typed.c_str());
            EXPECT_EQ(edit(dialog, kNumberRow)->GetText().str(), c.typed) << what << ": not before a release";
            // A spot away from the number edit, to show that the release need not land on the
            // field.
            backend->mouseDown(hwnd, 600, 600);
            backend->mouseUp(hwnd, 600, 600);
            EXPECT_EQ(edit(dialog, kNumberRow)->GetText().str(), c.after) << what;
        }
        clickNamed(dialog, L"btnClose");
    });
}

TEST_F(ExportDlgTest, AVideoLockScreenRulesOutVexo50) {
    struct Case {
        const char* lock;
        bool enabled;
    };
    // The empty lock value stands for a theme without a video lock screen, and the null case for
    // no theme at all; both leave VEXO5.0 open to choice.
    const Case cases[] = {{"video", false}, {"", true}, {nullptr, true}};
    for (const Case& c : cases) {
        if (c.lock != nullptr) {
            ThemeResource* theme = themeWith(kVersionVexo91);
            ASSERT_NE(theme, nullptr);
            // setValue answers 0 on success, so a refused value stops the test here instead of
            // looking like an option that was wrongly enabled.
            ASSERT_EQ(theme->tree()->findByPath({"unlock"})->setValue(c.lock), 0);
        } else {
            // Deleted and set to null together: the dialog reads this global when it is built, and
            // a pointer left behind would refer to a theme that is gone.
            delete g_currentTheme;
            g_currentTheme = nullptr;
        }
        const std::string what = c.lock != nullptr ? c.lock : "no theme";
        CResEditOutPutDlg dialog(&pm());
        show(dialog, [&](HWND) {
            COptionUI* five = option(dialog, L"VEXO5Btn");
            EXPECT_EQ(five->IsEnabled(), c.enabled) << what;
            EXPECT_TRUE(option(dialog, L"VEXO8Btn")->IsEnabled()) << what;
            EXPECT_TRUE(option(dialog, L"VEXO9Btn")->IsEnabled()) << what;
            // The caption of the VEXO5.0 option is a label of its own, so its grey text has to be
            // checked apart from the option's enabled state.
            auto* fiveLabel = static_cast<CLabelUI*>(item(dialog, kVersionRow, 6));
            EXPECT_EQ(fiveLabel->GetText().str(), L"VEXO5.0");
            EXPECT_EQ(fiveLabel->GetTextColor(), c.enabled ? 0xFF333333u : 0xFFE5E5E5u) << what;
            // A click on the disabled option must change nothing, while the same click selects it
            // in the other cases.
            clickAt(dialog, five);
            EXPECT_EQ(five->IsSelected(), c.enabled) << what;
            clickNamed(dialog, L"btnClose");
        });
    }
}

TEST_F(ExportDlgTest, AHelpButtonExplainsItsFieldAtTheClickPoint) {
    // A language file of this test: one key without text, one with a line break.
    writeProgramFile("skin/ZRThemeDesign/Chinese.ini",
                     "ResOutDlgENThemeName_Btn=英文<n>名称\nResOutDlgDeveloper_Btn=开发者\n"
                     "ResEditOutPutThemeList_Btn=预览图\nResOutDlgSummary_Btn=\n");
    // Chosen after the file is written, so that the texts come from the file above.
    useLanguage(0);
    struct Case {
        const wchar_t* button;
        std::wstring text;
        int width;
        int height;
    };
    // The texts are looked up under the button's own name, and "<n>" in the file becomes a line
    // break. The summary key has no text and the designer key is not in the file; both must open
    // nothing. The preview list explanation gets the larger window, 260 by 330 against 220 by 150.
    const Case cases[] = {
        {L"ResOutDlgENThemeName_Btn", L"英文\r\n名称", 220, 150},
        {L"ResOutDlgDeveloper_Btn", L"开发者", 220, 150},
        {L"ResEditOutPutThemeList_Btn", L"预览图", 260, 330},
        {L"ResOutDlgSummary_Btn", L"", 0, 0},
        {L"ResOutDlgDesigner_Btn", L"", 0, 0},
    };
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    CResEditOutPutDlg dialog(&pm());
    show(dialog, [&](HWND hwnd) {
        for (const Case& c : cases) {
            const std::string what = sys::wideToUtf8(c.button);
            bool opened = false;
            // A window is expected only where there is a text. For the two empty cases nothing is
            // queued, and `opened` has to stay false.
            if (!c.text.empty()) {
                backend->expectModal([&](HWND rule) {
                    opened = true;
                    // The window's user data holds its CWindowWnd object. The dynamic_cast then
                    // tells the explanation window from another window, such as a message box,
                    // that might have opened instead.
                    auto* shown = dynamic_cast<CRuleExplainDlg*>(
                        reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(rule, win::GWLP_USERDATA)));
                    ASSERT_NE(shown, nullptr) << what;
                    EXPECT_EQ(win::GetWindow(rule, win::GW_OWNER), hwnd) << what;
                    EXPECT_EQ(shown->textArea()->GetText().str(), c.text) << what;
                    RECT rc;
                    win::GetWindowRect(rule, &rc);
                    // clickNamed presses the centre of the button, so the same point in screen
                    // coordinates is where the explanation's top-left corner has to be.
                    POINT click = centre(dialog.paintManager().FindControl(c.button));
                    win::ClientToScreen(hwnd, &click);
                    EXPECT_EQ(rc.left, click.x) << what;
                    EXPECT_EQ(rc.top, click.y) << what;
                    EXPECT_EQ(rc.right - rc.left, c.width) << what;
                    EXPECT_EQ(rc.bottom - rc.top, c.height) << what;
                    const POINT close = centre(shown->paintManager().FindControl(L"btnClose"));
                    // The explanation is modal and must be closed here; until then the click on
                    // the help button does not return.
                    backend->click(rule, close.x, close.y);
                });
            }
            // Returns after the explanation has been closed again, so `opened` is settled by the
            // next line.
            clickNamed(dialog, c.button);
            EXPECT_EQ(opened, !c.text.empty()) << what;
            EXPECT_EQ(backend->pendingModalActions(), 0u) << what;
            EXPECT_TRUE(win::IsWindow(hwnd)) << what;
        }
        clickNamed(dialog, L"btnClose");
    });
}

// Fills one dialog again and again with a fault, presses OK, and compares the single warning that
// follows. Because one dialog serves all cases, the test also shows that a refused OK leaves it
// usable.
TEST_F(ExportDlgTest, EachCheckStopsAtTheFirstFaultInItsOrderAndKeepsTheDialogOpen) {
    struct Case {
        const char* what;
        std::wstring english;
        std::wstring chinese;
        // Null: no option chosen.
        const wchar_t* version;
        std::wstring number;
        const wchar_t* key;
        // The last three members have defaults, so most cases leave them out and get the usual
        // title and valid developer and designer names.
        const wchar_t* titleKey = L"kDialog_Title_Waning_Info";
        std::wstring developer = L"Dev";
        std::wstring designer = L"Des";
    };
    // The longest names that pass, 32 characters in English and 16 in Chinese. The cases that add
    // one more character get the limit warning.
    const std::wstring longest(32, L'x');
    const std::wstring cn16 = L"一二三四五六七八九十一二三四五六";
    // A case that "passes" carries a second fault which is checked later, and is proved by that
    // warning: 32 characters with an empty Chinese name give the warning for the Chinese name. The
    // VEXO9.1 number is checked before the names, but a missing VEXO8.0 number or version only
    // after them.
    const Case cases[] = {
        {"VEXO9.1 99", L"Fine", L"好", L"VEXO9Btn", L"99", L"kWarn_theme_version"},
        {"VEXO9.1 1001", L"Fine", L"好", L"VEXO9Btn", L"1001", L"kWarn_theme_version"},
        {"VEXO9.1 empty, before the names", L"", L"", L"VEXO9Btn", L"", L"kWarn_theme_version"},
        {"VEXO9.1 1000 passes", longest + L"x", L"好", L"VEXO9Btn", L"1000", L"kWarn_theme_name_limit"},
        {"English 32 passes", longest, L"", L"VEXO9Btn", L"100", L"kWarn_theme_name_canot_empty_CH"},
        {"English blank", L"   ", L"好", L"VEXO8Btn", L"1", L"kWarn_theme_name_canot_empty_EN"},
        {"dot first after blanks", L"  .abc", L"好", L"VEXO8Btn", L"1", L"kWarn_newtheme_special_char",
         L"kWarn_newtheme_special_char"},
        {"dot last", L"abc.", L"好", L"VEXO8Btn", L"1", L"kWarn_newtheme_special_char", L"kWarn_newtheme_special_char"},
        {"dot inside passes", L"a.b", L"", L"VEXO8Btn", L"1", L"kWarn_theme_name_canot_empty_CH"},
        {"colon", L"a:b", L"好", L"VEXO8Btn", L"1", L"kWarn_newtheme_special_sign"},
        {"slash", L"a/b", L"好", L"VEXO8Btn", L"1", L"kWarn_newtheme_special_sign"},
        {"Chinese in the English name", L"a主题", L"好", L"VEXO8Btn", L"1", L"kWarn_newtheme_special_sign"},
        {"developer empty", L"Fine", L"好", L"VEXO8Btn", L"1", L"kWarn_theme_name_canot_empty_DEV",
         L"kDialog_Title_Waning_Info", L""},
        {"designer empty", L"Fine", L"好", L"VEXO8Btn", L"1", L"kWarn_theme_name_canot_empty_DES",
         L"kDialog_Title_Waning_Info", L"Dev", L""},
        {"Chinese 16 passes", L"Fine", cn16, nullptr, L"", L"kWarn_theme_config_not_complite"},
        {"Chinese 17", L"Fine", cn16 + L"七", L"VEXO8Btn", L"1", L"kWarn_theme_name_cn_limit"},
        {"Chinese with a dot", L"Fine", L"中.文", L"VEXO8Btn", L"1", L"kWarn_newtheme_special_ch_sign"},
        {"Chinese with a colon passes", L"Fine", L"中:文", nullptr, L"", L"kWarn_theme_config_not_complite"},
        {"VEXO8.0 without number", L"Fine", L"好", L"VEXO8Btn", L"", L"kWarn_theme_config_not_complite"},
        {"several faults", L"", L"", L"VEXO8Btn", L"", L"kWarn_theme_name_canot_empty_EN", L"kDialog_Title_Waning_Info",
         L"", L""},
    };
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    // The description before the first OK, so the end of the test can show that no refused attempt
    // wrote to it.
    const StringMap before = storedDescription();
    CResEditOutPutDlg dialog(&pm());
    show(dialog, [&](HWND hwnd) {
        for (const Case& c : cases) {
            fill(dialog, c.english, c.chinese, c.version, c.number, c.developer, c.designer);
            // Done on the options directly, because a click on an option of the group moves the
            // choice and would leave one selected.
            if (c.version == nullptr)
                for (const wchar_t* name : {L"VEXO5Btn", L"VEXO8Btn", L"VEXO9Btn"})
                    option(dialog, name)->Selected(false);
            // Raised before each OK, so that the check below sees this press clear it and not an
            // earlier one.
            g_exportDialogOpen = true;
            boxes.clear();
            expectBox();
            pressOk(dialog);
            EXPECT_EQ(backend->pendingModalActions(), 0u) << c.what << ": a box was shown";
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0].textKey, c.key) << c.what;
            EXPECT_EQ(boxes[0].titleKey, c.titleKey) << c.what;
            EXPECT_TRUE(win::IsWindow(hwnd)) << c.what << ": the dialog stays open";
            EXPECT_FALSE(g_exportDialogOpen) << c.what << ": every OK clears the flag";
            // A designer can correct the one field at fault without typing the others again.
            EXPECT_EQ(edit(dialog, kEnglishRow)->GetText().str(), c.english) << c.what << ": input kept";
        }
        clickNamed(dialog, L"btnClose");
    });
    EXPECT_EQ(storedDescription(), before) << "nothing written";
    // The backend logs the folder questions it was asked, so an empty log means that no attempt
    // got as far as choosing a target.
    EXPECT_TRUE(backend->dialogs().empty()) << "no folder question";
}

// What the OK button leads to once the fields passed: the description written, the folder
// question, the theme check, the package and the boxes, and whether the dialog closes.
class ExportRunTest : public ExportDlgTest {
protected:
    // How the folder question is met: `none` queues no answer because the question is not
    // expected, `cancelled` answers with an empty path, `chosen` names the export folder, and
    // `missing` names a folder inside it that does not exist, which makes the packing fail.
    enum class Folder { none, cancelled, chosen, missing };

    // What one export run left to look at, gathered while the dialog was open or just after it
    // closed.
    struct Run {
        UINT result = 0;
        std::vector<Box> boxes;
        // The reload notifications sent to the main window. The error list is left out, as tests
        // read it from deliveredErrors.
        std::vector<std::string> broadcasts;
        bool folderAsked = false;
        // How often the wait window of the check and the packing showed.
        int waits = 0;
    };

    // Fills the fields, presses OK with the folder question answered as asked and every box
    // answered `boxAnswer` (1 OK, 2 Cancel), then closes the dialog when it stayed open.
    Run run(const std::wstring& english, const wchar_t* version, const std::wstring& number, Folder folder,
            bool descriptionOnly = false, int boxAnswer = kMessageBoxOk, int expectedBoxes = 0) {
        Run result;
        // Created up front even when nothing will be packed, because packages() lists this folder
        // and would throw if it were missing.
        fs::create_directories(exportFolder());
        CResEditOutPutDlg dialog(&pm());
        dialog.descriptionOnly = descriptionOnly;
        // Drops what earlier work, such as opening the theme, has recorded, so the broadcasts are
        // those of this run.
        recorder.seen.clear();
        // The backend's log covers the whole test, so this run's question is recognised by the log
        // growing beyond this count.
        const std::size_t dialogsBefore = backend->dialogs().size();
        result.result = show(dialog, [&](HWND hwnd) {
            fill(dialog, english, L"蓝天", version, number, L"Dev One", L"Des Two");
            item(dialog, kSummaryRow, 1)->SetText(L"A calm theme");
            // The answer has to be queued before OK is pressed, as the question comes up inside
            // that press. `none` queues nothing, and the check on pending answers below notices a
            // queued one that was not used.
            if (folder == Folder::cancelled)
                backend->answerFolder(L"");
            else if (folder != Folder::none)
                backend->answerFolder(
                    sys::utf8ToWide(folder == Folder::chosen ? exportFolder() : exportFolder() + "/gone"));
            // The boxes, and the wait window of the check and the packing when the run gets there.
            for (int i = 0; i < expectedBoxes + 1; ++i)
                backend->expectModal([&](HWND box) {
                    if (waitWindowOf(box) != nullptr) {
                        ++result.waits;
                        // The hook goes first, while the work is still held up by the wait window;
                        // that is the moment at which a test can press Cancel.
                        if (onWait)
                            onWait(box);
                        runWaitWindowOut(*backend);
                        return;
                    }
                    ShownMessageBox shown;
                    ASSERT_TRUE(readMessageBox(box, shown));
                    // A box with a Cancel button is a question. Its text begins with a file name
                    // and so matches no key, and it is recorded as "cancel:" followed by the whole
                    // text. Other boxes are recorded by key.
                    result.boxes.push_back({keyOf(shown.title, kBoxKeys),
                                            shown.cancelShown ? L"cancel:" + shown.text : keyOf(shown.text, kBoxKeys)});
                    auto* messageBox = messageBoxOf(box);
                    // With boxAnswer set to Cancel, a box that has no such button is still closed
                    // with OK; otherwise the run would hang on it.
                    CControlUI* button = messageBox->paintManager().FindControl(
                        boxAnswer == kMessageBoxOk || !shown.cancelShown ? L"CButtonUI_OK" : L"CButtonUI_Cancel");
                    const POINT pt = centre(button);
                    backend->click(box, pt.x, pt.y);
                });
            if (beforeOk)
                beforeOk(dialog);
            pressOk(dialog);
            // If the run ended before the check, the extra action for the wait window is still
            // waiting, and exactly one must be left. With a cancelled folder question, for
            // example, one action is queued and none is used. Once the wait window has shown, none
            // may be left.
            EXPECT_EQ(backend->pendingModalActions(), result.waits == 0 ? 1u : 0u) << "every box expected was shown";
            // Removes the unused action. Left in the queue, it would be the first to meet the next
            // modal window, ahead of the script of the next dialog.
            backend->clearModalActions();
            EXPECT_EQ(backend->pendingDialogAnswers(), 0u) << "the folder question as expected";
            // A finished export has already closed the dialog. Otherwise the close button ends it
            // here, and the result is 2, which is how tests recognise a dialog that stayed open.
            if (win::IsWindow(hwnd))
                clickNamed(dialog, L"btnClose");
        });
        result.folderAsked = backend->dialogs().size() > dialogsBefore;
        // Keeps the log's order, so comparing with fourBroadcasts() also checks the order in which
        // they were sent.
        for (const std::string& line : recorder.log())
            if (line.rfind("Notify_", 0) == 0 && line.find("Error_List") == std::string::npos)
                result.broadcasts.push_back(line);
        return result;
    }

    // What the main window is told, in this order, when a run ends with 1. Runs that leave the
    // dialog open send none of them.
    static std::vector<std::string> fourBroadcasts() {
        return {"Notify_ReloadDataMsg:-", "Notify_ReloadBigorSmall:-", "Notify_ReloadTopTitleText:-",
                "Notify_SetFirstPage:-"};
    }

    // Runs after the fields are filled, before OK.
    std::function<void(CResEditOutPutDlg&)> beforeOk;
    // Runs when the wait window of the check and the packing shows, before the work is let end.
    std::function<void(HWND)> onWait;

    // File names with their extension, in the order the directory gives them, which is
    // unspecified. The tests here expect at most one, so nothing is sorted; temporary files left
    // beside the package would be listed too.
    std::vector<std::string> packages() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(exportFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// Follows a whole successful run: fields, folder question, check, packing and success box, then
// unpacks the result to compare what the package says with what the theme has stored.
TEST_F(ExportRunTest, PacksTheThemeIntoAPackageNamedAfterTheTypedEnglishName) {
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    // The error page is put on show first, as if an earlier check had failed, so that the passing
    // check has something to hide.
    pm().FindControl(L"ResEditErrorHorLayout")->SetVisible(true);
    g_errorPage->SetVisible(true);
    g_errorPage->setShownFlag(true);
    // The blanks at both ends stay in the file name and the description.
    const Run result = run(L"  Blue Sky  ", L"VEXO9Btn", L"120", Folder::chosen, false, kMessageBoxOk, 1);
    EXPECT_EQ(result.result, 1u);
    ASSERT_EQ(result.boxes.size(), 1u);
    EXPECT_EQ(result.boxes[0].textKey, L"kWarn_popout_sucess");
    EXPECT_EQ(result.boxes[0].titleKey, L"kDialog_Title_Desc_Info");
    EXPECT_EQ(result.broadcasts, fourBroadcasts());
    EXPECT_EQ(result.waits, 1) << "checked and packed under the wait window";
    EXPECT_FALSE(pm().FindControl(L"ResEditErrorHorLayout")->IsVisible()) << "the check passed";
    EXPECT_FALSE(g_errorPage->IsVisible());
    EXPECT_FALSE(g_errorPage->shownFlag());

    const std::string package = exportFolder() + "/  Blue Sky  .zth";
    ASSERT_EQ(packages(), std::vector<std::string>{"  Blue Sky  .zth"});
    // unzip -t reads the whole archive and checks its contents without writing files, so 0 means
    // that the package is complete.
    EXPECT_EQ(runCommand({"unzip", "-tq", package}), 0);
    const std::string unpacked = programFolder() + "unpacked";
    // Unpacks just the description, into a folder outside the export folder, so that packages() is
    // not affected.
    ASSERT_EQ(runCommand({"unzip", "-q", "-d", unpacked, package, "description.xml"}), 0);
    std::ifstream file(unpacked + "/description.xml");
    std::stringstream xml;
    xml << file.rdbuf();
    // The number 120 was typed behind the prefix "9.0." that the VEXO9.1 option sets, which makes
    // the version 9.0.120.
    for (const char* value : {"  Blue Sky  ", "蓝天", "Dev One", "Des Two", "9.0.120", "A calm theme"})
        EXPECT_NE(xml.str().find(value), std::string::npos) << value;
    const StringMap stored = storedDescription();
    EXPECT_EQ(stored.at("title"), "  Blue Sky  ");
    EXPECT_EQ(stored.at("version"), "9.0.120");
}

// Runs the same export with different answers along the way and compares how far it got: boxes
// shown, result, notifications, package and stored description.
TEST_F(ExportRunTest, EachOutcomeLeavesThePackageDescriptionAndDialogAsTheRunDecides) {
    struct Case {
        const char* what;
        Folder folder;
        bool descriptionOnly;
        int boxAnswer;
        std::vector<std::wstring> boxes;
        UINT result;
        std::vector<std::string> packagesAfter;
    };
    // In the form in which run() records a box that has a Cancel button.
    const std::wstring question = L"cancel:Ocean.zth" + GetLanguageText(L"kZth_ReName_Info");
    // A result of 1 means that the run closed the dialog, and 2 that it stayed open and was closed
    // by run(). Cancelling the folder question counts as the first and cancelling the overwrite
    // question as the second.
    const Case cases[] = {
        // Kept as the designer knows it: a cancelled question closes the dialog, packing nothing.
        {"folder question cancelled", Folder::cancelled, false, kMessageBoxOk, {}, 1, {}},
        {"package editing", Folder::none, true, kMessageBoxOk, {}, 1, {}},
        {"target exists, Cancel", Folder::chosen, false, kMessageBoxCancel, {question}, 2, {"Ocean.zth"}},
        {"target exists, OK",
         Folder::chosen,
         false,
         kMessageBoxOk,
         {question, L"kWarn_popout_sucess"},
         1,
         {"Ocean.zth"}},
        // The box gives the cause.
        {"packing fails",
         Folder::missing,
         false,
         kMessageBoxOk,
         {GetLanguageText(L"kWarn_popout_failed") + L" " + GetLanguageText(L"kFailure_cause_other") + L" (" +
          sys::utf8ToWide(std::generic_category().message(ENOENT)) + L")"},
         2,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "t" + std::to_string(&c - cases);
        ASSERT_NE(themeWith(kVersionVexo91, {{"title", "Old"}}, name), nullptr);
        // Clears the package of the case before, which would otherwise bring up the overwrite
        // question in a case that does not expect it.
        fs::remove_all(exportFolder());
        if (!c.packagesAfter.empty()) {
            fs::create_directories(exportFolder());
            // Three bytes, so that the size alone tells later whether the file was replaced by a
            // real package.
            std::ofstream(exportFolder() + "/Ocean.zth") << "old";
        }
        const Run result = run(L"Ocean", L"VEXO9Btn", L"150", c.folder, c.descriptionOnly, c.boxAnswer,
                               static_cast<int>(c.boxes.size()));
        EXPECT_EQ(result.result, c.result);
        std::vector<std::wstring> shown;
        for (const Box& box : result.boxes)
            shown.push_back(box.textKey);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(result.broadcasts, c.result == 1 ? fourBroadcasts() : std::vector<std::string>{});
        EXPECT_EQ(packages(), c.packagesAfter);
        // Two boxes mean that the question was confirmed and the success box followed; with the
        // question alone the old file has to stay.
        const bool replaced = c.boxes.size() == 2;
        if (!c.packagesAfter.empty()) {
            // Both sides have to agree: the package must be bigger than the three bytes of "old"
            // after OK, and must still be that size after Cancel.
            EXPECT_EQ(fs::file_size(exportFolder() + "/Ocean.zth") > 3, replaced) << "packed only when confirmed";
        }
        EXPECT_EQ(result.folderAsked, c.folder != Folder::none);
        // The description is written before the folder question, whatever follows.
        EXPECT_EQ(ThemeResource::readDescription(name, "")["title"], "Ocean");
        EXPECT_EQ(ThemeResource::readDescription(name, "")["version"], "9.0.150");
    }
}

// Cancel in the wait window stops the check and the packing: the package of before stays as it
// was, no further box shows and the dialog stays open for another try.
TEST_F(ExportRunTest, CancelInTheWaitWindowLeavesThePackageOfBeforeAndTheDialogOpen) {
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    fs::create_directories(exportFolder());
    // An existing target, to show that a cancelled packing does not touch it even though
    // overwriting was confirmed.
    std::ofstream(exportFolder() + "/Ocean.zth") << "old";
    // Presses Cancel while the work is held up. run() then lets the wait window finish as usual,
    // so the worker gets its chance to stop.
    onWait = [this](HWND wait) {
        CControlUI* cancel = waitWindowOf(wait)->paintManager().FindControl(L"Apkloading_Cancel");
        ASSERT_NE(cancel, nullptr);
        const POINT pt = centre(cancel);
        backend->click(wait, pt.x, pt.y);
    };
    const Run result = run(L"Ocean", L"VEXO9Btn", L"150", Folder::chosen, false, kMessageBoxOk, 1);
    EXPECT_EQ(result.waits, 1);
    EXPECT_EQ(result.result, 2u) << "the dialog stayed open";
    ASSERT_EQ(result.boxes.size(), 1u) << "the overwrite question only";
    EXPECT_EQ(result.boxes[0].textKey, L"cancel:Ocean.zth" + GetLanguageText(L"kZth_ReName_Info"));
    EXPECT_TRUE(result.broadcasts.empty());
    // The listing would also show a partly written package under another name.
    EXPECT_EQ(packages(), std::vector<std::string>{"Ocean.zth"}) << "no temporary left beside it";
    EXPECT_EQ(TempDir::read(exportFolder() + "/Ocean.zth"), "old");
    // The worker has ended by the time the dialog is closed, so nothing goes on writing into the
    // folder behind the test.
    EXPECT_EQ(RunningShellWorkers(), 0u);
}

TEST_F(ExportRunTest, Vexo50WithNumberThreeChangesTheThemesVersionAndTakesTheSizeSwitch) {
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    // OK takes the main window's big/small switch over first.
    CCheckBoxUI bigSwitch;
    // The switch and the mode start out different, checked against false, so that g_bigThemeMode
    // can become true only by being taken over from the switch.
    bigSwitch.SetCheck(true);
    g_themeMenuCheck = &bigSwitch;
    g_bigThemeMode = false;
    // With descriptionOnly the run ends after the description is written, without folder question,
    // check or packing, and needs no answers queued.
    const Run result = run(L"Five", L"VEXO5Btn", L"3", Folder::none, true);
    // The global points to a local control and has to be cleared before that goes out of scope;
    // later code would otherwise follow a dangling pointer.
    g_themeMenuCheck = nullptr;
    EXPECT_TRUE(g_bigThemeMode);
    EXPECT_EQ(result.result, 1u);
    // The theme was opened as VEXO9.1, so the version really changed, and not merely the text of
    // the description.
    EXPECT_EQ(g_currentTheme->getVersion(), kVersionVexo50);
    EXPECT_EQ(storedDescription().at("version"), "5.0.3");
}

TEST_F(ExportRunTest, AFailedThemeCheckShowsTheErrorPageWithTheListAndTheNewTitleAndCloses) {
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    // Takes away the theme's files but leaves description.xml, so the description can still be
    // saved and the run gets as far as the check, which then fails.
    for (const auto& file : fs::recursive_directory_iterator(programFolder() + "res/t"))
        if (file.is_regular_file() && file.path().filename() != "description.xml")
            fs::remove(file.path());
    const Run result = run(L"Broken", L"VEXO9Btn", L"150", Folder::chosen, false, kMessageBoxOk, 1);
    EXPECT_EQ(result.result, 1u);
    ASSERT_EQ(result.boxes.size(), 1u);
    EXPECT_EQ(result.boxes[0].textKey, L"kWarn_export_theme_error");
    EXPECT_EQ(result.broadcasts, fourBroadcasts());
    std::vector<std::string> expected;
    // The same check is run again by the test, and its list must equal the one delivered to the
    // page. This keeps the test free of a fixed list of errors that would change with the
    // template.
    EXPECT_FALSE(g_currentTheme->checkTheme(expected));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(deliveredErrors, expected);
    EXPECT_TRUE(g_errorPage->IsVisible());
    EXPECT_TRUE(g_errorPage->shownFlag());
    EXPECT_TRUE(g_errorPage->matchesText(L"Broken")) << "the list came with the new title";
    EXPECT_TRUE(pm().FindControl(L"ResEditErrorHorLayout")->IsVisible());
    // The folder was chosen before the check, yet nothing may be written there once the check has
    // failed.
    EXPECT_TRUE(packages().empty());
}

// A description the theme cannot save is no success: the dialog warns and stays open instead of
// packing.
TEST_F(ExportRunTest, ADescriptionTheThemeRefusesOrCannotSaveIsWarnedAboutAndNothingIsPacked) {
    struct Case {
        const char* what;
        bool folderReplaced;
        std::wstring pastedChinese;
    };
    const Case cases[] = {
        {"theme folder replaced by a file", true, L""},
        // A line feed passes the name checks, but the theme refuses it in a name.
        {"line feed in the Chinese name", false, L"蓝\n天"},
    };
    for (const Case& c : cases) {
        const std::string name = "t" + std::to_string(&c - cases);
        ASSERT_NE(themeWith(kVersionVexo91, {}, name), nullptr);
        if (c.folderReplaced) {
            // Nothing can be saved into a file.
            fs::remove_all(programFolder() + "res/" + name);
            // A plain file under the folder's name makes saving below it fail whatever rights the
            // test runs with, which taking away write permission would not do for a privileged
            // user.
            writeProgramFile("res/" + name, "not a folder");
        }
        // Works on the edit after run() has typed its usual names. The line feed is set directly,
        // as pasted text, since run() offers no way to pass another Chinese name.
        beforeOk = [&](CResEditOutPutDlg& dialog) {
            if (!c.pastedChinese.empty())
                edit(dialog, kChineseRow)->SetText(c.pastedChinese.c_str());
        };
        // Folder::none because the warning has to come before the folder question; the single
        // expected box is that warning.
        const Run result = run(L"Lost", L"VEXO9Btn", L"150", Folder::none, false, kMessageBoxOk, 1);
        EXPECT_EQ(result.result, 2u) << c.what << ": the dialog stayed open";
        ASSERT_EQ(result.boxes.size(), 1u) << c.what;
        EXPECT_EQ(result.boxes[0].textKey, L"kWarn_popout_failed") << c.what;
        EXPECT_TRUE(result.broadcasts.empty()) << c.what;
        EXPECT_FALSE(result.folderAsked) << c.what;
    }
}

// A package that does not fit on the disk: the failure box says so, with the system's words, and
// no package is left.
TEST_F(ExportRunTest, APackageThatDoesNotFitOnTheDiskNamesTheFullDisk) {
    // Below the package and the theme's larger pictures.
    constexpr rlim_t kFullDiskBytes = 16 * 1024;
    ASSERT_NE(themeWith(kVersionVexo91), nullptr);
    // Declared outside the block, so that the limit is lifted before the results are compared and
    // it affects nothing but the run itself.
    Run result;
    {
        // Every file stops growing at this size, as on a full disk.
        ScopedFileSizeLimit full(kFullDiskBytes);
        // The theme was made before the limit was set, and its small description still fits under
        // it. The run therefore gets past saving and the check, and fails while writing the
        // package.
        result = run(L"Ocean", L"VEXO9Btn", L"150", Folder::chosen, false, kMessageBoxOk, 1);
    }
    EXPECT_EQ(result.result, 2u) << "the dialog stays open";
    ASSERT_EQ(result.boxes.size(), 1u);
    // A write beyond the process's file size limit fails with EFBIG, so the words in brackets are
    // the system's text for that error, placed after the cause "disk full".
    EXPECT_EQ(result.boxes[0].textKey, GetLanguageText(L"kWarn_popout_failed") + L" " +
                                           GetLanguageText(L"kFailure_cause_disk_full") + L" (" +
                                           sys::utf8ToWide(std::generic_category().message(EFBIG)) + L")");
    // The partly written package has to be removed again, or a designer could take it for a
    // finished one.
    EXPECT_TRUE(packages().empty());
}

TEST_F(ExportRunTest, WithoutAnOpenThemeOkDoesNothing) {
    // No theme was opened, so g_currentTheme has nothing to export. OK shows no box and asks no
    // question, and run() closes the dialog with 2.
    const Run result = run(L"None", L"VEXO9Btn", L"150", Folder::none);
    EXPECT_EQ(result.result, 2u);
    EXPECT_TRUE(result.broadcasts.empty());
}

// Every text the dialog looks up exists in both languages, and the two files hold the same keys.
TEST(ExportDlgTexts, BothLanguagesHoldEveryKeyOfTheDialog) {
    // Reads a language file into key and text. Lines that are empty, start with '#' or have no '='
    // are skipped, and the line is cut at its first '=', so "a=b=c" gives the key "a" with the
    // text "b=c". A key that appears twice keeps its last text.
    const auto keysOf = [](const char* file) {
        std::map<std::string, std::string> texts;
        // Taken from the source folder, not from the test's program folder, where other tests put
        // language files of their own.
        std::ifstream in(zth::test::SourceFolder() + "/skin/ZRThemeDesign/" + file);
        for (std::string line; std::getline(in, line);) {
            const std::size_t equals = line.find('=');
            if (!line.empty() && line[0] != '#' && equals != std::string::npos)
                texts[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return texts;
    };
    const auto chinese = keysOf("Chinese.ini");
    const auto english = keysOf("English.ini");
    std::set<std::string> chineseKeys, englishKeys;
    for (const auto& [key, text] : chinese)
        chineseKeys.insert(key);
    for (const auto& [key, text] : english)
        englishKeys.insert(key);
    // Compared as sets, so that a failure prints the keys of both files. Two unreadable files
    // would also be equal here; the key list below catches that.
    EXPECT_EQ(chineseKeys, englishKeys);
    const char* dialogKeys[] = {
        "kChinese_theme_name",
        "kEnglish_theme_name",
        "kDeveloper",
        "kDesigner",
        "kVEXO_version",
        "kFoolwantTips",
        "kTheme_version_emport",
        "kTheme_introduce",
        "kPreview",
        "kEmport_theme_hint",
        "kEmport_theme_hint_nine",
        "kExport_screenshot_tip",
        "kEmport_theme_package",
        "kNext",
        "kEdit_theme_package",
        "kmodify",
        "kZth_ReName_Info",
        "kWarn_export_theme_error",
        "kWarn_popout_sucess",
        "kWarn_popout_failed",
        "kDialog_Title_Desc_Info",
        "kDialog_Title_Waning_Info",
        "kWarn_theme_version",
        "kWarn_theme_name_canot_empty_EN",
        "kWarn_newtheme_special_char",
        "kWarn_newtheme_special_sign",
        "kWarn_theme_name_limit",
        "kWarn_theme_name_canot_empty_CH",
        "kWarn_theme_name_canot_empty_DEV",
        "kWarn_theme_name_canot_empty_DES",
        "kWarn_newtheme_special_ch_sign",
        "kWarn_theme_name_cn_limit",
        "kWarn_theme_config_not_complite",
        "ResOutDlgENThemeName_Btn",
        "ResOutDlgCHThemeName_Btn",
        "ResOutDlgDeveloper_Btn",
        "ResOutDlgDesigner_Btn",
        "ResOutDlgThemeVersion_Btn",
        "ResOutDlgSummary_Btn",
        "ResEditOutPutThemeList_Btn",
    };
    for (const char* key : dialogKeys) {
        // count() is asked first because at() throws for a missing key, which would end the test
        // before the remaining keys are looked at.
        EXPECT_FALSE(chinese.count(key) == 0 || chinese.at(key).empty()) << "Chinese " << key;
        EXPECT_FALSE(english.count(key) == 0 || english.at(key).empty()) << "English " << key;
    }
}

// A small VEXO9.1 theme, so that every row shows, the small-theme tip too.
TEST_F(ExportDlgTest, PaintsItsRowsInBothLanguages) {
    struct Case {
        int language;
        const char* file;
        const wchar_t* heading;
        const wchar_t* ok;
    };
    const Case cases[] = {{0, "exportDlgChinese.png", L"kEmport_theme_package", L"kNext"},
                          {1, "exportDlgEnglish.png", L"kEmport_theme_package", L"kNext"}};
    for (const Case& c : cases) {
        useLanguage(c.language);
        ASSERT_NE(
            themeWith(
                kVersionVexo91,
                {{"title", "Blue Sky"}, {"author", "Dev One"}, {"version", "9.0.120"}, {"briefinfo", "A calm theme"}},
                std::string("t") + c.file, true),
            nullptr);
        CResEditOutPutDlg dialog(&pm());
        // The heading and the OK text come from the caller of the dialog, so the test sets both
        // before showing it and then looks for them in the rows.
        dialog.setTitleText(GetLanguageText(c.heading));
        dialog.setOkText(GetLanguageText(c.ok));
        show(dialog, [&](HWND hwnd) {
            // With the inset the rows stack to 687 pixels, the OK button last, inside the 700 of the window.
            EXPECT_EQ(item(dialog, kOkRow, 0)->GetPos().bottom + 1, 687) << c.file;
            EXPECT_EQ(item(dialog, kTitleRow, 1)->GetText().str(), GetLanguageText(c.heading));
            EXPECT_EQ(item(dialog, kOkRow, 0)->GetText().str(), GetLanguageText(c.ok));
            const std::string png = savePicture(hwnd, c.file);
            const SavedPicture shot(png);
            // Fatal on purpose: the pixel checks below use positions from the dialog and would
            // mean nothing in a picture of another size.
            ASSERT_EQ(shot.width(), 716u);
            ASSERT_EQ(shot.height(), 700u);
            // Counts the pixels that stand out from the control's background, for which the pixel
            // at its top-left corner is taken. That corner must therefore be free of text.
            const auto inkIn = [&](const RECT& rc) { return shot.inkIn(rc, shot.color(rc.left, rc.top)); };
            EXPECT_EQ(shot.color(10, 10), 0xFFF3F4F5u) << c.file << ": title bar";
            const RECT ok = item(dialog, kOkRow, 0)->GetPos();
            EXPECT_EQ(shot.color(ok.left + 3, ok.top + 3), 0xFF007DFFu) << c.file << ": OK button";
            EXPECT_GT(inkIn(ok), 20) << c.file << ": OK text";
            // A low bar of 8 pixels, enough to show that something was drawn, even for the small
            // close and help buttons, without tying the test to a particular font.
            for (const wchar_t* name :
                 {L"ResOutDlgENThemeName", L"ResOutDlgCHThemeName", L"ResOutDlgDeveloper", L"ResOutDlgDesigner",
                  L"ResOutDlgVEXOVersion", L"FoolwantTips", L"ResOutDlgThemeVersion", L"ResOutDlgSummary",
                  L"ResOutDlgPreview", L"ResOutDlgHint", L"screenshotTips", L"btnClose", L"VEXO9Btn",
                  L"ResOutDlgENThemeName_Btn", L"ResEditOutPutThemeList_Btn"})
                EXPECT_GT(inkIn(dialog.paintManager().FindControl(name)->GetPos()), 8)
                    << c.file << ": " << sys::wideToUtf8(name);
            // The two edits show different things: the English one the stored "Blue Sky", the
            // Chinese one its tip, as the description given above holds no Chinese title.
            EXPECT_GT(inkIn(edit(dialog, kEnglishRow)->GetPos()), 20) << c.file << ": stored name";
            EXPECT_GT(inkIn(edit(dialog, kChineseRow)->GetPos()), 20) << c.file << ": tip";
            clickNamed(dialog, L"btnClose");
        });
    }
}

}  // namespace
}  // namespace zth::test
