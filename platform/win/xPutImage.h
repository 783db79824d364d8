// Pixels handed to the X server as they are, for a draw on the X11 desktop: cairo would send an
// image through a shared-memory segment that it keeps for the next upload, as large as the
// largest image it sent (a window's whole client area, after the window's first draw).
#pragma once

#include <cairo.h>

namespace zth::win {

// Puts an image surface's pixels into the X drawable that `cr` draws on, with their top-left
// corner at (x, y) in the user coordinates of `cr`, replacing what lies there (no blending, no
// clip). False, with nothing drawn, where `cr` draws on no X surface that keeps cairo's 32-bit
// pixels, or where the image does not lie on its device pixels one to one.
bool PutImageOnXTarget(cairo_t* cr, cairo_surface_t* image, double x, double y);

}  // namespace zth::win
