// The global settings module page: the global-settings sub-page of VEXO5.0 and VEXO8.0 themes (tab
// 0, with its button "ResEditUnlockGobleBtn") and the simple page of VEXO9.1 themes (tab 1, the
// button hidden). Besides what every module page does, the editing page's global settings button
// switches the pages by the open theme's version.
#pragma once

#include "editkit/modulePage/resEditModulePage.h"

class CResEditGoblePage final : public CResEditModulePage {
public:
    // Builds "res_edit_goble_page.xml" into the page.
    explicit CResEditGoblePage(CPaintManagerUI* manager);

protected:
    void OnClick(TNotifyUI& msg) override;
};
