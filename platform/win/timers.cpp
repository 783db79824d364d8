// Window timers on the program's clock.
#include "platform/win/timers.h"

#include <algorithm>

#include "platform/sys/zassert.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace detail {

// Takes the window's hover request along with its timers, so that neither yields a message for a
// window that is gone.
void forgetTimersOf(HWND hwnd) {
    State& s = state();
    std::erase_if(s.timers, [hwnd](const Timer& timer) { return timer.hwnd == hwnd; });
    if (s.hoverRequest && s.hoverRequest->hwnd == hwnd)
        s.hoverRequest.reset();
}

// The least due time of all timers and the hover request, empty when there is neither. Timers that
// still wait for the desktop's turn count too, although takeDueTimer passes over them, so the time
// returned may already lie in the past.
std::optional<std::uint64_t> nextTimerDue() {
    const State& s = state();
    std::optional<std::uint64_t> next;
    for (const Timer& timer : s.timers)
        if (!next || timer.due < *next)
            next = timer.due;
    if (s.hoverRequest && (!next || s.hoverRequest->due < *next))
        next = s.hoverRequest->due;
    return next;
}

namespace {

// The hover request as WM_MOUSEHOVER once it is due; taking it ends the request.
bool takeDueHover(MSG* message, HWND filter, UINT first, UINT last, bool remove) {
    State& s = state();
    const std::uint64_t current = now();
    if (!s.hoverRequest || s.hoverRequest->due > current)
        return false;
    *message = MSG{};
    // messageMatches needs the window and the number, so these are filled in before the filter is
    // asked; a rejected request leaves them in *message although the result is false.
    message->hwnd = s.hoverRequest->hwnd;
    message->message = WM_MOUSEHOVER;
    if (!messageMatches(*message, filter, first, last))
        return false;
    // `pt` keeps the cursor in screen coordinates, while lParam gets the same point in the
    // window's client coordinates.
    POINT point = unpackPoint(s.lastCursor.load());
    message->pt = point;
    ScreenToClient(message->hwnd, &point);
    message->lParam = MAKELPARAM(point.x, point.y);
    message->time = static_cast<DWORD>(current);
    if (remove)
        s.hoverRequest.reset();
    return true;
}

}  // namespace

// Looks for the due timer that passes the filter and has the earliest due time, and hands over to
// the hover request where that comes first. With `remove` false nothing changes, so the same timer
// is found again by the next call.
bool takeDueTimer(MSG* message, HWND filter, UINT first, UINT last, bool remove) {
    const std::uint64_t current = now();
    Timer* earliest = nullptr;
    for (Timer& timer : state().timers) {
        if (timer.due > current || timer.waitsForTurn)
            continue;
        MSG candidate;
        candidate.hwnd = timer.hwnd;
        candidate.message = WM_TIMER;
        if (!messageMatches(candidate, filter, first, last))
            continue;
        // Equal due times are settled by the sequence number, the lower one having been started
        // first.
        if (earliest == nullptr || timer.due < earliest->due ||
            (timer.due == earliest->due && timer.sequence < earliest->sequence))
            earliest = &timer;
    }
    // At a tie the timer goes first: with both due at 100 this test fails and WM_TIMER is given.
    if (earliest == nullptr || (state().hoverRequest && state().hoverRequest->due < earliest->due))
        return takeDueHover(message, filter, first, last, remove);
    *message = MSG{};
    message->hwnd = earliest->hwnd;
    message->message = WM_TIMER;
    message->wParam = earliest->id;
    message->time = static_cast<DWORD>(current);
    message->pt = unpackPoint(state().lastCursor.load());
    if (remove) {
        // Counted from now and not from the old due time, so missed periods do not pile up: a
        // timer of 10 ms due at 100 and taken at 135 is next due at 145, with one message for all
        // that was missed.
        earliest->due = current + earliest->elapse;
        earliest->waitsForTurn = true;
    }
    return true;
}

}  // namespace detail

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc) {
    if (!ZASSERT(detail::onUiThread()) || !ZASSERT(timerProc == nullptr) || detail::find(hwnd) == nullptr)
        return 0;
    detail::State& s = detail::state();
    // Raised before the due time is worked out, so that the first period obeys the minimum as
    // well: 1 ms becomes 10.
    elapse = std::max(elapse, USER_TIMER_MINIMUM);
    // A restart takes a new sequence number too, and so falls behind timers started earlier that
    // are due at the same time.
    detail::Timer timer{hwnd, id, elapse, detail::now() + elapse, s.timerSequence++};
    const auto it = std::find_if(s.timers.begin(), s.timers.end(),
                                 [&](const detail::Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it != s.timers.end()) {
        // A restart from its own handling still waits for the desktop's turn.
        timer.waitsForTurn = it->waitsForTurn;
        *it = timer;
    } else {
        s.timers.push_back(timer);
    }
    s.backend->wake();
    return id;
}

std::optional<std::uint64_t> NextTimerDue() {
    if (!ZASSERT(detail::onUiThread()))
        return std::nullopt;
    return detail::nextTimerDue();
}

std::size_t LiveTimerCount() {
    if (!ZASSERT(detail::onUiThread()))
        return 0;
    return detail::state().timers.size();
}

void DesktopHadItsTurn() {
    if (!ZASSERT(detail::onUiThread()))
        return;
    // Clears the mark that takeDueTimer sets on each timer it removes; until then such a timer is
    // skipped even when its next period is over.
    for (detail::Timer& timer : detail::state().timers)
        timer.waitsForTurn = false;
}

bool KillTimer(HWND hwnd, UINT_PTR id) {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    return std::erase_if(detail::state().timers,
                         [&](const detail::Timer& t) { return t.hwnd == hwnd && t.id == id; }) != 0;
}

}  // namespace zth::win
