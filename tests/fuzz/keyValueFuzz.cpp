// libFuzzer target: key=value files read, written and read again.
#include "fuzz/readerTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runKeyValueInput(data, size))
        __builtin_trap();
    return 0;
}
