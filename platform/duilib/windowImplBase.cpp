// The library's ready-made window.
#include "platform/duilib/windowImplBase.h"

#include <cwchar>

#include "platform/win/gdi.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace zth::duilib {

namespace {

// Controls that take a press in the caption band themselves.
constexpr const wchar_t* kClickableClasses[] = {L"ButtonUI", L"OptionUI", L"TextUI",     L"EditUI",
                                                 L"ComboUI",  L"ComboBoxUI", L"RichEditUI"};

}  // namespace

// Only "click" is taken; for every other type the result is false and nothing is called.
bool CNotifyPump::NotifyPump(TNotifyUI& msg) {
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        OnClick(msg);
        return true;
    }
    return false;
}

void CNotifyPump::OnClick(TNotifyUI&) {}

WindowImplBase::WindowImplBase() = default;

WindowImplBase::~WindowImplBase() = default;

void WindowImplBase::InitWindow() {}

void WindowImplBase::OnFinalMessage(HWND) {}

// The pump's result is dropped, so an override that needs other notification types can handle them
// here or in NotifyPump.
void WindowImplBase::Notify(TNotifyUI& msg) { NotifyPump(msg); }

// As a filter it leaves bHandled as it came, so it does not stop a message on its way to the paint
// manager.
LRESULT WindowImplBase::MessageHandler(UINT, WPARAM, LPARAM, bool&) { return 0; }

CControlUI* WindowImplBase::CreateControl(LPCTSTR) { return nullptr; }

// Windows sends double-click messages only to window classes with this style.
UINT WindowImplBase::GetClassStyle() const { return win::CS_DBLCLKS; }

