// libFuzzer target: PNG and JPEG bytes through the whole-picture check (PNG chunk CRCs and image
// data inflated, JPEG scans decoded).
#include "fuzz/readerTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runWholePictureInput(data, size))
        __builtin_trap();
    return 0;
}
