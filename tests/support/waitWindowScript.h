// What tests need of the wait window of long work (the theme's check and export) while its modal
// loop runs: telling it from the message boxes, counting it, and letting the work under it run to
// its end.
#pragma once

#include "editkit/device/resApkPackLoading.h"
#include "platform/duilib/windowWnd.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/window.h"

namespace zth::test {

// The wait window whose window this is; null for any other window.
inline CResApkPackLoading* waitWindowOf(win::HWND hwnd) {
    return dynamic_cast<CResApkPackLoading*>(
        reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(hwnd, win::GWLP_USERDATA)));
}

// How many wait windows made since the backend's messages were cleared the end of their work
// closed (a close posted with 1). Work that ends before its wait window's modal loop first waits
// closes the window before any scripted action runs, so the actions alone miss such windows.
inline int waitWindowsClosedByTheirWork(const win::HeadlessBackend& backend) {
    int closed = 0;
    for (const win::HeadlessBackend::RecordedMessage& message : backend.messages(win::WM_CLOSE))
        if (message.posted && message.wParam == 1 && backend.createdClass(message.hwnd) == L"ApkPackLoading")
            ++closed;
    return closed;
}

// Handles what comes until the work's end closes the wait window whose modal loop runs this.
inline void runWaitWindowOut(win::HeadlessBackend& backend) {
    backend.pumpUntil([] { return false; });
}

}  // namespace zth::test
