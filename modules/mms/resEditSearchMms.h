// The messaging search sub-page (tab 1 of the module page): the search screen of the messaging app.
// Its screens are still to come: for now the tab holds an empty container.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CResEditSearchMms final : public CContainerUI {
public:
    explicit CResEditSearchMms(CPaintManagerUI* manager);
};
