// The layout check over the export side's windows at 1x and 2x in both languages: the export
// dialog for a theme of each version (its version options differ) and the video-wallpaper
// packing window.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "export/resApkPackPage.h"
#include "export/resEditOutPutDlg.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowWnd.h"
#include "platform/win/window.h"
#include "support/layoutSweep.h"
#include "support/pageFixture.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"

namespace zth::test {
namespace {

class ExportLayoutSweepTest : public LayoutSweepTest<PageTest> {
protected:
    void TearDown() override {
        JoinShellWorkers();
        LayoutSweepTest<PageTest>::TearDown();
    }

    // The window's tree checked while it is shown, then its close button pressed.
    std::function<void(HWND)> checkThenClose(const std::string& page, CPaintManagerUI& manager, const wchar_t* close) {
        return [this, page, &manager, close](HWND window) {
            add(page, CheckLayoutAllTabs(manager.GetRoot(), settle()));
            const POINT at = centre(manager.FindControl(close));
            backend->click(window, at.x, at.y);
        };
    }
};

TEST_P(ExportLayoutSweepTest, TheExportDialogAndThePackingWindowAreClean) {
    openLayout(L"<VerticalLayout />", 1000, 800);
    g_mainWindowHandle = pm().GetPaintWindow();
    struct Theme {
        const char* page;
        int version;
    };
    const Theme themes[] = {{"export dialog 5.0", kVersionVexo50},
                            {"export dialog 8.0", kVersionVexo80},
                            {"export dialog 9.1", kVersionVexo91}};
    for (const Theme& theme : themes) {
        openTemplateTheme(theme.version);
        CResEditOutPutDlg dialog(&pm());
        backend->expectModal(checkThenClose(theme.page, dialog.paintManager(), L"btnClose"));
        dialog.showModal(g_mainWindowHandle, L"");
    }
    backend->expectModal([this](HWND window) {
        auto* packing = reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA));
        CResApkPackPage* page = dynamic_cast<CResApkPackPage*>(packing);
        ASSERT_NE(page, nullptr);
        checkThenClose("video-wallpaper packing window", page->paintManager(), L"ApkpackClose_Button")(window);
    });
    OpenApkPackPage(g_mainWindowHandle);
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, ExportLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
