// The controls' pictures over the picture cache.
#include "platform/duilib/imageCache.h"

#include <cstdio>
#include <filesystem>

#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/win/screen.h"

namespace zth::duilib {

namespace {

using gdiplus::PictureCache;
using gdiplus::SharedPixels;

// The file's still picture, or the first frame of an animated one (which the picture cache does
// not keep).
std::shared_ptr<const SharedPixels> firstFrame(const std::string& path) {
    gdiplus::Status status = gdiplus::Ok;
    std::unique_ptr<gdiplus::DecodedPicture> animated;
    std::shared_ptr<const SharedPixels> pixels = PictureCache::instance().picture(path, status, &animated);
    if (pixels != nullptr || animated == nullptr)
        return pixels;
    gdiplus::PixelVector frame(static_cast<std::size_t>(animated->width()) * animated->height());
    if (!animated->copyFrame(0, frame.data()))
        return nullptr;
    return std::make_shared<const SharedPixels>(animated->width(), animated->height(), std::move(frame));
}

// The name of a picture's version drawn at twice the size ("close.png" -> "close@2x.png").
std::string twiceSizeName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// Without a mask the surface draws from the shared pixels in place; with one it is a copy with
// the mask colour cleared. A picture of `scale` pixels per logical pixel gets that device scale,
// so that it draws at its logical size with all of its pixels.
PictureCache::Made makeImage(const std::string& path, DWORD mask, int scale) {
    PictureCache::Made made;
    std::shared_ptr<const SharedPixels> pixels = firstFrame(path);
    if (pixels == nullptr || pixels->width() < scale || pixels->height() < scale) {
        made.status = gdiplus::UnknownImageFormat;
        return made;
    }
    const int width = pixels->width();
    const int height = pixels->height();
    auto info = std::make_shared<TImageInfo>();
    info->nX = width / scale;
    info->nY = height / scale;
    info->dwMask = mask;
    if (mask == 0 && scale == 1) {
        info->surface = pixels->surfaceForThisThread();
        info->bAlpha = !pixels->opaque();
        info->pixels = pixels;
    } else if (mask == 0) {
        // A surface of its own over the shared pixels: the device scale is not the shared one's.
        auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels->premultiplied()));
        info->surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, width * 4);
        info->bAlpha = !pixels->opaque();
        info->pixels = pixels;
    } else {
        info->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        if (cairo_surface_status(info->surface) == CAIRO_STATUS_SUCCESS) {
            unsigned char* data = cairo_image_surface_get_data(info->surface);
            const int stride = cairo_image_surface_get_stride(info->surface);
            const std::uint32_t maskRgb = mask & 0x00FFFFFF;
            const std::uint32_t* source = pixels->premultiplied();
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
                for (int x = 0; x < width; ++x) {
                    std::uint32_t pixel = source[static_cast<std::size_t>(y) * width + x];
                    if ((pixel >> 24) == 0xFF && (pixel & 0x00FFFFFF) == maskRgb)
                        pixel = 0;
                    info->bAlpha = info->bAlpha || (pixel >> 24) != 0xFF;
                    row[x] = pixel;
                }
            }
            cairo_surface_mark_dirty(info->surface);
        }
        made.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    if (info->surface == nullptr || cairo_surface_status(info->surface) != CAIRO_STATUS_SUCCESS) {
        made.status = gdiplus::OutOfMemory;
        return made;
    }
    if (scale > 1)
        cairo_surface_set_device_scale(info->surface, scale, scale);
    made.value = std::move(info);
    return made;
}

}  // namespace

ImageCache& ImageCache::instance() {
    static ImageCache cache;
    return cache;
}

void ImageCache::beginPaint() { ++_paintDepth; }

void ImageCache::endPaint() {
    if (_paintDepth > 0 && --_paintDepth == 0)
        _thisPaint.clear();
}

std::shared_ptr<const TImageInfo> ImageCache::get(const std::string& path, DWORD mask) {
    mask &= 0x00FFFFFF;
    const auto key = std::make_pair(path, mask);
    if (_paintDepth > 0) {
        const auto found = _thisPaint.find(key);
        if (found != _thisPaint.end())
            return found->second;
    }
    // On a display of twice the resolution a picture with a version drawn at twice the size
    // (the skin's pictures drawn from vectors have one) is drawn from that version.
    std::string file = path;
    int scale = 1;
    if (win::GetDisplayScale() >= 2) {
        std::error_code ec;
        const std::string twice = twiceSizeName(path);
        if (std::filesystem::is_regular_file(twice, ec)) {
            file = twice;
            scale = 2;
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "control picture %06x", static_cast<unsigned>(mask));
    gdiplus::Status status = gdiplus::Ok;
    auto image = std::static_pointer_cast<const TImageInfo>(
        PictureCache::instance().derived(file, name, [&] { return makeImage(file, mask, scale); }, status));
    if (_paintDepth > 0)
        _thisPaint.emplace(key, image);
    return image;
}

void ImageCache::remove(const std::string& path) {
    PictureCache::instance().remove(path);
    PictureCache::instance().remove(twiceSizeName(path));
    std::erase_if(_thisPaint, [&](const auto& entry) { return entry.first.first == path; });
}

void ImageCache::clear() {
    PictureCache::instance().clear();
    _thisPaint.clear();
}

}  // namespace zth::duilib
