// libFuzzer target: bytes of the colour-point file through its reader and appender.
#include "fuzz/pointFileTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runImagePointInput(data, size))
        __builtin_trap();
    return 0;
}
