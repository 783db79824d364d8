// The notification-panel module page: the notice, task, other and module-global sub-pages of
// VEXO5.0 and VEXO8.0 themes, and the simple page of VEXO9.1 themes.
#pragma once

#include "editkit/modulePage/resEditModulePage.h"

class CResEditSystemuiPage final : public CResEditModulePage {
public:
    // Builds "res_edit_systemui_page.xml" into the page.
    explicit CResEditSystemuiPage(CPaintManagerUI* manager);
};
