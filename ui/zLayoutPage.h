// The base of every page that shows a skin layout and takes part in the notification bus of the
// main window's paint manager: it builds its layout file into itself through the control factory,
// listens to every notification from the time it joins the window, sets itself up on
// "windowinit", and stops listening when it is destroyed.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/customMessageHandler.h"
#include "ui/duiNames.h"

class ZLayoutPage : public CContainerUI, public INotifyUI, public ICustomMessageHandler {
public:
    // Stops listening to the paint manager.
    ~ZLayoutPage() override;

    // The container's own initialisation, then the page listens to the paint manager (a page
    // made without one never listens).
    void Init() override;
    // "windowinit" sent by a control runs initControls once the window shows its tree; every
    // other notification goes to onNotify.
    void Notify(TNotifyUI& msg) final;
    // Pages speak through notifications; a custom message is left unhandled.
    LRESULT handleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

    // The main window's paint manager, given at construction.
    CPaintManagerUI* paintManager() const { return _manager; }

protected:
    // Keeps the paint manager and builds `layoutFile` (relative to the skin folder) with the
    // control factory owned by that manager, then adds its root to the page. A layout that
    // cannot be built leaves the page empty.
    ZLayoutPage(CPaintManagerUI* manager, LPCTSTR layoutFile);

    // Finds the page's controls when the window has shown its tree; nothing by default.
    virtual void initControls() {}
    // Every notification but "windowinit" from a control; the page filters by type, sender and
    // state. Nothing by default.
    virtual void onNotify(TNotifyUI&) {}

private:
    CPaintManagerUI* _manager;
};
