// The program's run: the window size from the screen, the start-up that builds every page once and
// keeps a second copy out, and the shutdown that waits for the workers, saves the open theme's side
// file and stops only the adb server this run started.
#include "app/programRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>

#include "app/mainTittleBarUI.h"
#include "app/resEditPage.h"
#include "app/resPreviewEmptyThemePage.h"
#include "app/resPreviewHistoryList.h"
#include "app/resPreviewPage.h"
#include "editkit/device/consoleSession.h"
#include "editkit/device/phoneScreenCapture.h"
#include "editkit/pictures/pendantPicker.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "modules/contacts/resEditContactsPage.h"
#include "modules/global_icons/resEditGoblePage.h"
#include "modules/global_icons/resEditIconPage.h"
#include "modules/launcher_wallpaper_systemui/resEditLauncherPage.h"
#include "modules/launcher_wallpaper_systemui/resEditSystemuiPage.h"
#include "modules/launcher_wallpaper_systemui/resEditWallpaperPage.h"
#include "modules/mms/resEditMmsPage.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/singleInstanceLock.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "startedProgram.h"
#include "support/messageBoxScript.h"
#include "support/runCommand.h"
#include "ui/customMessageHandler.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

TEST(ClampMainWindowSize, FitsTheWindowToTheScreen) {
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {1366, 728, 1280, 740}, {1024, 768, 1024, 768}, {1152, 800, 1152, 775},  {800, 600, 1024, 740},
        {1280, 767, 1280, 740}, {1279, 769, 1279, 775}, {1025, 1080, 1025, 775}, {1920, 1017, 1280, 775},
    };
    for (const Case& c : cases) {
        int width = c.width;
        int height = c.height;
        ClampMainWindowSize(width, height);
        EXPECT_EQ(width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(height, c.expectedHeight) << c.width << "x" << c.height;
    }
}

using ProgramRunTest = StartedProgramTest;

TEST_F(ProgramRunTest, StartsTheMainWindowWithEveryPageOnceAndOneWindowInit) {
    run = std::make_unique<ProgramRun>(false);
    ASSERT_TRUE(run->startUp());
    CMainFrameWnd* frame = run->mainWindow();
    ASSERT_NE(frame, nullptr);
    duilib::test::Recorder recorder;
    frame->paintManager().AddNotifier(&recorder);
    backend->pumpUntilIdle();

    EXPECT_EQ(recorder.of("windowinit").size(), 1u);
    EXPECT_EQ(win::FindWindowW(L"UIMainFrame", kMainWindowName), frame->GetHWND());
    EXPECT_EQ(g_mainWindowHandle, frame->GetHWND());
    EXPECT_EQ(g_mainWindow, frame);
    EXPECT_TRUE(win::IsWindowVisible(frame->GetHWND()));
    EXPECT_EQ(win::GetPropW(frame->GetHWND(), CMainFrameWnd::kWindowProperty), reinterpret_cast<win::HANDLE>(1));
    RECT rc;
    win::GetWindowRect(frame->GetHWND(), &rc);
    // The headless screen's full-screen area is 1920 x 1017.
    EXPECT_EQ(rc.right - rc.left, 1280);
    EXPECT_EQ(rc.bottom - rc.top, 775);
    // Centred on the work area above the headless screen's 40-pixel panel: 520 - 775 / 2.
    EXPECT_EQ(rc.left, 320);
    EXPECT_EQ(rc.top, 133);
    EXPECT_EQ(sys::currentDirectory(), programFolder());

    // Built once: each page class of the layouts exists exactly once.
    const std::type_info* pages[] = {
        &typeid(MainTittleBarUI),           &typeid(CResPreviewPage),      &typeid(CResEditPage),
        &typeid(CResPreviewHistoryList),    &typeid(CResEditUnlockPage),   &typeid(CResEditWallpaperPage),
        &typeid(CResEditIconPage),          &typeid(CResEditLauncherPage), &typeid(CResEditGoblePage),
        &typeid(CResEditMmsPage),           &typeid(CResEditContactsPage), &typeid(CResEditSystemuiPage),
        &typeid(CResPreviewEmptyThemePage),
    };
    std::map<std::string, int> made;
    for (ICustomMessageHandler* handler : CustomMessageHandlers())
        ++made[typeid(*handler).name()];
    for (const std::type_info* page : pages)
        EXPECT_EQ(made[page->name()], 1) << page->name();
    frame->paintManager().RemoveNotifier(&recorder);

    // The picture grids' frame import gets the tall pendant picker.
    const std::unique_ptr<PendantPicker> picker = MakePendantPicker();
    const auto* dialog = dynamic_cast<const CResPendantDlg*>(picker.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->tallLayout);
    SetPendantPickerMaker({});
}

