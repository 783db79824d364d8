// "image_set": holds the video file of its owner ("video" for the lock screen, "wallpaper" for the
// video wallpaper) as one file node named like the video in the owner's settings folder.
#pragma once

#include <cstdint>

#include "model/nodes/resNode.h"

// Videos are larger than pictures: up to 15 MiB.
inline constexpr uint64_t kVideoSizeLimit = 0xF00000;

class VideoUnlockImageSet : public ResNode {
public:
    // The video's name is fixed here, from the owner's ext.properties or the default; an existing
    // video file of the theme is taken in (and validated).
    explicit VideoUnlockImageSet(ResNode* parent);
};
