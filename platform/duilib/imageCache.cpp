// The controls' pictures over the picture cache.
#include "platform/duilib/imageCache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/win/screen.h"

namespace zth::duilib {

namespace {

using gdiplus::PictureCache;
using gdiplus::SharedPixels;

// The name of a picture's version drawn at twice the size ("close.png" -> "close@2x.png").
std::string twiceSizeName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// The surface of a picture, made of its pixels (the file's or a copy at the size shown) with the
// mask colour cleared: premultiplied pixels of its own, so that the straight ones they were made
// of need not be kept beside them. A picture of `scale` pixels per logical pixel gets that device
// scale, so that it draws at its logical size with all of its pixels.
PictureCache::Made makeImage(const SharedPixels& pixels, DWORD mask, int scale) {
    PictureCache::Made made;
    const int width = pixels.width();
    const int height = pixels.height();
    if (width < scale || height < scale) {
        made.status = gdiplus::UnknownImageFormat;
        return made;
    }
    auto info = std::make_shared<TImageInfo>();
    info->nX = width / scale;
    info->nY = height / scale;
    info->dwMask = mask;
    info->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(info->surface) == CAIRO_STATUS_SUCCESS) {
        unsigned char* data = cairo_image_surface_get_data(info->surface);
        const int stride = cairo_image_surface_get_stride(info->surface);
        // No pixel has an alpha above 0xFF: without a mask nothing matches. An opaque pixel is
        // the same in both forms.
        const std::uint64_t maskPixel = mask != 0 ? 0xFF000000u | (mask & 0x00FFFFFF) : std::uint64_t{1} << 32;
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            pixels.copyPremultipliedRow(y, row);
            for (int x = 0; x < width; ++x) {
                if (row[x] == maskPixel)
                    row[x] = 0;
                info->bAlpha = info->bAlpha || (row[x] >> 24) != 0xFF;
            }
        }
        cairo_surface_mark_dirty(info->surface);
    }
    made.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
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

std::shared_ptr<const TImageInfo> ImageCache::get(const std::string& path, DWORD mask, SIZE shown) {
    mask &= 0x00FFFFFF;
    const Key key{path, mask, shown.cx, shown.cy};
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
    // A picture shown smaller than it is is made at the device size it shows: neither the whole
    // picture is kept nor shrunk on every paint.
    int width = 0;
    int height = 0;
    if (shown.cx > 0 && shown.cy > 0) {
        const int device = std::max(1, win::GetDisplayScale());
        const sys::PixelSize size = PictureCache::instance().pictureSize(file);
        const std::int64_t shownWidth = std::int64_t{shown.cx} * device;
        const std::int64_t shownHeight = std::int64_t{shown.cy} * device;
        if (shownWidth <= size.width && shownHeight <= size.height &&
            (shownWidth < size.width || shownHeight < size.height)) {
            width = static_cast<int>(shownWidth);
            height = static_cast<int>(shownHeight);
            scale = device;
        }
    }
    char name[64];
    std::snprintf(name, sizeof name, "control picture %06x %dx%d", static_cast<unsigned>(mask), width, height);
    gdiplus::Status status = gdiplus::Ok;
    auto image = std::static_pointer_cast<const TImageInfo>(PictureCache::instance().derivedFromPicture(
        file, name, [&](const SharedPixels& pixels) { return makeImage(pixels, mask, scale); }, status, width,
        height));
    if (_paintDepth > 0)
        _thisPaint.emplace(key, image);
    return image;
}

void ImageCache::remove(const std::string& path) {
    PictureCache::instance().remove(path);
    PictureCache::instance().remove(twiceSizeName(path));
    std::erase_if(_thisPaint, [&](const auto& entry) { return entry.first.path == path; });
}

void ImageCache::clear() {
    PictureCache::instance().clear();
    _thisPaint.clear();
}

}  // namespace zth::duilib
