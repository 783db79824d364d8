// Rectangle helpers and the pointer array.
#include "platform/duilib/duiTypes.h"

#include <algorithm>

namespace zth::duilib {

// Rectangle arithmetic in which right and bottom lie outside, and a pointer array that checks
// indices before touching its vector. IntersectRect and UnionRect work out the new rectangle
// before writing it, so the result may be one of the inputs, as CDuiRect::Union relies on. The
// array stores bare pointers and never deletes what they point to.
bool IntersectRect(RECT* result, const RECT& a, const RECT& b) {
    const RECT common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    if (IsRectEmpty(common)) {
        *result = RECT{};
        return false;
    }
    *result = common;
    return true;
}

bool UnionRect(RECT* result, const RECT& a, const RECT& b) {
    if (IsRectEmpty(a)) {
        *result = b;
    } else if (IsRectEmpty(b)) {
        *result = a;
    } else {
        *result = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                       std::max(a.bottom, b.bottom)};
    }
    // Two empty inputs leave a copy of b, which is still empty, hence false.
    return !IsRectEmpty(*result);
}

// Unlike Union, this also counts an empty rectangle: {0,0,0,0} joined with {5,5,9,9} gives
// {0,0,9,9}, not {5,5,9,9}.
void CDuiRect::Join(const RECT& rc) {
    left = std::min(left, rc.left);
    top = std::min(top, rc.top);
    right = std::max(right, rc.right);
    bottom = std::max(bottom, rc.bottom);
}

void CDuiRect::Normalize() {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void CDuiRect::Offset(int cx, int cy) {
    left += cx;
    right += cx;
    top += cy;
    bottom += cy;
}

// Each side moves, so the width grows by twice cx: {10,10,20,20} inflated by 2 and 3 becomes
// {8,7,22,23}.
void CDuiRect::Inflate(int cx, int cy) {
    left -= cx;
    right += cx;
    top -= cy;
    bottom += cy;
}

int CDuiPtrArray::Find(LPVOID item) const {
    const auto found = std::find(_items.begin(), _items.end(), item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

bool CDuiPtrArray::Add(LPVOID item) {
    _items.push_back(item);
    return true;
}

bool CDuiPtrArray::SetAt(int index, LPVOID item) {
    if (index < 0 || index >= GetSize())
        return false;
    _items[static_cast<std::size_t>(index)] = item;
    return true;
}

bool CDuiPtrArray::InsertAt(int index, LPVOID item) {
    // An index equal to the size is valid here and appends, while SetAt refuses it.
    if (index < 0 || index > GetSize())
        return false;
    _items.insert(_items.begin() + index, item);
    return true;
}

bool CDuiPtrArray::Remove(int index, int count) {
    if (index < 0 || count < 0 || index + count > GetSize())
        return false;
    _items.erase(_items.begin() + index, _items.begin() + index + count);
    return true;
}

LPVOID CDuiPtrArray::GetAt(int index) const {
    return index >= 0 && index < GetSize() ? _items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace zth::duilib
