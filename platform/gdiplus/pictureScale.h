// Shrinking and stretching picture pixels to the size they are drawn at, for the copies the
// picture cache keeps beside a picture and for halftone stretches.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace zth::gdiplus {

class SharedPixels;

// Straight ARGB pixels, sourceWidth x sourceHeight row after row, at width x height (all above
// 0): each target pixel the average of the source area it covers where the picture shrinks to
// half or less, bilinear sampling otherwise. Null when the memory cannot be had.
std::shared_ptr<const SharedPixels> ScalePixels(const std::uint32_t* straight, int sourceWidth, int sourceHeight,
                                                int width, int height);

// The whole of an opaque ARGB32 image surface (device scale 1) shrunk to width x height by area
// averaging, where it shrinks to half or less along a side (cairo's filter for that costs several
// times more); null where that does not apply.
std::shared_ptr<const SharedPixels> ShrinkOpaqueSurface(cairo_surface_t* surface, int width, int height);

// The device size of the rectangle (in the context's user space) where it lands on whole device
// pixels without rotation; 0 x 0 otherwise.
std::pair<int, int> DevicePixelsOf(cairo_t* context, double x, double y, double width, double height);

}  // namespace zth::gdiplus
