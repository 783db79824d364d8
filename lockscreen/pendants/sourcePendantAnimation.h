// An existing pendant's animation read as the starting point of a new pendant: the preview record
// of its kind, with the repeat interval and start delay it plays with, or its frames.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editkit/canvas/pendantAnimation.h"
#include "editkit/pictures/pictureItemInfo.h"
#include "model/utils/stringMap.h"

struct SourcePendantAnimation {
    PendantAnimation record;
    int interval = 0;
    int delay = 0;
};

// The animation of an effect of the animation set (scale, translate, alpha or rotate) from its
// layout attributes; a missing attribute reads as 0. Scale and translate read their from and to
// values as numbers; rotate its degrees, scale and rotate their pivots as whole numbers; an alpha
// turns about (400, 500), a rotate keeps the scale values 0.1 to 1.5 its preview shows with. None
// for an empty map or another effect.
std::optional<SourcePendantAnimation> ReadSourcePendantAnimation(PendantEffect effect, const StringMap& attrs);

// The frames of the open theme's pendant at display index d (the first pendant too), each frame
// with attributes an entry: its position among them, its "duration" in ms as the value and its
// absolute "src". Empty without a theme or a frame animation.
std::vector<PictureItemInfo> ReadSourcePendantFrames(std::int32_t d);
