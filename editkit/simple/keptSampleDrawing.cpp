// The key of a sample screen's drawing, and its drawing kept by the picture cache.
#include "editkit/simple/keptSampleDrawing.h"

#include <cstddef>
#include <set>

#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "ui/recentFileState.h"

namespace {

// Appends the fields of a record, each ended by a separator no number has.
class KeyText {
public:
    explicit KeyText(std::string& text) : _text(text) {}
    template <class Number>
    KeyText& operator<<(Number value) {
        _text += std::to_string(value);
        _text += ',';
        return *this;
    }
    // A file by its path; the states of the drawing's files are listed at its end.
    KeyText& file(const std::wstring& path, std::set<std::wstring>& files) {
        if (!path.empty())
            files.insert(path);
        _text += zth::sys::wideToUtf8(path);
        _text += '\n';
        return *this;
    }

private:
    std::string& _text;
};

}  // namespace

KeptSampleDrawing::KeptSampleDrawing(const DrawPictureInfo& info, bool recoloured, int canvasWidth, int canvasHeight,
                                     int pixelsWide, int pixelsHigh, double scaleX, double scaleY) {
    std::set<std::wstring> files;
    _name = "sample drawing\n";
    KeyText key(_name);
    key << canvasWidth << canvasHeight << pixelsWide << pixelsHigh << scaleX << scaleY << (recoloured ? 1 : 0);
    for (const SimpleItem& item : info.items) {
        key << (item.isBackground ? 1 : 0) << (item.fillOnly ? 1 : 0) << (item.isColourable ? 1 : 0)
            << (item.hasColour ? 1 : 0) << (item.useAlternateColour ? 1 : 0) << (item.selected ? 1 : 0) << item.x
            << item.y << item.width << item.height << item.colour << item.alternateColour;
        key.file(item.picturePath, files);
        for (const SimplePreviewArea& area : item.areas) {
            key << (area.fillOnly ? 1 : 0) << area.x << area.y << area.width << area.height;
            key.file(area.picturePath, files);
        }
        _name += ";\n";
    }
    for (const SimplePreviewHotspot& hotspot : info.hotspots) {
        key << (hotspot.fitPicture ? 1 : 0) << (hotspot.selected ? 1 : 0) << hotspot.x << hotspot.y << hotspot.width
            << hotspot.height;
        key.file(hotspot.picturePath, files);
    }
    // As the picture cache found each file: the state of the copies the drawing is drawn from.
    _name += "files\n";
    for (const std::wstring& path : files) {
        const std::string utf8 = zth::sys::wideToUtf8(path);
        const std::string state = RecentFileState(utf8);
        _name += utf8 + '=' + state + '\n';
        // The cache keeps nothing with a file that is missing.
        if (_anchor.empty() && state != "-")
            _anchor = utf8;
    }
}

std::shared_ptr<cairo_surface_t> KeptSampleDrawing::find() const {
    if (_anchor.empty())
        return nullptr;
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    // Asked with nothing to make, the cache hands out only what it keeps.
    const std::shared_ptr<const void> kept = zth::gdiplus::PictureCache::instance().derived(
        _anchor, _name, [] { return zth::gdiplus::PictureCache::Made{}; }, status);
    return std::const_pointer_cast<cairo_surface_t>(std::static_pointer_cast<const cairo_surface_t>(kept));
}

void KeptSampleDrawing::keep(const std::shared_ptr<cairo_surface_t>& drawing) const {
    if (_anchor.empty() || drawing == nullptr)
        return;
    const std::size_t bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(drawing.get())) *
                              static_cast<std::size_t>(cairo_image_surface_get_height(drawing.get()));
    zth::gdiplus::Status status = zth::gdiplus::Ok;
    zth::gdiplus::PictureCache::instance().derived(
        _anchor, _name, [&] { return zth::gdiplus::PictureCache::Made{drawing, bytes}; }, status);
}
