// libFuzzer target: layout files through the element reader and every element kind.
#include "fuzz/fuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runLayoutElementInput(data, size))
        __builtin_trap();
    return 0;
}
