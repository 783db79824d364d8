// The video lock-screen picture page (tab 0 of the video style page): the lock-screen video and the
// picture that stands for it. Its controls are still to come.
#pragma once

#include "ui/zLayoutPage.h"

class CDrawPreview;
class CPositionFrame;

class CResEditVideoUnlockPicture : public ZLayoutPage {
public:
    // The canvas is the video style page's preview.
    CResEditVideoUnlockPicture(CPaintManagerUI* manager, CDrawPreview*, CPositionFrame*)
        : ZLayoutPage(manager, L"res_edit_unlock_video_picture_page.xml") {}
};
