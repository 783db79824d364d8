// Pixel access of a picture.
#include "platform/gdiplus/bitmap.h"

#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pixelBuffer.h"

namespace zth::gdiplus {

namespace {

// Makes pictures from a size, a file, bytes, shared pixels or a cairo image surface, and gives
// access to their straight ARGB values. The constructors hand a size, a source, or pixels paired
// with a status to Image. Single-pixel calls check their coordinates first; whole-block access
// gives a bare pointer, null without pixels. Reads use readPixels and writes use writePixels,
// which keeps reading apart from changing pixels that may be shared.
int imageSurfaceSide(cairo_surface_t* surface, int (*side)(cairo_surface_t*)) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return 0;
    return side(surface);
}

}  // namespace

Bitmap::Bitmap(int width, int height) : Image(width, height) {}

Bitmap::Bitmap(const std::string& path) : Image(path) {}

Bitmap::Bitmap(const std::wstring& path) : Image(path) {}

// The lookup is a statement of its own so that status is read only after scaled() has had its
// chance to set it.
Bitmap::Bitmap(const std::string& path, int width, int height) : Bitmap([&] {
        Status status = Ok;
        std::shared_ptr<const SharedPixels> pixels = PictureCache::instance().scaled(path, width, height, status);
        return std::pair{std::move(pixels), status};
    }()) {}

Bitmap::Bitmap(std::pair<std::shared_ptr<const SharedPixels>, Status> loaded)
    : Image(std::move(loaded.first), loaded.second) {}

// The null test must come before the move, which leaves the pointer empty.
Bitmap::Bitmap(std::shared_ptr<const SharedPixels> pixels) : Bitmap([&] {
        const Status status = pixels != nullptr ? Ok : InvalidParameter;
        return std::pair{std::move(pixels), status};
    }()) {}

Bitmap::Bitmap(const void* data, std::size_t size) : Image(data, size) {}

// A refused surface yields 0 x 0, and the status check then returns before anything is drawn.
Bitmap::Bitmap(cairo_surface_t* surface)
    : Image(imageSurfaceSide(surface, cairo_image_surface_get_width),
            imageSurfaceSide(surface, cairo_image_surface_get_height)) {
    if (GetLastStatus() != Ok)
        return;
    cairo_surface_t* target = pixels()->surfaceForDrawing();
    if (target == nullptr) {
        setStatus(OutOfMemory);
        return;
    }
    cairo_t* cr = cairo_create(target);
    // SOURCE replaces colour and alpha outright, where the default operator would blend with the
    // target.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// Covers missing pixels too, so callers may dereference pixels() once this is true.
bool Bitmap::contains(int x, int y) const {
    return pixels() != nullptr && x >= 0 && y >= 0 && x < pixels()->width() && y < pixels()->height();
}

Status Bitmap::GetPixel(int x, int y, Color* color) const {
    if (color == nullptr || !contains(x, y))
        return InvalidParameter;
    // In a picture 100 wide, x 5 and y 2 give index 205; the cast widens before multiplying.
    color->SetValue(pixels()->readPixels()[static_cast<std::size_t>(y) * pixels()->width() + x]);
    return Ok;
}

Status Bitmap::SetPixel(int x, int y, const Color& color) {
    if (!contains(x, y))
        return InvalidParameter;
    pixels()->writePixels()[static_cast<std::size_t>(y) * pixels()->width() + x] = color.GetValue();
    return Ok;
}

ARGB* Bitmap::WritablePixels() { return pixels() != nullptr ? pixels()->writePixels() : nullptr; }

const ARGB* Bitmap::ReadablePixels() const { return pixels() != nullptr ? pixels()->readPixels() : nullptr; }

}  // namespace zth::gdiplus
