// The amazing lock-screen style page (tab 2 of the lock-screen module): the style's switch, the
// description under its preview and the tab layout of its sub-pages, which are still to come.
#pragma once

#include "ui/zLayoutPage.h"

class CResEditChangeUnlock : public ZLayoutPage {
public:
    // Builds "res_edit_unlock_change_page.xml" into the page.
    explicit CResEditChangeUnlock(CPaintManagerUI* manager);
    // The description label is no longer the recorded one.
    ~CResEditChangeUnlock() override;

    // Shows the pendants of the host's set again; the page has no pendant list yet.
    void refreshPendantList() {}

protected:
    // The description label "ResEditUnlockChangePreviewDesc" becomes the recorded one (lockElementKinds.h).
    void initControls() override;

private:
    CControlUI* _description = nullptr;
};
