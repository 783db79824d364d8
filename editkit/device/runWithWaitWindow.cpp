// The worker under the wait window, and the wait for it.
#include "editkit/device/runWithWaitWindow.h"

#include <atomic>
#include <cstdint>
#include <utility>

#include "editkit/device/resApkPackLoading.h"
#include "platform/win/messages.h"
#include "ui/languageTables.h"
#include "ui/shellWorkers.h"

namespace {

// The window gives up only with the work: a day is beyond any export.
constexpr std::uint32_t kWaitSeconds = 24 * 60 * 60;

}  // namespace

bool RunWithWaitWindow(HWND owner, const std::wstring& text, std::function<void(std::stop_token)> work) {
    // All of it outlives the worker: the call returns only once the worker has.
    std::stop_source cancel;
    std::atomic<bool> finished{false};
    std::atomic<bool> returned{false};
    CResApkPackLoading window;
    window.setTimeoutSeconds(kWaitSeconds);
    HWND shown = window.Create(owner, L"ApkPackLoading", CResApkPackLoading::kStyle, CResApkPackLoading::kExStyle);
    if (shown != nullptr) {
        window.showCancel(
            GetLanguageText(L"kWarn_Cancel_btn"),
            [&] {
                cancel.request_stop();
                window.setText(GetLanguageText(L"kWait_cancelling"));
            },
            false);
        window.CenterWindow();
        window.setText(text);
    }
    StartShellWorker([&, work = std::move(work)](std::stop_token programEnd) {
        {
            const std::stop_callback ending(programEnd, [&] { cancel.request_stop(); });
            work(cancel.get_token());
        }
        // Set before the window is told, so that a window closed by the work's end is never taken
        // for one that gave up.
        finished = true;
        if (shown != nullptr)
            zth::win::PostMessageW(shown, zth::win::WM_CLOSE, 1, 0);
        returned = true;
    });
    if (shown != nullptr)
        window.ShowModal();
    // The window gave up (its time-out, the program's quit) while the work goes on: it is stopped.
    if (!finished)
        cancel.request_stop();
    WaitForShellWorkers([&] { return returned.load(); });
    return !cancel.stop_requested();
}