// A second start says, in the language chosen last, that the program runs already, and ends
// without a main window, leaving the first copy's lock and the choice alone.
TEST_F(ProgramRunTest, ASecondStartSaysTheProgramRunsAndEndsWithoutAMainWindow) {
    sys::SingleInstanceLock first;
    ASSERT_EQ(first.acquire(kSingleInstanceName), sys::SingleInstanceLock::Result::Acquired);
    struct Case {
        const char* choice;
        int language;
    };
    // No choice follows the system's code page, Chinese here.
    const Case cases[] = {{"1", 0}, {"2", 1}, {nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice != nullptr ? c.choice : "none");
        writeLanguageChoice(c.choice);
        ShownMessageBox shown;
        backend->expectModal([&](HWND box) {
            EXPECT_TRUE(readMessageBox(box, shown));
            pressMessageBoxOk(*backend, box);
        });
        run = std::make_unique<ProgramRun>(false);
        EXPECT_FALSE(run->startUp());
        EXPECT_EQ(backend->pendingModalActions(), 0u) << "the box was shown";
        SetLanguageIndex(c.language);
        ASSERT_TRUE(LoadLanguageIni());
        EXPECT_FALSE(GetLanguageText(L"kWarn_already_running").empty());
        EXPECT_EQ(shown.text, GetLanguageText(L"kWarn_already_running"));
        EXPECT_EQ(shown.title, GetLanguageText(L"kDialog_Title_Desc_Info"));
        EXPECT_EQ(run->mainWindow(), nullptr);
        EXPECT_EQ(win::FindWindowW(L"UIMainFrame", nullptr), nullptr);
        EXPECT_EQ(run->shutDown(), 0);
        EXPECT_TRUE(first.held());
        EXPECT_EQ(languageChoice(), c.choice != nullptr ? c.choice : "(none)");
    }
}

