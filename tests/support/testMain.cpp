// Test entry point: a failed model invariant fails the running test instead of passing silently.
#include <gtest/gtest.h>

#include "platform/sys/zassert.h"

// The font configuration keeps its caches for the life of the process, partly reachable only
// from memory the leak checker does not scan; those blocks are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    zth::setAssertHandler([](const char* expression, const char* file, int line) {
        ADD_FAILURE_AT(file, line) << "assertion failed: " << expression;
    });
    return RUN_ALL_TESTS();
}