// Clearing bHandled is the pattern of the pass-through handlers below. HandleMessage then replaces
// the returned 0 with the result of HandleCustomMessage, so a value returned together with a
// cleared flag is lost.
LRESULT WindowImplBase::OnClose(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnDestroy(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

// Answers the message itself while the window is not minimised, which keeps the default procedure
// from drawing a title bar. The 1 for wParam 0 lets the deactivation proceed; returning 0 there
// would refuse it.
LRESULT WindowImplBase::OnNcActivate(UINT, WPARAM wParam, LPARAM, bool& bHandled) {
    if (win::IsIconic(m_hWnd))
        bHandled = false;
    return wParam == 0 ? 1 : 0;
}

// Returning 0 as handled makes the client area cover the whole window, so no system frame takes up
// space.
LRESULT WindowImplBase::OnNcCalcSize(UINT, WPARAM, LPARAM, bool&) { return 0; }

LRESULT WindowImplBase::OnNcPaint(UINT, WPARAM, LPARAM, bool&) { return 0; }

// Corners are decided before plain edges, because a corner point lies in two bands. With a 400 by
// 300 client area and widths of 4, (2, 2) is top left, (2, 150) is left and (396, 150) is right,
// while (395, 150) is on no border.
LRESULT WindowImplBase::HitTestSizeBox(POINT pt, const RECT& box) const {
    if (win::IsZoomed(m_hWnd))
        return win::HTNOWHERE;
    RECT client;
    win::GetClientRect(m_hWnd, &client);
    const bool left = pt.x < client.left + box.left;
    const bool right = pt.x >= client.right - box.right;
    if (pt.y < client.top + box.top)
        return left ? win::HTTOPLEFT : (right ? win::HTTOPRIGHT : win::HTTOP);
    if (pt.y >= client.bottom - box.bottom)
        return left ? win::HTBOTTOMLEFT : (right ? win::HTBOTTOMRIGHT : win::HTBOTTOM);
    if (left)
        return win::HTLEFT;
    if (right)
        return win::HTRIGHT;
    return win::HTNOWHERE;
}

// Compares the class name without regard to case. A derived control that returns its own name from
// GetClass is not matched through its base class. The control must not be null.
bool WindowImplBase::TakesCaptionPress(const CControlUI* control) {
    for (const wchar_t* name : kClickableClasses)
        if (CDuiString(control->GetClass()).CompareNoCase(name) == 0)
            return true;
    return false;
}

LRESULT WindowImplBase::OnNcHitTest(UINT, WPARAM, LPARAM lParam, bool&) {
    POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
    // The message carries screen coordinates, while the size box, the caption and the controls are
    // compared in client coordinates.
    win::ScreenToClient(m_hWnd, &pt);
    if (const LRESULT border = HitTestSizeBox(pt, m_PaintManager.GetSizeBox()); border != win::HTNOWHERE)
        return border;
    RECT client;
    win::GetClientRect(m_hWnd, &client);
    const RECT& caption = m_PaintManager.GetCaptionRect();
    // The caption's left and right are insets from the client edges, but its top and bottom are
    // plain y positions. A caption of {0, 0, 60, 30} in a client area 400 wide covers x 0 to 339
    // and y 0 to 29.
    if (pt.x >= client.left + caption.left && pt.x < client.right - caption.right && pt.y >= caption.top &&
        pt.y < caption.bottom) {
        const CControlUI* control = m_PaintManager.FindControl(pt);
        if (control == nullptr || !TakesCaptionPress(control))
            return win::HTCAPTION;
    }
    return win::HTCLIENT;
}

LRESULT WindowImplBase::OnGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, bool& bHandled) {
    auto* info = reinterpret_cast<win::MINMAXINFO*>(lParam);
    win::MONITORINFO monitor;
    win::GetMonitorInfoW(win::MonitorFromWindow(m_hWnd, win::MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    // The maximised position is relative to the monitor, not to the desktop. A monitor starting at
    // x 1920 whose work area starts at 1980 gives 60. Using the work area keeps the maximised
    // window off the taskbar.
    info->ptMaxPosition = POINT{work.left - monitor.rcMonitor.left, work.top - monitor.rcMonitor.top};
    info->ptMaxSize = POINT{work.right - work.left, work.bottom - work.top};
    const SIZE minimum = m_PaintManager.GetMinInfo();
    if (minimum.cx > 0 || minimum.cy > 0)
        info->ptMinTrackSize = POINT{minimum.cx, minimum.cy};
    const SIZE maximum = m_PaintManager.GetMaxInfo();
    if (maximum.cx > 0 || maximum.cy > 0)
        info->ptMaxTrackSize = POINT{maximum.cx, maximum.cy};
    // The filled structure still goes on to the paint manager and the default procedure.
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnMouseWheel(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnMouseHover(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnSize(UINT, WPARAM, LPARAM, bool& bHandled) {
    const SIZE corner = m_PaintManager.GetRoundCorner();
    if (!win::IsIconic(m_hWnd) && (corner.cx != 0 || corner.cy != 0)) {
        RECT window;
        win::GetWindowRect(m_hWnd, &window);
        // The region is in window coordinates, hence the start at 0, 0. The extra 1 is there
        // because the region leaves out its right and bottom edges. After SetWindowRgn succeeds
        // the system owns the region, so it is not deleted here.
        const win::HRGN region = win::CreateRoundRectRgn(0, 0, window.right - window.left + 1,
                                                         window.bottom - window.top + 1, corner.cx, corner.cy);
        win::SetWindowRgn(m_hWnd, region, true);
    }
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnChar(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnSysCommand(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

// Runs on WM_CREATE and keeps bHandled true, so the paint manager's own message handling does not
// see that message. The manager is bound to the window before the builder and AttachDialog use it.
LRESULT WindowImplBase::OnCreate(UINT, WPARAM, LPARAM, bool&) {
    win::SetWindowLongPtrW(m_hWnd, win::GWL_STYLE, GetStyle());
    m_PaintManager.Init(m_hWnd);
    const CDuiString file = GetSkinFile();
    if (!file.IsEmpty()) {
        CDuiString folder = GetSkinFolder();
        CDuiString path = file;
        if (!folder.IsEmpty()) {
            folder.Replace(L"\\", L"/");
            // A folder that does not start with a slash is put behind the program path.
            // "skin\main" becomes that path followed by "skin/main/", and then the file name.
            if (folder[0] != L'/')
                folder = CPaintManagerUI::GetInstancePath() + folder;
            if (folder[folder.GetLength() - 1] != L'/')
                folder += L'/';
            path = folder + file;
        }
        CDialogBuilder builder;
        CControlUI* root = builder.Create(path.GetData(), nullptr, this, &m_PaintManager);
        // Returning -1 from WM_CREATE makes the window creation fail; the filter and notifier are
        // not registered then and InitWindow does not run.
        if (root == nullptr)
            return -1;
        m_PaintManager.AttachDialog(root);
    }
    m_PaintManager.AddMessageFilter(this);
    m_PaintManager.AddNotifier(this);
    InitWindow();
    return 0;
}

LRESULT WindowImplBase::OnKeyDown(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnKillFocus(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnSetFocus(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnLButtonDown(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnLButtonUp(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnMouseMove(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::HandleCustomMessage(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

// Changes only the caption and clipping bits of the current style, and OnCreate writes the result
// back. WS_CAPTION includes the border bit, so that goes as well.
LONG WindowImplBase::GetStyle() {
    const auto style = static_cast<DWORD>(win::GetWindowLongPtrW(m_hWnd, win::GWL_STYLE));
    return static_cast<LONG>((style & ~win::WS_CAPTION) | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN);
}

// A message passes through up to four stages: its own handler, HandleCustomMessage, the paint
// manager and the default procedure. The first to take it ends the way.
LRESULT WindowImplBase::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    bool handled = true;
    switch (uMsg) {
    case win::WM_CREATE: result = OnCreate(uMsg, wParam, lParam, handled); break;
    case win::WM_CLOSE: result = OnClose(uMsg, wParam, lParam, handled); break;
    case win::WM_DESTROY: result = OnDestroy(uMsg, wParam, lParam, handled); break;
    case win::WM_NCACTIVATE: result = OnNcActivate(uMsg, wParam, lParam, handled); break;
    case win::WM_NCCALCSIZE: result = OnNcCalcSize(uMsg, wParam, lParam, handled); break;
    case win::WM_NCPAINT: result = OnNcPaint(uMsg, wParam, lParam, handled); break;
    case win::WM_NCHITTEST: result = OnNcHitTest(uMsg, wParam, lParam, handled); break;
    case win::WM_GETMINMAXINFO: result = OnGetMinMaxInfo(uMsg, wParam, lParam, handled); break;
    case win::WM_MOUSEWHEEL: result = OnMouseWheel(uMsg, wParam, lParam, handled); break;
    case win::WM_SIZE: result = OnSize(uMsg, wParam, lParam, handled); break;
    case win::WM_CHAR: result = OnChar(uMsg, wParam, lParam, handled); break;
    case win::WM_SYSCOMMAND: result = OnSysCommand(uMsg, wParam, lParam, handled); break;
    case win::WM_KEYDOWN: result = OnKeyDown(uMsg, wParam, lParam, handled); break;
    case win::WM_KILLFOCUS: result = OnKillFocus(uMsg, wParam, lParam, handled); break;
    case win::WM_SETFOCUS: result = OnSetFocus(uMsg, wParam, lParam, handled); break;
    case win::WM_LBUTTONUP: result = OnLButtonUp(uMsg, wParam, lParam, handled); break;
    case win::WM_LBUTTONDOWN: result = OnLButtonDown(uMsg, wParam, lParam, handled); break;
    case win::WM_MOUSEMOVE: result = OnMouseMove(uMsg, wParam, lParam, handled); break;
    default: handled = false; break;
    }
    // Also reached when a listed handler cleared the flag, not just for unlisted messages. The
    // flag arrives false here, so an override must set it to true to keep the message.
    if (!handled)
        result = HandleCustomMessage(uMsg, wParam, lParam, handled);
    // A handler that leaves the flag set hides the message from the paint manager, and so from the
    // controls.
    if (handled)
        return result;
    // Copied to the stack because m_hWnd cannot be read once the object is gone.
    const HWND hwnd = m_hWnd;
    if (m_PaintManager.MessageHandler(uMsg, wParam, lParam, result))
        return result;
    // A control's handling may have ended the window, and with it this object.
    if (!win::IsWindow(hwnd))
        return result;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

}  // namespace zth::duilib
