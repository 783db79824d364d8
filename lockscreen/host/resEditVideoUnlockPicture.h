// The video lock-screen picture page (tab 0 of the video style page): the lock-screen video
// "unlock.mp4" and the picture that stands for it, the theme's side file "unlock.jpg", shown on the
// video style page's preview.
#pragma once

#include "editkit/video/videoUploadPage.h"

class CPositionFrame;

// The lock-screen video's sheet.
const VideoUploadSheet& VideoUnlockPictureSheet();

class CResEditVideoUnlockPicture : public CVideoUploadPage {
public:
    // Builds "res_edit_unlock_video_picture_page.xml" into the page; the canvas is the video style
    // page's preview. The position frame is not used.
    CResEditVideoUnlockPicture(CPaintManagerUI* manager, CDrawPreview* preview, CPositionFrame*)
        : CVideoUploadPage(manager, VideoUnlockPictureSheet(), preview) {}
};
