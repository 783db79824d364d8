// The pictures that controls draw, as surfaces made from the program's picture cache
// (platform/gdiplus/pictureCache.h): decoded once and kept while the file stays as it was, under
// the picture cache's byte budget. UI thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/duilib/renderEngine.h"

namespace zth::duilib {

class ImageCache {
public:
    // The one cache of the program.
    static ImageCache& instance();

    // The decoded picture of a resolved path (UTF-8), with pixels of the mask colour (RGB, 0 for
    // none) made transparent; null when the file cannot be read or decoded. A picture replaced on
    // disk shows at the next paint. On a display scaled to 200% or more, a file beside it named
    // with "@2x" before the extension is taken in its place, at half its pixel size (nX, nY)
    // with a device scale of 2. With the size (logical pixels) at which the whole picture is
    // shown, a picture larger than that is made at that size (nX, nY) of device pixels instead.
    std::shared_ptr<const TImageInfo> get(const std::string& path, DWORD mask, SIZE shown = {0, 0});
    void remove(const std::string& path);
    void clear();

    // While a paint runs, a file is looked at on disk once: drawing it again in the same paint
    // trusts that look. Paints may nest.
    void beginPaint();
    void endPaint();

private:
    int _paintDepth = 0;
    struct Key {
        std::string path;
        DWORD mask;
        LONG width;
        LONG height;
        bool operator<(const Key& other) const {
            return std::tie(path, mask, width, height) < std::tie(other.path, other.mask, other.width, other.height);
        }
    };
    // What this paint has drawn, by path, mask and size shown.
    std::map<Key, std::shared_ptr<const TImageInfo>> _thisPaint;
};

}  // namespace zth::duilib
