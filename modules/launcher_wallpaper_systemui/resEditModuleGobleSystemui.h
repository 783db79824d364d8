// The notification-panel module-global sub-page (tab 3 of the module page): the widget colours and
// 9-patch pictures that the notification panel shares, in {"systemui","commonSetting","text"} and
// {"systemui","commonSetting","image"}.
#pragma once

#include "editkit/modulePage/moduleGlobalPage.h"

class CResEditModuleGobleSystemui final : public CModuleGlobalPage {
public:
    explicit CResEditModuleGobleSystemui(CPaintManagerUI* manager);
};
