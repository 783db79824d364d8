// The lock-screen module page: the lock screen of a theme in the style chosen in the main window.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditUnlockPage : public ZLayoutPage {
public:
    // Builds "res_edit_unlock_page.xml" into the page.
    explicit CResEditUnlockPage(CPaintManagerUI* manager);
};
