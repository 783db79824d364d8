// The video lock-screen picture page (tab 0 of the video style page): the lock-screen video
// "unlock.mp4" and the picture that stands for it, the theme's side file "unlock.jpg", shown on the
// video style page's preview. The picture stands beside the video's requirements, or under them in a
// room too narrow for both side by side.
#pragma once

#include "editkit/video/videoUploadPage.h"

class CPositionFrame;

// The lock-screen video's sheet.
const VideoUploadSheet& VideoUnlockPictureSheet();

class CResEditVideoUnlockPicture : public CVideoUploadPage {
public:
    // Builds "res_edit_unlock_video_picture_page.xml" into the page; the canvas is the video style
    // page's preview. The position frame is not used. The layout's minimum width is what the page
    // asks for, its two parts side by side; the page's own is the narrowest it goes, the picture
    // under the requirements.
    CResEditVideoUnlockPicture(CPaintManagerUI* manager, CDrawPreview* preview, CPositionFrame*);

    // The picture beside the requirements where the room holds both, else under them.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

private:
    // The layout, its row of the requirements and the picture's column.
    CContainerUI* _layout = nullptr;
    CContainerUI* _row = nullptr;
    CControlUI* _requirements = nullptr;
    CControlUI* _picture = nullptr;
};
