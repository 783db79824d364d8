// Image surfaces on memory fresh from the system, for the parts of a window that a paint draws
// anew: transparent from the start (the system hands out zeroed pages), from half a MiB on in
// huge pages where the system offers them, so that such a part costs one page fault per 2 MiB
// rather than one per 4 KiB, and all of it goes back to the system when the surface ends. A
// surface made whole at once (a control's drawing kept between paints) can have all its pages
// made in one call.
#pragma once

#include <cairo.h>

namespace zth::win::detail {

// A transparent ARGB32 surface of `width` x `height` logical pixels at `scale` device pixels
// each; never null (a surface in an error state when even a plain one cannot be made).
cairo_surface_t* FreshScaledSurface(int width, int height, int scale);

}  // namespace zth::win::detail

namespace zth::win {

// A transparent ARGB32 surface of `width` x `height` device pixels whose pages are all made when
// it is, in one call to the system rather than one page fault each as it is first drawn on: for a
// surface that is about to be drawn over whole. Never null (a surface in an error state when even
// a plain one cannot be made).
cairo_surface_t* PopulatedSurface(int width, int height);

}  // namespace zth::win
