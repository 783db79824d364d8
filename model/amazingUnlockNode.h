// The "amazing" lock-screen style: the layout of pictures, texts, clock, pendants and unlockers.
#pragma once

#include "model/resNode.h"

class AmazingUnlockNode : public ResNode {
public:
    explicit AmazingUnlockNode(ResNode* parent);

    // The lock-wallpaper switch kept in the theme's side file.
    bool isLockWallpaperEnabled() const { return _lockWallpaperEnabled; }
    void setLockWallpaperEnabled(bool enabled) { _lockWallpaperEnabled = enabled; }

private:
    bool _lockWallpaperEnabled = false;
};
