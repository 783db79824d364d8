// The picture cache of controls.
#include "platform/duilib/imageCache.h"

#include <sys/stat.h>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"

namespace zth::duilib {

namespace {

std::string keyOf(const std::string& path, DWORD mask) { return path + '\n' + std::to_string(mask & 0x00FFFFFF); }

// Decodes the file into a premultiplied surface of its own.
std::shared_ptr<TImageInfo> decode(const std::string& path, DWORD mask) {
    gdiplus::Bitmap bitmap(path);
    if (bitmap.GetLastStatus() != gdiplus::Ok || bitmap.GetWidth() == 0 || bitmap.GetHeight() == 0)
        return nullptr;
    const int width = static_cast<int>(bitmap.GetWidth());
    const int height = static_cast<int>(bitmap.GetHeight());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    {
        gdiplus::Graphics graphics(surface);
        if (graphics.DrawImage(&bitmap, 0, 0, width, height) != gdiplus::Ok) {
            cairo_surface_destroy(surface);
            return nullptr;
        }
    }
    cairo_surface_flush(surface);
    auto info = std::make_shared<TImageInfo>();
    info->surface = surface;
    info->nX = width;
    info->nY = height;
    info->dwMask = mask;
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint32_t maskRgb = mask & 0x00FFFFFF;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if (mask != 0 && (row[x] >> 24) == 0xFF && (row[x] & 0x00FFFFFF) == maskRgb)
                row[x] = 0;
            if ((row[x] >> 24) != 0xFF)
                info->bAlpha = true;
        }
    }
    cairo_surface_mark_dirty(surface);
    return info;
}

}  // namespace

ImageCache& ImageCache::instance() {
    static ImageCache cache;
    return cache;
}

bool ImageCache::stampOf(const std::string& path, FileStamp* stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp->modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp->size = static_cast<std::int64_t>(info.st_size);
    return true;
}

void ImageCache::beginPaint() {
    if (_paintDepth++ == 0)
        ++_paint;
}

void ImageCache::endPaint() {
    if (_paintDepth > 0)
        --_paintDepth;
}

std::shared_ptr<const TImageInfo> ImageCache::get(const std::string& path, DWORD mask) {
    const std::string key = keyOf(path, mask);
    const std::uint64_t paint = _paintDepth > 0 ? _paint : 0;
    auto found = _entries.find(key);
    if (found != _entries.end() && paint != 0 && found->second.checkedInPaint == paint) {
        _recent.splice(_recent.begin(), _recent, found->second.recent);
        return found->second.image;
    }
    FileStamp stamp;
    const bool exists = stampOf(path, &stamp);
    if (found != _entries.end()) {
        if (exists && found->second.stamp == stamp) {
            found->second.checkedInPaint = paint;
            _recent.splice(_recent.begin(), _recent, found->second.recent);
            return found->second.image;
        }
        drop(found);
    }
    if (!exists)
        return nullptr;
    std::shared_ptr<TImageInfo> image = decode(path, mask);
    if (image == nullptr)
        return nullptr;
    _recent.push_front(key);
    Entry entry;
    entry.image = image;
    entry.stamp = stamp;
    entry.bytes = static_cast<std::size_t>(image->nX) * static_cast<std::size_t>(image->nY) * 4;
    entry.recent = _recent.begin();
    entry.checkedInPaint = paint;
    _usedBytes += entry.bytes;
    _entries.emplace(key, std::move(entry));
    // The newest entry stays even when it alone exceeds the budget.
    while (_usedBytes > _budget && _recent.size() > 1)
        drop(_entries.find(_recent.back()));
    return image;
}

void ImageCache::remove(const std::string& path) {
    const std::string prefix = path + '\n';
    for (auto it = _entries.begin(); it != _entries.end();) {
        auto next = std::next(it);
        if (it->first.compare(0, prefix.size(), prefix) == 0)
            drop(it);
        it = next;
    }
}

void ImageCache::clear() {
    _entries.clear();
    _recent.clear();
    _usedBytes = 0;
}

void ImageCache::setBudget(std::size_t bytes) {
    _budget = bytes;
    while (_usedBytes > _budget && _recent.size() > 1)
        drop(_entries.find(_recent.back()));
}

void ImageCache::drop(std::unordered_map<std::string, Entry>::iterator entry) {
    _usedBytes -= entry->second.bytes;
    _recent.erase(entry->second.recent);
    _entries.erase(entry);
}

}  // namespace zth::duilib
