// Test entry point: a failed model invariant fails the running test instead of passing silently.
#include <gtest/gtest.h>

#include "platform/sys/zassert.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    zth::setAssertHandler([](const char* expression, const char* file, int line) {
        ADD_FAILURE_AT(file, line) << "assertion failed: " << expression;
    });
    return RUN_ALL_TESTS();
}
