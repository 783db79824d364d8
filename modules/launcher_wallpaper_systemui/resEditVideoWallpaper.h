// The video wallpaper page, tab 1 of the wallpaper module page. So far it holds no controls of its
// own: the module page reloads and relabels it with the other tab.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CResEditVideoWallpaper : public CContainerUI {
public:
    explicit CResEditVideoWallpaper(CPaintManagerUI* manager) : _manager(manager) {}

    // Reads the theme's video wallpaper again; nothing to read yet.
    void reload() {}
    // The page's texts in the current language; none yet.
    void relabel() {}

private:
    CPaintManagerUI* _manager;
};
