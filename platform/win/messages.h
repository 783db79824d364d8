// Messages: sending, posting from any thread, the message loop's calls, and running a function
// on the UI thread for a worker.
#pragma once

#include <functional>

#include "platform/win/winTypes.h"

namespace zth::win {

// Calls the window procedure and returns its result. From another thread the call runs on the
// UI thread while the caller waits (0 when the window system stops first).
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Queues a message for the UI thread. Any thread. False for a window that does not exist; a
// null window posts a message that no window procedure sees.
bool PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Makes GetMessageW return false with `code` once the queue has no posted message left.
void PostQuitMessage(int code);

// Waits for the next message (see PeekMessageW for the order), giving the desktop its turn
// whenever none can be taken; false for WM_QUIT, and also when the backend reports that nothing
// can ever arrive.
bool GetMessageW(MSG* message, HWND filter, UINT first, UINT last);
// The next message without waiting: posted messages in order, then WM_QUIT, then WM_PAINT for a
// visible window with an invalid area, then WM_TIMER for a due timer that has not come since the
// desktop's last turn (DesktopHadItsTurn in timers.h), or WM_MOUSEHOVER for a due hover request.
// A null filter and a range of 0, 0 take any message. PM_REMOVE takes it out of the queue.
bool PeekMessageW(MSG* message, HWND filter, UINT first, UINT last, UINT flags);
// Text arrives as WM_CHAR already, so there is nothing to translate: always false.
bool TranslateMessage(const MSG* message);
// Hands the message to its window's procedure. A dropped file list is released afterwards; a
// WM_CLOSE for a window in a modal loop gives that loop its wParam as code.
LRESULT DispatchMessageW(const MSG* message);

// The cursor position when the last message was taken from the queue: x in the low 16 bits and y
// in the high 16 bits, both signed.
DWORD GetMessagePos();
// Milliseconds of the program's clock (zth::sys::timeSource).
DWORD GetTickCount();

// Runs `function` on the UI thread and waits until it has run; at once when called there. False
// when the window system stopped before it ran. Workers use it to ask the UI thread a question
// (a message box, a value of a control) and read the answer from what the function wrote.
bool RunOnUiThread(const std::function<void()>& function);

}  // namespace zth::win
