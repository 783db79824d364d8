// The program's message box: a frameless dialog with a title, an optional icon, the message, an
// optional link line and OK (or OK and Cancel); it runs modally and tells which button closed it.
#pragma once

#include <string>

#include "ui/duiNames.h"
#include "ui/zBaseDialog.h"

// Style bits of showModal.
constexpr int kMessageBoxOkCancel = 2;
constexpr int kMessageBoxQuestionIcon = 4;
constexpr int kMessageBoxWarningIcon = 8;
constexpr int kMessageBoxErrorIcon = 16;
constexpr int kMessageBoxSuccessIcon = 32;

// Results of showModal.
constexpr int kMessageBoxClosedByTimer = 0;
constexpr int kMessageBoxOk = 1;
constexpr int kMessageBoxCancel = 2;
constexpr int kMessageBoxClose = 3;

// A box is a local object of its caller, built, shown once and destroyed.
class ZMessageBoxDlg : public ZBaseDialog {
public:
    ZMessageBoxDlg();
    ~ZMessageBoxDlg() override;

    // Shows the box over `owner` (may be null) until a button closes it, or, with `autoClose` not
    // 0, until `autoCloseMs` have passed. Empty button texts keep the language's default texts;
    // without the OK-and-Cancel bit only OK shows and `okText` is ignored. Returns 1 for OK, 2 for
    // Cancel, 3 for the close button and 0 when the time ran out.
    int showModal(HWND owner, std::wstring title, std::wstring message, int style, int autoClose, std::wstring okText,
                  std::wstring cancelText, int autoCloseMs);
    // The first icon bit of the style, in the order question, warning, error, success, picks the
    // icon; with none the icon row is hidden.
    void setIcon(int style);
    // A message that ends with a web address shows the text before it, and the address as a link
    // on the line below; any other message shows whole.
    void setMessageText(const std::wstring& message);
    // Timer 235 (the auto-close) closes the box without setting a result. Returns 1.
    virtual LRESULT onTimer(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);

    void Notify(TNotifyUI& msg) override;

protected:
    LPCTSTR GetWindowClassName() const override;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;
    void InitWindow() override;
    CControlUI* createContent() override;
    void setupWindowSize() override;

private:
    // A message that fits keeps the box at 300 x 200. A longer one widens it to 420 and makes it
    // as much taller as every line needs to show above the buttons; beyond the height of the work
    // area (that of `owner`'s monitor, may be null) the message scrolls.
    void fitToMessage(HWND owner);

    CLabelUI* _title = nullptr;
    CRichEditUI* _message = nullptr;
    // The row of the message, between the icon and the link rows.
    CContainerUI* _messageRow = nullptr;
    CTextUI* _link = nullptr;
    CControlUI* _icon = nullptr;
    // The skin folder, ending with '/'; every picture of the box lies below it.
    std::wstring _resourcePath;
    int _result = 0;
};
