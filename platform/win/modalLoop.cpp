// Modal loops and their codes.
#include "platform/win/modalLoop.h"

#include <algorithm>

#include "platform/sys/zassert.h"
#include "platform/win/backend.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowState.h"

namespace zth::win {

// Runs nested message loops on the UI thread, one stack frame per modal window. Each run registers
// its frame in the shared modalFrames list, innermost last, and pumps all messages until the frame
// is marked ended, its window is gone or nothing more can come. EndModalLoop only marks a frame;
// the run itself notices the mark after the current message and then cleans up.
INT_PTR RunModalLoop(HWND hwnd) {
    if (!ZASSERT(detail::onUiThread()) || !IsWindow(hwnd))
        return -1;
    detail::State& s = detail::state();
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    // Remembers whether this run did the disabling. An owner that was already disabled, say by an
    // outer loop, stays so afterwards.
    const bool disabledOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disabledOwner)
        EnableWindow(owner, false);

    // Lives on this call's stack while the list holds its address, so it has to be erased from the
    // list before returning.
    detail::ModalFrame frame;
    frame.hwnd = hwnd;
    s.modalFrames.push_back(&frame);
    detail::backend().windowChanged(hwnd, ChangeModal);
    for (int idleRound = 0; !frame.ended && IsWindow(hwnd);) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // Taking the message cleared the quit flag; setting it again lets each enclosing
                // loop end in turn, and finally the main loop.
                PostQuitMessage(static_cast<int>(message.wParam));
                frame.code = -1;
                break;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
            continue;
        }
        if (!detail::waitForDesktop(hwnd, idleRound)) {
            if (!frame.ended)
                frame.code = -1;
            break;
        }
    }
    // Removed before the backend is told, so that ModalLoopDepth already gives the outer loops'
    // count during that call.
    std::erase(s.modalFrames, &frame);
    if (IsWindow(hwnd))
        detail::backend().windowChanged(hwnd, ChangeModal);

    if (disabledOwner && IsWindow(owner)) {
        EnableWindow(owner, true);
        // Only when no window is active, so that an activation made elsewhere meanwhile is not
        // taken away.
        if (GetActiveWindow() == nullptr)
            SetActiveWindow(owner);
    }
    return frame.code;
}

bool EndModalLoop(HWND hwnd, INT_PTR code) {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    auto& frames = detail::state().modalFrames;
    // Searches from the innermost frame and skips ended ones, so a second call for the same run
    // returns false and the first code stands. Ending an outer loop marks it at once, but it
    // returns only after the inner RunModalLoop calls on the stack have.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        if ((*it)->hwnd == hwnd && !(*it)->ended) {
            (*it)->ended = true;
            (*it)->code = code;
            return true;
        }
    }
    return false;
}

int ModalLoopDepth() { return detail::running() ? static_cast<int>(detail::state().modalFrames.size()) : 0; }

HWND InnermostModalWindow() {
    if (!detail::running() || detail::state().modalFrames.empty())
        return nullptr;
    return detail::state().modalFrames.back()->hwnd;
}

bool InnermostModalLoopEnding() {
    if (!detail::running() || detail::state().modalFrames.empty())
        return false;
    const detail::ModalFrame* frame = detail::state().modalFrames.back();
    // A destroyed window counts as ending too, because the loop's condition stops on it without
    // `ended` being set.
    return frame->ended || !IsWindow(frame->hwnd);
}

}  // namespace zth::win
