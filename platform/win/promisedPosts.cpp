// The count of promised posts, and the wake-up of a UI thread waiting for them.
#include "platform/win/promisedPosts.h"

#include <atomic>

#include "platform/win/windowState.h"

namespace zth::win {

namespace {

std::atomic<std::size_t> g_promisedPosts{0};

}  // namespace

void PromisePost() { ++g_promisedPosts; }

void PostKept() {
    --g_promisedPosts;
    // A wait for the promise ends now, also when nothing was posted.
    if (detail::running())
        detail::backend().wake();
}

std::size_t PromisedPosts() { return g_promisedPosts.load(); }

}  // namespace zth::win
