// The message box: its content, the icon and link rules, its size for the message, the buttons and
// the auto-close timer.
#include "ui/codeBuiltControls.h"
#include "ui/zMessageBoxDlg.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/textUI.h"
#include "platform/win/dialogs.h"
#include "platform/win/screen.h"
#include "platform/win/timers.h"
#include "platform/win/window.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/imageFileText.h"
#include "ui/virtualScrolling.h"

namespace win = zth::win;

namespace {

constexpr UINT_PTR kAutoCloseTimer = 235;

// The box's size for a message that fits it, and the width for one that does not.
constexpr int kBoxWidth = 300;
constexpr int kBoxHeight = 200;
constexpr int kWideBoxWidth = 420;
// The scroll bar of a message taller than the work area.
constexpr int kScrollBarWidth = 6;

constexpr const wchar_t* kIconRow = L"ui_ctrl_hlayout_messagebox_icon";
constexpr const wchar_t* kMessageName = L"ui_ctrl_label_messagebox_context";
constexpr const wchar_t* kLinkRow = L"ui_link_messagebox_context_box";
constexpr const wchar_t* kLinkName = L"ui_link_messagebox_context";
constexpr const wchar_t* kOkName = L"CButtonUI_OK";
constexpr const wchar_t* kCancelName = L"CButtonUI_Cancel";
constexpr const wchar_t* kCancelBox = L"ui_ctrl_hlayout_messagebox_cancelhbox";

// Icons by style bit, the first bit set counting.
struct StyleIcon {
    int bit;
    const wchar_t* file;
};
constexpr StyleIcon kStyleIcons[] = {
    {kMessageBoxQuestionIcon, L"msgbox/icon_unkonw.png"},
    {kMessageBoxWarningIcon, L"msgbox/icon_waring.png"},
    {kMessageBoxErrorIcon, L"msgbox/icon_error.png"},
    {kMessageBoxSuccessIcon, L"msgbox/icon_right.png"},
};

// Pixel sizes of the box's fonts 0 to 9.
constexpr int kFontSizes[] = {10, 12, 13, 14, 16, 18, 20, 24, 30, 50};

constexpr DWORD kTextGrey = 0xFF888888;
constexpr DWORD kButtonBlue = 0xFF007DFF;

bool isAsciiAlnum(wchar_t ch) {
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9');
}

// Characters an address may hold after its host: none of them is a blank, a quote, a brace or
// any other character the link markup or the desktop's opener would read differently.
bool isAddressChar(wchar_t ch) {
    return isAsciiAlnum(ch) || std::wstring_view(L"-._~!$&()*+,;=:@/?#%").find(ch) != std::wstring_view::npos;
}

// An http or https address of a host (letters, digits, '-' and '.'), an optional port, and an
// optional path, query and fragment; nothing after it.
bool isWebAddress(std::wstring_view text) {
    std::size_t at = 0;
    if (text.starts_with(L"http://"))
        at = 7;
    else if (text.starts_with(L"https://"))
        at = 8;
    else
        return false;
    const std::size_t host = at;
    while (at < text.size() && (isAsciiAlnum(text[at]) || text[at] == L'-' || text[at] == L'.'))
        ++at;
    if (at == host || !isAsciiAlnum(text[host]))
        return false;
    if (at < text.size() && text[at] == L':') {
        const std::size_t port = ++at;
        while (at < text.size() && text[at] >= L'0' && text[at] <= L'9')
            ++at;
        if (at == port)
            return false;
    }
    if (at < text.size() && text[at] != L'/' && text[at] != L'?' && text[at] != L'#')
        return false;
    for (; at < text.size(); ++at)
        if (!isAddressChar(text[at]))
            return false;
    return true;
}

CButtonUI* boxButton(const wchar_t* name, const std::wstring& text) {
    auto* button = new CButtonUI;
    button->SetName(name);
    button->SetFixedWidth(80);
    button->SetFixedHeight(30);
    button->SetBkColor(kButtonBlue);
    button->SetTextColor(0xFFFFFFFF);
    button->SetFont(2);
    button->SetText(text.c_str());
    return button;
}

}  // namespace

ZMessageBoxDlg::ZMessageBoxDlg() = default;

ZMessageBoxDlg::~ZMessageBoxDlg() = default;

