// The editing side of the main window: the module buttons and the tab layouts that hold the eight
// module pages.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditPage : public ZLayoutPage {
public:
    // Builds "res_edit_page.xml" into the page.
    explicit CResEditPage(CPaintManagerUI* manager);
};
