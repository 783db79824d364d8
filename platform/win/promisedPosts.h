// Posts that work on another thread has promised the UI thread (a picture being decoded for a
// window that is painted again once it arrives): PromisePost before the work starts, PostKept once
// its message is posted or will never be. Any thread. The headless backend's pumpUntilIdle waits
// until every promise is kept and then handles the posts, so that a test reads its windows with
// what they asked for.
#pragma once

#include <cstddef>

namespace zth::win {

void PromisePost();
void PostKept();
// How many promised posts have not been kept yet.
std::size_t PromisedPosts();

}  // namespace zth::win
