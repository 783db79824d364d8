// The video wallpaper page, tab 1 of the wallpaper module page: the video wallpaper
// "wallpaper.mp4" and the picture that stands for it, the theme's side file "wallpaper.jpg", shown
// on the page's own phone preview.
#pragma once

#include "editkit/video/videoUploadPage.h"

// The video wallpaper's sheet.
const VideoUploadSheet& VideoWallpaperSheet();

class CResEditVideoWallpaper : public CVideoUploadPage {
public:
    // Builds "res_edit_wallpaper_video_page.xml" into the page.
    explicit CResEditVideoWallpaper(CPaintManagerUI* manager)
        : CVideoUploadPage(manager, VideoWallpaperSheet(), nullptr) {}
};
