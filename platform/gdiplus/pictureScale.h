// Shrinking and stretching picture pixels to the size they are drawn at, for the copies the
// picture cache keeps beside a picture.
#pragma once

#include <cstdint>
#include <memory>

namespace zth::gdiplus {

class SharedPixels;

// Straight ARGB pixels, sourceWidth x sourceHeight row after row, at width x height (all above
// 0): each target pixel the average of the source area it covers where the picture shrinks to
// half or less, bilinear sampling otherwise. Null when the memory cannot be had.
std::shared_ptr<const SharedPixels> ScalePixels(const std::uint32_t* straight, int sourceWidth, int sourceHeight,
                                                int width, int height);

}  // namespace zth::gdiplus
