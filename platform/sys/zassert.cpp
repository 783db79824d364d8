// Reporting of failed invariants.
#include "platform/sys/zassert.h"

#include <cstdio>
#include <mutex>

namespace zth {
namespace {

// Passes a failed assertion to the installed handler, or prints it to stderr when none is set;
// this mutex guards the handler.
std::mutex g_handlerMutex;
AssertHandler g_handler;

}  // namespace

void setAssertHandler(AssertHandler handler) {
    std::lock_guard lock(g_handlerMutex);
    g_handler = std::move(handler);
}

bool assertFailed(const char* expression, const char* file, int line) {
    AssertHandler handler;
    {
        std::lock_guard lock(g_handlerMutex);
        // Copied so that the call runs without the lock, and a handler may itself call
        // setAssertHandler.
        handler = g_handler;
    }
    if (handler)
        handler(expression, file, line);
    else
        std::fprintf(stderr, "assertion failed: %s (%s:%d)\n", expression, file, line);
    return false;
}

}  // namespace zth
