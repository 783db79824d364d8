// The one assertion macro for internal invariants: reports the expression and the source file.
// ZASSERT(expr) yields the truth of expr, so a caller can stop before it forms anything from a
// missing value:  if (!ZASSERT(node != nullptr)) return -14;
#pragma once

#include <functional>

namespace zth {

// Receives a failed invariant. The default handler prints it to stderr; tests install one that
// fails the running test.
using AssertHandler = std::function<void(const char* expression, const char* file, int line)>;

void setAssertHandler(AssertHandler handler);

// Reports the failure through the handler and returns false.
bool assertFailed(const char* expression, const char* file, int line);

}  // namespace zth

#define ZASSERT(expr) (static_cast<bool>(expr) || ::zth::assertFailed(#expr, __FILE__, __LINE__))
