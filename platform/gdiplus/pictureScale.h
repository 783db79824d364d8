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
// Whether ScalePixels averages by area from that size to this one: each target pixel's alpha is
// then the average of the alphas it covers, and its colour the alpha-weighted average colour.
bool ScalesByArea(int sourceWidth, int sourceHeight, int width, int height);

// A halftone stretch of the part (sourceX, sourceY, sourceWidth x sourceHeight) of an image surface
// onto the rectangle (x, y, width x height) of the context's user space: when the part is the
// whole surface, opaque ARGB32 (device scale 1), the rectangle lands on whole device pixels
// without rotation, and the surface shrinks to half or less along a side there, the surface
// averaged by area to the rectangle's device size (cairo's filter for that costs several times
// more); null where that does not apply.
std::shared_ptr<const SharedPixels> ShrinkSurfaceForHalftone(cairo_t* context, cairo_surface_t* surface, double sourceX,
                                                             double sourceY, int sourceWidth, int sourceHeight,
                                                             double x, double y, double width, double height);

}  // namespace zth::gdiplus
