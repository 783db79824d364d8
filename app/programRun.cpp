// Start-up, message loop and shutdown of the program.
#include "app/programRun.h"

#include <cstddef>
#include <string>
#include <vector>

#include "app/mainFrameWnd.h"
#include "app/shellPages.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "model/theme/themeResource.h"
#include "model/utils/processUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/crashHandler.h"
#include "platform/sys/freedMemory.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "platform/win/windowSystem.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"
#include "ui/zMessageBoxDlg.h"

namespace win = zth::win;

namespace {

// Paths formed from the program folder and from the current directory agree, and layouts are
// found in the skin folder.
void useProgramFolder() {
    zth::sys::setCurrentDirectory(zth::sys::programFolder());
    CPaintManagerUI::SetResourcePath((CPaintManagerUI::GetInstancePath() + L"skin/ZRThemeDesign").GetData());
}

// The desktop lists the program's windows under its id, with its icon at the sizes a desktop asks
// for.
void announceProgram() {
    std::vector<std::wstring> icons;
    const std::wstring folder = zth::sys::pathToWide(zth::sys::programFolder());
    for (const int size : kProgramIconSizes) {
        const std::wstring side = std::to_wstring(size);
        icons.push_back(folder + L"icons/hicolor/" + side + L"x" + side + L"/apps/" + kProgramId + L".png");
    }
    win::SetProgramIdentity(kProgramId, icons);
}

// A second start tells the designer that the program runs already, in the language chosen last,
// instead of ending without a word.
void tellAlreadyRunning() {
    useProgramFolder();
    announceProgram();
    SetLanguageIndex(StoredLanguageIsChinese().value_or(true) ? 0 : 1);
    LoadLanguageIni();
    ShowMessageBoxByKeys(L"kWarn_already_running", L"kDialog_Title_Desc_Info", nullptr, kMessageBoxOk, 0, L"", L"");
}

// Stops the adb server with tools/adb of the program folder, waiting for it at most as long as
// for any adb command.
void stopAdbServer() {
    std::string output;
    std::size_t bytes = 0;
    RunCommandCapture(zth::sys::programFolder() + "tools/adb", "adb kill-server", output, bytes);
}

}  // namespace

void ClampMainWindowSize(int& width, int& height) {
    if (width >= 1280)
        width = 1280;
    else if (width <= 1024)
        width = 1024;
    if (height < 768)
        height = 740;
    else if (height > 768)
        height = 775;
}

ProgramRun::ProgramRun(bool writeCrashReports) : _writeCrashReports(writeCrashReports) {}

ProgramRun::~ProgramRun() = default;

bool ProgramRun::startUp() {
    zth::sys::ReturnLargeBlocksWhenFreed();
    // Without a usable lock folder the program runs unguarded.
    if (_lock.acquire(kSingleInstanceName) == zth::sys::SingleInstanceLock::Result::HeldElsewhere) {
        tellAlreadyRunning();
        return false;
    }
    if (_writeCrashReports)
        zth::sys::installCrashHandler();
    useProgramFolder();
    announceProgram();
    ThemeResource::cleanUpLeftovers("");

    int width = win::GetSystemMetrics(win::SM_CXFULLSCREEN);
    int height = win::GetSystemMetrics(win::SM_CYFULLSCREEN);
    ClampMainWindowSize(width, height);
    InstallShellPages();
    InstallPendantPicker();
    _mainWindow = std::make_unique<CMainFrameWnd>();
    if (_mainWindow->Create(nullptr, kMainWindowName, win::WS_VISIBLE | win::WS_OVERLAPPEDWINDOW,
                            win::WS_EX_APPWINDOW | win::WS_EX_ACCEPTFILES, 0, 0, width, height) == nullptr) {
        _mainWindow.reset();
        return false;
    }
    _mainWindow->ShowWindow(true, true);
    return true;
}

void ProgramRun::runLoop() {
    CPaintManagerUI::MessageLoop();
}

int ProgramRun::shutDown() {
    // Workers use the pages and the theme: they end first.
    JoinShellWorkers();
    _mainWindow.reset();
    delete g_currentTheme;
    g_currentTheme = nullptr;
    _lock.release();
    if (g_adbServerStartedHere.exchange(false))
        stopAdbServer();
    return 0;
}
