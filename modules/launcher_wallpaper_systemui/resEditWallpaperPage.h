// The wallpaper module page: the home and lock-screen wallpapers of a theme.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditWallpaperPage : public ZLayoutPage {
public:
    // Builds "res_edit_wallpaper_page.xml" into the page.
    explicit CResEditWallpaperPage(CPaintManagerUI* manager);
};
