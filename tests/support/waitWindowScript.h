// What tests need of the wait window of long work (the theme's check and export) while its modal
// loop runs: telling it from the message boxes, and letting the work under it run to its end.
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

// Handles what comes until the work's end closes the wait window whose modal loop runs this.
inline void runWaitWindowOut(win::HeadlessBackend& backend) {
    backend.pumpUntil([] { return false; });
}

}  // namespace zth::test
