// Writes a picture scaled as the program's picture cache scales it (ScalePixels), as a PNG file:
// the versions of the skin's pictures that the previews draw from at the size they show them.
#pragma once

#include <string>

namespace zth::gdiplus {
class Bitmap;
}

// Writes `picture` scaled to width x height at `path`, its folder made first; false, with a message
// on stderr, when it cannot.
bool writeScaledPicture(zth::gdiplus::Bitmap& picture, int width, int height, const std::string& path);
