// The borderless code-built window: its creation sequence, message routing and caption drag.
#include "ui/zFramelessWindow.h"

#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"

namespace win = zth::win;

namespace {

// The header spells the styles out as numbers, and these checks tie them to the Windows constants:
// popup 0x80000000, visible 0x10000000 and the overlapped bits 0x00CF0000 give 0x90CF0000.
static_assert(ZFramelessWindow::kDialogStyle == (win::WS_POPUP | win::WS_VISIBLE | win::WS_OVERLAPPEDWINDOW));
static_assert(ZFramelessWindow::kBoxStyle == (win::WS_POPUP | win::WS_VISIBLE | win::WS_CLIPSIBLINGS |
                                              win::WS_CLIPCHILDREN | win::WS_CAPTION | win::WS_SYSMENU));

// The top band a press drags the window by.
constexpr int kCaptionHeight = 55;

}  // namespace

ZFramelessWindow::ZFramelessWindow() = default;

ZFramelessWindow::~ZFramelessWindow() = default;

CDuiString ZFramelessWindow::GetSkinFolder() { return CDuiString(); }

CDuiString ZFramelessWindow::GetSkinFile() { return CDuiString(); }

void ZFramelessWindow::OnFinalMessage(HWND) {}

// The manager needs the window handle before anything is built on it, and the tree is attached
// only after the subclass has sized the window. InitWindow comes last, so it finds the tree
// attached and this object already listening.
LRESULT ZFramelessWindow::onCreate() {
    win::SetWindowLongPtrW(m_hWnd, win::GWL_STYLE, GetStyle());
    _paintManager.Init(m_hWnd);
    // Only top and bottom matter to OnNcHitTest, so the zero width does not narrow the band.
    _paintManager.SetCaptionRect(RECT{0, 0, 0, kCaptionHeight});
    CControlUI* root = createContent();
    setupWindowSize();
    _paintManager.AttachDialog(root);
    _paintManager.AddNotifier(this);
    InitWindow();
    return 0;
}

LRESULT ZFramelessWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == win::WM_CREATE)
        return onCreate();
    // Copied because m_hWnd may not be read once the handler has destroyed this object.
    const HWND hwnd = m_hWnd;
    LRESULT result = 0;
    if (_paintManager.MessageHandler(uMsg, wParam, lParam, result))
        return result;
    // A control's handling may have ended the window, and with it this object.
    if (!win::IsWindow(hwnd))
        return result;
    return WindowImplBase::HandleMessage(uMsg, wParam, lParam);
}

LRESULT ZFramelessWindow::OnNcHitTest(UINT, WPARAM, LPARAM lParam, bool&) {
    POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
    win::ScreenToClient(m_hWnd, &pt);
    // Tested before the caption, so a resize border wins where the two overlap.
    if (const LRESULT border = HitTestSizeBox(pt, _paintManager.GetSizeBox()); border != win::HTNOWHERE)
        return border;
    RECT client;
    win::GetClientRect(m_hWnd, &client);
    const RECT& caption = _paintManager.GetCaptionRect();
    // The bottom is exclusive: with a height of 55, client rows 0 to 54 drag. A point over no
    // control stays HTCLIENT.
    if (pt.y >= client.top + caption.top && pt.y < client.top + caption.bottom) {
        const CControlUI* control = _paintManager.FindControl(pt);
        if (control != nullptr && !TakesCaptionPress(control))
            return win::HTCAPTION;
    }
    return win::HTCLIENT;
}
