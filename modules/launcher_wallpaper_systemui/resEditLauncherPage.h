// The launcher module page: the desktop and folder resources of a theme.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditLauncherPage : public ZLayoutPage {
public:
    // Builds "res_edit_launcher_page.xml" into the page.
    explicit CResEditLauncherPage(CPaintManagerUI* manager);
};
