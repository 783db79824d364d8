// The video lock-screen style page (tab 3 of the lock-screen module): the style's switch and the
// description under its preview; the video, its picture and its texts are still to come.
#pragma once

#include "ui/zLayoutPage.h"

class CResEditVideoUnlock : public ZLayoutPage {
public:
    // Builds "res_edit_unlock_video_page.xml" into the page.
    explicit CResEditVideoUnlock(CPaintManagerUI* manager);
    // The description label is no longer the recorded one.
    ~CResEditVideoUnlock() override;

protected:
    // The description label "UnlockVideoPreviewDesc" becomes the recorded one (lockElementKinds.h).
    void initControls() override;

private:
    CControlUI* _description = nullptr;
};
