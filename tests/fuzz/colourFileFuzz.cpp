// libFuzzer target: a module's colour file "theme.xml" read, saved and read again.
#include "fuzz/readerTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runColourFileInput(data, size))
        __builtin_trap();
    return 0;
}
