// The wallpaper pictures.
#include "model/nodes/imageWallpaperNode.h"

#include "model/theme/loadThemeFile.h"

// Gives each wallpaper leaf its JPEG type and the one size for the root's version before loading
// the theme's file, because that load checks the picture against them.
ImageWallpaperNode::ImageWallpaperNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "image") {
    const bool tall = maskHasBits(rootFlags(), kFlagVexo91);
    for (const WallpaperPicture& picture : kWallpaperPictures) {
        auto* leaf = new FileResNode(kFlagsEveryTheme, picture.name);
        leaf->setPath("wallpaper/");
        leaf->setTypeMask(kFileTypeJpeg);
        leaf->setSizeRange(tall ? picture.tallSize : picture.size);
        addChild(leaf);
        loadThemeFile(leaf);
    }
}
