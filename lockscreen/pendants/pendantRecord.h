// A pendant of the amazing layout as the lock-screen pages keep it: what the pendant set read of
// it (name, picture, kind, rectangle, visibility) and the marks the pages set on it (the option
// that claims it, previewed, chosen in the picker). A plain value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editkit/canvas/pendantAnimation.h"
#include "editkit/pictures/pictureItemInfo.h"

struct PendantRecord {
    // The number of pendants in the set when its reading began, plus the display index.
    std::int32_t id = -1;
    // The pendant's position in the layout's display order; references are matched by it.
    std::int32_t displayIndex = 0;
    // The layer kind (1 to 3) it was read from.
    std::int32_t layerKind = 0;
    // The model's kind bits (the effect table's model bits).
    std::uint32_t kindBits = 0;
    // The translated names of the pendant's effects.
    std::wstring kindLabel;
    std::wstring name;
    // The absolute path of the picture shown for it.
    std::wstring picturePath;
    // The rectangle in layout pixels.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The "visible" expression as read, or the one last applied through the set.
    std::string visibleExpression;
    // The "interpolator" attribute.
    std::wstring interpolator;
    // Some visibility option claims the pendant: the option's code (0 when none) and, for an
    // option of an unlocker, the name it was applied under.
    bool inUse = false;
    std::int32_t visibilityOption = 0;
    std::string stateName;
    // The pendant list panel shows it on the preview.
    bool previewed = false;
    // Ticked in the pendant picker.
    bool ticked = false;
    // The pendant's animations as the pendant list panel last read them for its playback.
    std::vector<PendantAnimation> animations;
};

// The picture grid's entry that shows the pendant: its name, picture and kind label (the format
// line), ticked as the pendant is, at the pendant's id.
PictureItemInfo PendantGridEntry(const PendantRecord& pendant);
