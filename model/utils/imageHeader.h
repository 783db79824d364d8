// Pixel sizes of PNG and JPEG pictures, read from the file header alone (no decoding), so that a
// theme's pictures can be checked before anything larger than their header is read.
#pragma once

#include <cstdint>
#include <string>

// Width and height in pixels; (0, 0) when the size cannot be read.
struct PixelSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The size of a PNG file from its IHDR chunk (the first 24 bytes).
PixelSize readPngSize(const std::string& path);
// The size of a JPEG file from its first start-of-frame segment, any coding process.
PixelSize readJpegSize(const std::string& path);
