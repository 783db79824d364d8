// The launcher module-global sub-page (tab 3 of the module page): the launcher's own copy of the
// module-global colours and common pictures, in {"launcher","commonSetting",...}.
// Its content is still to come: for now the tab holds an empty container.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CResEditModuleGobleLauncher final : public CContainerUI {
public:
    explicit CResEditModuleGobleLauncher(CPaintManagerUI* manager);
    // Reads the launcher's common-setting values anew; the module page calls it on its reloads.
    void ReloadValues() {}
};
