// The lock-screen video page's sheet.
#include "lockscreen/host/resEditVideoUnlockPicture.h"

#include "ui/notifyTypes.h"

namespace {

const VideoUploadSheet kVideoUnlockPictureSheet{
    .layoutFile = L"res_edit_unlock_video_picture_page.xml",
    .videoPath = {"unlock", "video", "image_set"},
    .videoName = "unlock.mp4",
    .sideFile = "unlock.jpg",
    .uploadButton = L"Unlock_upon_video_file",
    .gridContainer = L"ResEditUnlockVideoOnlyWall1920Pic",
    .gridName = L"ResEditUnlockVideoWallPic",
    .cellWidth = 200,
    .uploadKey = L"kUnlock_upon_video_file",
    .uploadKeyStored = L"kUnlock_upon_video_file_had",
    .labelKeys = {L"kResEditUnlockVideoWallTitleLabelFirst", L"kVideoUnlock_video_file_Format_ahead",
                  L"kVideoUnlock_video_file_Format", L"kVideoUnlock_video_file_Size_ahead",
                  L"kVideoUnlock_video_file_Size", L"kVideoUnlock_video_file_Long_ahead",
                  L"kVideoUnlock_video_file_Long", L"kVideoUnlock_video_file_Frames_ahead",
                  L"kVideoUnlock_video_file_Frames", L"kVideoUnlock_video_file_nameing_ahead",
                  L"kVideoUnlock_video_file_nameing", L"kResEditUnlockVideoWallTitleLabel"},
    .pictureSizeKey = L"kWarn_upload_correct_unlock_pic",
    // The main window then lets the video style be chosen.
    .videoStoredNotify = kNotifyVideoToMainframeMsg,
    // The video style page renews its example overlay for the new picture.
    .pictureNotify = kNotifyDeepTintVideoMsg,
    .relabelAfterAttempt = true,
    .reloadNotify = nullptr,
    .previewContainer = nullptr,
    .previewName = nullptr,
    .previewLabel = nullptr,
    .offersHomeWallpaper = false,
};

}  // namespace

const VideoUploadSheet& VideoUnlockPictureSheet() {
    return kVideoUnlockPictureSheet;
}
