// "image": the JPEG wallpapers of the home screen and the lock screen in "wallpaper/", each of one
// exact size that depends on the screen height of the theme's version.
#pragma once

#include "model/nodes/fileResNode.h"
#include "model/nodes/resNode.h"

struct WallpaperPicture {
    const char* name;
    // On VEXO9.1 (screens 2160 pixels high), and on the other versions.
    SizeRange tallSize;
    SizeRange size;
};

inline constexpr WallpaperPicture kWallpaperPictures[] = {
    {"home_wallpaper_0.jpg", SizeRange::exact(2160, 2160), SizeRange::exact(2160, 1920)},
    {"unlock_wallpaper_1.jpg", SizeRange::exact(1080, 2160), SizeRange::exact(1080, 1920)},
};

class ImageWallpaperNode : public ResNode {
public:
    // Builds the two pictures with the sizes of the root's version and takes in the theme's files.
    explicit ImageWallpaperNode(ResNode* parent);
};