int ZMessageBoxDlg::showModal(HWND owner, std::wstring title, std::wstring message, int style, int autoClose,
                              std::wstring okText, std::wstring cancelText, int autoCloseMs) {
    if (m_hWnd == nullptr && Create(owner, L"", kBoxStyle, 0) == nullptr)
        return _result;
    if ((style & kMessageBoxOkCancel) != 0) {
        if (!okText.empty())
            _paintManager.FindControl(kOkName)->SetText(okText.c_str());
        if (!cancelText.empty())
            _paintManager.FindControl(kCancelName)->SetText(cancelText.c_str());
        _paintManager.SetCancelButton(kCancelName);
    } else {
        _paintManager.FindControl(kCancelBox)->SetVisible(false);
        _paintManager.SetCancelButton(L"btnClose");
    }
    // Return clicks OK unless a button has the focus; Escape answers as Cancel, or as the close
    // button where there is no Cancel.
    _paintManager.SetDefaultButton(kOkName);
    setIcon(style);
    setMessageText(message);
    _title->SetText(title.c_str());
    // The desktop's window lists show the box by its title too.
    win::SetWindowTextW(m_hWnd, title.c_str());
    fitToMessage(owner);
    if (autoClose != 0) {
        win::KillTimer(m_hWnd, kAutoCloseTimer);
        win::SetTimer(m_hWnd, kAutoCloseTimer, static_cast<UINT>(autoCloseMs), nullptr);
    }
    CenterWindow();
    createShadow();
    ShowModal();
    return _result;
}

void ZMessageBoxDlg::setIcon(int style) {
    for (const StyleIcon& icon : kStyleIcons) {
        if ((style & icon.bit) != 0) {
            _icon->SetBkImage(ImageFileText(_resourcePath + icon.file).c_str());
            return;
        }
    }
    _icon->SetBkImage(ImageFileText(_resourcePath + L"png/icon_tip.png").c_str());
    _paintManager.FindControl(kIconRow)->SetVisible(false);
}

void ZMessageBoxDlg::setMessageText(const std::wstring& message) {
    // A message that starts with an address, or whose end is no clean address, shows whole: the
    // link line only ever carries an address that the markup and the opener take as it stands.
    const std::size_t at = message.find(L"http");
    const bool linked = at != std::wstring::npos && at > 0 && isWebAddress(std::wstring_view(message).substr(at));
    CControlUI* row = _paintManager.FindControl(kLinkRow);
    if (!linked) {
        _message->SetText(message.c_str());
        row->SetVisible(false);
        return;
    }
    const std::wstring address = message.substr(at);
    _message->SetText(message.substr(0, at).c_str());
    // The address holds no '{' or '}', so it stands in the markup as it is.
    _link->SetText((L"{a " + address + L"} " + address + L" {/a}").c_str());
    _link->SetEnabled(true);
    _link->SetShowHtml(true);
    row->SetVisible(true);
}

void ZMessageBoxDlg::fitToMessage(HWND owner) {
    CControlUI* root = _paintManager.GetRoot();
    const auto layOut = [&](int width, int height) {
        ResizeClient(width, height);
        root->SetPos(RECT{0, 0, width, height});
    };
    // The pixels the message's lines need beyond the height of its control's text area (the
    // control less its inset), as the control lays them out.
    const auto missing = [&] {
        const RECT rc = _message->GetPos();
        const RECT inset = _message->GetInset();
        return _message->GetTextHeight() - static_cast<int>(rc.bottom - rc.top - inset.top - inset.bottom);
    };
    layOut(kBoxWidth, kBoxHeight);
    if (missing() <= 0)
        return;
    layOut(kWideBoxWidth, kBoxHeight);
    const int taller = std::max(0, missing());
    win::MONITORINFO monitor;
    const bool known = win::GetMonitorInfoW(
        win::MonitorFromWindow(owner != nullptr ? owner : m_hWnd, win::MONITOR_DEFAULTTONEAREST), &monitor);
    const int workHeight = known ? static_cast<int>(monitor.rcWork.bottom - monitor.rcWork.top) : INT_MAX;
    int height = kBoxHeight + taller;
    if (height > workHeight) {
        height = std::max(kBoxHeight, workHeight);
        _message->EnableScrollBar(true, false);
        StyleThinScrollBar(_message->GetVerticalScrollBar(), kScrollBarWidth);
    }
    // Every other row keeps its height: the message's row takes what the box grows by.
    const RECT row = _messageRow->GetPos();
    _messageRow->SetFixedHeight(static_cast<int>(row.bottom - row.top) + height - kBoxHeight);
    layOut(kWideBoxWidth, height);
}

LRESULT ZMessageBoxDlg::onTimer(UINT, WPARAM wParam, LPARAM, bool&) {
    if (wParam == kAutoCloseTimer) {
        win::KillTimer(m_hWnd, kAutoCloseTimer);
        Close(2);
    }
    return 1;
}

void ZMessageBoxDlg::Notify(TNotifyUI& msg) {
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        const CDuiString name = msg.pSender != nullptr ? msg.pSender->GetName() : CDuiString();
        if (name == L"btnClose") {
            _result = kMessageBoxClose;
            Close(2);
        } else if (name == kOkName) {
            _result = kMessageBoxOk;
            Close(1);
        } else if (name == kCancelName) {
            _result = kMessageBoxCancel;
            Close(2);
        }
        return;
    }
    if (msg.sType == DUI_MSGTYPE_LINK) {
        // The desktop's opener gets the address as one argument; no shell reads it.
        if (const CDuiString* address = _link->GetLinkContent(0))
            win::ShellExecuteW(m_hWnd, L"open", address->GetData(), nullptr, nullptr, win::SW_SHOWNORMAL);
        return;
    }
    ZBaseDialog::Notify(msg);
}

