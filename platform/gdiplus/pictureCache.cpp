// The picture cache: entries by path, items by name, one maker per item at a time.
#include "platform/gdiplus/pictureCache.h"

#include <cairo.h>
#include <sys/stat.h>

#include <vector>

#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/sharedPixels.h"

namespace zth::gdiplus {

namespace {

std::string scaledName(int width, int height) { return std::to_string(width) + 'x' + std::to_string(height); }

// The pixels scaled to width x height, each target pixel averaging the source pixels it covers
// (bilinear sampling suffices down to half the size).
std::shared_ptr<const SharedPixels> scaleTo(const SharedPixels& source, int width, int height) {
    cairo_surface_t* from = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(source.premultiplied())), CAIRO_FORMAT_ARGB32,
        source.width(), source.height(), source.width() * 4);
    cairo_surface_t* to = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    std::shared_ptr<const SharedPixels> result;
    if (cairo_surface_status(from) == CAIRO_STATUS_SUCCESS && cairo_surface_status(to) == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(to);
        cairo_scale(cr, static_cast<double>(width) / source.width(), static_cast<double>(height) / source.height());
        cairo_set_source_surface(cr, from, 0, 0);
        const bool shrinksMuch = width * 2 < source.width() || height * 2 < source.height();
        cairo_pattern_set_filter(cairo_get_source(cr), shrinksMuch ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(to);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        const unsigned char* data = cairo_image_surface_get_data(to);
        const int stride = cairo_image_surface_get_stride(to);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(y) * width + x] = Unpremultiply(row[x]);
        }
        result = std::make_shared<const SharedPixels>(width, height, std::move(pixels));
    }
    cairo_surface_destroy(to);
    cairo_surface_destroy(from);
    return result;
}

PictureCache::Made madeOf(std::shared_ptr<const SharedPixels> pixels) {
    PictureCache::Made made;
    made.bytes = pixels != nullptr ? pixels->bytes() : 0;
    made.status = pixels != nullptr ? Ok : OutOfMemory;
    made.value = std::move(pixels);
    return made;
}

}  // namespace

PictureCache& PictureCache::instance() {
    static PictureCache cache;
    return cache;
}

bool PictureCache::stampOf(const std::string& path, Stamp* stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp->modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp->changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp->size = static_cast<std::int64_t>(info.st_size);
    stamp->inode = static_cast<std::uint64_t>(info.st_ino);
    return true;
}

template <class Make>
std::shared_ptr<const void> PictureCache::item(const std::string& path, const std::string& name, const Make& make,
                                               Status& status) {
    Stamp stamp;
    if (!stampOf(path, &stamp)) {
        remove(path);
        const Made made = make();
        status = made.status;
        return made.value;
    }
    const std::string key = path + '\n' + name;
    std::promise<Made> promise;
    std::shared_future<Made> pending;
    bool maker = false;
    {
        const std::lock_guard lock(_mutex);
        if (std::shared_ptr<const void> kept = keptItem(path, stamp, name)) {
            status = Ok;
            return kept;
        }
        const auto found = _making.find(key);
        if (found != _making.end()) {
            pending = found->second;
        } else {
            pending = promise.get_future().share();
            _making.emplace(key, pending);
            maker = true;
        }
    }
    if (!maker) {
        const Made& made = pending.get();
        status = made.status;
        return made.value;
    }
    const Made made = make();
    {
        const std::lock_guard lock(_mutex);
        if (made.value != nullptr)
            keep(path, stamp, name, made);
        _making.erase(key);
    }
    promise.set_value(made);
    status = made.status;
    return made.value;
}

std::shared_ptr<const SharedPixels> PictureCache::picture(const std::string& path, Status& status,
                                                          std::unique_ptr<DecodedPicture>* animated) {
    auto pixels = std::static_pointer_cast<const SharedPixels>(
        item(path, "", [&] { return decode(path, 0, 0, animated); }, status));
    // Another thread was decoding the same animated picture: it kept that one for itself.
    if (pixels == nullptr && status == Ok && animated != nullptr && *animated == nullptr)
        *animated = DecodedPicture::fromFile(path, status);
    return pixels;
}

