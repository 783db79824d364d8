// The amazing lock-screen style page's layout and its recorded description label.
#include "lockscreen/amazing/resEditChangeUnlock.h"

#include "lockscreen/amazing/lockElementKinds.h"
#include "platform/duilib/paintManagerUI.h"

// Builds the page from its XML layout and publishes its description label through a global pointer
// while the page lives.
CResEditChangeUnlock::CResEditChangeUnlock(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_unlock_change_page.xml") {}

CResEditChangeUnlock::~CResEditChangeUnlock() {
    // The global is cleared only if it still holds this page's label, so a later recording
    // survives.
    if (g_amazingPreviewDesc == _description)
        g_amazingPreviewDesc = nullptr;
}

void CResEditChangeUnlock::initControls() {
    _description = paintManager()->FindSubControlByName(this, L"ResEditUnlockChangePreviewDesc");
    if (_description != nullptr)
        g_amazingPreviewDesc = _description;
}
