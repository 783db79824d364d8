// The pictures the benchmarks draw and take in, photo-like so that they decode, scale and pack as a
// designer's pictures do and not as flat colour: colour gradients over the whole picture with fine
// grain, different for every seed. And a picture file decoded once into a cairo surface of the
// size it shows, for the raw cairo side of the drawing benchmarks.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace zth::bench {

// A JPEG of that size, three channels at quality 90 (or the one given), as a camera or a photo
// editor saves one.
void WritePhotoJpeg(const std::string& path, int width, int height, int seed, int quality = 90);

// A PNG of that size with alpha: the photo-like colours in a disc that fades out at its edge, as
// pendants and icons are; or, `opaque`, the colours over the whole picture, as a background is.
void WritePhotoPng(const std::string& path, int width, int height, int seed, bool opaque = false);

// A designer's picture in the place of a template's: at `target`, a photo-like picture of the
// original's size and kind (JPEG or PNG) of at most `maxBytes`, as the theme's picture takes it (a
// JPEG saved at a lower quality until it fits). A 9-patch picture, whose borders say how it
// stretches, a PNG that does not fit and a file whose size cannot be read are copied as they are.
// `target` may be `original`.
void WriteDesignersPicture(const std::string& original, const std::string& target, int seed, std::uint64_t maxBytes);

// The picture file decoded and scaled to width x height, as a premultiplied ARGB surface the
// caller destroys.
cairo_surface_t* DecodedSurface(const std::string& path, int width, int height);

}  // namespace zth::bench
