// The contacts module-global page: the colours that the contacts app shares across its screens,
// in {"contacts","commonSetting","text"}, and one picture page on {"contacts","commonSetting","image"}.
#pragma once

#include "editkit/modulePage/moduleGlobalPage.h"

class CResEditModuleGobleContacts final : public CModuleGlobalPage {
public:
    explicit CResEditModuleGobleContacts(CPaintManagerUI* manager);
};
