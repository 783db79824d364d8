// libFuzzer target: theme packages through the unpacker, which must write only inside its target.
#include "fuzz/readerTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runPackageInput(data, size))
        __builtin_trap();
    return 0;
}
