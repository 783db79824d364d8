// The home and lock-screen wallpapers and the video wallpaper.
#pragma once

#include "model/resNode.h"

class WallpaperNode : public ResNode {
public:
    explicit WallpaperNode(ResNode* parent);
};
