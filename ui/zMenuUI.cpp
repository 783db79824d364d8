// The context menu and its items: building the rows, the highlight under the mouse, placement at
// the point, and the ways the menu closes.
#include "ui/zMenuUI.h"

#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/win/focusCapture.h"
#include "platform/win/messages.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "ui/linesAndBoxes.h"

namespace win = zth::win;

namespace {

// An item lights up in this colour until the menu gives it its own.
constexpr DWORD kItemHotColor = 0xFFF4F4F4;
// addItem sets this on each row it builds, so it replaces the constructor's colour for rows of a
// menu.
constexpr DWORD kMenuHotColor = 0xFFAAAAAA;
constexpr DWORD kTextColor = 0xFF000000;
constexpr DWORD kBorderColor = 0xFFAAAAAA;
// One pixel each for the top and the bottom border.
constexpr int kBorderHeight = 2;

}  // namespace

ZMenuItem::ZMenuItem(const ZMenuItemRecord& record) : _hotColor(kItemHotColor) {
    auto* iconBox = new ZVerticalBox;
    iconBox->SetFixedWidth(record.iconWidth);
    // The stretches before and after the icon share the spare height, which centres it in the row.
    iconBox->addStretch();
    auto* icon = new CControlUI;
    icon->SetFixedWidth(record.iconWidth);
    icon->SetFixedHeight(record.iconHeight);
    icon->SetBkImage(record.icon.c_str());
    iconBox->Add(icon);
    iconBox->addStretch();

    auto* label = new CLabelUI;
    label->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    label->SetText(record.text.c_str());
    label->SetTextColor(kTextColor);

    auto* row = new ZHorizontalBox;
    row->SetInset(RECT{10, 0, 10, 0});
    row->Add(label);
    row->addSpacing(10);
    row->Add(iconBox);
    Add(row);

    // Added after the row, so it lies on top and receives the mouse before the label and the icon
    // do.
    _overlay = new COptionUI;
    _overlay->SetToolTip(record.text.c_str());
    _overlay->OnEvent += MakeDelegate(this, &ZMenuItem::onOverlayEvent);
    Add(_overlay);

    SetTag(static_cast<UINT_PTR>(record.id));
}

ZMenuItem::~ZMenuItem() = default;

// The constructor runs before the item belongs to a window, so the handle can only be read here;
// while it is null, onOverlayEvent skips the capture.
void ZMenuItem::DoInit() {
    CControlUI::DoInit();
    _window = m_pManager != nullptr ? m_pManager->GetPaintWindow() : nullptr;
}

bool ZMenuItem::onOverlayEvent(void* param) {
    const auto* event = static_cast<const TEventUI*>(param);
    if (event->Type == UIEVENT_MOUSEENTER) {
        SetBkColor(_hotColor);
        // A release inside the menu gave the capture up; presses outside must still reach it.
        if (_window != nullptr)
            win::SetCapture(_window);
    } else if (event->Type == UIEVENT_MOUSELEAVE) {
        // Colour 0 paints no background, so the white of the item box shows again.
        SetBkColor(0);
    }
    // True lets the option process the event itself as well; false would stop it there.
    return true;
}

// The box exists from the start because addItem fills it before there is a window.
ZMenuUI::ZMenuUI(int) : _itemBox(new ZVerticalBox) {}

ZMenuUI::~ZMenuUI() {
    if (_shown) {
        win::SetCapture(_parent);
        win::SetFocus(_parent);
    }
    // Once the box is the root, the paint manager deletes it, and deleting it here too would free
    // it twice.
    if (_paintManager.GetRoot() != _itemBox)
        delete _itemBox;
}

void ZMenuUI::setWidth(int width, int menuId) {
    _width = width;
    _menuId = menuId;
}

void ZMenuUI::addItem(const std::wstring& text, const std::wstring& icon, int id, int height, int iconWidth,
                      int iconHeight) {
    auto* item = new ZMenuItem(ZMenuItemRecord{text, icon, iconWidth, iconHeight, id, height});
    item->setHotColor(kMenuHotColor);
    item->SetName((text + L"_ZMenuItem").c_str());
    item->SetFixedHeight(height);
    item->clickOverlay()->SetName(text.c_str());
    // Notify reads the id from the sender of the click, which is the overlay and not the item, so
    // the overlay needs the tag too.
    item->clickOverlay()->SetTag(static_cast<UINT_PTR>(id));
    _itemBox->Add(item);
    _totalHeight += height;
}

