// The other apps' icons sub-page, tab 1 of the icons module page: backgrounds, masks and pictures
// of the icons of apps the theme has no own icon for. So far it holds no controls of its own; the
// module page calls the operations below.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CResEditOtherIcon : public CContainerUI {
public:
    explicit CResEditOtherIcon(CPaintManagerUI* manager) : _manager(manager) {}

    // The texts of the sub-page and its pages in the current language; none yet.
    void reloadTexts() {}
    // The preview's background and the page shown from the open theme; nothing yet.
    void reloadData() {}
    // The tab was shown: background and pages again; nothing yet.
    void onShown() {}
    // The preview shows the video lock screen's wallpaper (flag set) or the home wallpaper.
    void setVideoUnlock(bool video) { _videoUnlock = video; }

private:
    CPaintManagerUI* _manager;
    bool _videoUnlock = false;
};
