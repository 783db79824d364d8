// libFuzzer target: "description.xml" through the description reader.
#include "fuzz/readerTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runDescriptionInput(data, size))
        __builtin_trap();
    return 0;
}
