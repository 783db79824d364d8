// The message queue, the message loop's calls and the hand-over of work to the UI thread.
#include "platform/win/messages.h"

#include "platform/sys/zassert.h"
#include "platform/win/gdi.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// Feeds the UI thread's message loop. Work reaches it from posted messages, a quit flag and
// functions that workers hand over; the mutex guards all three, and adding to them wakes the
// backend. takeMessage first runs the workers' functions, then looks for a message in a fixed
// order, and waitForDesktop gives the backend its turn when there is none. Paints are made up on
// the spot from the windows' invalid state, so they return until the area is validated.
void runInvocations() {
    detail::State& s = detail::state();
    for (;;) {
        std::shared_ptr<detail::Invocation> next;
        {
            std::lock_guard lock(s.queueMutex);
            if (s.invocations.empty())
                return;
            next = std::move(s.invocations.front());
            s.invocations.pop_front();
        }
        // Runs with the mutex released, since the function may itself call something that locks
        // it, such as PostQuitMessage. The worker blocked in RunOnUiThread goes on only after
        // set_value.
        next->function();
        next->done.set_value(true);
    }
}

// Parents before their children, top-level windows topmost first.
HWND firstInvalid(HWND hwnd, HWND filter) {
    // A hidden window ends the search for its whole subtree, so a child of a hidden parent gets no
    // paint even when it is invalid itself.
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr || (window->style & WS_VISIBLE) == 0)
        return nullptr;
    // The filter limits which window may be returned, not where the search goes: a parent outside
    // the filter is still descended through to reach the filtered window.
    if (window->invalid && (filter == nullptr || hwnd == filter || IsChild(filter, hwnd)))
        return hwnd;
    for (HWND child : window->children)
        if (HWND found = firstInvalid(child, filter))
            return found;
    return nullptr;
}

MSG synthesized(HWND hwnd, UINT message) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.time = static_cast<DWORD>(detail::now());
    msg.pt = detail::unpackPoint(detail::state().lastCursor.load());
    return msg;
}

}  // namespace

namespace detail {

bool messageMatches(const MSG& message, HWND filter, UINT first, UINT last) {
    // A filter window also lets through the messages of the windows inside it.
    if (filter != nullptr && message.hwnd != filter && !IsChild(filter, message.hwnd))
        return false;
    // Only the pair 0, 0 means any message; 0, 5 is an ordinary range that takes messages 0 to 5,
    // both ends included.
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

// Even a peek that removes nothing runs the waiting worker functions, so any call of this can
// change windows and the queue before the search starts.
bool takeMessage(MSG* message, HWND filter, UINT first, UINT last, bool remove) {
    runInvocations();
    State& s = state();
    {
        std::lock_guard lock(s.queueMutex);
        for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
            if (!messageMatches(*it, filter, first, last))
                continue;
            *message = *it;
            if (remove)
                s.posted.erase(it);
            return true;
        }
        // The quit flag is looked at only after no posted message matched, and only without a
        // window filter: a loop that filters on a window does not see WM_QUIT.
        if (s.quitPosted && filter == nullptr && messageMatches(synthesized(nullptr, WM_QUIT), nullptr, first, last)) {
            *message = synthesized(nullptr, WM_QUIT);
            message->wParam = static_cast<WPARAM>(s.quitCode);
            if (remove)
                s.quitPosted = false;
            return true;
        }
    }
    // No state is cleared here, whatever `remove` says: the paint is offered again until the
    // window is validated, which DispatchMessageW does after the procedure returns.
    if ((first == 0 && last == 0) || (first <= WM_PAINT && last >= WM_PAINT)) {
        for (HWND top : s.topLevelOrder) {
            if (HWND invalid = firstInvalid(top, filter)) {
                *message = synthesized(invalid, WM_PAINT);
                return true;
            }
        }
    }
    return takeDueTimer(message, filter, first, last, remove);
}

bool waitForDesktop(HWND modalWindow, int& idleRound) {
    // Read before the wait, so that the backend knows how long it may sleep.
    const std::optional<std::uint64_t> due = nextTimerDue();
    if (!backend().waitForWork(modalWindow, idleRound, due))
        return false;
    DesktopHadItsTurn();
    // A wait that ended because a timer came due does not count as an idle round. With a timer due
    // at 500, waking at 480 raises the count and waking at 500 leaves it.
    if (!due || *due > now())
        ++idleRound;
    return true;
}

}  // namespace detail

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!detail::running())
        return 0;
    if (!detail::onUiThread()) {
        LRESULT result = 0;
        // Capturing by reference works because RunOnUiThread returns only after the function has
        // run or can no longer run; in the latter case `result` is still 0.
        RunOnUiThread([&] { result = SendMessageW(hwnd, message, wParam, lParam); });
        return result;
    }
    if (detail::find(hwnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    detail::backend().messageSent(hwnd, message, wParam, lParam);
    return detail::send(hwnd, message, wParam, lParam);
}

bool PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!detail::running() || (hwnd != nullptr && !IsWindow(hwnd))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Time and cursor position are those of the posting, not of the moment the message is taken;
    // GetMessagePos later reports this position.
    msg.time = static_cast<DWORD>(detail::now());
    msg.pt = detail::unpackPoint(detail::state().lastCursor.load());
    detail::backend().messagePosted(hwnd, message, wParam, lParam);
    detail::enqueue(msg);
    return true;
}

