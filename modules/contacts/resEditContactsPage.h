// The contacts module page: the dialler and contacts screens of a theme, edited on the pages it holds.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditContactsPage : public ZLayoutPage {
public:
    // Builds "res_edit_contacts_page.xml" into the page.
    explicit CResEditContactsPage(CPaintManagerUI* manager);
};
