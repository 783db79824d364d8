// The opacity check of the windows as the desktop shows them: every pixel inside a window's shape
// must be painted with some alpha, since one of alpha 0 shows what lies behind the window under a
// compositor, and black without one. It reads what the headless backend composed of the parts
// each window painted (a window that keeps no surface, HeadlessBackend::setWindowSurfacesKept).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/win/headlessBackend.h"

namespace zth::test {

// One line per window, or child window of a window, that shows pixels of alpha 0 inside its
// top-level window's shape in the areas painted since the last check: the window's class and
// text, and the bounds of those pixels in the top-level window's client coordinates. Hidden and
// layered windows (which blend by design) are passed over, and so are the top-level windows of
// the classes in `standIns`: a test's host of a page in place of the main window, whose own
// background the main window paints.
std::vector<std::string> CheckOpaque(win::HeadlessBackend& backend, const std::set<std::wstring>& standIns = {});

}  // namespace zth::test
