// Animated GIF files written byte by byte: one global palette, a loop for ever, and per frame an
// optional graphic control block (delay and disposal) and its palette indexes. The skin picture
// generator writes the program's GIF pictures with it, and the tests their GIF fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GifFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int delayHundredths = 0;
    // Palette indexes, row after row.
    std::vector<std::uint8_t> indexes;
    // What becomes of the frame before the next: 1 left in place, 2 cleared to the background.
    int disposal = 1;
    // Without its graphic control block a frame has no delay and no disposal at all.
    bool controlBlock = true;
};

// A GIF89a of the screen size with `palette` (0xAARRGGBB, alpha dropped; 2 to 256 colours, padded
// with black to a power of two of at least 4) as its global colour table.
std::string encodeGif(int screenWidth, int screenHeight, const std::vector<std::uint32_t>& palette,
                      const std::vector<GifFrame>& frames);
