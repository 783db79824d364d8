// The base of the program's own dialogs: a borderless window whose content is built in code, that
// is dragged by its top band, never maximises, and may get the soft drop shadow.
#pragma once

#include "platform/duilib/windowImplBase.h"
#include "ui/shadowWindow.h"

// Subclasses build their tree in createContent and size the window in setupWindowSize; both run
// while the window is created, before InitWindow. The object outlives its window and belongs to
// whoever created it.
class ZBaseDialog : public zth::duilib::WindowImplBase {
public:
    // The family's window styles: the dialogs' own (popup and visible with the overlapped
    // window's bits), and that of the small boxes (popup and visible, clipping, with caption and
    // system menu bits), the message box and the popup menu. The caption goes at creation.
    static constexpr zth::win::DWORD kDialogStyle = 0x90CF0000;
    static constexpr zth::win::DWORD kBoxStyle = 0x96C80000;

    ZBaseDialog();
    // Releases the shadow, then the paint manager with the tree, then the window if still there.
    ~ZBaseDialog() override;

    // Creates the window once (popup, visible, with the overlapped window's bits) at 0,0 with the
    // size setupWindowSize gives; returns its handle, the existing one on later calls, null when
    // creation fails. Owner and title may be null.
    zth::win::HWND createWindow(zth::win::HWND owner, zth::duilib::LPCTSTR title);
    // Hides that window (not the dialog); nothing for null.
    void hideWindowHandle(zth::win::HWND hwnd);
    // Gives the window its grey shadow, five pixels wide; once, after the window exists.
    void createShadow();

    // The dialog's own paint manager, for those who look into its tree.
    zth::duilib::CPaintManagerUI& paintManager() { return _paintManager; }

    void Notify(zth::duilib::TNotifyUI& msg) override;
    zth::duilib::LRESULT OnNcHitTest(zth::duilib::UINT uMsg, zth::duilib::WPARAM wParam,
                                     zth::duilib::LPARAM lParam, bool& bHandled) override;

protected:
    zth::duilib::LPCTSTR GetWindowClassName() const override;
    zth::duilib::CDuiString GetSkinFolder() override;
    zth::duilib::CDuiString GetSkinFile() override;
    zth::duilib::LRESULT HandleMessage(zth::duilib::UINT uMsg, zth::duilib::WPARAM wParam,
                                       zth::duilib::LPARAM lParam) override;
    void OnFinalMessage(zth::duilib::HWND hWnd) override;

    // The root of the dialog's tree. By default a caption row with the minimise and close
    // buttons above an empty tab layout "MainWndClientTab".
    virtual zth::duilib::CControlUI* createContent();
    // Sizes the window through the paint manager; by default 800 x 600, also the minimum.
    virtual void setupWindowSize();

    // The dialog's own manager: its tree, fonts, caption band and sizes.
    zth::duilib::CPaintManagerUI _paintManager;
    // No dialog sets it: a dialog never maximises.
    bool _maximisable = false;
    // Inert until createShadow.
    OrbisLib::CShadowWindow _shadow;

private:
    zth::duilib::LRESULT onCreate();
};
