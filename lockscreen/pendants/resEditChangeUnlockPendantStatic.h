// The still picture page of a pendant: the pendant's own picture, without an animation. A picture
// replaced here becomes the picture of the whole pendant; the page keeps nothing of its own and
// never touches the theme.
#pragma once

#include "lockscreen/pendants/pendantEffectPage.h"

class CResEditChangeUnlockPendantStatic : public CPendantEffectPage {
public:
    CResEditChangeUnlockPendantStatic(CPaintManagerUI* manager, int pageIndex, bool fromItem);

    // Also shows the edit info's picture.
    void setEditInfo(PendantEditInfo* info) override;
    // The preview item with the pendant's picture and the still values; a page opened from a
    // preview item also takes the picture's own size. Null when the page has none; it stays the
    // page's.
    CDrawPendant* buildPreviewItem() override;

protected:
    void initControls() override;
    void onPageNotify(TNotifyUI& msg) override;

private:
    // The edit info's picture in the grid; a path shorter than two characters is none, and the
    // default picture stays.
    void showPendantPicture();

    bool _initialised = false;
};
