// The layer's state and the helpers that every part of the layer shares.
#include "platform/win/windowSystem.h"

#include <algorithm>

#include "platform/sys/timeSource.h"
#include "platform/sys/zassert.h"
#include "platform/win/popupMenu.h"
#include "platform/win/standardControls.h"
#include "platform/win/toolTip.h"
#include "platform/win/window.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// Holds the single State of the window layer and the lookups, queueing and coordinate helpers
// built on it. StartWindowSystem publishes the State through an atomic pointer, and
// StopWindowSystem destroys the windows while it is still published, then withdraws and deletes
// it. Handles are resolved through find, which gives null for unknown windows and for a stopped
// layer. Screen positions come from screenRect and clientOrigin calling each other up the chain of
// parents.
std::atomic<detail::State*> g_state{nullptr};
// Kept outside State, so handle values go on counting when the layer is stopped and started again.
std::atomic<std::uintptr_t> g_nextHandle{0x10000};

}  // namespace

bool StartWindowSystem(std::unique_ptr<Backend> backend) {
    if (backend == nullptr || g_state.load() != nullptr)
        return false;
    auto* state = new detail::State;
    state->backend = std::move(backend);
    state->uiThread = std::this_thread::get_id();
    // Published only once the backend and thread id are set, and before the registrations, because
    // state() fails its ZASSERT while the pointer is null.
    g_state.store(state);
    RegisterStandardControls();
    RegisterToolTipClass();
    RegisterPopupMenuClass();
    return true;
}

void StopWindowSystem() {
    detail::State* state = g_state.load();
    if (state == nullptr)
        return;
    // Bottom up, so that owners are usually reached after what they own went with them;
    // children go with their parents.
    const std::vector<HWND> remaining(state->topLevelOrder.rbegin(), state->topLevelOrder.rend());
    // Walks a copy, since destroying windows can change topLevelOrder during the loop.
    for (HWND hwnd : remaining)
        DestroyWindow(hwnd);
    // The calls are swapped out under the lock and answered after it is released, so a woken
    // worker does not run into the held mutex.
    std::deque<std::shared_ptr<detail::Invocation>> waiting;
    {
        std::lock_guard lock(state->queueMutex);
        waiting.swap(state->invocations);
        state->posted.clear();
    }
    // Gives every waiting worker the answer false; dropping the promises unanswered would make
    // their futures throw instead.
    for (auto& invocation : waiting)
        invocation->done.set_value(false);
    // Withdrawn before the delete, so running() is already false while the State is being torn
    // down.
    g_state.store(nullptr);
    delete state;
}

bool IsWindowSystemRunning() { return g_state.load() != nullptr; }

Backend* CurrentBackend() {
    detail::State* state = g_state.load();
    return state ? state->backend.get() : nullptr;
}

void SetProgramIdentity(const std::wstring& id, const std::vector<std::wstring>& iconFiles) {
    if (Backend* backend = CurrentBackend())
        backend->programIdentity(id, iconFiles);
}

