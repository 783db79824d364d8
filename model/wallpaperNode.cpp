// The home and lock-screen wallpapers and the video wallpaper.
#include "model/wallpaperNode.h"

WallpaperNode::WallpaperNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "wallpaper") {}
