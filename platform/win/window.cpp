// Windows: classes, creation and destruction, attributes, relations, titles and properties.
#include "platform/win/window.h"

#include <algorithm>
#include <cwctype>

#include "platform/sys/zassert.h"
#include "platform/win/backend.h"
#include "platform/win/focusCapture.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowState.h"

namespace zth::win {

namespace {

// Keeps the records of window classes and windows and answers questions about them. Creation looks
// up a class, copies its settings into a new window record, enters the handle in the directory and
// in a z-order list, and only then sends the creation messages; destruction sends the closing
// messages first and takes those entries out last. Window records are reached through detail::find
// and belong to the UI thread, while the mutex-guarded directory serves lookups from other
// threads. Window procedures run in the middle of creation and destruction and may destroy
// windows, so handles are looked up again after messages.
thread_local DWORD t_lastError = ERROR_SUCCESS;

// The size check comes first because std::equal takes its length from `a` alone and would read
// past a shorter `b`. Characters are folded one at a time, so "Edit" matches "EDIT".
bool sameTextNoCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(static_cast<wint_t>(x)) == std::towlower(static_cast<wint_t>(y));
           });
}

// The result points into the class list, so it must not be kept across a call that registers or
// unregisters a class. A null name finds nothing.
detail::WindowClass* findClass(const wchar_t* name) {
    if (name == nullptr)
        return nullptr;
    for (auto& windowClass : detail::state().classes)
        if (sameTextNoCase(windowClass.name, name))
            return &windowClass;
    return nullptr;
}

// Puts a new top-level window at the top of its band: above every window, or below the topmost
// ones when it is not topmost itself.
void insertTopLevel(HWND hwnd, bool topmost) {
    auto& order = detail::state().topLevelOrder;
    // The front of the list is the top of the z-order. With topmost T1 and T2 above a normal N1, a
    // new normal window goes to index 2, giving T1, T2, new, N1; a new topmost one goes to index
    // 0. The scan dereferences each lookup, so a handle may stay in this list only as long as its
    // record exists.
    auto it = order.begin();
    if (!topmost)
        while (it != order.end() && (detail::find(*it)->exStyle & WS_EX_TOPMOST) != 0)
            ++it;
    order.insert(it, hwnd);
}

void sendDestroyTopDown(HWND hwnd) {
    detail::send(hwnd, WM_DESTROY, 0, 0);
    // Looked up after the send, because the handler of a child may have destroyed that child
    // already.
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return;
    // A copy, since handlers may create or destroy children while the loop runs.
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        sendDestroyTopDown(child);
}

// Runs after the whole tree has had WM_DESTROY. For a parent P with one child C the full order is
// WM_DESTROY to P, WM_DESTROY to C, WM_NCDESTROY to C, WM_NCDESTROY to P.
void sendNcDestroyBottomUp(HWND hwnd) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        sendNcDestroyBottomUp(child);
    detail::send(hwnd, WM_NCDESTROY, 0, 0);
}

void removeRecords(HWND hwnd) {
    detail::State& s = detail::state();
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return;
    // The copy is required: each recursive call erases its child from this window's own list.
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        removeRecords(child);
    detail::forgetTimersOf(hwnd);
    detail::forgetFocusOf(hwnd);
    if (detail::Window* parent = detail::find(window->parent))
        std::erase(parent->children, hwnd);
    std::erase(s.topLevelOrder, hwnd);
    {
        // The lock covers only the directory, the part that IsWindow and FindWindowW read from
        // other threads.
        std::lock_guard lock(s.directoryMutex);
        s.directory.erase(hwnd);
    }
    // Must come last: the map owns the record, so `window` dangles from here on.
    s.windows.erase(hwnd);
}

}  // namespace

// Atom 0 means failure, with the reason in the last error. The name must be new without regard to
// case, because findClass compares that way.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass) {
    if (!ZASSERT(detail::onUiThread()) || windowClass == nullptr || windowClass->lpszClassName == nullptr ||
        windowClass->lpszClassName[0] == L'\0' || windowClass->lpfnWndProc == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return 0;
    }
    if (findClass(windowClass->lpszClassName) != nullptr) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    detail::State& s = detail::state();
    detail::WindowClass record;
    record.name = windowClass->lpszClassName;
    record.style = windowClass->style;
    record.cursor = windowClass->hCursor;
    record.proc = windowClass->lpfnWndProc;
    record.atom = s.nextAtom++;
    s.classes.push_back(record);
    return record.atom;
}

