// The editing page's phone sync: the theme is checked and packed on the UI thread, then a worker
// asks adb whether a phone is attached (asking the designer to connect one meanwhile), whether the
// phone's skin matches the theme's version, and pushes the package into the phone's theme folder.
// The worker reads no theme and touches no control: it hands every question, message and button
// change to the UI thread.
#include <filesystem>
#include <string>
#include <vector>

#include "app/resEditPage.h"
#include "editkit/device/consoleSession.h"
#include "export/themeCheckAndPack.h"
#include "model/theme/themeResource.h"
#include "platform/sys/programFolder.h"
#include "platform/win/messages.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"
#include "ui/zMessageBoxDlg.h"

namespace {

const wchar_t* const kWarningTitle = L"kDialog_Title_Waning_Info";
// Where the packages wait for the phone, kept after the sync.
const char* const kSyncFolder = "Synczth/";
// A large theme over a slow cable takes minutes, far beyond the other commands' 15 seconds.
constexpr int kPushTimeoutMs = 10 * 60 * 1000;

// What the phone answers to the skin version question, the theme version it takes, and where its
// themes go.
struct PhoneSkin {
    const char* answer;
    int version;
    const char* folder;
};
constexpr PhoneSkin kPhoneSkins[] = {{"VexoShell_5", kVersionVexo50, "/sdcard/ZRThemes"},
                                     {"VexoShell_8", kVersionVexo80, "/sdcard/Quelta/Themes"},
                                     {"VexoShell_9", kVersionVexo91, "/sdcard/Quelta/Themes"}};

void eraseAll(std::string& text, const std::string& part) {
    if (part.empty())
        return;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

struct CResEditPage::SyncRun {
    // Hands back adb's errors too: its failures and the server's start are reported there.
    ConsoleSession session;
    std::string packagePath;
    int version;
    // Requested when the program ends.
    std::stop_token stop;
};

void CResEditPage::startPhoneSync() {
    if (g_currentTheme == nullptr)
        return;
    if (tooFewLockWallpapers()) {
        ShowMessageBoxByKeys(L"kTransformation_lock_picture_wallpapers_output", kWarningTitle, g_mainWindowHandle,
                             kMessageBoxOk, 0, L"", L"");
        return;
    }
    showSyncBusy(true);
    const std::string folder = zth::sys::programFolder() + kSyncFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string packagePath = folder + g_currentTheme->getName() + ".zth";
    // Checked and packed here, so that no worker reads the theme while the designer edits it.
    if (CheckAndPackTheme(paintManager(), g_mainWindowHandle, packagePath) != CheckAndPackResult::Packed) {
        showSyncBusy(false);
        return;
    }
    const int version = g_currentTheme->getVersion();
    StartShellWorker([this, packagePath, version](std::stop_token stop) {
        SyncRun run{ConsoleSession(stop, ConsoleSession::Streams::OutputAndErrors), packagePath, version, stop};
        pushPackage(run);
    });
}

void CResEditPage::pushPackage(SyncRun& run) {
    if (!_adbRunning()) {
        // The first adb command starts the server: the program's end stops it again.
        g_adbServerStartedHere = true;
    } else if (run.session.hasDevice()) {
        checkPhoneVersion(run);
        return;
    } else if (!waitForPhone(run)) {
        return;
    }
    if (run.session.hasDevice())
        checkPhoneVersion(run);
    else
        restartAdbServer(run);
}

bool CResEditPage::waitForPhone(SyncRun& run) {
    for (;;) {
        // Only OK goes on; the package stays in the sync folder.
        if (askOnUiThread(run, L"kWarn_connect_phone", kMessageBoxOkCancel) != kMessageBoxOk) {
            endSync(run, nullptr);
            return false;
        }
        if (run.session.hasDevice())
            return true;
    }
}

void CResEditPage::restartAdbServer(SyncRun& run) {
    if (!waitForPhone(run))
        return;
    std::string ignored;
    run.session.runAdb({"kill-server"}, ignored);
    std::string started;
    run.session.runAdb({"start-server"}, started);
    g_adbServerStartedHere = true;
    if (started.find("daemon started successfully") == std::string::npos)
        askOnUiThread(run, L"kWarn_connect_phone", kMessageBoxOk);
    checkPhoneVersion(run);
}

void CResEditPage::checkPhoneVersion(SyncRun& run) {
    std::string answer;
    run.session.runAdb({"shell", "getprop ro.build.version.vexo"}, answer);
    for (const PhoneSkin& skin : kPhoneSkins)
        if (skin.version == run.version && answer.find(skin.answer) != std::string::npos) {
            endSync(run, adbPush(run, skin.folder) ? L"kWarn_synchro_success" : L"kWarn_synchro_failed");
            return;
        }
    endSync(run, L"kWarn_diffrent_version_phone");
}

bool CResEditPage::adbPush(SyncRun& run, const char* phoneFolder) {
    std::string output;
    const int status = run.session.runAdb({"push", run.packagePath, phoneFolder}, output, kPushTimeoutMs);
    // adb names the package in its report; whatever its name holds is not adb's word.
    eraseAll(output, run.packagePath);
    eraseAll(output, std::filesystem::path(run.packagePath).filename().string());
    return status == 0 && output.find("error:") == std::string::npos && output.find("failed") == std::string::npos;
}

int CResEditPage::askOnUiThread(const SyncRun& run, const wchar_t* key, int style) {
    int answer = kMessageBoxCancel;
    zth::win::RunOnUiThread([&] {
        // The program's end asks the worker to stop: a question it did not show yet is a Cancel.
        if (!run.stop.stop_requested())
            answer = ShowMessageBoxByKeys(key, kWarningTitle, g_mainWindowHandle, style, 0, L"", L"");
    });
    return answer;
}

void CResEditPage::endSync(const SyncRun& run, const wchar_t* key) {
    zth::win::RunOnUiThread([&] {
        showSyncBusy(false);
        if (key != nullptr && !run.stop.stop_requested())
            ShowMessageBoxByKeys(key, kWarningTitle, g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
    });
}

void CResEditPage::showSyncBusy(bool busy) {
    if (_syncButton != nullptr)
        _syncButton->SetVisible(!busy);
    if (_syncBusy != nullptr)
        _syncBusy->SetVisible(busy);
}
