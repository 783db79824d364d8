// The editing page's phone sync: the theme is checked and packed under the wait window (the
// designer may cancel there), then a worker asks adb whether a phone is attached (asking the designer to connect one meanwhile), whether the
// phone's skin matches the theme's version, and pushes the package into the phone's theme folder.
// The worker reads no theme and touches no control: it hands every question, message and button
// change to the UI thread. The push, which may take minutes, shows a wait window whose Cancel ends
// adb; the designer may go on working beside it.
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "app/resEditPage.h"
#include "editkit/device/consoleSession.h"
#include "editkit/device/resApkPackLoading.h"
#include "export/themeCheckAndPack.h"
#include "model/theme/themeResource.h"
#include "platform/sys/programFolder.h"
#include "platform/win/messages.h"
#include "ui/languageTables.h"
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
    SyncRun(std::string package, int themeVersion, std::stop_token programEnd)
        : packagePath(std::move(package)),
          version(themeVersion),
          stop(std::move(programEnd)),
          ending(stop, [this] { cancel.request_stop(); }),
          session(cancel.get_token(), ConsoleSession::Streams::OutputAndErrors) {}

    std::string packagePath;
    int version;
    // Requested when the program ends.
    std::stop_token stop;
    // Ends the adb command that runs and fails those that follow: the push's Cancel, and the
    // program's end through `ending`.
    std::stop_source cancel;
    std::stop_callback<std::function<void()>> ending;
    // Hands back adb's errors too: its failures and the server's start are reported there.
    ConsoleSession session;
    // The push's wait window; made and destroyed on the UI thread.
    std::unique_ptr<CResApkPackLoading> pushWait;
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
    // Checked and packed before the designer may edit again, so that no worker reads the theme
    // while the designer edits it.
    if (CheckAndPackTheme(paintManager(), g_mainWindowHandle, packagePath) != CheckAndPackResult::Packed) {
        showSyncBusy(false);
        return;
    }
    const int version = g_currentTheme->getVersion();
    StartShellWorker([this, packagePath, version](std::stop_token stop) {
        SyncRun run(packagePath, version, std::move(stop));
        pushPackage(run);
    });
}

void CResEditPage::pushPackage(SyncRun& run) {
    // Without adb no phone can be found: the designer is told what is missing, not to connect one.
    if (!IsAdbInstalled()) {
        endSync(run, L"kWarn_adb_missing");
        return;
    }
    // Where none runs, the first adb command starts the server.
    if (!AdbServerStartsHere(_adbRunning)) {
        if (run.session.hasDevice()) {
            checkPhoneVersion(run);
            return;
        }
        if (!waitForPhone(run))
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
            switch (adbPush(run, skin.folder)) {
                case PushResult::pushed:
                    endSync(run, L"kWarn_synchro_success");
                    break;
                case PushResult::failed:
                    endSync(run, L"kWarn_synchro_failed");
                    break;
                case PushResult::cancelled:
                    endSync(run, L"kWarn_synchro_cancelled");
                    break;
            }
            return;
        }
    endSync(run, L"kWarn_diffrent_version_phone");
}

CResEditPage::PushResult CResEditPage::adbPush(SyncRun& run, const char* phoneFolder) {
    zth::win::RunOnUiThread([&] { showPushWait(run); });
    std::string output;
    const int status = run.session.runAdb({"push", run.packagePath, phoneFolder}, output, kPushTimeoutMs);
    zth::win::RunOnUiThread([&] { run.pushWait.reset(); });
    // adb names the package in its report; whatever its name holds is not adb's word.
    eraseAll(output, run.packagePath);
    eraseAll(output, std::filesystem::path(run.packagePath).filename().string());
    if (status == 0 && output.find("error:") == std::string::npos && output.find("failed") == std::string::npos)
        return PushResult::pushed;
    return run.cancel.stop_requested() ? PushResult::cancelled : PushResult::failed;
}

void CResEditPage::showPushWait(SyncRun& run) {
    // Nothing more is shown once the program is ending.
    if (run.stop.stop_requested())
        return;
    auto wait = std::make_unique<CResApkPackLoading>();
    // The window gives up with the push, not before.
    wait->setTimeoutSeconds(kPushTimeoutMs / 1000);
    if (wait->Create(g_mainWindowHandle, L"ApkPackLoading", CResApkPackLoading::kStyle,
                     CResApkPackLoading::kExStyle) == nullptr)
        return;
    wait->showCancel(GetLanguageText(L"kWarn_Cancel_btn"), [&run] { run.cancel.request_stop(); });
    wait->CenterWindow();
    wait->setText(GetLanguageText(L"kSync_pushing"));
    run.pushWait = std::move(wait);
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
