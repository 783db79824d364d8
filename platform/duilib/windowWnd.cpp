// Window objects over windows of the window layer.
#include "platform/duilib/windowWnd.h"

#include <algorithm>
#include <utility>

#include "platform/duilib/paintManagerUI.h"
#include "platform/win/cursors.h"
#include "platform/win/defWindowProc.h"
#include "platform/win/messages.h"
#include "platform/win/modalLoop.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::duilib {

CWindowWnd::CWindowWnd() = default;

// The flag is cleared before anything else, so a WndProc call still on the stack that holds a copy
// of it returns without touching the object again.
CWindowWnd::~CWindowWnd() {
    *m_alive = false;
    if (m_hWnd != nullptr && win::IsWindow(m_hWnd)) {
        // Detaching the object first sends the messages raised by DestroyWindow to DefWindowProcW.
        // Otherwise they would reach a half-destroyed object, whose overrides are already gone.
        win::SetWindowLongPtrW(m_hWnd, win::GWLP_USERDATA, 0);
        win::DestroyWindow(std::exchange(m_hWnd, nullptr));
    }
}

bool CWindowWnd::RegisterWindowClass() {
    win::WNDCLASSEXW windowClass;
    windowClass.style = GetClassStyle();
    windowClass.lpfnWndProc = &CWindowWnd::WndProc;
    windowClass.hInstance = CPaintManagerUI::GetInstance();
    windowClass.hCursor = win::LoadCursorW(nullptr, win::IDC_ARROW);
    windowClass.lpszClassName = GetWindowClassName();
    // Create registers on every call, so a class left by an earlier window counts as success.
    return win::RegisterClassExW(&windowClass) != 0 || win::GetLastError() == win::ERROR_CLASS_ALREADY_EXISTS;
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT& rc) {
    return Create(hwndParent, pstrName, dwStyle, dwExStyle, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x, int y, int cx,
                        int cy) {
    if (!RegisterWindowClass())
        return nullptr;
    // The object learns its handle on WM_NCCREATE; a failed creation leaves it null.
    return win::CreateWindowExW(dwExStyle, GetWindowClassName(), pstrName, dwStyle, x, y, cx, cy, hwndParent, nullptr,
                                CPaintManagerUI::GetInstance(), this);
}

void CWindowWnd::ShowWindow(bool bShow, bool bTakeFocus) {
    win::ShowWindow(m_hWnd, bShow ? (bTakeFocus ? win::SW_SHOWNORMAL : win::SW_SHOWNOACTIVATE) : win::SW_HIDE);
}

UINT CWindowWnd::ShowModal() {
    // Gives the same -1 as a modal loop that was told to quit.
    if (m_hWnd == nullptr || !win::IsWindow(m_hWnd))
        return static_cast<UINT>(-1);
    win::ShowWindow(m_hWnd, win::SW_SHOWNORMAL);
    return static_cast<UINT>(win::RunModalLoop(m_hWnd));
}

void CWindowWnd::Close(UINT nRet) {
    // Posted rather than sent, so a handler that calls Close finishes before the window starts to
    // end.
    if (m_hWnd != nullptr)
        win::PostMessageW(m_hWnd, win::WM_CLOSE, nRet, 0);
}

void CWindowWnd::CenterWindow() {
    RECT window;
    if (!win::GetWindowRect(m_hWnd, &window))
        return;
    const HWND owner = win::GetWindow(m_hWnd, win::GW_OWNER);
    win::MONITORINFO monitor;
    // The owner's monitor decides, so a dialog opens on its owner's screen even if it was created
    // on another.
    win::GetMonitorInfoW(win::MonitorFromWindow(owner != nullptr ? owner : m_hWnd, win::MONITOR_DEFAULTTONEAREST),
                         &monitor);
    const RECT work = monitor.rcWork;
    RECT reference = work;
    RECT ownerRect;
    // A minimised owner lies far off the screen: centre on the work area then.
    if (owner != nullptr && win::GetWindowRect(owner, &ownerRect) && !(ownerRect.left < 0 && ownerRect.right < 0))
        reference = ownerRect;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // With an owner from 200 to 1000 and a window 300 wide, left is 600 - 150 = 450.
    int left = (reference.left + reference.right) / 2 - width / 2;
    int top = (reference.top + reference.bottom) / 2 - height / 2;
    // The lower bound is applied last, so a window larger than the work area keeps its left and
    // top edges in view. With a work area of 0 to 1920 and a width of 2000, min gives -80 and max
    // brings it back to 0.
    left = std::max(static_cast<int>(work.left), std::min(left, static_cast<int>(work.right) - width));
    top = std::max(static_cast<int>(work.top), std::min(top, static_cast<int>(work.bottom) - height));
    win::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void CWindowWnd::ResizeClient(int cx, int cy) {
    RECT client;
    RECT window;
    if (!win::GetClientRect(m_hWnd, &client) || !win::GetWindowRect(m_hWnd, &window))
        return;
    // A client rectangle starts at (0, 0), so its right and bottom are its size. A window 416 wide
    // with a client 400 wide has 16 of frame, and asking for 500 gives 516.
    const int frameX = (window.right - window.left) - client.right;
    const int frameY = (window.bottom - window.top) - client.bottom;
    const int width = (cx >= 0 ? cx : client.right) + frameX;
    const int height = (cy >= 0 ? cy : client.bottom) + frameY;
    win::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

LRESULT CWindowWnd::SendMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return m_hWnd != nullptr ? win::SendMessageW(m_hWnd, uMsg, wParam, lParam) : 0;
}

LRESULT CWindowWnd::PostMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Without a window (it ended under a handler that goes on) there is nobody to post to.
    return m_hWnd != nullptr && win::PostMessageW(m_hWnd, uMsg, wParam, lParam) ? 1 : 0;
}

LPCTSTR CWindowWnd::GetSuperClassName() const { return nullptr; }

UINT CWindowWnd::GetClassStyle() const { return 0; }

LRESULT CWindowWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return win::DefWindowProcW(m_hWnd, uMsg, wParam, lParam);
}

