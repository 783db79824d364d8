// Fitted and scaled picture painting.
#include "ui/pictureDrawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/utils/pathUtils.h"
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
    // each scaled copy, which is then drawn pixel for pixel.
    std::optional<Bitmap> picture;
    if (width != static_cast<int>(size.width) || height != static_cast<int>(size.height))
        picture.emplace(file, width, height);
    else
        picture.emplace(file);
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

void DrawImageFileScaled(int width, int height, int x, int y, Graphics* target, const std::wstring& path,
                         int partWidth, int partHeight, double pixelScaleX, double pixelScaleY) {
    if (target == nullptr || width < 1 || height < 1 || partWidth < 1 || partHeight < 1)
        return;
    const auto atScale = [](int value, double scale) {
        return scale == 1 ? value : std::max(1, static_cast<int>(std::lround(value * scale)));
    };
    // The canvas draws the same pictures at the same sizes on every paint: the cache keeps each
    // scaled copy.
    Bitmap scaled(zth::sys::wideToUtf8(path), atScale(width, pixelScaleX), atScale(height, pixelScaleY));
    if (scaled.GetLastStatus() != zth::gdiplus::Ok)
        return;
    const auto offset = [](int value, double scale) { return static_cast<int>(std::lround(value * scale)); };
    target->DrawImage(&scaled, zth::gdiplus::Rect(0, 0, partWidth, partHeight), offset(x, pixelScaleX),
                      offset(y, pixelScaleY), atScale(partWidth, pixelScaleX), atScale(partHeight, pixelScaleY));
}

bool CopyWithinBounds(int copyWidth, int copyHeight, int pictureWidth, int pictureHeight, SIZE largest) {
    return copyWidth <= pictureWidth && copyHeight <= pictureHeight && (largest.cx <= 0 || copyWidth <= largest.cx) &&
           (largest.cy <= 0 || copyHeight <= largest.cy);
}

void DrawImageFilePart(Graphics& target, const std::string& path, const zth::gdiplus::Rect& dest, int srcX, int srcY,
                       int srcWidth, int srcHeight, double pixelScaleX, double pixelScaleY,
                       const zth::gdiplus::ImageAttributes* attributes, SIZE largestCopy) {
    if (srcWidth < 1 || srcHeight < 1 || dest.Width == 0 || dest.Height == 0)
        return;
    const auto drawWhole = [&] {
        zth::gdiplus::Image picture(path);
        if (picture.GetLastStatus() == zth::gdiplus::Ok)
            target.DrawImage(&picture, dest, srcX, srcY, srcWidth, srcHeight, attributes);
    };
    // Device pixels of the copy per pixel of the picture.
    const double kx = std::abs(static_cast<double>(dest.Width)) * pixelScaleX / srcWidth;
    const double ky = std::abs(static_cast<double>(dest.Height)) * pixelScaleY / srcHeight;
    // A picture shown at its own size or larger is drawn from itself: a copy would be larger.
    if ((pixelScaleX == 1 && pixelScaleY == 1) || kx >= 1 || ky >= 1) {
        drawWhole();
        return;
    }
    const zth::sys::PixelSize size = zth::gdiplus::PictureCache::instance().pictureSize(path);
    if (size.width == 0 || size.height == 0)
        return;
    const auto atScale = [](double value, double k) { return static_cast<int>(std::lround(value * k)); };
    const int copyWidth = std::max(1, atScale(size.width, kx));
    const int copyHeight = std::max(1, atScale(size.height, ky));
    if (!CopyWithinBounds(copyWidth, copyHeight, static_cast<int>(size.width), static_cast<int>(size.height),
                          largestCopy)) {
        drawWhole();
        return;
    }
    Bitmap copy(path, copyWidth, copyHeight);
    if (copy.GetLastStatus() != zth::gdiplus::Ok)
        return;
    target.DrawImage(&copy, dest, atScale(srcX, kx), atScale(srcY, ky), std::max(1, atScale(srcWidth, kx)),
                     std::max(1, atScale(srcHeight, ky)), attributes);
}
