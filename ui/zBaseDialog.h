// The base of the program's own dialogs: a borderless window whose content is built in code, that
// is dragged by its top band, never maximises, and may get the soft drop shadow.
#pragma once

#include "ui/duiNames.h"
#include "ui/shadowWindow.h"
#include "ui/zFramelessWindow.h"

// Subclasses build their tree in createContent and size the window in setupWindowSize, as every
// frameless window does.
class ZBaseDialog : public ZFramelessWindow {
public:
    ZBaseDialog();
    // Releases the shadow, then (in the base) the paint manager with the tree and the window.
    ~ZBaseDialog() override;

    // Creates the window once (popup, visible, with the overlapped window's bits) at 0,0 with the
    // size setupWindowSize gives; returns its handle, the existing one on later calls, null when
    // creation fails. Owner and title may be null.
    HWND createWindow(HWND owner, LPCTSTR title);
    // Hides that window (not the dialog); nothing for null.
    void hideWindowHandle(HWND hwnd);
    // Gives the window its grey shadow, five pixels wide; once, after the window exists.
    void createShadow();
    // Creates the window (createWindow), centres it, brings it to the front (on top and at once
    // not on top again, so that it stays an ordinary window) and gives it its shadow; false when
    // the window cannot be made. ShowModal runs it then.
    bool showCentred(HWND owner, LPCTSTR title);

    void Notify(TNotifyUI& msg) override;

protected:
    LPCTSTR GetWindowClassName() const override;
    // Refuses maximising, from the system menu or by a double click on the caption.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The root of the dialog's tree. By default a caption row with the minimise and close
    // buttons above an empty tab layout "MainWndClientTab".
    CControlUI* createContent() override;
    // Sizes the window through the paint manager; by default 800 x 600, also the minimum.
    void setupWindowSize() override;
    // The size of a dialog built in code, for its setupWindowSize: width x height, also the
    // minimum, resized from a 4-pixel border, with the text font of MakeDialogText
    // (ui/codeBuiltControls.h).
    void setDialogSize(int width, int height);

    // No dialog sets it: a dialog never maximises.
    bool _maximisable = false;
    // Inert until createShadow.
    OrbisLib::CShadowWindow _shadow;
};
