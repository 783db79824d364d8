// The messaging settings sub-page (tab 4 of the module page): the settings screen of the messaging
// app, its items A to C with their colour pages and item A's picture page.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"

class CResEditSettingMms final : public CModuleScreenPage {
public:
    explicit CResEditSettingMms(CPaintManagerUI* manager);
};
