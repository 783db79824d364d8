// One language at a time: every page of the main window (each tab of each module, on a VEXO5.0 and
// a VEXO9.1 theme), the program's dialogs and the video-wallpaper window, walked in English, show
// no Chinese character, and in either language no language key in place of its text.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/resEditAboutWn.h"
#include "app/resPreviewNewDlg.h"
#include "export/resApkPackPage.h"
#include "export/resEditOutPutDlg.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/window.h"
#include "startedProgram.h"
#include "support/layoutCheck.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/zFramelessWindow.h"

namespace zth::test {
namespace {

// Chinese characters and the full-width punctuation that goes with them.
bool hasChinese(const std::wstring& text) {
    for (const wchar_t ch : text)
        if ((ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xFF00 && ch <= 0xFFEF))
            return true;
    return false;
}

constexpr const wchar_t* kModuleButtons[] = {L"ResEditWallpaperBtn", L"ResEditIconBtn",     L"ResEditLauncherBtn",
                                             L"ResEditGobleSetBtn",  L"ResEditContactsBtn", L"ResEditMmsBtn",
                                             L"ResEditSystemuiBtn",  L"ResEditUnlockBtn"};

class LanguageWalkTest : public StartedProgramTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        writeLanguageChoice(english() ? "2" : "1");
        for (const char* file : {"Chinese.ini", "English.ini"}) {
            std::ifstream in(programFolder() + "skin/ZRThemeDesign/" + file);
            for (std::string line; std::getline(in, line);)
                if (const std::size_t equals = line.find('='); equals != std::string::npos && line[0] != '#')
                    keys.insert(sys::utf8ToWide(line.substr(0, equals)));
        }
    }

    bool english() const { return GetParam() == 1; }
    std::function<void()> settle() {
        return [this] { backend->pumpUntilIdle(); };
    }

    // Every text under `root`, on each page its tabs show, checked.
    void walk(const std::string& where, duilib::CControlUI* root) {
        ForEveryTab(root, settle(), [&](duilib::CControlUI* shown) { check(where, shown); });
    }
    // The texts shown under `root` as it stands.
    void check(const std::string& where, duilib::CControlUI* root) {
        for (const ShownText& text : ShownTexts(root)) {
            // The language buttons name each language in its own.
            if (text.control.find("ch_btn") != std::string::npos && text.text == L"中文")
                continue;
            if (keys.count(text.text) != 0 || (english() && hasChinese(text.text)))
                findings.insert(where + ": " + text.control + " \"" + sys::wideToUtf8(text.text) + "\"");
        }
    }

    // The dialog's tree walked while it is shown, then closed by its close button.
    std::function<void(HWND)> walkDialog(const std::string& where, CPaintManagerUI& manager,
                                         const wchar_t* closeButton = L"btnClose") {
        return [this, where, &manager, closeButton](HWND window) {
            walk(where, manager.GetRoot());
            CControlUI* close = manager.FindControl(closeButton);
            ASSERT_NE(close, nullptr) << where;
            backend->click(window, centre(close).x, centre(close).y);
        };
    }

    std::set<std::wstring> keys;
    std::set<std::string> findings;
};

TEST_P(LanguageWalkTest, EveryWindowShowsTheTextsOfItsLanguageOnly) {
    for (const int version : {kVersionVexo50, kVersionVexo91}) {
        const std::string theme = version == kVersionVexo50 ? "VEXO5.0 theme" : "VEXO9.1 theme";
        ASSERT_NE(openTemplateTheme(version, false, true, "Ocean"), nullptr);
        g_bigThemeMode = true;
        ASSERT_NE(start(), nullptr);
        // The start side, then the editing side with each module opened as the designer opens it.
        walk("start side", named(L"MainStartSide"));
        static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
        mainManager().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
        auto* modules = static_cast<CTabLayoutUI*>(named(L"TabLayoutModule"));
        for (const wchar_t* module : kModuleButtons) {
            clickNamed(module);
            backend->pumpUntilIdle();
            walk(theme + ", " + sys::wideToUtf8(module), modules->GetItemAt(modules->GetCurSel()));
        }
        check(theme + ", editing side", mainManager().GetRoot());
        if (version == kVersionVexo50) {
            CResPreviewNewDlg newTheme;
            backend->expectModal(walkDialog("new-theme dialog", newTheme.paintManager()));
            newTheme.showModalCentered(mainHwnd(), L"");
            CResEditAboutWn about;
            backend->expectModal(walkDialog("about window", about.paintManager()));
            about.showModalAbout(mainHwnd(), nullptr);
            CResEditOutPutDlg exportDialog(&mainManager());
            backend->expectModal(walkDialog("export dialog", exportDialog.paintManager()));
            exportDialog.showModal(mainHwnd(), L"");
            backend->expectModal([this](HWND window) {
                auto* packing = dynamic_cast<CResApkPackPage*>(
                    reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
                ASSERT_NE(packing, nullptr);
                walkDialog("video-wallpaper window", packing->paintManager(), L"ApkpackClose_Button")(window);
            });
            OpenApkPackPage(mainHwnd());
            EXPECT_EQ(backend->pendingModalActions(), 0u);
        }
        run.reset();
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " texts\n"
                                  << FindingLines({findings.begin(), findings.end()});
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Chinese") : std::string("English");
                         });

}  // namespace
}  // namespace zth::test
