// The picture wallpaper page, tab 0 of the wallpaper module page: the theme's home wallpaper
// "home_wallpaper_0.jpg", 2160 pixels wide (2160 high on VEXO9.1 themes, else 1920), uploaded
// through the file dialog and shown on a phone preview.
#pragma once

#include <string>

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;

class CResEditPictureWallpaper : public ZLayoutPage {
public:
    // Builds "res_edit_wallpaper_picture_page.xml" into the page.
    explicit CResEditPictureWallpaper(CPaintManagerUI* manager);

    // The texts, then the stored wallpaper on the preview.
    void refresh();
    // The texts of the page's keys in the current language, the size text of the open theme's
    // version.
    void applyLanguage();

protected:
    // Finds the controls and puts a 1080 x 1920 preview into its container.
    void initControls() override;
    // A data reload refreshes and fits the preview to the version; a click on the upload button
    // uploads.
    void onNotify(TNotifyUI& msg) override;

private:
    // The version's template wallpaper, then the stored one when it passes the upload check.
    void showStoredWallpaper();
    // The preview's design height and width for the open theme's version.
    void fitPreviewToVersion();
    // The preview's place and the size text for the version; the preview's description hidden on
    // VEXO5.0 themes.
    void updateSizeHint();
    // Asks for a JPG file, checks it, stores it and shows it; every refusal is warned about.
    void uploadWallpaper(TNotifyUI& msg);
    // Stores the file (UTF-8) as the theme's home wallpaper: the theme's result, -1 without one.
    static int storeWallpaper(const std::string& file);

    CControlUI* _uploadButton = nullptr;
    CContainerUI* _previewContainer = nullptr;
    CDrawPreview* _preview = nullptr;
    CControlUI* _uploadLabel = nullptr;
};
