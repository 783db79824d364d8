// The fixture of the tests that start the program itself on the headless backend: the start-up of
// the real entry on the test's program folder, with a lock folder of its own and the system's
// language chosen by the test, and clicks on the main window's controls by name.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/mainFrameWnd.h"
#include "app/programRun.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/privateProfile.h"
#include "platform/sys/systemCodePage.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "support/scopedEnv.h"
#include "support/tempDir.h"
#include "ui/shellWorkers.h"

namespace zth::test {

class StartedProgramTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        sys::overrideSystemCodePage(sys::kChineseCodePage);
    }

    void TearDown() override {
        JoinShellWorkers();
        run.reset();
        sys::overrideSystemCodePage(std::nullopt);
        PageTest::TearDown();
    }

    // Runs the start-up; the main window with its first paint done, null when the program ended at once.
    CMainFrameWnd* start() {
        run = std::make_unique<ProgramRun>(false);
        if (!run->startUp())
            return nullptr;
        backend->pumpUntilIdle();
        return run->mainWindow();
    }

    CPaintManagerUI& mainManager() { return run->mainWindow()->paintManager(); }
    HWND mainHwnd() { return run->mainWindow()->GetHWND(); }

    // The control of the name; where several share it (the buttons of both start pages), the
    // one shown.
    CControlUI* named(const wchar_t* name) {
        CControlUI* control = mainManager().FindControl(name);
        for (CControlUI* same : mainManager().FindControls(name))
            if (same->IsVisible())
                control = same;
        EXPECT_NE(control, nullptr) << sys::wideToUtf8(name);
        return control;
    }

    // A click on the middle of the control, as a user makes it.
    void clickNamed(const wchar_t* name) {
        CControlUI* control = named(name);
        if (control == nullptr)
            return;
        const RECT& rc = control->GetPos();
        backend->click(mainHwnd(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    std::string languageConfig() const { return programFolder() + "skin/ZRThemeDesign/config.ini"; }
    // The language choice of config.ini; null removes the file.
    void writeLanguageChoice(const char* choice) {
        std::filesystem::remove(languageConfig());
        if (choice != nullptr)
            sys::writeProfileString(languageConfig(), kLanguageSection, kLanguageKey, choice);
    }
    std::string languageChoice() const {
        return sys::readProfileString(languageConfig(), kLanguageSection, kLanguageKey, "(none)");
    }

    static constexpr const char* kLanguageSection = "Special_for_init_select_language";
    static constexpr const char* kLanguageKey = "kSpecial_for_init_select_language";

    // The lock that keeps a second copy out lies here, not where a real copy of the program keeps it.
    TempDir lockFolder;
    ScopedEnv runtimeFolder{"XDG_RUNTIME_DIR", lockFolder.path().c_str()};
    std::unique_ptr<ProgramRun> run;
};

}  // namespace zth::test
