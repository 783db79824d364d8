// The held copies of a canvas item's pictures.
#include "editkit/canvas/shownPicture.h"

#include "editkit/pictures/shownScreenVersions.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/paintPictures.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/utf.h"

using zth::gdiplus::PictureCache;

ShownPicture::~ShownPicture() { dropCopy(); }

void ShownPicture::dropCopy() {
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
    _surface = nullptr;
    _copy.reset();
    _copyWidth = _copyHeight = 0;
}

void ShownPicture::release() {
    dropCopy();
    _path.clear();
    _file.clear();
    _sizeKnown = false;
}

zth::sys::PixelSize ShownPicture::size(const std::wstring& path, const Freshness& now) {
    if (path != _path || _file.empty()) {
        release();
        _path = path;
        _file = zth::sys::wideToUtf8(ResolveModulePath(path));
    }
    if (!_sizeKnown || !PictureCache::current(_handedAt, now)) {
        // Asked again: the copy is asked again too, and kept when the cache hands out the same one.
        _handedAt = now;
        _size = PictureCache::instance().pictureSize(_file);
        _sizeKnown = true;
        if (_copy != nullptr) {
            const int width = _copyWidth;
            const int height = _copyHeight;
            _copyWidth = _copyHeight = 0;
            if (!hold(width, height))
                dropCopy();
        }
    }
    return _size;
}

bool ShownPicture::hold(int width, int height) {
    if (width == _copyWidth && height == _copyHeight && _copy != nullptr)
        return true;
    PictureCache& cache = PictureCache::instance();
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    std::shared_ptr<const zth::gdiplus::SharedPixels> copy;
    if (width == static_cast<int>(_size.width) && height == static_cast<int>(_size.height))
        copy = cache.picture(_file, status, nullptr, &_handedAt);
    // Scaled (an example phone screen from its version made at the size shown), or the first frame
    // of an animated picture at its own size; in a window's paint, none until it arrived.
    if (copy == nullptr)
        copy = zth::duilib::PaintPictures::scaled(ShownScreenVersion(_file, _size, width, height), width, height,
                                                  status, &_handedAt);
    if (copy == nullptr)
        return false;
    if (copy != _copy) {
        dropCopy();
        _copy = std::move(copy);
        _surface = _copy->surfaceForThisThread();
    }
    _copyWidth = width;
    _copyHeight = height;
    return _surface != nullptr;
}

bool ShownPicture::draw(zth::gdiplus::Graphics& graphics, const PictureCopyPart& copy, const zth::gdiplus::Rect& dest,
                        const zth::gdiplus::ImageAttributes* attributes, bool replace) {
    if (copy.width < 1 || copy.height < 1 || !_sizeKnown || !hold(copy.width, copy.height))
        return false;
    return graphics.DrawPixels(*_copy, _surface, dest, copy.source, attributes, replace) == zth::gdiplus::Ok;
}
