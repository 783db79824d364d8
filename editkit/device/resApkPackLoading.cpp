// The wait window: its layout, its time-out and its end.
#include "editkit/device/resApkPackLoading.h"

#include <cwchar>
#include <utility>

#include "platform/duilib/labelUI.h"
#include "platform/win/messages.h"
#include "platform/win/timers.h"
#include "platform/win/windowPlacement.h"
#include "ui/buttonGifUI.h"
#include "ui/languageTables.h"

namespace {

constexpr const wchar_t* kCancelRowName = L"Apkloading_CancelRow";
constexpr const wchar_t* kCancelName = L"Apkloading_Cancel";

}  // namespace

void CResApkPackLoading::setText(const std::wstring& text) {
    // The label is looked up in OnCreate, so a text set before the window exists is dropped.
    if (_text != nullptr)
        _text->SetText(text.c_str());
}

void CResApkPackLoading::showPackingText() { setText(GetLanguageText(L"kApkpack_packing")); }

void CResApkPackLoading::showCancel(const std::wstring& text, std::function<void()> onCancel, bool closes) {
    CControlUI* row = m_PaintManager.FindControl(kCancelRowName);
    CControlUI* button = m_PaintManager.FindControl(kCancelName);
    // A row already visible means an earlier call set up the button, so a second call changes
    // nothing and the first callback stays. A layout without the row or the button leaves the wait
    // without a Cancel.
    if (row == nullptr || button == nullptr || row->IsVisible())
        return;
    _onCancel = std::move(onCancel);
    _cancelCloses = closes;
    button->SetText(text.c_str());
    row->SetVisible(true);
    RECT client{};
    zth::win::GetClientRect(m_hWnd, &client);
    // The -1 keeps the width. A client area 120 high with a row of 40 becomes 160, so the row does
    // not squeeze the text.
    ResizeClient(-1, client.bottom - client.top + row->GetFixedHeight());
}

void CResApkPackLoading::finish() { Close(1); }

void CResApkPackLoading::OnClick(TNotifyUI& msg) {
    if (msg.pSender == nullptr || msg.pSender->GetName() != kCancelName)
        return;
    // The callback runs while the window is still there, so it may change the text, as
    // RunWithWaitWindow does.
    if (_onCancel)
        _onCancel();
    if (_cancelCloses)
        Close(zth::win::IDCANCEL);
    else
        msg.pSender->SetEnabled(false);
}

CControlUI* CResApkPackLoading::CreateControl(LPCTSTR pstrClass) {
    if (std::wcscmp(pstrClass, L"ButtonGif") == 0)
        return new CButtonGifUI;
    return nullptr;
}

LPCTSTR CResApkPackLoading::GetWindowClassName() const { return L"ApkPackLoading"; }

LRESULT CResApkPackLoading::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == zth::win::WM_TIMER)
        onTimer(wParam);
    return WindowImplBase::HandleMessage(uMsg, wParam, lParam);
}

// RunWithWaitWindow keeps the window object on its stack, so nothing here may delete it.
void CResApkPackLoading::OnFinalMessage(HWND) {}

CDuiString CResApkPackLoading::GetSkinFolder() { return L"skin/ZRThemeDesign"; }

CDuiString CResApkPackLoading::GetSkinFile() { return L"ApkPackLoading.xml"; }

LRESULT CResApkPackLoading::OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    // The layout's pictures are found in the skin folder.
    if (CPaintManagerUI::GetResourcePath().IsEmpty())
        CPaintManagerUI::SetResourcePath((CPaintManagerUI::GetInstancePath() + GetSkinFolder()).GetData());
    // The base class builds the layout, so the label can only be found after this call.
    const LRESULT result = WindowImplBase::OnCreate(uMsg, wParam, lParam, bHandled);
    if (result != 0)
        return result;
    _text = dynamic_cast<CLabelUI*>(m_PaintManager.FindControl(L"Apkloading_Text"));
    // The timer counts in milliseconds: 90 seconds become 90000.
    zth::win::SetTimer(m_hWnd, kTimeoutTimerId, _timeoutSeconds * 1000, nullptr);
    return 0;
}

void CResApkPackLoading::onTimer(WPARAM timerId) {
    if (timerId != kTimeoutTimerId)
        return;
    // A window timer repeats. Without this, another tick before the posted close is handled could
    // report the expiry twice.
    zth::win::KillTimer(m_hWnd, kTimeoutTimerId);
    if (_expiryWindow != nullptr)
        zth::win::PostMessageW(_expiryWindow, zth::win::WM_PACKING_FAILED, _expiryRunId, 0);
    Close(1);
}
