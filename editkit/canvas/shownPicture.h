// A picture file as a canvas item (or the canvas's background) draws it on every paint: the
// picture cache's copy at the size it shows in device pixels, held with what it was made for, so
// that a paint while nothing changed converts, resolves and looks up nothing. The copy is asked
// for again when the path, the size shown or the pixel scale changes, and when the cache may hand
// out another one (PictureCache::current): a file changed on disk shows after the cache's
// recheck, a picture the program saved at the next paint. In a window's paint a copy the cache
// does not keep yet is made on a worker (paintPictures.h): the picture draws nothing until then.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/gdiplus/geometry.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/pictureHeader.h"
#include "ui/duiNames.h"
#include "ui/pictureDrawing.h"

namespace zth::gdiplus {
class Graphics;
class ImageAttributes;
class SharedPixels;
}  // namespace zth::gdiplus

class ShownPicture {
public:
    using Freshness = zth::gdiplus::PictureCache::Freshness;

    ShownPicture() = default;
    ~ShownPicture();
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    // The picture's own size (its header's) for the path as the item holds it ("./" lies under
    // the program folder); 0 x 0 for a file that is no picture.
    zth::sys::PixelSize size(const std::wstring& path, const Freshness& now);
    // The copy's part drawn into dest, as the copy part says (pictureDrawing.h), blended over what
    // is there or, with `replace`, in its place; false when nothing was drawn (an empty part, a
    // picture that cannot be read). `size` was asked for the same path first.
    bool draw(zth::gdiplus::Graphics& graphics, const PictureCopyPart& copy, const zth::gdiplus::Rect& dest,
              const zth::gdiplus::ImageAttributes* attributes = nullptr, bool replace = false);
    // Lets go of the copy and what the path was resolved to (a render at another size was the last).
    void release();

private:
    // Holds the copy of width x height (the picture's size: the picture itself).
    bool hold(int width, int height);
    void dropCopy();

    std::wstring _path;
    std::string _file;
    zth::sys::PixelSize _size;
    bool _sizeKnown = false;
    // When the cache handed out the size and the copy.
    Freshness _handedAt;
    std::shared_ptr<const zth::gdiplus::SharedPixels> _copy;
    cairo_surface_t* _surface = nullptr;
    int _copyWidth = 0;
    int _copyHeight = 0;
};
