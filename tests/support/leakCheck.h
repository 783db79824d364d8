// What the leak sanitizer finds unreachable at this point of a test, for tests of paths that must
// release what they make: the count of leaks it reports (printing them), 0 in a build without it.
#pragma once

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define ZTH_TEST_LEAK_CHECK 1
#endif

namespace zth::test {

inline int LeaksFoundNow() {
#ifdef ZTH_TEST_LEAK_CHECK
    return __lsan_do_recoverable_leak_check();
#else
    return 0;
#endif
}

}  // namespace zth::test
