// The messaging settings sub-page (tab 4 of the module page).
// Its screens are still to come: for now the tab holds an empty container.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CResEditSettingMms final : public CContainerUI {
public:
    explicit CResEditSettingMms(CPaintManagerUI* manager);
};
