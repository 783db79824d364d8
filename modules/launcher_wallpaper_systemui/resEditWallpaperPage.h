// The wallpaper module page: the picture wallpaper page (tab 0) or the video wallpaper page
// (tab 1), following the theme's lock-screen style; its two buttons only mark the page shown.
#pragma once

#include "platform/duilib/tabLayoutUI.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditPictureWallpaper;
class CResEditVideoWallpaper;

class CResEditWallpaperPage : public ZLayoutPage {
public:
    // Builds "res_edit_wallpaper_page.xml" into the page.
    explicit CResEditWallpaperPage(CPaintManagerUI* manager);

    // Both pages' texts and data again, and the video button for the open theme's version.
    void reload();

protected:
    // Makes the two pages in the tab layout, the picture page shown.
    void initControls() override;
    // A data reload, and the two style notifications, which pick the tab.
    void onNotify(TNotifyUI& msg) override;

private:
    void showVideoWallpaper();
    void showPictureWallpaper();

    CTabLayoutUI* _wallpaperTabs = nullptr;
    CControlUI* _pictureTabButton = nullptr;
    CControlUI* _videoTabButton = nullptr;
    CResEditPictureWallpaper* _picturePage = nullptr;
    CResEditVideoWallpaper* _videoPage = nullptr;
};
