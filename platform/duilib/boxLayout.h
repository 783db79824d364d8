// The box model shared by the vertical and horizontal layouts: children along an axis, fixed
// lengths first, the rest shared by the stretching ones within their limits.
#pragma once

#include <vector>

#include "platform/duilib/duiTypes.h"

namespace zth::duilib {

class CControlUI;

struct StretchItem {
    int minimum = 0;
    int maximum = 0;
    // The share given; the output.
    int length = 0;
};

// Shares `available` (which may be negative) among the items: each gets an equal share, but
// not less than its minimum nor more than its maximum; an item held at a limit leaves its
// share to the others. The last free item takes the rounding remainder. Returns the total given.
int ShareStretchLength(std::vector<StretchItem>& items, int available);

// Places the visible, non-floating items in `inner` moved back by the scroll position, top to
// bottom (vertical) or left to right. Across the axis a child gets its estimated size or, without
// one, the inner size less its padding, within its minimum and maximum, at the near edge.
// Returns the size the content needs: (width, height).
SIZE LayoutBox(const std::vector<CControlUI*>& items, const RECT& inner, SIZE scroll, int childPadding, bool vertical);

}  // namespace zth::duilib
