// The frameless dialog base: refused maximise, default content, its buttons and the shadow.
#include "ui/zBaseDialog.h"

#include <string>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "ui/codeBuiltControls.h"
#include "ui/imageFileText.h"

namespace win = zth::win;

namespace {

// A caption button whose pictures lie at these paths under the program folder.
CButtonUI* captionButton(const wchar_t* name, int width, int height, const wchar_t* normal, const wchar_t* hot) {
    const std::wstring folder = CPaintManagerUI::GetInstancePath().str();
    auto* button = new CButtonUI;
    button->SetName(name);
    button->SetFixedWidth(width);
    button->SetFixedHeight(height);
    button->SetNormalImage(ImageFileText(folder + normal).c_str());
    button->SetHotImage(ImageFileText(folder + hot).c_str());
    // The hot picture also serves as the pushed one. The button belongs to the caller until a
    // container takes it.
    button->SetPushedImage(ImageFileText(folder + hot).c_str());
    return button;
}

}  // namespace

// Escape closes a dialog as its close button does, for every dialog that has one.
ZBaseDialog::ZBaseDialog() { _paintManager.SetCancelButton(L"btnClose"); }

ZBaseDialog::~ZBaseDialog() = default;

HWND ZBaseDialog::createWindow(HWND owner, LPCTSTR title) {
    // A later call returns the existing window and ignores the new owner and title.
    if (m_hWnd != nullptr)
        return m_hWnd;
    return Create(owner, title, kDialogStyle, 0, 0, 0, 0, 0);
}

void ZBaseDialog::hideWindowHandle(HWND hwnd) {
    if (hwnd != nullptr)
        win::ShowWindow(hwnd, win::SW_HIDE);
}

// Needs m_hWnd, so it runs after createWindow. Size, colour and position are set before Create, so
// that the shadow has them from the start.
void ZBaseDialog::createShadow() {
    OrbisLib::CShadowWindow::Initialize(CPaintManagerUI::GetInstance());
    _shadow.SetSize(5);
    _shadow.SetColor(win::RGB(100, 100, 100));
    _shadow.SetPosition(0, 0);
    _shadow.Create(m_hWnd);
}

// Meant to be called once for a dialog: createWindow would hand back the existing window on a
// second call, but createShadow would run again. When creation fails, nothing is centred and no
// shadow is made.
bool ZBaseDialog::showCentred(HWND owner, LPCTSTR title) {
    if (createWindow(owner, title) == nullptr)
        return false;
    CenterWindow();
    // With these flags the zeros passed as position and size are ignored, so the window stays
    // where CenterWindow put it.
    constexpr UINT keep = win::SWP_NOMOVE | win::SWP_NOSIZE;
    win::SetWindowPos(m_hWnd, win::HWND_TOPMOST, 0, 0, 0, 0, keep);
    win::SetWindowPos(m_hWnd, win::HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    createShadow();
    return true;
}

LPCTSTR ZBaseDialog::GetWindowClassName() const { return L"ZBaseDialog"; }

LRESULT ZBaseDialog::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Windows uses the low four bits of a system command itself, so they are masked off before the
    // comparison: a double click on the caption sends 0xF032, which becomes 0xF030, SC_MAXIMIZE.
    // Other commands, such as minimise and close, go on to the base.
    if (uMsg == win::WM_SYSCOMMAND && (wParam & 0xFFF0) == win::SC_MAXIMIZE && !_maximisable)
        return 0;
    return ZFramelessWindow::HandleMessage(uMsg, wParam, lParam);
}

CControlUI* ZBaseDialog::createContent() {
    auto* root = new CVerticalLayoutUI;
    // The inset leaves one pixel of the root's background visible around the content, as the
    // window's border line.
    root->SetInset(RECT{1, 1, 1, 1});
    root->SetBkColor(0xFFD0E7F4);

    auto* caption = new CHorizontalLayoutUI;
    caption->SetFixedHeight(30);
    // An empty control without a fixed width takes up the spare width of the row and so pushes the
    // two buttons to the right edge.
    caption->Add(new CControlUI);
    caption->Add(captionButton(L"btnMin", 30, 28, L"skin/Images1/Login/btn_min.png",
                               L"skin/Images1/Login/btn_min_hot.png"));
    constexpr const wchar_t* kClose = L"skin/ZRThemeDesign/png/gb.png";
    // The name ties the button to Notify and to the cancel button set in the constructor; a tree
    // built by a subclass needs the same name for closing to work.
    caption->Add(captionButton(L"btnClose", 30, 28, kClose, kClose));
    root->Add(caption);

    auto* tabs = new CTabLayoutUI;
    tabs->SetName(L"MainWndClientTab");
    tabs->SetBkColor(0xFFAAAAAA);
    root->Add(tabs);
    return root;
}

void ZBaseDialog::setupWindowSize() {
    _paintManager.SetInitSize(800, 600);
    _paintManager.SetMinInfo(800, 600);
}

// The default setupWindowSize adds neither the size border nor the font, so a dialog that uses
// that font has to come through here. The initial size being also the minimum, the window can be
// enlarged but not made smaller than it opened.
void ZBaseDialog::setDialogSize(int width, int height) {
    constexpr int sizeBorder = 4;
    _paintManager.SetInitSize(width, height);
    _paintManager.SetMinInfo(width, height);
    _paintManager.SetSizeBox(RECT{sizeBorder, sizeBorder, sizeBorder, sizeBorder});
    _paintManager.AddFont(kDialogTextFont, kFontFace, kDialogTextFontSize, false, false, false);
}

// The two caption buttons are recognised by name alone, and their clicks end here without reaching
// the base. A subclass that overrides this must pass on the clicks it does not handle, or both
// buttons stop working.
void ZBaseDialog::Notify(TNotifyUI& msg) {
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr) {
        const CDuiString name = msg.pSender->GetName();
        if (name == L"btnClose") {
            Close(2);
            return;
        }
        if (name == L"btnMin") {
            // Goes through HandleMessage like the system menu's own command, where only maximising
            // is refused.
            SendMessage(win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
            return;
        }
    }
    ZFramelessWindow::Notify(msg);
}
