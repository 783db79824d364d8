// "wallpaper": the home-screen and lock-screen wallpaper pictures ("image"), then the video
// wallpaper's settings ("ext.properties") and video ("image_set").
#pragma once

#include "model/nodes/resNode.h"

class WallpaperNode : public ResNode {
public:
    explicit WallpaperNode(ResNode* parent);
};
