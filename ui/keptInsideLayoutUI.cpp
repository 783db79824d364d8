// The floating box that stays inside its parent.
#include "ui/keptInsideLayoutUI.h"

#include <algorithm>

namespace {

// The start of a span of `length` at `start` moved inside `low`..`high`; a span longer than the
// room keeps its start at `low`, so its beginning (the box's title) stays in sight.
LONG keptInside(LONG start, LONG length, LONG low, LONG high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

LPCTSTR CKeptInsideLayoutUI::GetClass() const { return L"KeptInsideLayoutUI"; }

void CKeptInsideLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    if (IsFloat() && GetParent() != nullptr) {
        const RECT parent = GetParent()->GetPos();
        const LONG width = rc.right - rc.left;
        const LONG height = rc.bottom - rc.top;
        rc.left = keptInside(rc.left, width, parent.left, parent.right);
        rc.top = keptInside(rc.top, height, parent.top, parent.bottom);
        rc.right = rc.left + width;
        rc.bottom = rc.top + height;
    }
    CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
}
