// The messaging search sub-page (tab 1 of the module page): the search screen of the messaging app,
// its items A to C each with a colour page.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"

class CResEditSearchMms final : public CModuleScreenPage {
public:
    explicit CResEditSearchMms(CPaintManagerUI* manager);
};
