// What a picture file says about itself before any pixel is decoded. The whole walk gives its
// format, its declared size, its frames (GIF) and whether its structure is whole: the decoder
// refuses a picture on this reading alone, so a huge declared size or a cut-off file never reaches
// the codec. The quick size reads of the theme checks read a PNG or JPEG file only as far as its
// size and judge nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zth::sys {

enum class PictureFormat { Unknown, Png, Jpeg, Gif, Bmp };

// The largest picture the imaging layer decodes: no side above the drawing surface's limit and at
// most 64 Mi pixels (256 MiB as ARGB), many times the largest phone picture a theme holds.
inline constexpr std::uint32_t kMaxPictureSide = 32767;
inline constexpr std::uint64_t kMaxPicturePixels = 64ull * 1024 * 1024;

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Still pictures have one frame; a GIF has one per image block.
    unsigned frameCount = 0;
    // GIF only: true when a graphic control block gives frame delays; then one delay per frame,
    // in milliseconds as stored (0 for a frame without its own control block).
    bool hasFrameDelay = false;
    std::vector<int> frameDelaysMs;
    // Every block or segment lies wholly inside the data and the picture's end mark is present
    // (a GIF may lack its trailer when its last block is whole). A GIF frame that starts outside
    // the logical screen ends the walk as malformed.
    bool complete = false;
    // Some image block of a GIF is larger than the bounds allow.
    bool oversizedFrame = false;

    // The declared size lies inside the bounds above.
    bool withinBounds() const;
};

PictureHeader readPictureHeader(std::string_view bytes);

// Width and height in pixels; (0, 0) when the size cannot be read.
struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size of a PNG file from its IHDR chunk (the first 24 bytes). When the first chunk is no IHDR
// chunk, the eight bytes behind the signature stand for the size.
PixelSize readPngSize(const std::string& path);
// The size of a JPEG file from its first start-of-frame segment, any coding process, found by
// following the segment lengths from the start of image.
PixelSize readJpegSize(const std::string& path);
// The same two reads through a descriptor open for reading, which the caller keeps (and may go on
// using: only positioned reads are made).
PixelSize readPngSizeFrom(int fd);
PixelSize readJpegSizeFrom(int fd);

}  // namespace zth::sys
