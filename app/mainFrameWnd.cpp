// The main window's creation, window procedure, start language and language switches.
#include "app/mainFrameWnd.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/dpi.h"
#include "platform/duilib/duiString.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/freedMemory.h"
#include "platform/win/gdi.h"
#include "platform/win/messages.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"

namespace win = zth::win;

// Null until initWindow() runs during WM_CREATE. The destructor clears it, not WM_DESTROY, so it
// still points at the object after the window itself has gone.
CMainFrameWnd* g_mainWindow = nullptr;

namespace {

// The top strip drags the window down to this line, whatever caption the skin declares.
constexpr int kCaptionBottom = 32;
// The top bar's colour while the start side is shown.
constexpr DWORD kStartSideBarColor = 0xFF8BBDFB;
// The error page's width beside the editing page.
constexpr int kErrorPageWidth = 400;

// The window buttons' tooltips by language key; the skin leaves them without text.
constexpr std::pair<const wchar_t*, const wchar_t*> kWindowButtonTips[] = {
    {L"minbtn", L"kWindow_minimize"},
    {L"maxbtn", L"kWindow_maximize"},
    {L"restorebtn", L"kWindow_restore"},
    {L"closebtn", L"kWindow_close"},
};

// Controls that take a press on the title strip themselves instead of dragging the window.
bool takesCaptionPress(LPCTSTR className) {
    // The match is on the whole class name, ignoring case. A control that reports any other name,
    // even if it derives from one of these classes, lets the strip drag the window.
    for (const wchar_t* name : {L"ButtonUI", L"OptionUI", L"TextUI", L"CheckBoxUI", L"ListUI", L"ControlUI"}) {
        if (CDuiString(className).CompareNoCase(name) == 0)
            return true;
    }
    return false;
}

void setVisible(CControlUI* control, bool visible) {
    if (control != nullptr)
        control->SetVisible(visible);
}

}  // namespace

CMainFrameWnd::CMainFrameWnd() = default;

CMainFrameWnd::~CMainFrameWnd() {
    // Each global is cleared only while it still refers to this window's object, so a value set by
    // someone else survives. The page pointer is compared, not followed, and not deleted here.
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    if (_errorPage != nullptr && g_errorPage == _errorPage)
        g_errorPage = nullptr;
}

LPCTSTR CMainFrameWnd::GetWindowClassName() const {
    return L"UIMainFrame";
}

UINT CMainFrameWnd::GetClassStyle() const {
    // Win32 sends double-click messages only to windows whose class has this style.
    return win::CS_DBLCLKS;
}

void CMainFrameWnd::OnFinalMessage(HWND) {}

// A message passes through up to three stages: this switch with dispatch(), then the paint
// manager, then the base window procedure. The first stage that handles it supplies the result.
// WM_SIZE, for example, runs onSize(), which needs the new size, but dispatch() clears `handled`,
// so the paint manager gets the message as well.
LRESULT CMainFrameWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    bool handled = true;
    switch (uMsg) {
        case win::WM_MOUSEMOVE:
        case win::WM_MOVE:
        case win::WM_ENDSESSION:
        case win::WM_QUERYENDSESSION:
        case win::WM_NCLBUTTONDBLCLK:
        case win::WM_COMMAND:
        case win::WM_LBUTTONUP:
            handled = false;
            break;
        case win::WM_MAIN_IGNORED:
            break;
        case win::WM_DROPFILES:
            // The notification must come first: onDropFiles() ends the drop with DragFinish(),
            // after which the handle in wParam is no longer valid.
            _paintManager.SendNotify(nullptr, kNotifyDragFile, wParam, 0);
            onDropFiles(reinterpret_cast<win::HDROP>(wParam));
            break;
        case kReleaseEditingPicturesMessage:
            // The editing pages are hidden: the whole pictures they drew go, while the copies at
            // the sizes they showed stay within the cache's budget (least used first), so that the
            // same theme opened again shows them without decoding.
            zth::gdiplus::PictureCache::instance().releaseFullSize();
            zth::sys::ReturnFreedMemory();
            break;
        case kRelabelLanguageMessage:
            // The texts come from the language table loaded at that moment, so a language switch
            // has to load its table before it sends this message.
            ApplyLanguageTexts();
            for (const auto& [name, key] : kWindowButtonTips)
                if (CControlUI* button = _paintManager.FindControl(name))
                    button->SetToolTip(GetLanguageText(key).c_str());
            break;
        default:
            result = dispatch(uMsg, wParam, lParam, handled);
            break;
    }
    if (handled)
        return result;
    if (_paintManager.MessageHandler(uMsg, wParam, lParam, result))
        return result;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

