// The launcher module-global sub-page (tab 3 of the module page): the launcher's own copy of the
// module-global colours and common pictures, in {"launcher","commonSetting","text"} and
// {"launcher","commonSetting","image"}, read anew on every data reload. The launcher module page
// sets the example pictures of its items.
#pragma once

#include "editkit/modulePage/moduleGlobalPage.h"

class CResEditModuleGobleLauncher final : public CModuleGlobalPage {
public:
    explicit CResEditModuleGobleLauncher(CPaintManagerUI* manager);
};
