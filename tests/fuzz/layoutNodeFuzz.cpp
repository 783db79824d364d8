// libFuzzer target: the lock-screen layout file through its node's reader, saved and read again.
#include "fuzz/readerTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runLayoutNodeInput(data, size))
        __builtin_trap();
    return 0;
}
