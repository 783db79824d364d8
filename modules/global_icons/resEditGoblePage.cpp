// The global settings module page's sheet and its answer to the editing page's module button.
#include "modules/global_icons/resEditGoblePage.h"

#include "modules/global_icons/globalSettingTables.h"
#include "platform/duilib/controlUI.h"

CResEditGoblePage::CResEditGoblePage(CPaintManagerUI* manager) : CResEditModulePage(manager, GoblePageSheet()) {}

void CResEditGoblePage::OnClick(TNotifyUI& msg) {
    if (msg.pSender->GetName() != sheet().moduleButton) {
        CResEditModulePage::OnClick(msg);
        return;
    }
    ShowPagesForVersion();
    RefreshSimplePage();
}
