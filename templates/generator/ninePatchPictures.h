// The template's 9-patch pictures: a body by what the name says it is (card, button, bubble, line,
// field, bar, shadow...) inside the 1-pixel border, whose top and left marks stretch the body
// between its corners and whose bottom and right marks give the content's padding.
#pragma once

#include <string>

#include "templates/generator/modulePictures.h"

namespace zth::gdiplus {
class PixelBuffer;
}

// The size, border included, a 9-patch of any size is drawn at.
PictureSize ninePatchSize(const std::string& name);

// Draws the 9-patch into the picture (border included): every border pixel black or clear.
void drawNinePatch(zth::gdiplus::PixelBuffer& pixels, const std::string& name);
