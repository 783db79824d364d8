// The library's small value types: the Windows-style names of controls and pages, rectangles,
// sizes, points and the pointer array.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/winTypes.h"

namespace zth::duilib {

using win::ATOM;
using win::COLORREF;
using win::DWORD;
using win::HBITMAP;
using win::HDC;
using win::HINSTANCE;
using win::HWND;
using win::INT_PTR;
using win::LONG;
using win::LONG_PTR;
using win::LPARAM;
using win::LRESULT;
using win::MSG;
using win::POINT;
using win::RECT;
using win::SIZE;
using win::UINT;
using win::UINT_PTR;
using win::WORD;
using win::WPARAM;

using BYTE = std::uint8_t;
using TCHAR = wchar_t;
using LPCTSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using LPVOID = void*;

// Whether a point lies in a rectangle: left and top inside, right and bottom outside.
inline bool PtInRect(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}
inline bool IsRectEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }
// The rectangle less a margin on each side (a padding or an inset; negative margins widen it).
inline RECT ShrinkRect(const RECT& rect, const RECT& margins) {
    return RECT{rect.left + margins.left, rect.top + margins.top, rect.right - margins.right,
                rect.bottom - margins.bottom};
}
// The common part of two rectangles; false (and an empty result) when they do not meet.
bool IntersectRect(RECT* result, const RECT& a, const RECT& b);
// The smallest rectangle holding both; an empty one counts for nothing.
bool UnionRect(RECT* result, const RECT& a, const RECT& b);

class CDuiRect : public RECT {
public:
    CDuiRect() = default;
    CDuiRect(const RECT& src) : RECT(src) {}
    CDuiRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}

    int GetWidth() const { return right - left; }
    int GetHeight() const { return bottom - top; }
    void Empty() { left = top = right = bottom = 0; }
    bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool IsEmpty() const { return IsRectEmpty(*this); }
    void Join(const RECT& rc);
    void ResetOffset() { Offset(-left, -top); }
    void Normalize();
    void Offset(int cx, int cy);
    void Inflate(int cx, int cy);
    void Deflate(int cx, int cy) { Inflate(-cx, -cy); }
    void Union(const CDuiRect& rc) { UnionRect(this, *this, rc); }
};

class CDuiSize : public SIZE {
public:
    CDuiSize() = default;
    CDuiSize(const SIZE& src) : SIZE(src) {}
    CDuiSize(int x, int y) : SIZE{x, y} {}
};

class CDuiPoint : public POINT {
public:
    CDuiPoint() = default;
    CDuiPoint(const POINT& src) : POINT(src) {}
    CDuiPoint(int x, int y) : POINT{x, y} {}
    // A point packed as in a mouse message's lParam (signed 16-bit x and y).
    explicit CDuiPoint(LPARAM lParam) : POINT{win::GET_X_LPARAM(lParam), win::GET_Y_LPARAM(lParam)} {}
};

// Untyped pointers in insertion order; indices outside the array give null or false.
class CDuiPtrArray {
public:
    CDuiPtrArray() = default;

    void Empty() { _items.clear(); }
    void Resize(int size) { _items.resize(size < 0 ? 0 : static_cast<std::size_t>(size)); }
    bool IsEmpty() const { return _items.empty(); }
    int GetSize() const { return static_cast<int>(_items.size()); }
    LPVOID* GetData() { return _items.data(); }

    int Find(LPVOID item) const;
    bool Add(LPVOID item);
    bool SetAt(int index, LPVOID item);
    bool InsertAt(int index, LPVOID item);
    bool Remove(int index, int count = 1);
    LPVOID GetAt(int index) const;
    LPVOID operator[](int index) const { return GetAt(index); }

private:
    std::vector<LPVOID> _items;
};

}  // namespace zth::duilib
