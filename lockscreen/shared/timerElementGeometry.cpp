// Element rectangles between the layout and the preview canvas.
#include "lockscreen/shared/timerElementGeometry.h"

#include <algorithm>
#include <string>

#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "model/theme/themeResource.h"

namespace {

int number(const StringMap& attrs, const char* key) {
    const auto found = attrs.find(key);
    // An absent attribute counts as 0, so an element without "w" has no width instead of failing
    // the read.
    return found == attrs.end() ? 0 : LeadingInt(found->second);
}

}  // namespace

int ElementWidth(const StringMap& attrs) { return number(attrs, "w"); }

int ElementHeight(const StringMap& attrs) { return number(attrs, "h"); }

RECT ElementPreviewRect(const StringMap& attrs) {
    const int left = number(attrs, "x");
    // A text made from its defaults comes back with its "y" still counted from the screen's height.
    const auto y = attrs.find("y");
    const int top = y == attrs.end() ? 0 : EvaluateScreenHeightExpression(y->second);
    // Only the right and bottom edges are limited; left and top stay as read. With "x" 1000 and
    // "w" 200 the right edge is 1080 and not 1200, so the drawn width is 80.
    return RECT{left, top, std::min(left + ElementWidth(attrs), kLockScreenWidth),
                std::min(top + ElementHeight(attrs), LockScreenHeight())};
}

StringMap RectAttributes(const RECT& rect) {
    return {{"x", std::to_string(rect.left)},
            {"y", std::to_string(rect.top)},
            {"w", std::to_string(rect.right - rect.left)},
            {"h", std::to_string(rect.bottom - rect.top)}};
}

StringMap ChangedRectAttributes(const StringMap& attrs, const RECT& rect) {
    // The comparison is with the clipped rectangle, not the stored numbers. An element with "x"
    // 1000 and "w" 200 is drawn 80 wide; dragged to left 900 at that width, it reports only "x",
    // and the stored "w" keeps its 200. Sizes are compared instead of right and bottom edges, so a
    // plain move never reports "w" or "h".
    const RECT drawn = ElementPreviewRect(attrs);
    StringMap all = RectAttributes(rect);
    StringMap changed;
    const struct {
        const char* key;
        bool differs;
    } sides[] = {{"x", rect.left != drawn.left},
                 {"y", rect.top != drawn.top},
                 {"w", rect.right - rect.left != drawn.right - drawn.left},
                 {"h", rect.bottom - rect.top != drawn.bottom - drawn.top}};
    for (const auto& side : sides)
        if (side.differs)
            changed[side.key] = all[side.key];
    return changed;
}
