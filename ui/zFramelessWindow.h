// The base of the program's borderless windows whose tree is built in code: the dialogs and the
// about window. It removes the caption, builds the tree on a paint manager of its own while the
// window is created, and lets the user drag the window by its top band.
#pragma once

#include "platform/duilib/windowImplBase.h"
#include "ui/duiNames.h"

// Subclasses build their tree in createContent and size the window (and add its fonts) in
// setupWindowSize; both run while the window is created, before InitWindow. The object outlives
// its window and belongs to whoever created it.
class ZFramelessWindow : public WindowImplBase {
public:
    // The windows' styles: that of the dialogs and the about window (popup and visible with the
    // overlapped window's bits), and that of the small boxes, the message box and the popup menu
    // (popup and visible, clipping, with caption and system menu bits). The caption goes at
    // creation.
    static constexpr DWORD kDialogStyle = 0x90CF0000;
    static constexpr DWORD kBoxStyle = 0x96C80000;

    ZFramelessWindow();
    // Releases the paint manager with the tree, then the window if it is still there.
    ~ZFramelessWindow() override;

    // The window's own paint manager, for those who look into its tree.
    CPaintManagerUI& paintManager() { return _paintManager; }

    // The resize borders of the (empty) size box, then HTCAPTION across the top 55 pixels over
    // anything but a control that takes the press itself, HTCLIENT elsewhere.
    LRESULT OnNcHitTest(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    CDuiString GetSkinFolder() override;
    CDuiString GetSkinFile() override;
    // WM_CREATE runs the creation sequence; every other message goes to the own paint manager
    // first and, when it does not take it, to the window base.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Nothing: the object outlives its window.
    void OnFinalMessage(HWND hWnd) override;

    // The root of the window's tree.
    virtual CControlUI* createContent() = 0;
    // Sizes the window through the paint manager.
    virtual void setupWindowSize() = 0;

    // The window's own manager: its tree, fonts, caption band and sizes.
    CPaintManagerUI _paintManager;

private:
    LRESULT onCreate();
};
