// libFuzzer target: MP4 box trees through the reader of the video checks.
#include "fuzz/mp4Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runMp4Input(data, size))
        __builtin_trap();
    return 0;
}