// Windows of the class that still exist keep working, because CreateWindowExW copied the style,
// cursor and procedure into their records. A failure here sets no last error.
bool UnregisterClassW(const wchar_t* className, HINSTANCE) {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    auto& classes = detail::state().classes;
    const auto it = std::find_if(classes.begin(), classes.end(), [&](const detail::WindowClass& c) {
        return className != nullptr && sameTextNoCase(c.name, className);
    });
    if (it == classes.end())
        return false;
    classes.erase(it);
    return true;
}

HWND CreateWindowExW(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, void* menu, HINSTANCE instance, void* param) {
    if (!ZASSERT(detail::onUiThread()))
        return nullptr;
    const detail::WindowClass* windowClass = findClass(className);
    if (windowClass == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    // A parent handle that is given must exist, and a child cannot do without one; a top-level
    // window may pass null and has no owner then.
    if ((parent != nullptr && detail::find(parent) == nullptr) || (child && parent == nullptr)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Only overlapped windows get a default size; popups and children default to nothing.
    const bool overlapped = (style & (WS_POPUP | WS_CHILD)) == 0;
    // The default in x decides for both coordinates, so the y passed along is ignored; width does
    // the same for height. An overlapped window with a default width becomes 800 by 600 even if a
    // height was given.
    if (x == CW_USEDEFAULT) {
        x = 0;
        y = 0;
    }
    if (width == CW_USEDEFAULT) {
        width = overlapped ? 800 : 0;
        height = overlapped ? 600 : 0;
    }
    // Negative sizes become 0, so the rectangle below never has its right edge left of its left
    // edge.
    width = std::max(width, 0);
    height = std::max(height, 0);

    detail::State& s = detail::state();
    auto record = std::make_unique<detail::Window>();
    const HWND hwnd = detail::newWindowHandle();
    record->handle = hwnd;
    record->className = windowClass->name;
    record->classStyle = windowClass->style;
    record->classCursor = windowClass->cursor;
    record->title = windowName ? windowName : L"";
    // The window becomes visible through ShowWindow once it is created.
    record->style = style & ~WS_VISIBLE;
    record->exStyle = exStyle;
    record->proc = windowClass->proc;
    record->instance = instance;
    // The `menu` argument is kept as the control id only for a child; other windows merely see it
    // in the CREATESTRUCTW.
    if (child) {
        record->parent = parent;
        record->id = reinterpret_cast<LONG_PTR>(menu);
    } else {
        record->owner = detail::topLevelOf(parent);
    }
    // Position and size become edges: x 10, y 20, width 300, height 200 gives {10, 20, 310, 220}.
    // The client area starts at the full size and is measured once WM_NCCREATE has succeeded.
    record->rect = {x, y, x + width, y + height};
    record->client = {0, 0, width, height};
    record->normalRect = record->rect;
    s.windows.emplace(hwnd, std::move(record));
    {
        // From here IsWindow reports the handle, before the window has received any message. The
        // lock ends with this block, so handlers that call IsWindow do not meet a held mutex.
        std::lock_guard lock(s.directoryMutex);
        s.directory[hwnd] = {windowClass->name, windowName ? windowName : L"", !child};
    }
    // A new child goes to the front of its parent's list, above its siblings: A, B becomes new, A,
    // B.
    if (child)
        detail::find(parent)->children.insert(detail::find(parent)->children.begin(), hwnd);
    else
        insertTopLevel(hwnd, (exStyle & WS_EX_TOPMOST) != 0);
    s.backend->windowCreated(hwnd);

    // Lives on this stack frame, so a window procedure may use the pointer only while it handles
    // the message. It carries the style as requested, including WS_VISIBLE, which the record does
    // not have yet.
    CREATESTRUCTW create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = width;
    create.cy = height;
    create.x = x;
    create.y = y;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    const auto createParam = reinterpret_cast<LPARAM>(&create);

    if (detail::send(hwnd, WM_NCCREATE, 0, createParam) == 0) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    detail::measureClient(hwnd);
    if (detail::send(hwnd, WM_CREATE, 0, createParam) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // The WM_CREATE handler may have destroyed the window and still returned something other than
    // -1.
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return nullptr;
    detail::sendSizeAndMove(hwnd);
    if ((style & WS_VISIBLE) != 0 && IsWindow(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    // The size, move and show steps can run handlers too, so the handle is checked once more
    // before it is returned.
    return IsWindow(hwnd) ? hwnd : nullptr;
}

bool DestroyWindow(HWND hwnd) {
    if (!ZASSERT(detail::onUiThread()))
        return false;
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr || window->destroying) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    // Set before any message goes out, so a handler that calls DestroyWindow on the same window
    // gets false instead of starting a second teardown.
    window->destroying = true;
    detail::State& s = detail::state();
    // This and the owner are read now because the record is gone by the time they are needed.
    const bool wasActive = s.active == hwnd;
    const HWND owner = window->owner;

    // Collected first, because destroying a window erases it from topLevelOrder. Windows owned by
    // these are handled by the recursive calls, and one that has vanished meanwhile just fails its
    // call.
    std::vector<HWND> owned;
    for (HWND other : s.topLevelOrder)
        if (detail::Window* candidate = detail::find(other); candidate && candidate->owner == hwnd)
            owned.push_back(other);
    for (HWND other : owned)
        DestroyWindow(other);

    s.backend->windowDestroyed(hwnd);
    sendDestroyTopDown(hwnd);
    sendNcDestroyBottomUp(hwnd);
    removeRecords(hwnd);
    // Activation passes to the owner only if this window was active when the call began and the
    // owner outlived the handlers.
    if (wasActive && IsWindow(owner))
        SetActiveWindow(owner);
    return true;
}

// Asks the directory rather than the window records, which is what makes it usable from any
// thread. The answer can be outdated as soon as the lock is released if another thread asks.
bool IsWindow(HWND hwnd) {
    if (hwnd == nullptr || !detail::running())
        return false;
    detail::State& s = detail::state();
    std::lock_guard lock(s.directoryMutex);
    return s.directory.count(hwnd) != 0;
}

// 0 is ambiguous: it can be the stored value, an unknown index or a bad handle, and only the bad
// handle sets the last error.
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_USERDATA: return window->userData;
    case GWLP_ID: return window->id;
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(window->parent ? window->parent : window->owner);
    default: return 0;
    }
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Read before the switch overwrites it. For GWLP_WNDPROC this is the former procedure, which a
    // replacement can hand to CallWindowProcW.
    const LONG_PTR previous = GetWindowLongPtrW(hwnd, index);
    switch (index) {
    case GWL_STYLE:
        window->style = static_cast<DWORD>(value);
        detail::backend().windowChanged(hwnd, ChangeStyle);
        break;
    case GWL_EXSTYLE:
        window->exStyle = static_cast<DWORD>(value);
        detail::backend().windowChanged(hwnd, ChangeStyle);
        break;
    case GWLP_WNDPROC: window->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_USERDATA: window->userData = value; break;
    case GWLP_ID: window->id = value; break;
    case GWLP_HINSTANCE: window->instance = reinterpret_cast<HINSTANCE>(value); break;
    // Only a window without a parent gets a new owner; a child keeps its parent.
    case GWLP_HWNDPARENT:
        if (window->parent == nullptr)
            window->owner = detail::topLevelOf(reinterpret_cast<HWND>(value));
        break;
    default: return 0;
    }
    return previous;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return nullptr;
    if (relation == GW_OWNER)
        return window->owner;
    if (relation == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front();
    if (relation != GW_HWNDNEXT && relation != GW_HWNDPREV)
        return nullptr;
    const detail::Window* parent = detail::find(window->parent);
    // Children are ordered within their parent, all others in the top-level list, both from top to
    // bottom. Among A, B, C the next of B is C and the previous is A; the next of C is null.
    const std::vector<HWND>& siblings = parent ? parent->children : detail::state().topLevelOrder;
    const auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.end())
        return nullptr;
    if (relation == GW_HWNDNEXT)
        return it + 1 == siblings.end() ? nullptr : *(it + 1);
    return it == siblings.begin() ? nullptr : *(it - 1);
}

HWND GetParent(HWND hwnd) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr)
        return nullptr;
    return window->parent ? window->parent : window->owner;
}