UINT ZMenuUI::showAt(HWND owner, int x, int y, int placement, HWND parent) {
    _owner = owner;
    _parent = parent;
    _shown = true;
    if (m_hWnd == nullptr && Create(nullptr, L"", kBoxStyle, 0) == nullptr)
        return static_cast<UINT>(-1);
    int top = y;
    // With a total height of 92 on a screen 1080 high, y = 988 still fits below, while y = 1000
    // would end at 1092 and moves the top to 908.
    if (placement != 0) {
        if (y + _totalHeight > win::GetSystemMetrics(win::SM_CYSCREEN))
            top = y - _totalHeight;
    } else if (y - _totalHeight >= 1) {
        // With a height of 92, y = 93 gives a top of 1, but y = 92 would give 0 and the menu stays
        // below the point.
        top = y - _totalHeight;
    }
    win::SetWindowPos(m_hWnd, win::HWND_TOPMOST, x, top, 0, 0, win::SWP_NOSIZE);
    ShowWindow(true, true);
    // The capture brings presses outside the window to the menu, which is how they can close it.
    win::SetCapture(m_hWnd);
    return ShowModal();
}

void ZMenuUI::Notify(TNotifyUI& msg) {
    if (msg.pSender == nullptr)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        _chosenId = static_cast<int>(msg.pSender->GetTag());
        // Posted rather than sent, so closing the menu does not wait for the owner's handler.
        win::PostMessageW(_owner, win::WM_MENU_CHOICE, static_cast<WPARAM>(_menuId), static_cast<LPARAM>(_chosenId));
        Close(1);
        return;
    }
    ZBaseDialog::Notify(msg);
}

LRESULT ZMenuUI::OnKillFocus(UINT, WPARAM, LPARAM, bool&) { return 0; }

LRESULT ZMenuUI::OnLButtonDown(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    if (messageOutside()) {
        bHandled = true;
        Close(1);
        return 0;
    }
    return WindowImplBase::OnLButtonDown(uMsg, wParam, lParam, bHandled);
}

LPCTSTR ZMenuUI::GetWindowClassName() const { return L"ZMenuUI"; }

LRESULT ZMenuUI::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == win::WM_ACTIVATEAPP) {
        if (wParam == 0)
            Close(1);
        return 0;
    }
    if (uMsg == win::WM_RBUTTONDOWN && messageOutside())
        Close(1);
    if (uMsg == win::WM_LBUTTONUP) {
        // The release can raise the click that closes the menu, so the handle is copied first and
        // tested afterwards.
        const HWND hwnd = m_hWnd;
        const LRESULT result = ZBaseDialog::HandleMessage(uMsg, wParam, lParam);
        // The release gave the capture up; without it a press outside the menu, after a press
        // inside that chose nothing, would not reach the menu and leave it open.
        if (win::IsWindow(hwnd))
            _paintManager.SetCapture();
        return result;
    }
    return ZBaseDialog::HandleMessage(uMsg, wParam, lParam);
}

// Nothing deletes the menu here, since it is its caller's local object.
void ZMenuUI::OnFinalMessage(HWND) { _paintManager.KillTimer(_itemBox); }

void ZMenuUI::InitWindow() {
    // A tool window without the app window style stays off the taskbar.
    const auto exStyle = static_cast<DWORD>(win::GetWindowLongPtrW(m_hWnd, win::GWL_EXSTYLE));
    win::SetWindowLongPtrW(m_hWnd, win::GWL_EXSTYLE,
                           static_cast<LONG_PTR>((exStyle & ~win::WS_EX_APPWINDOW) | win::WS_EX_TOOLWINDOW));
    _paintManager.SetCaptionRect(RECT{0, 0, 0, 0});
    _paintManager.SetCapture();
}

CControlUI* ZMenuUI::createContent() {
    _itemBox->SetBorderSize(1);
    _itemBox->SetBorderColor(kBorderColor);
    _itemBox->SetInset(RECT{1, 1, 1, 1});
    _itemBox->SetBkColor(0xFFFFFFFF);
    // Three rows of 30 make 90, and 92 with the border.
    _totalHeight += kBorderHeight;
    return _itemBox;
}

void ZMenuUI::setupWindowSize() {
    _paintManager.SetInitSize(_width, _totalHeight);
    _paintManager.SetDefaultFont(L"Microsoft YaHei", 13, false, false, false);
}

bool ZMenuUI::messageOutside() const {
    const DWORD pos = win::GetMessagePos();
    // The macros keep the sign, as a monitor left of the primary one has negative x values.
    const POINT point{win::GET_X_LPARAM(static_cast<LPARAM>(pos)), win::GET_Y_LPARAM(static_cast<LPARAM>(pos))};
    RECT window;
    // Both sides are screen coordinates. The right and bottom edges count as outside; if the
    // rectangle cannot be read, the point counts as inside and the menu stays open.
    return win::GetWindowRect(m_hWnd, &window) && !PtInRect(window, point);
}