TEST_F(ProgramRunTest, ClosingEndsTheLoopAndTheShutdownGivesTheNameBack) {
    ASSERT_NE(start(), nullptr);
    win::SendMessageW(mainHwnd(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    run->runLoop();
    EXPECT_EQ(win::FindWindowW(L"UIMainFrame", nullptr), nullptr);
    EXPECT_EQ(run->shutDown(), 0);
    EXPECT_EQ(run->mainWindow(), nullptr);
    sys::SingleInstanceLock next;
    EXPECT_EQ(next.acquire(kSingleInstanceName), sys::SingleInstanceLock::Result::Acquired);
}

TEST_F(ProgramRunTest, TheShutdownJoinsTheWorkersWhileThePagesAndTheThemeStillExistThenSavesTheTheme) {
    ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
    const std::string sideFile = programFolder() + g_currentTheme->sideFilePath("config.txt");
    ASSERT_NE(start(), nullptr);
    fs::remove(sideFile);

    std::atomic<bool> started = false;
    bool sawThemeAndPages = false;
    StartShellWorker([&](std::stop_token token) {
        started = true;
        while (!token.stop_requested())
            std::this_thread::yield();
        // A worker that still reports to the UI thread after the stop request.
        win::RunOnUiThread([&] { sawThemeAndPages = g_currentTheme != nullptr && g_mainWindow != nullptr; });
    });
    while (!started)
        std::this_thread::yield();

    win::SendMessageW(mainHwnd(), win::WM_CLOSE, 0, 0);
    run->runLoop();
    EXPECT_EQ(run->shutDown(), 0);

    EXPECT_TRUE(sawThemeAndPages);
    EXPECT_EQ(RunningShellWorkers(), 0u);
    EXPECT_EQ(g_currentTheme, nullptr);
    EXPECT_EQ(g_mainWindow, nullptr);
    EXPECT_TRUE(fs::exists(sideFile)) << sideFile;
}

TEST_F(ProgramRunTest, TheAdbServerIsStoppedOnlyWhenThisRunStartedIt) {
    // tools/adb of the program folder writes down how it was called.
    const std::string calls = programFolder() + "adb-calls.txt";
    const std::string adb = writeProgramFile("tools/adb", "#!/bin/sh\necho \"$@\" >> '" + calls + "'\n");
    ASSERT_EQ(chmod(adb.c_str(), 0755), 0);
    struct Case {
        bool startedHere;
        std::string expectedCalls;
    };
    const Case cases[] = {{false, ""}, {true, "kill-server\n"}};
    for (const Case& c : cases) {
        fs::remove(calls);
        ASSERT_NE(start(), nullptr);
        g_adbServerStartedHere = c.startedHere;
        EXPECT_EQ(run->shutDown(), 0);
        std::ifstream file(calls);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str(), c.expectedCalls) << "started here: " << c.startedHere;
        EXPECT_FALSE(g_adbServerStartedHere);
        run.reset();
    }
}

// A screen capture without a phone starts the adb server like the phone sync does, and the
// program's end stops it the same way; it outlived the program before.
TEST_F(ProgramRunTest, TheAdbServerThatAScreenCaptureStartedEndsWithTheProgram) {
    // tools/adb is the stand-in adb: "start-server" leaves a server running (the stand-in held
    // alive, its id in server.pid) and "kill-server" ends it; no phone is ever listed.
    const std::string adb = programFolder() + "tools/adb";
    const std::string serverId = programFolder() + "server.pid";
    fs::create_directories(programFolder() + "tools");
    fs::copy_file(FakeAdbProgram(), adb);
    ASSERT_EQ(chmod(adb.c_str(), 0755), 0);
    const std::string calls = programFolder() + "adb-calls.txt";
    writeProgramFile("tools/adb.sh", "echo \"$@\" >> '" + calls + "'\ncase \"$1\" in\n"
                                     "start-server) setsid \"${0%.sh}\" hold </dev/null >/dev/null 2>&1 &\n"
                                     "  echo $! > '" + serverId + "'; echo '* daemon started successfully';;\n"
                                     "kill-server) kill \"$(cat '" + serverId + "')\";;\n"
                                     "devices) printf 'List of devices attached\\n\\n';;\n"
                                     "esac\nexit 0\n");
    ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
    ASSERT_NE(start(), nullptr);
    ASSERT_FALSE(IsAdbRunning());

    ShownMessageBox shown;
    backend->expectModal([&](HWND box) {
        EXPECT_TRUE(readMessageBox(box, shown));
        pressMessageBoxOk(*backend, box);
    });
    ASSERT_TRUE(StartPhoneScreenCapture("preview_contacts_0.jpg"));
    backend->pumpUntil([] { return RunningShellWorkers() == 0; });
    EXPECT_EQ(shown.text, GetLanguageText(L"kWarn_connect_phone"));
    EXPECT_TRUE(IsAdbRunning()) << "the capture started the server";

    win::SendMessageW(mainHwnd(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    run->runLoop();
    EXPECT_EQ(run->shutDown(), 0);
    // The server ends at its own pace once told to.
    for (int i = 0; i < 200 && IsAdbRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(IsAdbRunning()) << "the server outlived the program; adb was called with:\n"
                                 << TempDir::read(calls);
    if (IsAdbRunning())
        runCommand({"sh", "-c", "kill \"$(cat \"$0\")\"", serverId});
}

TEST(ProgramEntry, WithoutAnXDisplayTheProgramSaysSoAndFails) {
    TempDir folder;
    const std::string errors = folder / "errors.txt";
    const int status = runCommand({"sh", "-c", "env -u DISPLAY -u WAYLAND_DISPLAY \"$0\" 2>\"$1\"",
                                   zth::test::ProgramFolder() + "/zthTool", errors},
                                  folder.path());
    EXPECT_NE(status, 0);
    std::ifstream file(errors);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("no X display"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace zth::test
