// The home and lock-screen wallpapers and the video wallpaper.
#include "model/wallpaperNode.h"

#include "model/imageWallpaperNode.h"
#include "model/videoUnlockConfig.h"
#include "model/videoUnlockImageSet.h"

WallpaperNode::WallpaperNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "wallpaper") {
    addChild(new ImageWallpaperNode(this));
    addChild(new VideoUnlockConfig(this));
    addChild(new VideoUnlockImageSet(this));
}
