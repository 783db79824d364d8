// The pictures the drawing benchmarks draw: soft round PNGs with alpha, as pendants are, photo-like
// pictures, and a picture file decoded once into a cairo surface of the size it shows, for the raw
// cairo side.
#pragma once

#include <cairo.h>

#include <string>

namespace zth::bench {

// A PNG of that size: a disc fading out at its edge, coloured by `seed` and the position.
void WriteRoundPng(const std::string& path, int width, int height, int seed);

// A photo-like picture of that size: smooth colour fields with grain drawn from `seed`, which
// neither PNG nor JPEG shrinks much; saved with the encoder of `mime` (a JPEG at `quality`).
void WritePhotoLikePicture(const std::string& path, int width, int height, unsigned seed, const wchar_t* mime,
                           int quality = 90);

// The picture file decoded and scaled to width x height, as a premultiplied ARGB surface the
// caller destroys.
cairo_surface_t* DecodedSurface(const std::string& path, int width, int height);

}  // namespace zth::bench