LRESULT CMainFrameWnd::dispatch(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) {
    switch (uMsg) {
        case win::WM_CREATE:
            return onCreate();
        case win::WM_DESTROY:
            win::PostQuitMessage(0);
            // Win32 expects a window to remove the properties it set before it is destroyed. This
            // is the counterpart of SetPropW() in onCreate().
            win::RemovePropW(m_hWnd, kWindowProperty);
            handled = false;
            return 0;
        case win::WM_SIZE:
            onSize();
            handled = false;
            return 0;
        case win::WM_GETMINMAXINFO:
            onGetMinMaxInfo(lParam);
            handled = false;
            return 0;
        // Answering WM_NCCALCSIZE with 0 leaves the whole window rectangle as client area, and
        // swallowing WM_NCPAINT keeps the default processing from drawing a frame over the skin.
        case win::WM_NCCALCSIZE:
        case win::WM_NCPAINT:
            return 0;
        case win::WM_NCHITTEST:
            return onNcHitTest(lParam);
        case win::WM_NCACTIVATE:
            // The default processing would redraw a system title bar, so it runs only while the
            // window is minimised. Otherwise deactivation (wParam 0) is answered with 1, which
            // lets it proceed; on activation Win32 ignores the result.
            if (win::IsIconic(m_hWnd)) {
                handled = false;
                return 0;
            }
            return wParam == 0 ? 1 : 0;
        case win::WM_SYSCOMMAND:
            return onSysCommand(wParam, lParam);
        default:
            // WM_CLOSE among them: the default processing destroys the window.
            handled = false;
            return 0;
    }
}

// The order matters: the paint manager needs the window before the skin is built, initWindow()
// finds controls only in an attached dialog, and CenterWindow() must see the size that
// fitToWorkArea() chose.
LRESULT CMainFrameWnd::onCreate() {
    // The skin draws the title bar; the window has no frame of its own.
    const LONG_PTR style = win::GetWindowLongPtrW(m_hWnd, win::GWL_STYLE);
    win::SetWindowLongPtrW(
        m_hWnd, win::GWL_STYLE,
        (style & ~static_cast<LONG_PTR>(win::WS_CAPTION)) | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN);
    win::SetPropW(m_hWnd, kWindowProperty, reinterpret_cast<win::HANDLE>(1));
    _paintManager.Init(m_hWnd);

    CDialogBuilderCallbackEx callback;
    callback.setOwner(&_paintManager);
    CDialogBuilder builder;
    CControlUI* root = builder.Create(L"skin.xml", nullptr, &callback, &_paintManager, nullptr);
    // Windows blocks messages from a process of lower privilege. Adding these two to the filter
    // lets files dragged from Explorer reach the window when the program runs elevated.
    win::ChangeWindowMessageFilter(win::WM_DROPFILES, win::MSGFLT_ADD);
    win::ChangeWindowMessageFilter(win::WM_COPYGLOBALDATA, win::MSGFLT_ADD);
    if (root != nullptr)
        _paintManager.AttachDialog(root);
    // Registered before initWindow(), because applying the stored language there already sends
    // notifications.
    _paintManager.AddNotifier(this);
    initWindow();
    fitToWorkArea();
    CenterWindow();

    CDPI::SetDPIAwareness(PROCESS_PER_MONITOR_DPI_AWARE);
    const HDC dc = win::GetDC(m_hWnd);
    _paintManager.SetDPI(win::GetDeviceCaps(dc, win::LOGPIXELSX));
    win::ReleaseDC(m_hWnd, dc);
    return 0;
}

