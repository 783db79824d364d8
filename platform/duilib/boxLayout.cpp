// The shared box model of the vertical and horizontal layouts.
#include "platform/duilib/boxLayout.h"

#include <algorithm>

#include "platform/duilib/controlUI.h"

namespace zth::duilib {

namespace {

// One dimension of a box: along the axis or across it.
struct Axis {
    // True puts the axis on y and the cross direction on x; false swaps them. The layout code
    // below can then be written once for both directions.
    bool vertical;

    int along(SIZE s) const { return vertical ? s.cy : s.cx; }
    int across(SIZE s) const { return vertical ? s.cx : s.cy; }
    int nearPadding(const RECT& r) const { return vertical ? r.top : r.left; }
    int farPadding(const RECT& r) const { return vertical ? r.bottom : r.right; }
    int nearCross(const RECT& r) const { return vertical ? r.left : r.top; }
    int farCross(const RECT& r) const { return vertical ? r.right : r.bottom; }
    int minAlong(const CControlUI* c) const { return vertical ? c->GetMinHeight() : c->GetMinWidth(); }
    int maxAlong(const CControlUI* c) const { return vertical ? c->GetMaxHeight() : c->GetMaxWidth(); }
    int minAcross(const CControlUI* c) const { return vertical ? c->GetMinWidth() : c->GetMinHeight(); }
    int maxAcross(const CControlUI* c) const { return vertical ? c->GetMaxWidth() : c->GetMaxHeight(); }
    SIZE make(int alongValue, int acrossValue) const {
        return vertical ? SIZE{acrossValue, alongValue} : SIZE{alongValue, acrossValue};
    }
    // Turns start and length into edges. rect(10, 30, 5, 40) gives {5, 10, 45, 40} when vertical
    // and {10, 5, 40, 45} when horizontal.
    RECT rect(int alongStart, int alongLength, int acrossStart, int acrossLength) const {
        return vertical ? RECT{acrossStart, alongStart, acrossStart + acrossLength, alongStart + alongLength}
                        : RECT{alongStart, acrossStart, alongStart + alongLength, acrossStart + acrossLength};
    }
};

// The maximum is raised to the minimum first, because std::clamp is undefined when its bounds are
// crossed. The minimum wins: a value of 50 with limits 80 and 60 gives 80.
int clampLength(int value, int minimum, int maximum) { return std::clamp(value, minimum, std::max(minimum, maximum)); }

}  // namespace

// Example: 301 shared by three items, the first with a minimum of 150. Round one offers 100, so
// the first is held at 150 and 151 remain. Round two offers 75, which suits the other two; they
// get 75 and 76, and 301 is returned.
int ShareStretchLength(std::vector<StretchItem>& items, int available) {
    std::vector<bool> held(items.size(), false);
    int remaining = available;
    int free = static_cast<int>(items.size());
    // Each round holds at least one more item at a limit, or settles the shares.
    for (bool changed = true; changed && free > 0;) {
        changed = false;
        // Fixed for the whole round, although items held during it change what remains. The next
        // round offers the new share to those still free.
        const int share = std::max(0, remaining) / free;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (held[i])
                continue;
            StretchItem& item = items[i];
            const int maximum = std::max(item.minimum, item.maximum);
            // Marks "no limit hit". It can't be 0, since an item with a maximum of 0 is rightly
            // held at 0.
            int limit = -1;
            if (share < item.minimum)
                limit = item.minimum;
            else if (share > maximum)
                limit = maximum;
            if (limit >= 0) {
                item.length = limit;
                held[i] = true;
                remaining -= limit;
                --free;
                changed = true;
            }
        }
    }
    // What the held items took, which may exceed the space: with -20 available and one minimum of
    // 30, remaining falls to -50 and the total is 30.
    int total = available - remaining;
    if (free > 0) {
        const int share = std::max(0, remaining) / free;
        int left = std::max(0, remaining);
        std::size_t lastFree = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (held[i])
                continue;
            items[i].length = share;
            left -= share;
            lastFree = i;
        }
        // The division drops less than one unit per free item; adding it here makes the lengths
        // fill the space exactly.
        items[lastFree].length += left;
        total += std::max(0, remaining);
    }
    return total;
}

// Works in two passes, since stretch lengths are known only after the fixed ones are summed. With
// 200 of height, a gap of 10 and unpadded children estimated at 50 and 0, the second gets 140 and
// lies from 60 to 200.
SIZE LayoutBox(const std::vector<CControlUI*>& items, const RECT& inner, SIZE scroll, int childPadding, bool vertical) {
    const Axis axis{vertical};
    const SIZE available{inner.right - inner.left, inner.bottom - inner.top};

    struct Entry {
        CControlUI* control;
        SIZE size;
        // An index rather than a pointer, because a growing vector may move its items; -1 marks a
        // fixed length.
        int stretchIndex;
    };
    std::vector<Entry> entries;
    std::vector<StretchItem> stretch;
    int fixedLength = 0;
    for (CControlUI* item : items) {
        if (!item->IsVisible() || item->IsFloat())
            continue;
        const RECT padding = item->GetPadding();
        const SIZE size = item->EstimateSize(available);
        int stretchIndex = -1;
        // An estimate of 0 along the axis means the child stretches.
        if (axis.along(size) == 0) {
            stretchIndex = static_cast<int>(stretch.size());
            stretch.push_back(StretchItem{axis.minAlong(item), axis.maxAlong(item), 0});
        } else {
            // Must be the same clamp as in the placing pass, or the returned size would not match
            // the positions.
            fixedLength += clampLength(axis.along(size), axis.minAlong(item), axis.maxAlong(item));
        }
        fixedLength += axis.nearPadding(padding) + axis.farPadding(padding);
        entries.push_back(Entry{item, size, stretchIndex});
    }
    if (!entries.empty())
        fixedLength += (static_cast<int>(entries.size()) - 1) * childPadding;
    const int stretchLength = ShareStretchLength(stretch, axis.along(available) - fixedLength);

    // Scrolling by 30 starts the first child 30 before the inner edge.
    int position = (vertical ? inner.top : inner.left) - axis.along(scroll);
    const int crossStart = (vertical ? inner.left : inner.top) - axis.across(scroll);
    int widestAcross = 0;
    for (const Entry& entry : entries) {
        CControlUI* item = entry.control;
        const RECT padding = item->GetPadding();
        const int length = entry.stretchIndex >= 0
                               ? stretch[static_cast<std::size_t>(entry.stretchIndex)].length
                               : clampLength(axis.along(entry.size), axis.minAlong(item), axis.maxAlong(item));
        const int crossPadding = axis.nearCross(padding) + axis.farCross(padding);
        int cross = axis.across(entry.size) > 0 ? axis.across(entry.size) : axis.across(available) - crossPadding;
        cross = clampLength(cross, axis.minAcross(item), axis.maxAcross(item));
        position += axis.nearPadding(padding);
        item->SetPos(axis.rect(position, length, crossStart + axis.nearCross(padding), cross), false);
        // The gap is also added after the last child, without effect: the result comes from the
        // summed lengths, not from this position.
        position += length + axis.farPadding(padding) + childPadding;
        widestAcross = std::max(widestAcross, cross + crossPadding);
    }
    return axis.make(fixedLength + stretchLength, widestAcross);
}

}  // namespace zth::duilib
