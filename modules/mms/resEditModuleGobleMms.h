// The messaging module-global sub-page (tab 5 of the module page): the widget colours and 9-patch
// pictures that the messaging screens share, in {"mms","commonSetting","text"} and
// {"mms","commonSetting","image"}.
#pragma once

#include "editkit/modulePage/moduleGlobalPage.h"

class CResEditModuleGobleMms final : public CModuleGlobalPage {
public:
    explicit CResEditModuleGobleMms(CPaintManagerUI* manager);
};