// A lookup gives null when the skin lacks the control, and the casts also give null when it has
// another class. The members are therefore tested before they are used.
void CMainFrameWnd::initWindow() {
    g_mainWindow = this;
    _closeButton = _paintManager.FindControl(L"closebtn");
    _maxButton = _paintManager.FindControl(L"maxbtn");
    _restoreButton = _paintManager.FindControl(L"restorebtn");
    _minButton = _paintManager.FindControl(L"minbtn");
    _mainTab = dynamic_cast<CTabLayoutUI*>(_paintManager.FindControl(L"MainFrameTab"));
    g_mainWindowHandle = m_hWnd;
    _aboutBackButton = _paintManager.FindControl(L"aboutbackBtn");
    _topTabBar = _paintManager.FindControl(L"TOP_TAB_BAR");
    _chineseButton = dynamic_cast<COptionUI*>(_paintManager.FindControl(L"ch_btn"));
    _englishButton = dynamic_cast<COptionUI*>(_paintManager.FindControl(L"en_btn"));
    _errorToggleButton = _paintManager.FindControl(L"ResGlobleErrorBtn");
    // The error page is built in code, not by the skin, and starts hidden. Without this layout in
    // the skin `_errorPage` stays null and the error functions do nothing.
    if (auto* business = dynamic_cast<CContainerUI*>(_paintManager.FindControl(L"ResMainBussinessLayout"))) {
        _errorPage = new CResEditErrorPage(&_paintManager);
        _errorPage->SetFixedWidth(kErrorPageWidth);
        _errorPage->SetVisible(false);
        business->Add(_errorPage);
        g_errorPage = _errorPage;
    }

    setVisible(_aboutBackButton, false);
    SetLanguagePaintManager(&_paintManager);
    LoadLanguageIni();
    LoadKeyIni();
    if (_topTabBar != nullptr)
        _topTabBar->SetBkColor(kStartSideBarColor);
    selectStartTab();
    // Comes last, since switchLanguage() works on the buttons, the tab and the error page set up
    // above.
    applyStartLanguage();
}

void CMainFrameWnd::applyStartLanguage() {
    // Any other choice leaves the Chinese table loaded and the texts of the skin.
    if (const std::optional<bool> chinese = StoredLanguageIsChinese())
        switchLanguage(*chinese);
}

// The message carries screen coordinates, so the point is converted first. The caption's left and
// right values are margins from the client edges: with a client width of 1000 and a right margin
// of 100, x = 899 is inside and 900 is not. Likewise y = 31 can drag and 32 cannot.
LRESULT CMainFrameWnd::onNcHitTest(LPARAM lParam) {
    POINT pt{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)};
    win::ScreenToClient(m_hWnd, &pt);
    RECT client;
    win::GetClientRect(m_hWnd, &client);
    const RECT& caption = _paintManager.GetCaptionRect();
    if (pt.x >= client.left + caption.left && pt.x < client.right - caption.right && pt.y >= caption.top &&
        pt.y < kCaptionBottom) {
        const CControlUI* control = _paintManager.FindControl(pt);
        // Only a control with a class name outside the list makes the strip act as a caption,
        // which lets the system move the window. A spot with no control, or with an unnamed class,
        // stays client area.
        if (control != nullptr && control->GetClass() != nullptr && control->GetClass()[0] != L'\0' &&
            !takesCaptionPress(control->GetClass()))
            return win::HTCAPTION;
    }
    return win::HTCLIENT;
}

void CMainFrameWnd::onSize() {
    const SIZE corner = _paintManager.GetRoundCorner();
    // The region is relative to the window's own corner, and its right and bottom edges are
    // exclusive, hence the + 1: a window 800 wide passes 801. After SetWindowRgn() the system owns
    // the region, so it must not be deleted here.
    if (!win::IsIconic(m_hWnd) && (corner.cx != 0 || corner.cy != 0)) {
        RECT window;
        win::GetWindowRect(m_hWnd, &window);
        win::SetWindowRgn(m_hWnd,
                          win::CreateRoundRectRgn(0, 0, window.right - window.left + 1, window.bottom - window.top + 1,
                                                  corner.cx, corner.cy),
                          true);
    }
    // WM_SIZE can arrive before initWindow() has made the page.
    if (_errorPage != nullptr) {
        RECT window;
        win::GetWindowRect(m_hWnd, &window);
        _errorPage->placeExportButton(window.bottom - window.top);
    }
}

