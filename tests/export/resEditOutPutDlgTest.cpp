// The export dialog on the headless backend, over a theme made from a template in the test's own
// program folder, beside a main window with the theme error page: the window, its pre-filled
// fields, the version options and the number clamp, the help buttons, the field checks and the
// export run with the package it writes.
#include "export/resEditOutPutDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/runCommand.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

constexpr PageCreator kErrorPageTable[] = {
    {L"errorPage", TagMatch::exact, &CreatePageOf<CResEditErrorPage>},
};

// The rows of the dialog's tree, top to bottom.
enum Row {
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

struct Box {
    std::wstring titleKey;
    std::wstring textKey;
};

// The language key whose text this is; the text itself when no key of the list has it.
std::wstring keyOf(const std::wstring& text, std::initializer_list<const wchar_t*> keys) {
    for (const wchar_t* key : keys)
        if (GetLanguageText(key) == text)
            return key;
    return text;
}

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
    void SetUp() override {
        PageTest::SetUp();
        resetVersionNumbers();
        InstallPageCreators(kErrorPageTable);
        openLayout(
            L"<HorizontalLayout><Control name=\"ResEditErrorHorLayout\" width=\"20\" visible=\"false\" />"
            L"<errorPage name=\"errorPage\" visible=\"false\" /></HorizontalLayout>",
            900, 800);
        g_errorPage = dynamic_cast<CResEditErrorPage*>(pm().FindControl(L"errorPage"));
        ASSERT_NE(g_errorPage, nullptr);
        g_mainWindowHandle = pm().GetPaintWindow();
        recorder.onNotify = [this](TNotifyUI& msg) {
            if (msg.sType == kNotifyErrorListMsg)
                deliveredErrors = *reinterpret_cast<const std::vector<std::string>*>(msg.wParam);
        };
        g_exportDialogOpen = true;
    }

    void TearDown() override {
        resetVersionNumbers();
        PageTest::TearDown();
    }

    static void resetVersionNumbers() {
        g_versionNumber5 = L"1";
        g_versionNumber8 = L"1";
        g_versionNumber9 = L"100";
    }

    // The theme "t" of the version, its description values replaced by those given.
    ThemeResource* themeWith(int version, const StringMap& description = {}, const std::string& name = "t") {
        ThemeResource* theme = openTemplateTheme(version, false, true, name);
        if (theme != nullptr && !description.empty()) {
            theme->setValues({}, description);
            theme->commit({});
        }
        return theme;
    }

    // Shows the dialog modally over the main window and runs `script` in its loop; the script
    // must end it.
    UINT show(CResEditOutPutDlg& dialog, const std::function<void(HWND)>& script) {
        backend->expectModal([&](HWND hwnd) {
            EXPECT_EQ(hwnd, dialog.GetHWND());
            script(hwnd);
        });
        return dialog.showModal(g_mainWindowHandle, L"导出主题");
    }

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

    static CControlUI* item(CResEditOutPutDlg& dialog, Row row, int index) {
        auto* root = static_cast<CContainerUI*>(dialog.paintManager().GetRoot());
        if (row == kOkRow || row == kHintRow)
            return root->GetItemAt(row);
        return static_cast<CContainerUI*>(root->GetItemAt(row))->GetItemAt(index);
    }
    static CEditUI* edit(CResEditOutPutDlg& dialog, Row row) {
        return static_cast<CEditUI*>(item(dialog, row, row == kNumberRow ? 2 : 1));
    }
    static CLabelUI* prefix(CResEditOutPutDlg& dialog) { return static_cast<CLabelUI*>(item(dialog, kNumberRow, 1)); }
    static COptionUI* option(CResEditOutPutDlg& dialog, const wchar_t* name) {
        return static_cast<COptionUI*>(dialog.paintManager().FindControl(name));
    }

    // Empties the edit, clicks into it and types `text` as the keyboard brings it.
    void type(CResEditOutPutDlg& dialog, CEditUI* field, const std::wstring& text) {
        clickAt(dialog, field);
        field->SetText(L"");
        backend->typeText(dialog.GetHWND(), text);
        EXPECT_EQ(field->GetText().str(), text);
    }

