// The messaging smart-messages sub-page (tab 3 of the module page).
// Its screens are still to come: for now the tab holds an empty container.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CResEditSmartMms final : public CContainerUI {
public:
    explicit CResEditSmartMms(CPaintManagerUI* manager);
};
