// The rule explanation dialog: placement by mode, its caption row with the close button and the
// read-only text area below it.
#include "ui/ruleExplainDlg.h"

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/textUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "ui/imageFileText.h"

namespace win = zth::win;

namespace {

constexpr int kCaptionHeight = 30;
constexpr int kTitleHeight = 30;
// Below the anchor's top, and above its bottom when the dialog would pass it.
constexpr int kBelowAnchorTop = 20;
constexpr int kAboveAnchorBottom = 30;

constexpr int kCentredWidth = 500;
constexpr int kCentredHeight = 700;
constexpr int kCompactHeight = 500;
// The free space left of the close button in a centred dialog.
constexpr int kCentredCaptionSpace = 470;

constexpr DWORD kCaptionColor = 0xFFF3F4F5;
constexpr DWORD kBackgroundColor = 0xFFF8F8F9;
constexpr DWORD kTextColor = 0xFF4B4F59;

}  // namespace

CRuleExplainDlg::CRuleExplainDlg() = default;

CRuleExplainDlg::~CRuleExplainDlg() = default;

UINT CRuleExplainDlg::ShowModalAt(HWND anchor, LPCTSTR title, int mode) {
    _mode = mode;
    RECT rc{};
    win::GetWindowRect(anchor, &rc);
    if (m_hWnd == nullptr) {
        int x = 0;
        int y = 0;
        if (mode == kRulePlaceBesideAnchor) {
            x = rc.right - _width;
            y = rc.top + _offsetY + kBelowAnchorTop;
            if (y + _height > rc.bottom)
                y = rc.bottom - _height - kAboveAnchorBottom;
        } else if (mode == kRulePlaceTitled) {
            x = rc.left + _offsetX;
            y = rc.top + _offsetY + kBelowAnchorTop;
        }
        const bool sized = sizedByCaller();
        if (Create(anchor, title, kDialogStyle, 0, x, y, sized ? _width : 0, sized ? _height : 0) == nullptr)
            return static_cast<UINT>(-1);
    }
    if (mode == kRulePlaceCentred) {
        CenterWindow();
        // Topmost and at once not topmost again: the dialog comes to the front and stays an
        // ordinary window.
        win::SetWindowPos(m_hWnd, win::HWND_TOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
        win::SetWindowPos(m_hWnd, win::HWND_NOTOPMOST, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
    }
    return runModal();
}

UINT CRuleExplainDlg::ShowModal(HWND owner, LPCTSTR title, int x, int y, int mode) {
    _mode = mode;
    if (m_hWnd == nullptr && Create(owner, title, kDialogStyle, 0, x, y, 100, 100) == nullptr)
        return static_cast<UINT>(-1);
    return runModal();
}

UINT CRuleExplainDlg::runModal() {
    createShadow();
    return CWindowWnd::ShowModal();
}

LPCTSTR CRuleExplainDlg::GetWindowClassName() const { return L"CRuleExplainDlg"; }

void CRuleExplainDlg::setupWindowSize() {
    if (sizedByCaller()) {
        _paintManager.SetInitSize(_width, _height);
        _paintManager.SetMinInfo(_width, _height);
    } else {
        _paintManager.SetInitSize(kCentredWidth, compact == 1 ? kCompactHeight : kCentredHeight);
    }
}

CControlUI* CRuleExplainDlg::createContent() {
    auto* caption = new CHorizontalLayoutUI;
    caption->SetFixedHeight(kCaptionHeight);
    caption->SetBkColor(kCaptionColor);
    auto* space = new CControlUI;
    space->SetFixedWidth(sizedByCaller() ? _width - 33 : kCentredCaptionSpace);
    caption->Add(space);
    auto* close = new CButtonUI;
    close->SetName(L"btnClose");
    close->SetFixedWidth(17);
    close->SetFixedHeight(17);
    close->SetPadding(RECT{0, 6, 0, 0});
    const std::wstring closeImage =
        ImageFileText(CPaintManagerUI::GetInstancePath().str() + L"skin/ZRThemeDesign/png/gb.png");
    close->SetNormalImage(closeImage.c_str());
    close->SetHotImage(closeImage.c_str());
    close->SetPushedImage(closeImage.c_str());
    caption->Add(close);

    // The body and the text area take the window's height below the caption, so that the whole
    // area, its scroll bar and the last lines of a long text can be seen.
    auto* body = new CVerticalLayoutUI;
    if (_mode == kRulePlaceTitled) {
        auto* title = new CTextUI;
        title->SetFixedHeight(kTitleHeight);
        title->SetText(_ruleText.c_str());
        body->Add(title);
    }
    _textArea = new CRichEditUI;
    _textArea->SetAttribute(L"vscrollbar", L"true");
    _textArea->SetAttribute(L"font", L"3");
    _textArea->SetAttribute(L"readonly", L"true");
    _textArea->SetAttribute(L"inset", L"2,2,2,2");
    _textArea->SetTextColor(kTextColor);
    if (_mode != kRulePlaceTitled)
        _textArea->SetText(_ruleText.c_str());
    _textArea->SetBkImage(_bkImage.c_str());
    if (CScrollBarUI* bar = _textArea->GetVerticalScrollBar()) {
        bar->SetAttribute(L"thumbnormalimage", L"file='png//scroll.png' source='1,1,8,19' corner='1,5,1,5'");
        bar->SetButton1NormalImage(L"file='png//sl-a.png' source='0,0,25,19' ");
        bar->SetButton2NormalImage(L"file='png//sl-t.png' source='0,0,25,19' ");
    }
    body->Add(_textArea);

    auto* root = new CVerticalLayoutUI;
    root->SetInset(RECT{1, 1, 1, 1});
    root->SetBkColor(kBackgroundColor);
    root->Add(caption);
    root->Add(body);
    return root;
}
