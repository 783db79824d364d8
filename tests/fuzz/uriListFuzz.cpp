// libFuzzer target: the list of files dropped on a window, as another program hands it over.
#include "fuzz/uriListTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runUriListInput(data, size))
        __builtin_trap();
    return 0;
}
