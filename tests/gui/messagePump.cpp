// The end-to-end tests' wait on the window layer's loop.
#include "tests/gui/messagePump.h"

#include "platform/win/messages.h"
#include "platform/win/windowSystem.h"

namespace zth::win::test {

bool PumpOnce() {
    // What the test waits for may come from a queued message or from the desktop's events.
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return CurrentBackend()->waitForWork(nullptr, 0, NextTimerDue());
    if (message.message == WM_QUIT)
        return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace zth::win::test
