// Painting a picture file into part of a page: fitted into a rectangle with its aspect kept, or
// scaled to a size of which one part is drawn. Unreadable pictures draw nothing.
#pragma once

#include <string>

#include "platform/gdiplus/geometry.h"
#include "ui/duiNames.h"

namespace zth::gdiplus {
class Graphics;
class ImageAttributes;
}  // namespace zth::gdiplus

// The copy of a picture that a drawing reads: the picture scaled to width x height (the picture's
// own size: the picture itself), and the part of that copy drawn. Empty (width 0) for nothing to draw.
struct PictureCopyPart {
    int width = 0;
    int height = 0;
    zth::gdiplus::Rect source;
};

// Where a picture of the given size is drawn in `rect` (less a 2-pixel margin on each side):
// fitted by height or by width (never enlarged; with either flag set the better fit is chosen),
// or stretched over the area when both flags are clear; centred. Empty for a picture or area
// without size.
RECT GetFittedPictureRect(int pictureWidth, int pictureHeight, const RECT& rect, bool fitByHeight, bool fitByWidth);
// Paints the picture (a "./" path lies under the program folder) into `rect` of the device
// context as GetFittedPictureRect places it, over light grey.
void PaintPictureFitted(const std::wstring& path, const RECT& rect, bool fitByHeight, bool fitByWidth, HDC dc);
// Scales the picture to width x height and draws the part at (x, y) of partWidth x partHeight,
// unscaled, at the origin of `target`. Nothing when a size is below 1. For a drawing whose device
// pixels are `pixelScaleX` x `pixelScaleY` of its user space, the picture is scaled to that many
// device pixels instead, and the part drawn from there.
void DrawImageFileScaled(int width, int height, int x, int y, zth::gdiplus::Graphics* target, const std::wstring& path,
                         int partWidth, int partHeight, double pixelScaleX = 1, double pixelScaleY = 1);
// The copy DrawImageFileScaled reads: the picture at width x height in device pixels, and the part
// at (x, y) of partWidth x partHeight there.
PictureCopyPart ScaledPartCopy(int width, int height, int x, int y, int partWidth, int partHeight, double pixelScaleX,
                               double pixelScaleY);
// Whether a copy of a picture of pictureWidth x pictureHeight made at copyWidth x copyHeight may be
// kept: no larger than the picture, nor than `largest` (a render's device size; a side of 0 bounds
// nothing), in either direction. A picture shown larger is drawn from itself, of which cairo reads
// only what is shown: a copy at a hostile size would cost its whole area on every paint.
bool CopyWithinBounds(int copyWidth, int copyHeight, int pictureWidth, int pictureHeight, SIZE largest);
// The copy a picture of pictureWidth x pictureHeight scaled into a rectangle of destWidth x
// destHeight reads: one at the rectangle's device size when CopyWithinBounds allows it, otherwise
// the picture itself; the whole of it is drawn.
PictureCopyPart ScaledIntoCopy(int pictureWidth, int pictureHeight, int destWidth, int destHeight, double pixelScaleX,
                               double pixelScaleY, SIZE largestCopy);
// Draws the source part (pixels of the picture at its own size) into dest, as Graphics::DrawImage
// does, for a drawing whose device pixels are `pixelScaleX` x `pixelScaleY` of its user space: at
// a scale other than 1 from the picture cache's copy at the size the part shows, so that neither
// the whole picture is decoded nor shrunk on every paint, when CopyWithinBounds allows that copy
// (with `largestCopy`); otherwise from the picture itself. The picture's size comes from its
// header; a file that is no picture draws nothing.
void DrawImageFilePart(zth::gdiplus::Graphics& target, const std::string& path, const zth::gdiplus::Rect& dest,
                       int srcX, int srcY, int srcWidth, int srcHeight, double pixelScaleX, double pixelScaleY,
                       const zth::gdiplus::ImageAttributes* attributes = nullptr, SIZE largestCopy = {0, 0});
// The copy DrawImageFilePart reads for a picture of pictureWidth x pictureHeight.
PictureCopyPart PartCopy(int pictureWidth, int pictureHeight, const zth::gdiplus::Rect& dest, const zth::gdiplus::Rect& source,
                         double pixelScaleX, double pixelScaleY, SIZE largestCopy);
