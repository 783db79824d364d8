// The messaging module page: the messaging app's resources of a theme.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditMmsPage : public ZLayoutPage {
public:
    // Builds "res_edit_mms_page.xml" into the page.
    explicit CResEditMmsPage(CPaintManagerUI* manager);
};