// Climbs the parent links, so it finds descendants at any depth. Owners do not count, and a window
// is not its own child.
bool IsChild(HWND parent, HWND hwnd) {
    const detail::Window* window = detail::find(hwnd);
    while (window != nullptr && window->parent != nullptr) {
        if (window->parent == parent)
            return true;
        window = detail::find(window->parent);
    }
    return false;
}

HWND GetDlgItem(HWND dialog, int id) {
    const detail::Window* window = detail::find(dialog);
    if (window == nullptr)
        return nullptr;
    // Looks at direct children only; if two share an id, the one higher in the z-order wins.
    for (HWND child : window->children)
        if (detail::find(child)->id == id)
            return child;
    return nullptr;
}

bool SetWindowTextW(HWND hwnd, const wchar_t* text) {
    if (detail::find(hwnd) == nullptr)
        return false;
    // The title is not written here: the window procedure receives WM_SETTEXT, and its answer
    // decides the result. Null text is sent as an empty string.
    return detail::send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) != 0;
}

int GetWindowTextW(HWND hwnd, wchar_t* buffer, int size) {
    const detail::Window* window = detail::find(hwnd);
    if (buffer == nullptr || size <= 0)
        return 0;
    if (window == nullptr) {
        // An unknown window still leaves the caller with a terminated, empty string.
        buffer[0] = L'\0';
        return 0;
    }
    // One place is kept for the terminator: a 7-character title with size 5 copies 4 characters,
    // and size 1 yields just the terminator.
    const int count = std::min(static_cast<int>(window->title.size()), size - 1);
    std::copy_n(window->title.begin(), count, buffer);
    buffer[count] = L'\0';
    return count;
}

