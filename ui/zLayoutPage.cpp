// Building, registering and unregistering a layout page.
#include "ui/zLayoutPage.h"

#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/uiHelpers.h"

// Builds the page's controls from its layout file at construction, but joins the manager's
// notifications only in Init, so none arrives at a half-built page. The destructor leaves them
// again, as the manager must not call a destroyed listener.
ZLayoutPage::ZLayoutPage(CPaintManagerUI* manager, LPCTSTR layoutFile) : _manager(manager) {
    CDialogBuilderCallbackEx callback;
    callback.setOwner(manager);
    CDialogBuilder builder;
    AddToContainer(this, builder.Create(layoutFile, nullptr, &callback, manager, nullptr));
}

ZLayoutPage::~ZLayoutPage() {
    if (_manager != nullptr)
        _manager->RemoveNotifier(this);
}

void ZLayoutPage::Init() {
    CContainerUI::Init();
    if (_manager != nullptr)
        _manager->AddNotifier(this);
}

void ZLayoutPage::Notify(TNotifyUI& msg) {
    // A "windowinit" without a sender goes to onNotify like the other types.
    if (msg.sType == DUI_MSGTYPE_WINDOWINIT && msg.pSender != nullptr)
        initControls();
    else
        onNotify(msg);
}

LRESULT ZLayoutPage::handleCustomMessage(UINT, WPARAM, LPARAM, bool&) { return 0; }
