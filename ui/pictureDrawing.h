// Painting a picture file into part of a page: fitted into a rectangle with its aspect kept, or
// scaled to a size of which one part is drawn. Unreadable pictures draw nothing.
#pragma once

#include <string>

#include "ui/duiNames.h"

namespace zth::gdiplus {
class Graphics;
}

// Where a picture of the given size is drawn in `rect` (less a 2-pixel margin on each side):
// fitted by height or by width (never enlarged; with either flag set the better fit is chosen),
// or stretched over the area when both flags are clear; centred. Empty for a picture or area
// without size.
RECT GetFittedPictureRect(int pictureWidth, int pictureHeight, const RECT& rect, bool fitByHeight, bool fitByWidth);
// Paints the picture (a "./" path lies under the program folder) into `rect` of the device
// context as GetFittedPictureRect places it, over light grey.
void PaintPictureFitted(const std::wstring& path, const RECT& rect, bool fitByHeight, bool fitByWidth, HDC dc);
// Scales the picture to width x height and draws the part at (x, y) of partWidth x partHeight,
// unscaled, at the origin of `target`. Nothing when a size is below 1.
void DrawImageFileScaled(int width, int height, int x, int y, zth::gdiplus::Graphics* target, const std::wstring& path,
                         int partWidth, int partHeight);
