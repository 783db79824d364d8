// The notification-panel module page: the panel's colours and pictures of a theme.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditSystemuiPage : public ZLayoutPage {
public:
    // Builds "res_edit_systemui_page.xml" into the page.
    explicit CResEditSystemuiPage(CPaintManagerUI* manager);
};
