// Fitted and scaled picture painting.
#include "ui/pictureDrawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/utils/pathUtils.h"
#include "platform/duilib/paintPictures.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"

using namespace zth::win;
using zth::gdiplus::Bitmap;
using zth::gdiplus::Graphics;

namespace {

constexpr int kMargin = 2;
// The grey behind the picture, where it is transparent.
constexpr std::uint8_t kBackdrop = 0xEE;

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

RECT GetFittedPictureRect(int pictureWidth, int pictureHeight, const RECT& rect, bool fitByHeight, bool fitByWidth) {
    const int availableWidth = rect.right - rect.left - 2 * kMargin;
    const int availableHeight = rect.bottom - rect.top - 2 * kMargin;
    if (pictureWidth < 1 || pictureHeight < 1 || availableWidth < 1 || availableHeight < 1)
        return {};
    const double scaleX = static_cast<double>(availableWidth) / pictureWidth;
    const double scaleY = static_cast<double>(availableHeight) / pictureHeight;
    if (fitByHeight || fitByWidth) {
        fitByHeight = scaleX >= scaleY;
        fitByWidth = !fitByHeight;
    }
    int width = availableWidth;
    int height = availableHeight;
    if (fitByHeight) {
        height = scaleY < 1 ? availableHeight : pictureHeight;
        width = scaleY <= 1 ? rounded(pictureWidth * scaleY) : pictureWidth;
    } else if (fitByWidth) {
        width = scaleX < 1 ? availableWidth : pictureWidth;
        height = scaleX <= 1 ? rounded(pictureHeight * scaleX) : pictureHeight;
    }
    const LONG left = rect.left + rounded((availableWidth - width) / 2.0) + kMargin;
    const LONG top = rect.top + rounded((availableHeight - height) / 2.0) + kMargin;
    return {left, top, left + width, top + height};
}

void PaintPictureFitted(const std::wstring& path, const RECT& rect, bool fitByHeight, bool fitByWidth, HDC dc) {
    const std::string file = zth::sys::wideToUtf8(ResolveModulePath(path));
    // The size from the header: a picture shown at another size is not decoded whole.
    const zth::sys::PixelSize size = zth::gdiplus::PictureCache::instance().pictureSize(file);
    const RECT drawn = GetFittedPictureRect(static_cast<int>(size.width), static_cast<int>(size.height), rect,
                                            fitByHeight, fitByWidth);
    const int width = drawn.right - drawn.left;
    const int height = drawn.bottom - drawn.top;
    if (width < 1 || height < 1)
        return;

    // Cells and buttons draw the same pictures at the same sizes on every paint: the cache keeps
    // each scaled copy, which is then drawn pixel for pixel. In a window's paint a copy not
    // decoded yet is drawn once it arrived, so that a grid's pictures decode on every core.
    std::optional<Bitmap> picture;
    if (width != static_cast<int>(size.width) || height != static_cast<int>(size.height)) {
        zth::gdiplus::Status status = zth::gdiplus::Ok;
        picture.emplace(zth::duilib::PaintPictures::scaled(file, width, height, status));
    } else {
        picture.emplace(file);
    }
    if (picture->GetLastStatus() != zth::gdiplus::Ok)
        return;
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP block = CreateCompatibleBitmap(dc, width, height);
    const HGDIOBJ previous = SelectObject(memory, block);
    {
        Graphics graphics(GetBitmapSurface(block));
        const zth::gdiplus::SolidBrush backdrop(zth::gdiplus::Color(kBackdrop, kBackdrop, kBackdrop));
        graphics.FillRectangle(&backdrop, 0, 0, width, height);
        graphics.DrawImage(&*picture, 0, 0, width, height);
    }
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, drawn.left, drawn.top, width, height, memory, 0, 0, width, height, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(block);
    DeleteDC(memory);
}

namespace {

int atScale(int value, double scale) {
    return scale == 1 ? value : std::max(1, static_cast<int>(std::lround(value * scale)));
}

// Draws the part of the file's copy: the picture itself at its own size, else the cache's scaled copy.
void drawCopyPart(Graphics& target, const std::string& path, const PictureCopyPart& copy, int pictureWidth,
                  int pictureHeight, const zth::gdiplus::Rect& dest, const zth::gdiplus::ImageAttributes* attributes) {
    if (copy.width < 1 || copy.height < 1)
        return;
    if (copy.width == pictureWidth && copy.height == pictureHeight) {
        zth::gdiplus::Image picture(path);
        if (picture.GetLastStatus() == zth::gdiplus::Ok)
            target.DrawImage(&picture, dest, copy.source.X, copy.source.Y, copy.source.Width, copy.source.Height,
                             attributes);
        return;
    }
    // The canvas draws the same pictures at the same sizes on every paint: the cache keeps each
    // scaled copy. In a window's paint a copy not decoded yet is drawn once it arrived.
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    Bitmap scaled(zth::duilib::PaintPictures::scaled(path, copy.width, copy.height, status));
    if (scaled.GetLastStatus() == zth::gdiplus::Ok)
        target.DrawImage(&scaled, dest, copy.source.X, copy.source.Y, copy.source.Width, copy.source.Height,
                         attributes);
}

}  // namespace

PictureCopyPart ScaledPartCopy(int width, int height, int x, int y, int partWidth, int partHeight, double pixelScaleX,
                               double pixelScaleY) {
    if (width < 1 || height < 1 || partWidth < 1 || partHeight < 1)
        return {};
    const auto offset = [](int value, double scale) { return static_cast<int>(std::lround(value * scale)); };
    return {atScale(width, pixelScaleX), atScale(height, pixelScaleY),
            zth::gdiplus::Rect{offset(x, pixelScaleX), offset(y, pixelScaleY), atScale(partWidth, pixelScaleX),
                               atScale(partHeight, pixelScaleY)}};
}

void DrawImageFileScaled(int width, int height, int x, int y, Graphics* target, const std::wstring& path,
                         int partWidth, int partHeight, double pixelScaleX, double pixelScaleY) {
    if (target == nullptr)
        return;
    const PictureCopyPart copy = ScaledPartCopy(width, height, x, y, partWidth, partHeight, pixelScaleX, pixelScaleY);
    // Never the picture itself: a copy is made even at the picture's own size.
    drawCopyPart(*target, zth::sys::wideToUtf8(path), copy, 0, 0, zth::gdiplus::Rect(0, 0, partWidth, partHeight),
                 nullptr);
}

bool CopyWithinBounds(int copyWidth, int copyHeight, int pictureWidth, int pictureHeight, SIZE largest) {
    return copyWidth <= pictureWidth && copyHeight <= pictureHeight && (largest.cx <= 0 || copyWidth <= largest.cx) &&
           (largest.cy <= 0 || copyHeight <= largest.cy);
}

PictureCopyPart ScaledIntoCopy(int pictureWidth, int pictureHeight, int destWidth, int destHeight, double pixelScaleX,
                               double pixelScaleY, SIZE largestCopy) {
    if (pictureWidth < 1 || pictureHeight < 1 || destWidth < 1 || destHeight < 1)
        return {};
    const int shownWidth = std::max(1, static_cast<int>(std::lround(destWidth * pixelScaleX)));
    const int shownHeight = std::max(1, static_cast<int>(std::lround(destHeight * pixelScaleY)));
    if (CopyWithinBounds(shownWidth, shownHeight, pictureWidth, pictureHeight, largestCopy))
        return {shownWidth, shownHeight, zth::gdiplus::Rect{0, 0, shownWidth, shownHeight}};
    // Shown larger than the picture or the render: the picture itself, of which cairo draws only
    // what the render shows.
    return {pictureWidth, pictureHeight, zth::gdiplus::Rect{0, 0, pictureWidth, pictureHeight}};
}

PictureCopyPart PartCopy(int pictureWidth, int pictureHeight, const zth::gdiplus::Rect& dest,
                         const zth::gdiplus::Rect& source, double pixelScaleX, double pixelScaleY, SIZE largestCopy) {
    if (source.Width < 1 || source.Height < 1 || dest.Width == 0 || dest.Height == 0 || pictureWidth < 1 ||
        pictureHeight < 1)
        return {};
    const PictureCopyPart whole{pictureWidth, pictureHeight, source};
    // Device pixels of the copy per pixel of the picture.
    const double kx = std::abs(static_cast<double>(dest.Width)) * pixelScaleX / source.Width;
    const double ky = std::abs(static_cast<double>(dest.Height)) * pixelScaleY / source.Height;
    // A picture shown at its own size or larger is drawn from itself: a copy would be larger.
    if ((pixelScaleX == 1 && pixelScaleY == 1) || kx >= 1 || ky >= 1)
        return whole;
    const auto scaled = [](double value, double k) { return static_cast<int>(std::lround(value * k)); };
    const int copyWidth = std::max(1, scaled(pictureWidth, kx));
    const int copyHeight = std::max(1, scaled(pictureHeight, ky));
    if (!CopyWithinBounds(copyWidth, copyHeight, pictureWidth, pictureHeight, largestCopy))
        return whole;
    return {copyWidth, copyHeight,
            zth::gdiplus::Rect{scaled(source.X, kx), scaled(source.Y, ky), std::max(1, scaled(source.Width, kx)),
                               std::max(1, scaled(source.Height, ky))}};
}

void DrawImageFilePart(Graphics& target, const std::string& path, const zth::gdiplus::Rect& dest, int srcX, int srcY,
                       int srcWidth, int srcHeight, double pixelScaleX, double pixelScaleY,
                       const zth::gdiplus::ImageAttributes* attributes, SIZE largestCopy) {
    if (srcWidth < 1 || srcHeight < 1 || dest.Width == 0 || dest.Height == 0)
        return;
    const zth::sys::PixelSize size = zth::gdiplus::PictureCache::instance().pictureSize(path);
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    drawCopyPart(target, path,
                 PartCopy(width, height, dest, zth::gdiplus::Rect{srcX, srcY, srcWidth, srcHeight}, pixelScaleX,
                          pixelScaleY, largestCopy),
                 width, height, dest, attributes);
}
