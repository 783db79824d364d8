// The assertion collector of the tests.
#include "support/expectAssert.h"

#include <gtest/gtest.h>

#include "platform/sys/zassert.h"

namespace zth::test {

AssertCollector::AssertCollector() {
    // The handler captures this, so it must be replaced before the collector is gone.
    setAssertHandler([this](const char* expression, const char*, int) { _expressions.emplace_back(expression); });
}

AssertCollector::~AssertCollector() {
    // Sets a reporting handler outright, not the one in place before, so collectors must not nest.
    setAssertHandler([](const char* expression, const char* file, int line) {
        ADD_FAILURE_AT(file, line) << "assertion failed: " << expression;
    });
}

}  // namespace zth::test