    // The four names; a version option clicked when given, then the number typed.
    void fill(CResEditOutPutDlg& dialog, const std::wstring& english, const std::wstring& chinese,
              const wchar_t* versionOption = nullptr, const std::wstring& number = L"",
              const std::wstring& developer = L"Dev", const std::wstring& designer = L"Des") {
        type(dialog, edit(dialog, kEnglishRow), english);
        type(dialog, edit(dialog, kChineseRow), chinese);
        type(dialog, edit(dialog, kDeveloperRow), developer);
        type(dialog, edit(dialog, kDesignerRow), designer);
        if (versionOption != nullptr) {
            clickNamed(dialog, versionOption);
            edit(dialog, kNumberRow)->SetText(L"");
            if (!number.empty())
                type(dialog, edit(dialog, kNumberRow), number);
        }
    }

    // The next message box is recorded in `boxes` (as language keys) and closed with its OK button.
    void expectBox() {
        backend->expectModal([this](HWND hwnd) {
            ShownMessageBox shown;
            ASSERT_TRUE(readMessageBox(hwnd, shown));
            EXPECT_FALSE(shown.cancelShown) << "OK only";
            boxes.push_back({keyOf(shown.title, kBoxKeys), keyOf(shown.text, kBoxKeys)});
            pressMessageBoxOk(*backend, hwnd);
        });
    }

    void pressOk(CResEditOutPutDlg& dialog) { clickNamed(dialog, L"ResOutDlgOKBtn"); }

    std::string exportFolder() const { return programFolder() + "out"; }
    StringMap storedDescription() const { return ThemeResource::readDescription("t", ""); }

    std::vector<Box> boxes;
    std::vector<std::string> deliveredErrors;
};

