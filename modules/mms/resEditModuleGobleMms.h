// The messaging module-global sub-page (tab 5 of the module page): the colours and pictures the messaging screens share.
// Its screens are still to come: for now the tab holds an empty container.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CResEditModuleGobleMms final : public CContainerUI {
public:
    explicit CResEditModuleGobleMms(CPaintManagerUI* manager);
};
