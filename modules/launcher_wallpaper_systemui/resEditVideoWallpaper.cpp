// The video wallpaper page's sheet.
#include "modules/launcher_wallpaper_systemui/resEditVideoWallpaper.h"

#include "ui/notifyTypes.h"

namespace {

// Describes the video wallpaper page as one constant sheet of control names, file names, text keys
// and switches, which the page's constructor hands to the shared upload page. The page class adds
// no logic of its own, so a change in what it uploads or shows starts here. The initialisers must
// keep the order in which VideoUploadSheet declares its fields, since C++ rejects designated
// initialisers in any other order.
const VideoUploadSheet kVideoWallpaperSheet{
    .layoutFile = L"res_edit_wallpaper_video_page.xml",
    .videoPath = {"wallpaper", "image_set"},
    .videoName = "wallpaper.mp4",
    .sideFile = "wallpaper.jpg",
    .uploadButton = L"Wallpaper_upon_video_file",
    .gridContainer = L"ResEditWallpaperVideoOnlyWall1920Pic",
    .gridName = L"ResEditWallpaperVideoWallPic",
    .cellWidth = 220,
    .uploadKey = L"kWallpaper_upon_video_file",
    .uploadKeyStored = nullptr,
    .labelKeys = {L"kVideoWallpaper_video_file_Format_ahead", L"kVideoWallpaper_video_file_Format",
                  L"kVideoWallpaper_video_file_Size_ahead", L"kVideoWallpaper_video_file_Size",
                  L"kVideoWallpaper_video_file_Long_ahead", L"kVideoWallpaper_video_file_Long",
                  L"kVideoWallpaper_video_file_Frames_ahead", L"kVideoWallpaper_video_file_Frames",
                  L"kVideoWallpaper_video_file_nameing_ahead", L"kVideoWallpaper_video_file_nameing",
                  L"kResEditWallpaperVideoWallTitleLabel", L"kResEditWallpaperVideoWallTitleLabelFirst",
                  L"kResEditWallpaperVideoPreviewName"},
    .pictureSizeKey = L"kWarn_upload_correct_wallpaper_pic",
    .videoStoredNotify = nullptr,
    .pictureNotify = nullptr,
    // A cancelled dialog leaves even the labels as they are.
    .relabelAfterAttempt = false,
    .reloadNotify = kNotifyMainRefreshWallpaperVideo,
    .previewContainer = L"ResEditWallpaperVideoPreviewPic",
    .previewName = L"WallPaperVideoDrawPreview",
    .previewLabel = L"ResEditWallpaperVideoPreviewName",
    .offersHomeWallpaper = true,
};

}  // namespace

const VideoUploadSheet& VideoWallpaperSheet() {
    // The sheet has static storage, so a page may hold on to this reference for its whole life
    // without copying it.
    return kVideoWallpaperSheet;
}