namespace detail {

bool RegionShape::contains(int x, int y) const {
    if (x < bounds.left || x >= bounds.right || y < bounds.top || y >= bounds.bottom)
        return false;
    // The ellipse is limited to the bounds and halved into radii: in bounds of 100 by 40, an
    // ellipse of 20 by 60 gives rx = 10 and ry = 20.
    const int rx = std::min(ellipseWidth, bounds.right - bounds.left) / 2;
    const int ry = std::min(ellipseHeight, bounds.bottom - bounds.top) / 2;
    // An ellipse size of 0 or 1 halves to zero, which means square corners and avoids a division
    // by zero below.
    if (rx <= 0 || ry <= 0)
        return true;
    // Pixel centres against the corner ellipses; the straight parts are inside.
    const double px = x + 0.5;
    const double py = y + 0.5;
    double cx;
    double cy;
    if (px < bounds.left + rx)
        cx = bounds.left + rx;
    else if (px > bounds.right - rx)
        cx = bounds.right - rx;
    else
        return true;
    if (py < bounds.top + ry)
        cy = bounds.top + ry;
    else if (py > bounds.bottom - ry)
        cy = bounds.bottom - ry;
    else
        return true;
    // Distance from the corner ellipse's centre in units of its radii. With bounds starting at (0,
    // 0) and radii of 10, pixel (0, 0) gives about 1.8 and is outside, while pixel (3, 3) gives
    // about 0.85 and is inside.
    const double dx = (px - cx) / rx;
    const double dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

State& state() {
    State* current = g_state.load();
    if (!ZASSERT(current != nullptr)) {
        // Keeps callers from touching freed memory; every call then acts on an empty layer.
        static State empty;
        return empty;
    }
    return *current;
}

bool running() { return g_state.load() != nullptr; }

bool onUiThread() {
    State* current = g_state.load();
    return current != nullptr && current->uiThread == std::this_thread::get_id();
}

Backend& backend() { return *state().backend; }

Window* find(HWND hwnd) {
    // Testing running() first lets a lookup in a stopped layer return null without failing the
    // ZASSERT in state().
    if (hwnd == nullptr || !running())
        return nullptr;
    auto& windows = state().windows;
    auto it = windows.find(hwnd);
    // The map owns the record, so the pointer is good only until the window is destroyed; callers
    // keep the handle and look it up again.
    return it == windows.end() ? nullptr : it->second.get();
}

HWND newWindowHandle() { return reinterpret_cast<HWND>(g_nextHandle.fetch_add(2)); }

LRESULT send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = find(hwnd);
    if (window == nullptr || window->proc == nullptr)
        return 0;
    // Runs directly on the calling thread. The procedure may destroy the window, so the record
    // must not be touched afterwards.
    return window->proc(hwnd, message, wParam, lParam);
}

void enqueue(const MSG& message) {
    State& s = state();
    {
        std::lock_guard lock(s.queueMutex);
        s.posted.push_back(message);
    }
    // Called after the lock is released, so the woken thread can take the queue at once.
    s.backend->wake();
}

std::uint64_t now() { return sys::timeSource().tickCount(); }

HWND topLevelOf(HWND hwnd) {
    Window* window = find(hwnd);
    // The handle moves up together with the record; if a parent is no longer found, the result is
    // null.
    while (window != nullptr && window->parent != nullptr) {
        hwnd = window->parent;
        window = find(hwnd);
    }
    return window ? hwnd : nullptr;
}

RECT screenRect(const Window& window) {
    if (window.parent == nullptr)
        return window.rect;
    Window* parent = find(window.parent);
    if (parent == nullptr)
        return window.rect;
    // A child at left 10 in a parent at screen left 100 whose client area starts at 8 has its
    // screen left at 118.
    const POINT origin = clientOrigin(*parent);
    return {window.rect.left + origin.x, window.rect.top + origin.y, window.rect.right + origin.x,
            window.rect.bottom + origin.y};
}

POINT clientOrigin(const Window& window) {
    const RECT rect = screenRect(window);
    return {rect.left + window.client.left, rect.top + window.client.top};
}

POINT originInTopLevel(const Window& window) {
    Window* top = find(topLevelOf(window.handle));
    const POINT own = clientOrigin(window);
    if (top == nullptr)
        return {0, 0};
    const POINT topOrigin = clientOrigin(*top);
    return {own.x - topOrigin.x, own.y - topOrigin.y};
}

void setDirectoryTitle(HWND hwnd, const std::wstring& title) {
    State& s = state();
    std::lock_guard lock(s.directoryMutex);
    auto it = s.directory.find(hwnd);
    if (it != s.directory.end())
        it->second.title = title;
}

std::int64_t packPoint(POINT point) {
    // Puts x in the upper 32 bits and y in the lower. Going through uint32_t first keeps a
    // negative y from spilling its sign into x: (-1, 2) packs to 0xFFFFFFFF00000002.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.x)) << 32 |
                                     static_cast<std::uint32_t>(point.y));
}

POINT unpackPoint(std::int64_t packed) {
    const auto bits = static_cast<std::uint64_t>(packed);
    return {static_cast<LONG>(static_cast<std::uint32_t>(bits >> 32)),
            static_cast<LONG>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu))};
}

}  // namespace detail

}  // namespace zth::win
