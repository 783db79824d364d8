// libFuzzer target: colour text as the designer types it into a colour row or a colour field.
#include "fuzz/colourTextTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runColourTextInput(data, size))
        __builtin_trap();
    return 0;
}
