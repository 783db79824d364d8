// Long work on the open theme (its check and its export) run by a shell worker while the modal wait
// window with its Cancel button keeps the designer out of the rest of the program: the windows
// keep answering, and the call returns only once the worker has returned, so that the theme and
// the windows the work uses outlive it.
#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "ui/duiNames.h"

// Runs `work` on a shell worker under the wait window over `owner`, which shows `text`. Cancel, a
// time-out of the window or the program's end asks the token to stop and the window then says it
// is cancelling; the call waits for the work to return in every case. True when no stop was asked
// for. UI thread only.
bool RunWithWaitWindow(HWND owner, const std::wstring& text, std::function<void(std::stop_token)> work);
