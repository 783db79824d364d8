// libFuzzer target: the lock-screen configuration "unlock/theme.xml" read, saved and read again.
#include "fuzz/readerTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runLockConfigInput(data, size))
        __builtin_trap();
    return 0;
}
