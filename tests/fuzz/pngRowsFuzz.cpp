// libFuzzer target: PNG bytes that pass the decoder's header check, read a row at a time as the
// picture cache reads a picture it shrinks while decoding: every row of a readable picture, or a
// failure with its status, and never more rows than the picture has.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdiplus/pngRowReader.h"
#include "platform/sys/pictureHeader.h"

namespace {

// Larger pictures only slow the search down; the decoder's own bounds are tested elsewhere.
constexpr std::uint64_t kMaxFuzzPixels = 1u << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zth::sys::PictureHeader header = zth::sys::readPictureHeader(bytes);
    if (header.format != zth::sys::PictureFormat::Png || !header.complete || !header.withinBounds() ||
        std::uint64_t{header.width} * header.height > kMaxFuzzPixels)
        return 0;
    zth::gdiplus::PngRowReader reader(bytes);
    if (reader.status() != zth::gdiplus::Ok)
        return 0;
    if (reader.width() != static_cast<int>(header.width) || reader.height() != static_cast<int>(header.height))
        __builtin_trap();
    std::vector<std::uint32_t> row(static_cast<std::size_t>(reader.width()));
    int rows = 0;
    while (reader.readRow(row.data()))
        ++rows;
    if (rows > reader.height() || (rows < reader.height() && reader.status() != zth::gdiplus::UnknownImageFormat))
        __builtin_trap();
    return 0;
}
