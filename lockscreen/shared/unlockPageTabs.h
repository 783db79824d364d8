// The tabs of the lock-screen module page's "ResEditUnlockModule", in the order the page adds them.
// The style pages name their own tab when they ask whether a capture may start.
#pragma once

namespace UnlockPageTabs {
constexpr int kSlideTab = 0;
constexpr int kMagazineTab = 1;
constexpr int kAmazingTab = 2;
constexpr int kVideoTab = 3;
constexpr int kPendantAddTab = 4;
constexpr int kPendantEditTab = 5;
}  // namespace UnlockPageTabs
