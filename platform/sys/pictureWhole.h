// Whether a PNG or JPEG picture holds all the pixels its header promises, before it is taken into a
// theme: a header walk finds a picture cut inside its image data whole as long as its end mark is
// there, and a decoder draws the missing part grey without a word.
#pragma once

#include <cstdint>
#include <string_view>

namespace zth::sys {

// PNG: every chunk lies whole in the data up to IEND with its CRC right, and the image data of the
// IDAT chunks inflates to exactly the size the header gives (per row a filter byte and the row's
// bytes; an interlaced picture row by row of each of its seven passes). JPEG: every scan decodes
// up to the last block of the frame with no data missing or corrupt. Any other data is not whole.
bool isWholePicture(std::string_view bytes);

// The same for a regular file open as `fd` of `size` bytes (only positioned reads are made, so
// the caller may go on using it); false when it cannot be read whole.
bool isWholePictureFile(int fd, std::uint64_t size);

}  // namespace zth::sys