void CMainFrameWnd::fitToWorkArea() {
    RECT window;
    if (!win::GetWindowRect(m_hWnd, &window))
        return;
    win::MONITORINFO monitor;
    if (!win::GetMonitorInfoW(win::MonitorFromWindow(m_hWnd, win::MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const SIZE skin = _paintManager.GetInitSize();
    const RECT& work = monitor.rcWork;
    // The smaller of skin size and work area wins: a 1280x800 skin on a 1366x728 work area gives
    // 1280x728. A skin that declares no positive size falls back to the window's present size.
    const int width = std::min(skin.cx > 0 ? skin.cx : window.right - window.left, work.right - work.left);
    const int height = std::min(skin.cy > 0 ? skin.cy : window.bottom - window.top, work.bottom - work.top);
    // SWP_NOMOVE makes the two zeros meaningless; CenterWindow() sets the position afterwards.
    win::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void CMainFrameWnd::onGetMinMaxInfo(LPARAM lParam) {
    auto* info = reinterpret_cast<win::MINMAXINFO*>(lParam);
    win::MONITORINFO monitor;
    win::GetMonitorInfoW(win::MonitorFromWindow(m_hWnd, win::MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const RECT& screen = monitor.rcMonitor;
    // The position counts from the monitor's corner, not the desktop's: a work area starting at x
    // = 1920 on a monitor that also starts at 1920 gives 0.
    info->ptMaxPosition = POINT{work.left - screen.left, work.top - screen.top};
    info->ptMaxSize = POINT{work.right - screen.left, work.bottom - screen.top};
}

LRESULT CMainFrameWnd::onSysCommand(WPARAM wParam, LPARAM lParam) {
    // The system uses the low four bits of the command for itself, so they are masked off before
    // comparing: 0xF012 becomes 0xF010. The base class still receives the full value.
    const WPARAM command = wParam & 0xFFF0;
    if (command == win::SC_CLOSE) {
        // The window disappears at once, while the posted WM_CLOSE destroys it only after this
        // message has returned.
        win::ShowWindow(m_hWnd, win::SW_HIDE);
        win::PostMessageW(m_hWnd, win::WM_CLOSE, 0, 0);
        return 0;
    }
    // The base class is called directly so that the state before and after the command can be
    // compared, and the buttons change only when it differs.
    const bool wasZoomed = win::IsZoomed(m_hWnd);
    const LRESULT result = CWindowWnd::HandleMessage(win::WM_SYSCOMMAND, wParam, lParam);
    const bool zoomed = win::IsZoomed(m_hWnd);
    if (zoomed != wasZoomed) {
        if (zoomed) {
            setVisible(_maxButton, false);
            setVisible(_restoreButton, true);
        } else if (command != win::SC_MINIMIZE) {
            // Minimising a maximised window skips this branch, so the restore button stays in
            // place for when the window comes back maximised.
            setVisible(_maxButton, true);
            setVisible(_restoreButton, false);
        }
    }
    return result;
}

void CMainFrameWnd::selectStartTab() {
    auto* startTab = dynamic_cast<CTabLayoutUI*>(_paintManager.FindControl(L"MainWelecomeTab"));
    if (startTab != nullptr)
        startTab->SelectItem(ThemeResource::listThemes("").empty() ? 0 : 1);
}

void CMainFrameWnd::updateLanguageButtons() {
    if (_chineseButton == nullptr || _englishButton == nullptr)
        return;
    // If both options are selected, the Chinese one wins.
    COptionUI* selected = _chineseButton->IsSelected()   ? _chineseButton
                          : _englishButton->IsSelected() ? _englishButton
                                                         : nullptr;
    if (selected == nullptr)
        return;
    COptionUI* other = selected == _chineseButton ? _englishButton : _chineseButton;
    // The side is read from the tab's current page, so callers must switch the page before calling
    // this. With English selected on the editing side, the English button gets zyqh-b.png and the
    // Chinese one zyqh-a.png.
    const bool editingSide = _mainTab != nullptr && _mainTab->GetCurSel() == 1;
    const std::wstring stem = GetModuleDir() + L"skin/ZRThemeDesign/png/" + (editingSide ? L"zyqh" : L"zyw");
    selected->SetBkImage((stem + L"-b.png").c_str());
    other->SetBkImage((stem + L"-a.png").c_str());
}

void CMainFrameWnd::switchToChinese() {
    switchLanguage(true);
}

void CMainFrameWnd::switchToEnglish() {
    switchLanguage(false);
}

// Each step feeds the next: updateLanguageButtons() reads the selection, LoadLanguageIni() follows
// the new index, and the relabelling needs the loaded table. SendMessage() returns only when the
// relabelling is done, so the pages reload after the texts have changed.
void CMainFrameWnd::switchLanguage(bool chinese) {
    StoreLanguageChoice(chinese);
    _paintManager.SendNotify(nullptr, kReloadChangeUnlockRatio);
    // Both options are set explicitly, so exactly one ends up selected whether the switch came
    // from a click or from the stored choice at start.
    if (_chineseButton != nullptr)
        _chineseButton->Selected(chinese);
    if (_englishButton != nullptr)
        _englishButton->Selected(!chinese);
    SetLanguageIndex(chinese ? 0 : 1);
    updateLanguageButtons();
    LoadLanguageIni();
    SendMessage(kRelabelLanguageMessage, 0, 0);
    // There is no open theme at program start, and then only the program's own texts change.
    if (g_currentTheme != nullptr)
        g_currentTheme->setUiEdition(chinese);
    _paintManager.SendNotify(nullptr, kNotifyReloadDataMsg, 0, 1);
    if (_errorPage != nullptr)
        _paintManager.SendNotify(_errorPage, kNotifyErrorListRefresh);
}
