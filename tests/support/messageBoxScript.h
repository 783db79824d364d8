// What tests need of the program's message box while its modal loop runs: the box of a window,
// its title, text and buttons, and a press on OK.
#pragma once

#include <string>

#include "platform/duilib/containerUI.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/window.h"
#include "ui/zMessageBoxDlg.h"

namespace zth::test {

// The message box whose window this is; null for any other window.
inline ZMessageBoxDlg* messageBoxOf(win::HWND hwnd) {
    return dynamic_cast<ZMessageBoxDlg*>(
        reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(hwnd, win::GWLP_USERDATA)));
}

// What a message box shows.
struct ShownMessageBox {
    std::wstring title;
    std::wstring text;
    bool cancelShown = false;
};

// Reads the box of the window; false (and a test failure) when the window holds no message box.
inline bool readMessageBox(win::HWND hwnd, ShownMessageBox& shown) {
    ZMessageBoxDlg* box = messageBoxOf(hwnd);
    if (box == nullptr)
        return false;
    duilib::CPaintManagerUI& manager = box->paintManager();
    duilib::CControlUI* close = manager.FindControl(L"btnClose");
    duilib::CControlUI* message = manager.FindControl(L"ui_ctrl_label_messagebox_context");
    duilib::CControlUI* cancel = manager.FindControl(L"ui_ctrl_hlayout_messagebox_cancelhbox");
    if (close == nullptr || message == nullptr || cancel == nullptr)
        return false;
    shown.title = static_cast<duilib::CContainerUI*>(close->GetParent())->GetItemAt(0)->GetText().str();
    shown.text = message->GetText().str();
    shown.cancelShown = cancel->IsVisible();
    return true;
}

// Clicks the box's button of the name.
inline void pressMessageBoxButton(win::HeadlessBackend& backend, win::HWND hwnd, const wchar_t* name) {
    ZMessageBoxDlg* box = messageBoxOf(hwnd);
    duilib::CControlUI* button = box != nullptr ? box->paintManager().FindControl(name) : nullptr;
    if (button == nullptr)
        return;
    const win::RECT rc = button->GetPos();
    backend.click(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// Clicks the box's OK button.
inline void pressMessageBoxOk(win::HeadlessBackend& backend, win::HWND hwnd) {
    pressMessageBoxButton(backend, hwnd, L"CButtonUI_OK");
}

// Clicks the box's Cancel button.
inline void pressMessageBoxCancel(win::HeadlessBackend& backend, win::HWND hwnd) {
    pressMessageBoxButton(backend, hwnd, L"CButtonUI_Cancel");
}

}  // namespace zth::test