LPCTSTR ZMessageBoxDlg::GetWindowClassName() const { return L"ZMessageBoxDlg"; }

LRESULT ZMessageBoxDlg::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // The auto-close timer never reaches the paint manager. Everything else passes the paint
    // manager once, inside the base.
    if (uMsg == win::WM_TIMER) {
        bool handled = true;
        return onTimer(uMsg, wParam, lParam, handled);
    }
    return ZBaseDialog::HandleMessage(uMsg, wParam, lParam);
}

void ZMessageBoxDlg::OnFinalMessage(HWND) {}

void ZMessageBoxDlg::InitWindow() {
    _message->SetReadOnly(true);
    _message->SetEnabled(false);
    _link->SetEnabled(false);
}

void ZMessageBoxDlg::setupWindowSize() {
    _paintManager.SetInitSize(kBoxWidth, kBoxHeight);
    for (const int size : kFontSizes)
        _paintManager.AddFont(kFontFace, size, false, false, false);
}

CControlUI* ZMessageBoxDlg::createContent() {
    _resourcePath = CPaintManagerUI::GetResourcePath().str();

    auto* root = new ZVerticalBox;
    root->SetBorderSize(1);
    root->SetBorderColor(0xFFF3F4F5);
    root->SetBkColor(0xFFF0F0F0);

    auto* titleRow = new ZHorizontalBox;
    titleRow->SetFixedHeight(30);
    titleRow->SetBkColor(0xFFFFFFFF);
    titleRow->SetInset(RECT{5, 6, 10, 1});
    _title = new CLabelUI;
    _title->SetFloat(false);
    _title->SetTextColor(0);
    _title->SetFont(3);
    _title->SetAttribute(L"align", L"center");
    titleRow->Add(_title);
    auto* close = new CButtonUI;
    close->SetName(L"btnClose");
    close->SetFixedWidth(17);
    close->SetFixedHeight(17);
    const std::wstring closeImage = ImageFileText(_resourcePath + L"png/gb.png", L"source='0, 0, 17, 17'");
    close->SetNormalImage(closeImage.c_str());
    close->SetHotImage(closeImage.c_str());
    close->SetPushedImage(closeImage.c_str());
    titleRow->Add(close);
    root->Add(titleRow);

    auto* iconRow = new ZHorizontalBox;
    iconRow->SetName(kIconRow);
    iconRow->SetFixedHeight(48);
    iconRow->addStretch();
    _icon = new CControlUI;
    _icon->SetFixedWidth(48);
    _icon->SetFixedHeight(48);
    _icon->SetBkImage(ImageFileText(_resourcePath + L"msgbox/icon_right.png").c_str());
    iconRow->Add(_icon);
    iconRow->addStretch();
    root->Add(iconRow);

    root->addSpacing(10);

    auto* messageRow = new ZHorizontalBox;
    _messageRow = messageRow;
    messageRow->addSpacing(20);
    _message = new CRichEditUI;
    _message->SetName(kMessageName);
    _message->SetWinStyle(ES_CENTER | ES_MULTILINE);
    _message->SetFont(2);
    _message->SetTextColor(kTextGrey);
    messageRow->Add(_message);
    messageRow->addSpacing(10);
    root->Add(messageRow);

    auto* linkRow = new ZHorizontalBox;
    linkRow->SetName(kLinkRow);
    linkRow->addSpacing(10);
    _link = new CTextUI;
    _link->SetName(kLinkName);
    _link->SetTextColor(kTextGrey);
    _link->SetFont(2);
    linkRow->Add(_link);
    linkRow->addSpacing(20);
    if (GetUiLanguage() == 1)
        linkRow->SetFixedHeight(36);
    root->Add(linkRow);

    auto* buttonRow = new ZHorizontalBox;
    buttonRow->SetFixedHeight(40);
    buttonRow->addStretch();
    buttonRow->Add(boxButton(kOkName, GetLanguageText(L"kWarn_OK_btn")));
    buttonRow->addSpacing(10);
    auto* cancelBox = new ZHorizontalBox;
    cancelBox->SetName(kCancelBox);
    cancelBox->SetFixedWidth(80);
    cancelBox->SetFixedHeight(30);
    cancelBox->Add(boxButton(kCancelName, GetLanguageText(L"kWarn_Cancel_btn")));
    buttonRow->Add(cancelBox);
    buttonRow->addStretch();
    root->Add(buttonRow);
    return root;
}
