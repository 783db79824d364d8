// libFuzzer target: PNG, JPEG, GIF and BMP bytes through the picture header readers.
#include "fuzz/readerTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runPictureHeaderInput(data, size))
        __builtin_trap();
    return 0;
}
