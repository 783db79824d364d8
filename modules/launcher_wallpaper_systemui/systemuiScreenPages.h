// The notification-panel screen pages, one class per page: the expanded panel (tab 0 of the module
// page), the recent tasks (tab 1) and the volume panel with the one-key widget (tab 2), each with
// its colour and picture selection pages.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"
#include "modules/launcher_wallpaper_systemui/systemuiScreenPageTables.h"

template <SystemuiScreenPageId Id>
class SystemuiScreenPage final : public CModuleScreenPage {
public:
    explicit SystemuiScreenPage(CPaintManagerUI* manager) : CModuleScreenPage(manager, SystemuiScreenPageSheetOf(Id)) {}
};

using CResEditNoticeSystemui = SystemuiScreenPage<SystemuiScreenPageId::notice>;
using CResEditTaskSystemui = SystemuiScreenPage<SystemuiScreenPageId::task>;
using CResEditOtherSystemui = SystemuiScreenPage<SystemuiScreenPageId::other>;