void CWindowWnd::OnFinalMessage(HWND) {}

// Ties the window to its object on WM_NCCREATE, then hands each message to HandleMessage through
// the pointer kept in the user data.
LRESULT CWindowWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    CWindowWnd* self = nullptr;
    if (uMsg == win::WM_NCCREATE) {
        // The `this` that Create passed as the creation parameter.
        self = static_cast<CWindowWnd*>(reinterpret_cast<win::CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hWnd = hWnd;
        win::SetWindowLongPtrW(hWnd, win::GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(hWnd, win::GWLP_USERDATA));
    }
    // Messages that come before WM_NCCREATE, or after the object was detached, get default
    // handling.
    if (self == nullptr)
        return win::DefWindowProcW(hWnd, uMsg, wParam, lParam);
    // A local share of the flag outlives the object, so it can still be read if the handler
    // deletes it.
    const std::shared_ptr<bool> alive = self->m_alive;
    ++self->m_nHandling;
    const LRESULT result = self->HandleMessage(uMsg, wParam, lParam);
    if (!*alive)
        return result;
    // If a window closes under a message box run from its handler, the count is 2 here and drops
    // to 1, so the end is only recorded. The outer message then takes it to 0 and reports it.
    if (uMsg == win::WM_NCDESTROY) {
        win::SetWindowLongPtrW(hWnd, win::GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
        self->m_hWndEnded = hWnd;
    }
    // The end is told by the outermost message of the window, with nothing of the object used after.
    if (--self->m_nHandling == 0 && self->m_hWndEnded != nullptr)
        self->OnFinalMessage(std::exchange(self->m_hWndEnded, nullptr));
    return result;
}

}  // namespace zth::duilib