TEST_F(ExportDlgTest, IsAFixedSizeFramelessWindowWithCaptionBandAndBordersThatNeverMaximises) {
    struct Hit {
        int x;
        int y;
        LRESULT expected;
        const char* what;
    };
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
        window = hwnd;
        RECT before;
        win::GetWindowRect(hwnd, &before);
        EXPECT_EQ(before.right - before.left, 716);
        EXPECT_EQ(before.bottom - before.top, 740);
        EXPECT_EQ(dialog.paintManager().GetMinInfo().cy, 740);
        EXPECT_EQ(static_cast<DWORD>(win::GetWindowLongPtrW(hwnd, win::GWL_STYLE)) & win::WS_CAPTION, 0u);
        const auto hitAt = [&](int x, int y) {
            POINT pt{x, y};
            win::ClientToScreen(hwnd, &pt);
            return win::SendMessageW(hwnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(pt.x, pt.y));
        };
        for (const Hit& h : hits)
            EXPECT_EQ(hitAt(h.x, h.y), h.expected) << h.what;
        // The close button and the English name's edit take their presses inside the band.
        const CControlUI* close = dialog.paintManager().FindControl(L"btnClose");
        EXPECT_EQ(hitAt(close->GetPos().left + 8, close->GetPos().top + 8), win::HTCLIENT) << "close button";
        const RECT name = edit(dialog, kEnglishRow)->GetPos();
        ASSERT_LT(name.top, 55);
        EXPECT_EQ(hitAt(name.left + 5, name.top + 2), win::HTCLIENT) << "edit in the band";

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
    for (const bool byWindowManager : {false, true}) {
        g_exportDialogOpen = true;
        HWND capture = nullptr;
        {
            CResEditOutPutDlg dialog(&pm());
            capture = dialog.captureWindowHandle();
            ASSERT_TRUE(win::IsWindow(capture));
            const UINT result = show(dialog, [&](HWND hwnd) {
                if (byWindowManager)
                    win::PostMessageW(hwnd, win::WM_CLOSE, 0, 0);
                else
                    clickNamed(dialog, L"btnClose");
                backend->pumpUntilIdle();
            });
            if (!byWindowManager)
                EXPECT_EQ(result, 2u);
            EXPECT_NE(result, 1u) << byWindowManager << ": not the code of OK";
            EXPECT_FALSE(g_exportDialogOpen) << byWindowManager;
        }
        EXPECT_FALSE(win::IsWindow(capture)) << byWindowManager;
    }
}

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
        resetVersionNumbers();
        ASSERT_NE(themeWith(kVersionVexo91, c.description, "t" + std::to_string(&c - cases)), nullptr);
        ASSERT_EQ(g_currentTheme->getValue({}, "version"), c.description.at("version")) << c.what;
        CResEditOutPutDlg dialog(&pm());
        show(dialog, [&](HWND) {
            for (const wchar_t* name : {L"VEXO5Btn", L"VEXO8Btn", L"VEXO9Btn"})
                EXPECT_EQ(option(dialog, name)->IsSelected(), c.selected != nullptr && std::wstring(name) == c.selected)
                    << c.what << ": " << sys::wideToUtf8(name);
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

TEST_F(ExportDlgTest, AStoredNumberIsOfferedWheneverItsVersionIsChosen) {
    ASSERT_NE(themeWith(kVersionVexo91, {{"version", "8.0.7"}}), nullptr);
    CResEditOutPutDlg dialog(&pm());
    show(dialog, [&](HWND) {
        struct Step {
            const wchar_t* click;
            std::wstring prefix;
            std::wstring number;
            const wchar_t* hint;
        };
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
    EXPECT_EQ(g_versionNumber8, L"7");
}

TEST_F(ExportDlgTest, ALeftButtonReleaseClampsTheVexo91NumberOnly) {
    struct Case {
        const wchar_t* version;
        std::wstring typed;
        std::wstring after;
    };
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
            edit(dialog, kNumberRow)->SetText(c.typed.c_str());
            EXPECT_EQ(edit(dialog, kNumberRow)->GetText().str(), c.typed) << what << ": not before a release";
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
    const Case cases[] = {{"video", false}, {"", true}, {nullptr, true}};
    for (const Case& c : cases) {
        if (c.lock != nullptr) {
            ThemeResource* theme = themeWith(kVersionVexo91);
            ASSERT_NE(theme, nullptr);
            ASSERT_EQ(theme->tree()->findByPath({"unlock"})->setValue(c.lock), 0);
        } else {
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
            auto* fiveLabel = static_cast<CLabelUI*>(item(dialog, kVersionRow, 6));
            EXPECT_EQ(fiveLabel->GetText().str(), L"VEXO5.0");
            EXPECT_EQ(fiveLabel->GetTextColor(), c.enabled ? 0xFF333333u : 0xFFE5E5E5u) << what;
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
    useLanguage(0);
    struct Case {
        const wchar_t* button;
        std::wstring text;
        int width;
        int height;
    };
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
            if (!c.text.empty()) {
                backend->expectModal([&](HWND rule) {
                    opened = true;
                    auto* shown = dynamic_cast<CRuleExplainDlg*>(
                        reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(rule, win::GWLP_USERDATA)));
                    ASSERT_NE(shown, nullptr) << what;
                    EXPECT_EQ(win::GetWindow(rule, win::GW_OWNER), hwnd) << what;
                    EXPECT_EQ(shown->textArea()->GetText().str(), c.text) << what;
                    RECT rc;
                    win::GetWindowRect(rule, &rc);
                    POINT click = centre(dialog.paintManager().FindControl(c.button));
                    win::ClientToScreen(hwnd, &click);
                    EXPECT_EQ(rc.left, click.x) << what;
                    EXPECT_EQ(rc.top, click.y) << what;
                    EXPECT_EQ(rc.right - rc.left, c.width) << what;
                    EXPECT_EQ(rc.bottom - rc.top, c.height) << what;
                    const POINT close = centre(shown->paintManager().FindControl(L"btnClose"));
                    backend->click(rule, close.x, close.y);
                });
            }
            clickNamed(dialog, c.button);
            EXPECT_EQ(opened, !c.text.empty()) << what;
            EXPECT_EQ(backend->pendingModalActions(), 0u) << what;
            EXPECT_TRUE(win::IsWindow(hwnd)) << what;
        }
        clickNamed(dialog, L"btnClose");
    });
}

}  // namespace
}  // namespace zth::test