void PostQuitMessage(int code) {
    detail::State& s = detail::state();
    {
        std::lock_guard lock(s.queueMutex);
        // A flag rather than a queue entry: two calls before the loop takes it give one WM_QUIT,
        // with the later code.
        s.quitPosted = true;
        s.quitCode = code;
    }
    s.backend->wake();
}

bool GetMessageW(MSG* message, HWND filter, UINT first, UINT last) {
    if (!ZASSERT(detail::onUiThread()) || message == nullptr)
        return false;
    // Counts the idle rounds of this one call; the next call starts again from 0.
    for (int idleRound = 0;;) {
        if (PeekMessageW(message, filter, first, last, PM_REMOVE))
            return message->message != WM_QUIT;
        // Nothing can arrive any more, so the caller gets a WM_QUIT with an otherwise cleared
        // message and its loop ends as usual.
        if (!detail::waitForDesktop(nullptr, idleRound)) {
            *message = MSG{};
            message->message = WM_QUIT;
            return false;
        }
    }
}

bool PeekMessageW(MSG* message, HWND filter, UINT first, UINT last, UINT flags) {
    if (!ZASSERT(detail::onUiThread()) || message == nullptr)
        return false;
    const bool remove = (flags & PM_REMOVE) != 0;
    if (!detail::takeMessage(message, filter, first, last, remove))
        return false;
    // Merely looking at a message leaves GetMessagePos unchanged.
    if (remove)
        detail::state().lastMessagePos = message->pt;
    return true;
}

bool TranslateMessage(const MSG*) { return false; }

LRESULT DispatchMessageW(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr)
        return 0;
    // A modal window closed through a posted WM_CLOSE ends its loop with the message's wParam.
    if (message->message == WM_CLOSE)
        for (detail::ModalFrame* frame : detail::state().modalFrames)
            if (frame->hwnd == message->hwnd && !frame->ended)
                frame->code = static_cast<INT_PTR>(message->wParam);
    const LRESULT result = detail::send(message->hwnd, message->message, message->wParam, message->lParam);
    // A procedure that did not validate its window would get the same WM_PAINT without end. The
    // procedure may also have destroyed the window, hence the check.
    if (message->message == WM_PAINT && IsWindow(message->hwnd))
        ValidateRect(message->hwnd, nullptr);
    if (message->message == WM_DROPFILES)
        detail::state().drops.erase(reinterpret_cast<HDROP>(message->wParam));
    return result;
}

DWORD GetMessagePos() {
    const POINT pos = detail::state().lastMessagePos;
    // For the position (-5, 10) the low word is 0xFFFB and the high word 0x000A, giving
    // 0x000AFFFB.
    return static_cast<DWORD>(MAKELPARAM(pos.x, pos.y));
}

// The 32-bit value wraps to 0 after about 49.7 days, so compare times by unsigned subtraction.
DWORD GetTickCount() { return static_cast<DWORD>(detail::now()); }

bool RunOnUiThread(const std::function<void()>& function) {
    if (!detail::running())
        return false;
    // Queuing from the UI thread would wait for itself, since only that thread empties the queue.
    if (detail::onUiThread()) {
        function();
        return true;
    }
    // Shared by the queue and the waiting worker, so that neither side's release ends it while the
    // other still uses it.
    auto invocation = std::make_shared<detail::Invocation>();
    invocation->function = function;
    std::future<bool> done = invocation->done.get_future();
    detail::State& s = detail::state();
    {
        std::lock_guard lock(s.queueMutex);
        s.invocations.push_back(invocation);
    }
    // The UI thread may be asleep in waitForWork and would otherwise not notice the new entry.
    s.backend->wake();
    return done.get();
}

}  // namespace zth::win
