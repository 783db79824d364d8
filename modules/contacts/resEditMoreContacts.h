// The contacts More screen page (tab 5 of the module page): items A to D of the screen, each with
// its colour page, item A also with its picture page. Choosing an item marks its colour button;
// only item A's two buttons switch pages.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"

class CResEditMoreContacts final : public CModuleScreenPage {
public:
    explicit CResEditMoreContacts(CPaintManagerUI* manager);

protected:
    void OnItemClick(TNotifyUI& msg) override;
};