int GetWindowTextLengthW(HWND hwnd) {
    const detail::Window* window = detail::find(hwnd);
    return window ? static_cast<int>(window->title.size()) : 0;
}

std::wstring GetWindowTextString(HWND hwnd) {
    const detail::Window* window = detail::find(hwnd);
    return window ? window->title : std::wstring();
}

int GetClassNameW(HWND hwnd, wchar_t* buffer, int size) {
    const detail::Window* window = detail::find(hwnd);
    // Unlike GetWindowTextW, an unknown window leaves the buffer untouched.
    if (window == nullptr || buffer == nullptr || size <= 0)
        return 0;
    const int count = std::min(static_cast<int>(window->className.size()), size - 1);
    std::copy_n(window->className.begin(), count, buffer);
    buffer[count] = L'\0';
    return count;
}

HWND FindWindowW(const wchar_t* className, const wchar_t* windowName) {
    if (!detail::running())
        return nullptr;
    detail::State& s = detail::state();
    std::lock_guard lock(s.directoryMutex);
    // Compares the class and title held in the directory, so no window record is touched and no
    // message is sent. An empty windowName is not a wildcard; it matches only windows with an
    // empty title.
    for (const auto& [hwnd, entry] : s.directory) {
        if (!entry.topLevel)
            continue;
        if (className != nullptr && !sameTextNoCase(entry.className, className))
            continue;
        if (windowName != nullptr && !sameTextNoCase(entry.title, windowName))
            continue;
        return hwnd;
    }
    return nullptr;
}

bool SetPropW(HWND hwnd, const wchar_t* name, HANDLE data) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr || name == nullptr)
        return false;
    // Setting a name again replaces its value.
    window->props[name] = data;
    return true;
}

HANDLE GetPropW(HWND hwnd, const wchar_t* name) {
    const detail::Window* window = detail::find(hwnd);
    if (window == nullptr || name == nullptr)
        return nullptr;
    const auto it = window->props.find(name);
    // Null can mean a missing property or one stored as null.
    return it == window->props.end() ? nullptr : it->second;
}

HANDLE RemovePropW(HWND hwnd, const wchar_t* name) {
    detail::Window* window = detail::find(hwnd);
    if (window == nullptr || name == nullptr)
        return nullptr;
    const auto it = window->props.find(name);
    if (it == window->props.end())
        return nullptr;
    // Saved before the erase invalidates the iterator. The entry is merely dropped, and the caller
    // gets the handle back to deal with.
    HANDLE data = it->second;
    window->props.erase(it);
    return data;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

bool ChangeWindowMessageFilter(UINT, DWORD) { return true; }

// Successful calls do not reset the value. To tell a valid 0 from a failure, set ERROR_SUCCESS
// before the call and read this after it.
DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD error) { t_lastError = error; }

}  // namespace zth::win