std::shared_ptr<const SharedPixels> PictureCache::scaled(const std::string& path, int width, int height,
                                                         Status& status) {
    if (width < 1 || height < 1) {
        status = InvalidParameter;
        return nullptr;
    }
    const auto make = [&] {
        std::shared_ptr<const void> whole;
        Stamp stamp;
        if (stampOf(path, &stamp)) {
            const std::lock_guard lock(_mutex);
            whole = keptItem(path, stamp, "");
        }
        if (whole != nullptr)
            return madeOf(scaleTo(*std::static_pointer_cast<const SharedPixels>(whole), width, height));
        return decode(path, width, height, nullptr);
    };
    return std::static_pointer_cast<const SharedPixels>(item(path, scaledName(width, height), make, status));
}

std::shared_ptr<const void> PictureCache::derived(const std::string& path, const std::string& name,
                                                  const std::function<Made()>& make, Status& status) {
    return item(path, '\n' + name, make, status);
}

PictureCache::Made PictureCache::decode(const std::string& path, int scaledWidth, int scaledHeight,
                                        std::unique_ptr<DecodedPicture>* animated) {
    Made made;
    std::unique_ptr<DecodedPicture> decoded = DecodedPicture::fromFile(path, made.status, scaledWidth, scaledHeight);
    if (decoded == nullptr)
        return made;
    ++_decodes;
    const bool scaling = scaledWidth > 0 && scaledHeight > 0;
    if (decoded->header().frameCount > 1 && !scaling) {
        if (animated != nullptr)
            *animated = std::move(decoded);
        return made;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(decoded->width()) * decoded->height());
    if (!decoded->copyFrame(0, pixels.data())) {
        made.status = UnknownImageFormat;
        return made;
    }
    auto shared = std::make_shared<const SharedPixels>(decoded->width(), decoded->height(), std::move(pixels));
    // The decoder does not scale a GIF.
    if (scaling && (shared->width() != scaledWidth || shared->height() != scaledHeight))
        shared = scaleTo(*shared, scaledWidth, scaledHeight);
    return madeOf(std::move(shared));
}

std::shared_ptr<const void> PictureCache::keptItem(const std::string& path, const Stamp& stamp,
                                                   const std::string& name) {
    const auto entry = _entries.find(path);
    if (entry == _entries.end())
        return nullptr;
    if (entry->second.stamp != stamp) {
        dropEntry(entry);
        return nullptr;
    }
    const auto item = entry->second.items.find(name);
    if (item == entry->second.items.end())
        return nullptr;
    _recent.splice(_recent.begin(), _recent, entry->second.recent);
    return item->second.value;
}

void PictureCache::keep(const std::string& path, const Stamp& stamp, const std::string& name, const Made& made) {
    auto entry = _entries.find(path);
    if (entry != _entries.end() && entry->second.stamp != stamp) {
        dropEntry(entry);
        entry = _entries.end();
    }
    if (entry == _entries.end()) {
        _recent.push_front(path);
        Entry fresh;
        fresh.stamp = stamp;
        fresh.recent = _recent.begin();
        entry = _entries.emplace(path, std::move(fresh)).first;
    } else {
        _recent.splice(_recent.begin(), _recent, entry->second.recent);
    }
    Kept& kept = entry->second.items[name];
    entry->second.bytes += made.bytes - kept.bytes;
    _usedBytes += made.bytes - kept.bytes;
    kept = Kept{made.value, made.bytes};
    trim();
}

void PictureCache::dropEntry(std::unordered_map<std::string, Entry>::iterator entry) {
    _usedBytes -= entry->second.bytes;
    _recent.erase(entry->second.recent);
    _entries.erase(entry);
}

void PictureCache::trim() {
    // The newest entry stays even when it alone exceeds the budget.
    while (_usedBytes > _budget && _recent.size() > 1)
        dropEntry(_entries.find(_recent.back()));
}

void PictureCache::remove(const std::string& path) {
    const std::lock_guard lock(_mutex);
    const auto entry = _entries.find(path);
    if (entry != _entries.end())
        dropEntry(entry);
}

void PictureCache::clear() {
    const std::lock_guard lock(_mutex);
    _entries.clear();
    _recent.clear();
    _usedBytes = 0;
}

void PictureCache::setBudget(std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    _budget = bytes;
    trim();
}

std::size_t PictureCache::usedBytes() const {
    const std::lock_guard lock(_mutex);
    return _usedBytes;
}

}  // namespace zth::gdiplus
