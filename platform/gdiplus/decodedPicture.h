// A picture decoded by gdk-pixbuf after its header was checked: the format, size and frames it
// declares, and its frames composited one at a time on demand (a GIF's frames stay compressed
// until one is asked for, so a long animation costs no more memory than its file).
#pragma once

#include "platform/gdiplus/status.h"
#include "platform/sys/pictureHeader.h"

#include <memory>
#include <string>
#include <string_view>

namespace zth::gdiplus {

class PixelBuffer;

// Files above this size are refused before they are read: far above any picture a theme holds.
inline constexpr std::uint64_t kMaxPictureFileBytes = 256ull * 1024 * 1024;

class DecodedPicture {
public:
    ~DecodedPicture();
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    // Reads and decodes a file. A missing file or a directory gives FileNotFound, an unreadable
    // one AccessDenied; see fromBytes for the rest.
    static std::unique_ptr<DecodedPicture> fromFile(const std::string& path, Status& status, int atLeastWidth = 0,
                                                    int atLeastHeight = 0);
    // Decodes PNG, JPEG, GIF or BMP bytes. Any other format, a corrupt or cut-off picture gives
    // UnknownImageFormat; a declared size beyond the bounds gives ValueOverflow, before decoding.
    // With a size it is to be drawn at (both above 0), a JPEG is shrunk by a half, a quarter or an
    // eighth while it is decoded, to the smallest of those that still covers that size, which
    // spares part of the decoding; other pictures keep their own size. The caller scales the rest
    // of the way. The header keeps the file's own size.
    static std::unique_ptr<DecodedPicture> fromBytes(std::string_view bytes, Status& status, int atLeastWidth = 0,
                                                     int atLeastHeight = 0);

    // The bytes of a picture file, read whole: FileNotFound for a missing file, a directory or
    // another file that is not a regular one, AccessDenied for an unreadable one, ValueOverflow
    // above kMaxPictureFileBytes.
    static Status readFile(const std::string& path, std::string& bytes);
    // The header of picture bytes as decoding checks it before any decoder sees them: Ok for a
    // complete picture within the bounds, ValueOverflow for one beyond them, UnknownImageFormat
    // otherwise.
    static sys::PictureHeader checkedHeader(std::string_view bytes, Status& status);

    const sys::PictureHeader& header() const { return _header; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Writes frame `index` (below header().frameCount) into a buffer of this picture's size
    // (width() x height()).
    // Frames are composited in order, so stepping forward is cheap and stepping back restarts.
    bool copyFrame(unsigned index, PixelBuffer& into);
    // The same into width() x height() straight ARGB values.
    bool copyFrame(unsigned index, std::uint32_t* into);

private:
    struct Gdk;

    DecodedPicture(sys::PictureHeader header, std::unique_ptr<Gdk> gdk);

    sys::PictureHeader _header;
    std::unique_ptr<Gdk> _gdk;
    int _width = 0;
    int _height = 0;
};

}  // namespace zth::gdiplus
