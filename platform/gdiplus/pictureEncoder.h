// Encoding a picture's pixels as PNG or JPEG bytes, chosen by the encoder's class identifier from
// the encoder table (imageEncoders.h).
#pragma once

#include "platform/gdiplus/imageEncoders.h"
#include "platform/gdiplus/status.h"

#include <string>

namespace zth::gdiplus {

class PixelBuffer;

// The quality value that leaves the JPEG encoder at its own default.
inline constexpr int kDefaultQuality = -1;

// PNG keeps the alpha channel exactly. JPEG has none: transparency is flattened onto white first,
// and quality (0 to 100, or kDefaultQuality) sets the compression. An encoder of the table other
// than PNG and JPEG gives NotImplemented, an identifier outside the table InvalidParameter.
Status encodePicture(PixelBuffer& pixels, const ClassId& encoder, int quality, std::string& bytes);

}  // namespace zth::gdiplus
