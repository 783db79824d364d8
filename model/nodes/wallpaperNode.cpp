// The home and lock-screen wallpapers and the video wallpaper.
#include "model/nodes/wallpaperNode.h"

#include "model/nodes/imageWallpaperNode.h"
#include "model/nodes/videoUnlockConfig.h"
#include "model/nodes/videoUnlockImageSet.h"

WallpaperNode::WallpaperNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "wallpaper") {
    addChild(new ImageWallpaperNode(this));
    addChild(new VideoUnlockConfig(this));
    addChild(new VideoUnlockImageSet(this));
}
