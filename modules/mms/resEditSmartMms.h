// The messaging smart-messages sub-page (tab 3 of the module page): the smart-message screens of the
// messaging app, its items A to C each with a colour page.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"

class CResEditSmartMms final : public CModuleScreenPage {
public:
    explicit CResEditSmartMms(CPaintManagerUI* manager);
};
