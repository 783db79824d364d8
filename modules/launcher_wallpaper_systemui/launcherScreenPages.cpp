// The folder screen page's answer to the module page's opening notification.
#include "modules/launcher_wallpaper_systemui/launcherScreenPages.h"

#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/notifyTypes.h"

// Puts the launcher's folder page back on its first item when it is told that it opens. The base
// class handles each notification first, then ResetToFirstItem runs if the page itself is the
// sender of the select-init message.
CResEditFoldLauncher::CResEditFoldLauncher(CPaintManagerUI* manager)
    : CModuleScreenPage(manager, LauncherScreenPageSheetOf(LauncherScreenId::folder)) {}

void CResEditFoldLauncher::onNotify(TNotifyUI& msg) {
    CModuleScreenPage::onNotify(msg);
    if (msg.pSender == this && msg.sType == kNotifySelectInitItemMsg)
        ResetToFirstItem();
}

void CResEditFoldLauncher::ResetToFirstItem() {
    if (itemTab() != nullptr)
        itemTab()->SelectItem(0);
    if (selectionTab() != nullptr)
        selectionTab()->SelectItem(0);
    if (COptionUI* colour = selectButton(0))
        colour->Selected(true);
    // The folder button belongs to the module page, so it is looked up by name through the shared
    // paint manager.
    if (auto* folder = dynamic_cast<COptionUI*>(paintManager()->FindControl(L"ResEditLauncherFolderBtn")))
        folder->Selected(true);
    if (!items().empty() && items().front() != nullptr)
        items().front()->Selected(true);
}
