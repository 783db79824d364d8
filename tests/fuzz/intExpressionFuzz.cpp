// libFuzzer target: geometry values through the evaluator and the screen-height conversions.
#include "fuzz/fuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zth::fuzz::runIntExpressionInput(data, size))
        __builtin_trap();
    return 0;
}
