// The wheel check of a window's scrolled views: over each point of a view's content (its cards,
// cells, pictures and labels, not only its bar) the wheel moves the view while it has range. A
// control that takes the wheel and keeps it from the view around it (one that answers its own
// events and passes none on) leaves the designer turning the wheel over it in vain.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/duilib/controlUI.h"
#include "platform/win/headlessBackend.h"

namespace zth::test {

// One line per control under `root` over which one notch of the wheel (towards the end the view
// can still move to) leaves the view that holds it where it was; each view that scrolls down or
// across with range, the part of it each control shows (a point of it that no other control
// covers). The views are put back as they were. A view inside a view is checked as its own.
std::vector<std::string> CheckWheelOverContent(win::HeadlessBackend& backend, duilib::CControlUI* root);

// The same for every page that the tab layouts below `root` can show (support/layoutCheck.h's
// ForEveryTab), each finding once.
std::vector<std::string> CheckWheelAllTabs(win::HeadlessBackend& backend, duilib::CControlUI* root,
                                           const std::function<void()>& settle);

}  // namespace zth::test
