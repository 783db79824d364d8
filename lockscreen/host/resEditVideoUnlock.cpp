// The video lock-screen style page's layout and its recorded description label.
#include "lockscreen/host/resEditVideoUnlock.h"

#include "lockscreen/amazing/lockElementKinds.h"
#include "platform/duilib/paintManagerUI.h"

CResEditVideoUnlock::CResEditVideoUnlock(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_unlock_video_page.xml") {}

CResEditVideoUnlock::~CResEditVideoUnlock() {
    if (g_videoPreviewDesc == _description)
        g_videoPreviewDesc = nullptr;
}

void CResEditVideoUnlock::initControls() {
    _description = paintManager()->FindSubControlByName(this, L"UnlockVideoPreviewDesc");
    if (_description != nullptr)
        g_videoPreviewDesc = _description;
}
