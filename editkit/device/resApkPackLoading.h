// The program's modal wait window: one line of text and a spinner that keep the user out of the
// rest of the interface while a worker does a long job, and that give up by themselves after a
// time-out. Each user (the video-wallpaper packer, the batch picture import, the batch icon
// upload) makes a window object of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/duilib/windowImplBase.h"
#include "ui/duiNames.h"

// Calling order: construct; setTimeoutSeconds (and setExpiryTarget); Create with the owner and the
// title "ApkPackLoading"; showCancel for a wait that can be given up; CenterWindow; showPackingText
// or setText; ShowModal; destroy the object after ShowModal returns. A wait for a worker that the
// designer may work beside (the phone sync's push) shows the window with ShowWindow instead and
// destroys the object when the worker is done. Lives on the UI thread; only finish may be called
// from another.
class CResApkPackLoading : public WindowImplBase {
public:
    // The window timer of the time-out.
    static constexpr UINT kTimeoutTimerId = 1;
    // The window's styles: a visible pop-up with frame and system menu bits (the caption goes at
    // creation), and WS_EX_WINDOWEDGE.
    static constexpr DWORD kStyle = 0x96C80000;
    static constexpr DWORD kExStyle = 0x100;

    CResApkPackLoading() = default;

    // Before the window is created; a window left at 0 gives up at the first timer tick.
    void setTimeoutSeconds(std::uint32_t seconds) { _timeoutSeconds = seconds; }
    // Who hears of the expiry: WM_PACKING_FAILED with `runId` as wParam is posted to `window`.
    // Without a target (the users other than the packer) the expiry only ends the wait.
    void setExpiryTarget(HWND window, WPARAM runId) {
        _expiryWindow = window;
        _expiryRunId = runId;
    }
    // The text of "Apkloading_Text"; nothing when the layout has no such label. After creation.
    void setText(const std::wstring& text);
    // The packing's text, "kApkpack_packing" in the program's language.
    void showPackingText();
    // Shows the Cancel button with the text, the window grown to hold it; a click on it runs
    // `onCancel` and closes the window (ShowModal then returns 2), or, with `closes` false, disables
    // the button and leaves the window to finish (a worker that must return before its caller goes
    // on). After creation, before CenterWindow.
    void showCancel(const std::wstring& text, std::function<void()> onCancel, bool closes = true);
    // Asks the window to close with result 1 (a posted request: any thread may call it, and a
    // call after the window has closed does nothing).
    void finish();

    // The window's controls (its text, its Cancel button).
    CPaintManagerUI& paintManager() { return m_PaintManager; }

    // Answers the layout tag "ButtonGif" with the spinner control.
    CControlUI* CreateControl(LPCTSTR pstrClass) override;

protected:
    // "ApkPackLoading".
    LPCTSTR GetWindowClassName() const override;
    // WM_TIMER goes to onTimer and then on to the paint manager, which steps the spinner.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Nothing: the object belongs to its user.
    void OnFinalMessage(HWND hWnd) override;
    // The Cancel button's click.
    void OnClick(TNotifyUI& msg) override;
    CDuiString GetSkinFolder() override;
    CDuiString GetSkinFile() override;
    // Builds the layout, finds the label and starts the time-out.
    LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    // The time-out (kTimeoutTimerId; other timers are left alone): tells the expiry target and
    // closes the window with result 1.
    virtual void onTimer(WPARAM timerId);

private:
    CLabelUI* _text = nullptr;
    std::function<void()> _onCancel;
    bool _cancelCloses = true;
    std::uint32_t _timeoutSeconds = 0;
    HWND _expiryWindow = nullptr;
    WPARAM _expiryRunId = 0;
};
