// The body of the MP4 reader's fuzz target, shared with the test that replays every kept input.
// It returns false when a result of the reader breaks what the reader promises its callers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "editkit/video/mp4Reader.h"
#include "fuzz/readerTargets.h"

namespace zth::fuzz {

// A success has an "mp4" brand and the file's size; pixel sizes are always even and the brand is
// always a zero-terminated text of at most four characters. (A movie shorter than half a second
// succeeds with 0 whole seconds.)
inline bool runMp4Input(const uint8_t* data, size_t size) {
    if (size > kMaxReaderInput)
        return true;
    const std::string path = writeInput(Scratch::fresh() / "video.mp4", data, size);
    char brand[32];
    std::memset(brand, 'x', sizeof brand);
    brand[0] = '\0';
    std::uint32_t fileBytes = 0;
    std::uint32_t seconds = 0;
    std::uint32_t framesPerSecond = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    const bool ok =
        ReadMp4VideoInfo(path.c_str(), brand, sizeof brand, &fileBytes, &seconds, &framesPerSecond, &width, &height);
    if (strnlen(brand, sizeof brand) > 4)
        return false;
    if (width % 2 != 0 || height % 2 != 0)
        return false;
    if (!ok)
        return true;
    return std::strncmp(brand, "mp4", 3) == 0 && fileBytes == size;
}

}  // namespace zth::fuzz
