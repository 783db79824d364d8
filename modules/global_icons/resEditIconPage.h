// The icons module page: the system, dynamic and other apps' icons of a theme.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditIconPage : public ZLayoutPage {
public:
    // Builds "res_edit_icon_page.xml" into the page.
    explicit CResEditIconPage(CPaintManagerUI* manager);
};
