// Fitted and scaled picture painting.
#include "ui/pictureDrawing.h"

#include <cmath>
#include <optional>

#include "model/utils/pathUtils.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"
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
    const std::wstring file = ResolveModulePath(path);
    Bitmap picture(file);
    if (picture.GetLastStatus() != zth::gdiplus::Ok)
        return;
    const RECT drawn = GetFittedPictureRect(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()),
                                            rect, fitByHeight, fitByWidth);
    const int width = drawn.right - drawn.left;
    const int height = drawn.bottom - drawn.top;
    if (width < 1 || height < 1)
        return;

    // Cells and buttons draw the same pictures at the same sizes on every paint: the cache keeps
    // each scaled copy, which is then drawn pixel for pixel.
    std::optional<Bitmap> scaled;
    if (width != static_cast<int>(picture.GetWidth()) || height != static_cast<int>(picture.GetHeight()))
        scaled.emplace(zth::sys::wideToUtf8(file), width, height);
    Bitmap* drawnPicture = scaled && scaled->GetLastStatus() == zth::gdiplus::Ok ? &*scaled : &picture;
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP block = CreateCompatibleBitmap(dc, width, height);
    const HGDIOBJ previous = SelectObject(memory, block);
    {
        Graphics graphics(GetBitmapSurface(block));
        const zth::gdiplus::SolidBrush backdrop(zth::gdiplus::Color(kBackdrop, kBackdrop, kBackdrop));
        graphics.FillRectangle(&backdrop, 0, 0, width, height);
        graphics.DrawImage(drawnPicture, 0, 0, width, height);
    }
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, drawn.left, drawn.top, width, height, memory, 0, 0, width, height, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(block);
    DeleteDC(memory);
}

void DrawImageFileScaled(int width, int height, int x, int y, Graphics* target, const std::wstring& path,
                         int partWidth, int partHeight) {
    if (target == nullptr || width < 1 || height < 1 || partWidth < 1 || partHeight < 1)
        return;
    // The canvas draws the same pictures at the same sizes on every paint: the cache keeps each
    // scaled copy.
    Bitmap scaled(zth::sys::wideToUtf8(path), width, height);
    if (scaled.GetLastStatus() != zth::gdiplus::Ok)
        return;
    target->DrawImage(&scaled, zth::gdiplus::Rect(0, 0, partWidth, partHeight), x, y, partWidth, partHeight);
}
