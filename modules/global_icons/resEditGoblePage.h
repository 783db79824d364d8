// The global-settings module page: the theme-wide colours that the modules share.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditGoblePage : public ZLayoutPage {
public:
    // Builds "res_edit_goble_page.xml" into the page.
    explicit CResEditGoblePage(CPaintManagerUI* manager);
};
