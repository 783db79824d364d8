// Containers: the item list, scrolling, painting and hit testing of children.
#include "platform/duilib/containerUI.h"

#include <algorithm>
#include <cwchar>

#include "platform/duilib/boxLayout.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/paintBackdrop.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/paintPictures.h"
#include "platform/duilib/scrollBarUI.h"

namespace zth::duilib {

namespace {

// The step of the arrow keys and the wheel when a container has no bar to ask.
constexpr int kDefaultLineSize = 8;

// A bar that shows or hides changes the room of the content, and content measured as it is placed
// changes the range: the layout runs again, a few times at most.
constexpr int kMostScrollPasses = 3;

// Only a null bar gets the default step; a bar that exists but is hidden still answers with its
// own.
int lineSize(const CScrollBarUI* bar) { return bar != nullptr ? bar->GetLineSize() : kDefaultLineSize; }

// A container without a bar and one whose bar is hidden count alike, so callers can pass the
// member pointer untested.
bool shown(const CScrollBarUI* bar) { return bar != nullptr && bar->IsVisible(); }

// One axis of a floating child's place: the parent from `parentStart` to `parentEnd`, the child's fixed offset
// and its length (0 reaches to the far edge) within its limits.
void placeOnAxis(LONG parentStart, LONG parentEnd, LONG offset, LONG length, LONG minimum, LONG maximum, LONG& start,
                 LONG& end) {
    // The inner std::max keeps the lower bound of std::clamp from passing the upper one, which
    // would be undefined behaviour; a minimum above the maximum wins.
    if (length > 0) {
        length = std::clamp(length, minimum, std::max(minimum, maximum));
        // A negative offset counts back from the far edge, -1 being flush with it. In a parent
        // from 0 to 200, a length of 50 at offset 10 gives 10 to 60, at -1 gives 150 to 200, and
        // at -11 gives 140 to 190.
        start = offset >= 0 ? parentStart + offset : parentEnd + offset + 1 - length;
        end = start + length;
    } else {
        // Without a length one edge follows the offset and the other sticks to the parent: in 0 to
        // 200, offset 10 gives 10 to 200 and -11 gives 0 to 190. The size limits are not applied
        // here.
        start = offset >= 0 ? parentStart + offset : parentStart;
        end = offset >= 0 ? parentEnd : parentEnd + offset + 1;
    }
}

}  // namespace

// The result is in the same coordinates as the parent rectangle. The two axes are worked out
// apart, so a child may have a fixed width and still stretch in height.
RECT FloatChildRect(const RECT& parent, CControlUI* child) {
    const SIZE xy = child->GetFixedXY();
    const SIZE size = child->EstimateSize(SIZE{parent.right - parent.left, parent.bottom - parent.top});
    RECT rc;
    placeOnAxis(parent.left, parent.right, xy.cx, size.cx, child->GetMinWidth(), child->GetMaxWidth(), rc.left,
                rc.right);
    placeOnAxis(parent.top, parent.bottom, xy.cy, size.cy, child->GetMinHeight(), child->GetMaxHeight(), rc.top,
                rc.bottom);
    return rc;
}

CContainerUI::CContainerUI() = default;

CContainerUI::~CContainerUI() {
    // Clearing the flag makes RemoveAt delete the items at once instead of handing them to the
    // manager. The RemoveAll call below runs this class's version, because the derived part is
    // already gone; a derived class with clean-up of its own must do it in its own destructor.
    m_bDelayedDestroy = false;
    RemoveAll();
    delete m_pVerticalScrollBar;
    delete m_pHorizontalScrollBar;
}

LPCTSTR CContainerUI::GetClass() const { return L"ContainerUI"; }

// The result travels as an untyped pointer, so each static_cast fixes which base part its address
// stands for; the caller must cast back to exactly that type. Names are compared with regard to
// case.
LPVOID CContainerUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"IContainer") == 0)
        return static_cast<IContainerUI*>(this);
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Container") == 0)
        return static_cast<CContainerUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

// An index out of range gives null, which RemoveAt and SetFloatPos rely on as their range check.
CControlUI* CContainerUI::GetItemAt(int iIndex) const {
    return iIndex >= 0 && iIndex < GetCount() ? m_items[static_cast<std::size_t>(iIndex)] : nullptr;
}

int CContainerUI::GetItemIndex(CControlUI* pControl) const {
    const auto found = std::find(m_items.begin(), m_items.end(), pControl);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

// The index is the place the control has after the move: in A B C D, moving A to 2 gives B C A D.
// All checks come before the erase, so a refused move leaves the list untouched. An index equal to
// the count is refused, unlike in AddAt.
bool CContainerUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    const int from = GetItemIndex(pControl);
    if (from < 0 || iIndex < 0 || iIndex >= GetCount())
        return false;
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + iIndex, pControl);
    NeedUpdate();
    return true;
}

int CContainerUI::GetCount() const { return static_cast<int>(m_items.size()); }

bool CContainerUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

bool CContainerUI::AddAt(CControlUI* pControl, int iIndex) {
    // An index equal to the count appends. A control already in the list is refused, as it would
    // otherwise be released twice. When this gives false the container has not taken the control,
    // and it stays the caller's to release.
    if (pControl == nullptr || iIndex < 0 || iIndex > GetCount() || GetItemIndex(pControl) >= 0)
        return false;
    m_items.insert(m_items.begin() + iIndex, pControl);
    pControl->SetInternVisible(IsVisible());
    // Without a manager the child just learns its parent; when the container gets a manager later,
    // SetManager passes it down.
    if (m_pManager != nullptr)
        m_pManager->InitControls(pControl, this);
    else
        pControl->SetManager(nullptr, this, false);
    if (IsVisible())
        NeedUpdate();
    return true;
}

bool CContainerUI::Remove(CControlUI* pControl, bool bDoNotDestroy) {
    const int index = GetItemIndex(pControl);
    return index >= 0 && RemoveAt(index, bDoNotDestroy);
}

bool CContainerUI::RemoveAt(int iIndex, bool bDoNotDestroy) {
    CControlUI* control = GetItemAt(iIndex);
    if (control == nullptr)
        return false;
    // The item leaves the list before it is released, so a walk over m_items started meanwhile
    // cannot reach a control that is being destroyed.
    m_items.erase(m_items.begin() + iIndex);
    NeedUpdate();
    // The control outlives its removal here and belongs to the caller. The manager detaches it
    // while its parent is still set; the parent link is cleared after that, and GetManager is
    // asked again so that it reflects the detach.
    if (!m_bAutoDestroy || bDoNotDestroy) {
        if (CPaintManagerUI* manager = control->GetManager())
            manager->DetachControls(control);
        control->SetManager(control->GetManager(), nullptr, false);
    } else if (m_bDelayedDestroy && control->GetManager() != nullptr) {
        control->GetManager()->AddDelayedCleanup(control);
    } else {
        delete control;
    }
    return true;
}

// Items go from the back, so no others have to shift. Removal goes through the virtual RemoveAt,
// which lets a derived class keep its own records in step; an override that refused the last index
// would keep this loop from ending.
void CContainerUI::RemoveAll() {
    while (!m_items.empty())
        RemoveAt(GetCount() - 1);
    NeedUpdate();
}

RECT CContainerUI::GetInset() const { return m_rcInset; }

void CContainerUI::SetInset(RECT rcInset) {
    m_rcInset = rcInset;
    NeedUpdate();
}

int CContainerUI::GetChildPadding() const { return m_iChildPadding; }

void CContainerUI::SetChildPadding(int iPadding) {
    // A negative gap becomes 0.
    m_iChildPadding = std::max(0, iPadding);
    NeedUpdate();
}

void CContainerUI::SetVisible(bool bVisible) {
    // The test is on the container's own flag, not on IsVisible, which also depends on whether an
    // ancestor hides it.
    if (m_bVisible == bVisible)
        return;
    CControlUI::SetVisible(bVisible);
    // The items get IsVisible rather than bVisible: a container switched on inside a hidden parent
    // still does not show, and neither may its items.
    for (CControlUI* item : m_items)
        item->SetInternVisible(IsVisible());
}

void CContainerUI::SetInternVisible(bool bVisible) {
    // The state is taken before the base call changes it. Within this method the local name hides
    // the helper function for scroll bars.
    const bool shown = IsVisible();
    CControlUI::SetInternVisible(bVisible);
    // The items follow whether the container shows; one that stays hidden (a tab layout's other
    // pages) or shown leaves them as they are.
    if (IsVisible() == shown)
        return;
    for (CControlUI* item : m_items)
        item->SetInternVisible(IsVisible());
}

// The bars are not part of m_items and have to be told separately. The items themselves are not
// changed.
void CContainerUI::SetMouseEnabled(bool bEnable) {
    if (m_pVerticalScrollBar != nullptr)
        m_pVerticalScrollBar->SetMouseEnabled(bEnable);
    if (m_pHorizontalScrollBar != nullptr)
        m_pHorizontalScrollBar->SetMouseEnabled(bEnable);
    CControlUI::SetMouseEnabled(bEnable);
}

// The items and bars get this container as their parent; pParent is meant for the container alone.
void CContainerUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    for (CControlUI* item : m_items)
        item->SetManager(pManager, this, bInit);
    if (m_pVerticalScrollBar != nullptr)
        m_pVerticalScrollBar->SetManager(pManager, this, bInit);
    if (m_pHorizontalScrollBar != nullptr)
        m_pHorizontalScrollBar->SetManager(pManager, this, bInit);
    CControlUI::SetManager(pManager, pParent, bInit);
}

// The walk asks the scroll bars, then the children, then the container itself, or the container
// first with UIFIND_ME_FIRST, and stops at the first match. A container that fails the visible,
// enabled or hit test cuts off its whole subtree. With UIFIND_HITTEST, pData must point to a
// POINT.
CControlUI* CContainerUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    if ((uFlags & UIFIND_VISIBLE) != 0 && !IsVisible())
        return nullptr;
    if ((uFlags & UIFIND_ENABLED) != 0 && !IsEnabled())
        return nullptr;
    const bool hitTest = (uFlags & UIFIND_HITTEST) != 0;
    if (hitTest && !PtInRect(m_rcItem, *static_cast<const POINT*>(pData)))
        return nullptr;
    if ((uFlags & UIFIND_ME_FIRST) != 0) {
        if (CControlUI* found = CControlUI::FindControl(Proc, pData, uFlags))
            return found;
    }
    // The bars are painted last, over the children, so they get the first chance at a point as
    // well.
    for (CScrollBarUI* bar : {m_pVerticalScrollBar, m_pHorizontalScrollBar}) {
        if (bar == nullptr)
            continue;
        if (CControlUI* found = bar->FindControl(Proc, pData, uFlags))
            return found;
    }
    const RECT inner = GetInnerRect();
    const auto visit = [&](CControlUI* item) -> CControlUI* {
        // A scrolled child's rectangle may reach past the inner rectangle, under the inset or a
        // bar, where it is not painted; a point there must not hit it. Floating children are
        // placed against the whole control and are exempt.
        if (hitTest && !item->IsFloat() && !PtInRect(inner, *static_cast<const POINT*>(pData)))
            return nullptr;
        return item->FindControl(Proc, pData, uFlags);
    };
    // The walk may change the list (a procedure that adds or removes): work on a copy.
    const std::vector<CControlUI*> items = m_items;
    if ((uFlags & UIFIND_TOPFIRST) != 0) {
        // Later items paint over earlier ones of the same kind, floating or not, so going
        // backwards meets the upper one first.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (CControlUI* found = visit(*it))
                return found;
    } else {
        for (CControlUI* item : items)
            if (CControlUI* found = visit(item))
                return found;
    }
    if ((uFlags & UIFIND_ME_FIRST) == 0)
        return CControlUI::FindControl(Proc, pData, uFlags);
    return nullptr;
}

void CContainerUI::DoEvent(TEventUI& event) {
    if (event.Type == UIEVENT_SCROLLWHEEL && IsMouseEnabled()) {
        // The wheel moves the content along its own axis only: a container that scrolls the
        // other way only leaves the wheel to what holds it.
        const bool towardsEnd = win::LOWORD(event.wParam) == SB_LINEDOWN;
        const bool sideways = win::HIWORD(event.wParam) == kWheelSideways;
        const CScrollBarUI* bar = sideways ? m_pHorizontalScrollBar : m_pVerticalScrollBar;
        // A hidden bar means the content fits, so there is nothing to scroll and the event goes on
        // to the base class.
        if (shown(bar) && bar->IsEnabled()) {
            const SIZE before = GetScrollPos();
            if (sideways && towardsEnd)
                LineRight();
            else if (sideways)
                LineLeft();
            else if (towardsEnd)
                LineDown();
            else
                LineUp();
            // A container already at the end the wheel turns it to leaves the wheel to what holds
            // it: a list inside a scrolling page does not keep the rest of the page out of reach.
            if (GetScrollPos() != before || m_pParent == nullptr)
                return;
        }
    }
    CControlUI::DoEvent(event);
}

// The room left for content, which depends on which bars show at the moment. A control of 200 by
// 100 at the origin with an inset of 5 all round and a vertical bar 16 wide gives 5 to 179 across
// and 5 to 95 down.
RECT CContainerUI::GetInnerRect() const {
    RECT rc = ShrinkRect(m_rcItem, m_rcInset);
    if (shown(m_pVerticalScrollBar))
        rc.right -= m_pVerticalScrollBar->GetFixedWidth();
    if (shown(m_pHorizontalScrollBar))
        rc.bottom -= m_pHorizontalScrollBar->GetFixedHeight();
    // When inset and bars take more than there is, the rectangle collapses to zero size instead of
    // turning inside out.
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    return rc;
}

// The rectangle the children were laid out in is also the one ProcessScrollBar compares the needed
// size with, so it is read once. That last call may run the layout again through SetPos and so
// come back here.
void CContainerUI::layOutBox(bool vertical) {
    const RECT inner = GetInnerRect();
    for (int i = 0; i < GetCount(); ++i)
        SetFloatPos(i);
    const SIZE needed = LayoutBox(m_items, inner, GetScrollPos(), m_iChildPadding, vertical);
    ProcessScrollBar(inner, needed.cx, needed.cy);
}

void CContainerUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // The base call comes first because GetInnerRect and SetFloatPos below work from m_rcItem.
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT inner = GetInnerRect();
    const SIZE scroll = GetScrollPos();
    for (int i = 0; i < GetCount(); ++i) {
        CControlUI* item = m_items[static_cast<std::size_t>(i)];
        if (!item->IsVisible())
            continue;
        if (item->IsFloat()) {
            SetFloatPos(i);
            continue;
        }
        // Each child gets the entire inner rectangle less its own padding, so several visible
        // children lie on top of each other. Scrolling shifts the rectangle without resizing it:
        // with an inner left edge at 0, padding 4 and scroll 10, the child starts at -6.
        const RECT padding = item->GetPadding();
        item->SetPos(RECT{inner.left + padding.left - scroll.cx, inner.top + padding.top - scroll.cy,
                          inner.right - padding.right - scroll.cx, inner.bottom - padding.bottom - scroll.cy},
                     false);
    }
    // This layout fits the children to the room, so it reports no needed size, which hides any bar
    // and returns it to position 0.
    ProcessScrollBar(inner, 0, 0);
}

// Painting goes from the bottom up: the container itself, its ordinary children clipped to the
// inner rectangle, the floating children clipped to the whole control, and the scroll bars last.
void CContainerUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    RECT paint;
    if (!IntersectRect(&paint, rcPaint, m_rcItem))
        return;
    // The current backdrop is what the parent announced for this control. It is read here, before
    // the scopes below put other values in its place.
    const DWORD backdrop = childBackdrop(PaintBackdrop::current());
    CControlUI::DoPaint(hDC, rcPaint);
    if (!m_items.empty()) {
        RECT inner;
        if (IntersectRect(&inner, GetInnerRect(), paint)) {
            CRenderClip clip(hDC, inner);
            // Where the children painted so far lie: one of them may have painted over the backdrop.
            RECT painted{0, 0, 0, 0};
            for (CControlUI* item : m_items) {
                RECT overlap;
                if (item->IsVisible() && !item->IsFloat() && IntersectRect(&overlap, item->GetPos(), inner)) {
                    // The union is one bounding rectangle, so a child in a gap between two painted
                    // ones also counts as overlapping. That errs on the careful side: the child is
                    // merely told the backdrop is unknown, which 0 stands for.
                    const bool onBackdrop =
                        backdrop != 0 && PaintsPlainly(*item) && !IntersectRect(&overlap, painted, item->GetPos());
                    // These two objects describe the surroundings of the child being painted and
                    // must stay alive until its DoPaint returns.
                    const PaintBackdrop under(onBackdrop ? backdrop : 0);
                    const PaintPictures::Area area(item->GetPos());
                    item->DoPaint(hDC, inner);
                    UnionRect(&painted, painted, item->GetPos());
                }
            }
        }
        // Floating children may lie over the inset or over other children, hence the wider clip
        // and the unknown backdrop.
        CRenderClip clip(hDC, paint);
        const PaintBackdrop unknown(0);
        for (CControlUI* item : m_items) {
            RECT overlap;
            if (item->IsVisible() && item->IsFloat() && IntersectRect(&overlap, item->GetPos(), paint)) {
                const PaintPictures::Area area(item->GetPos());
                item->DoPaint(hDC, paint);
            }
        }
    }
    const PaintBackdrop unknown(0);
    for (CScrollBarUI* bar : {m_pVerticalScrollBar, m_pHorizontalScrollBar})
        if (shown(bar))
            bar->DoPaint(hDC, paint);
}

// Gives the single colour that lies behind the children, or 0 when there is no such certainty: a
// background image, a border colour or an OnPaint handler each rule it out.
DWORD CContainerUI::childBackdrop(DWORD backdrop) const {
    if (!PaintsPlainly(*this) || !m_sBkImage.IsEmpty() || m_dwBorderColor != 0 || m_dwFocusBorderColor != 0 || OnPaint)
        return 0;
    // Without a background colour of its own the container lets the parent's backdrop through.
    if (m_dwBackColor == 0)
        return backdrop;
    // The top byte is the alpha: 0xFF336699 is opaque and is passed on, while 0x80336699 would mix
    // with what lies below and gives 0.
    return (m_dwBackColor >> 24) == 0xFF ? m_dwBackColor : 0;
}

// EnableScrollBar sets both bars at once, so each of the two bar attributes passes the other bar's
// present state along to keep it. A childpadding without digits reads as 0.
void CContainerUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    if (name == L"inset")
        SetInset(ParseRectAttribute(pstrValue));
    else if (name == L"childpadding")
        SetChildPadding(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"vscrollbar")
        EnableScrollBar(ParseBoolAttribute(pstrValue), m_pHorizontalScrollBar != nullptr);
    else if (name == L"hscrollbar")
        EnableScrollBar(m_pVerticalScrollBar != nullptr, ParseBoolAttribute(pstrValue));
    else
        CControlUI::SetAttribute(pstrName, pstrValue);
}

// The horizontal position is in cx and the vertical one in cy; an axis without a bar stays at 0,
// so layouts can subtract the result unconditionally.
SIZE CContainerUI::GetScrollPos() const {
    return SIZE{m_pHorizontalScrollBar != nullptr ? m_pHorizontalScrollBar->GetScrollPos() : 0,
                m_pVerticalScrollBar != nullptr ? m_pVerticalScrollBar->GetScrollPos() : 0};
}

SIZE CContainerUI::GetScrollRange() const {
    return SIZE{m_pHorizontalScrollBar != nullptr ? m_pHorizontalScrollBar->GetScrollRange() : 0,
                m_pVerticalScrollBar != nullptr ? m_pVerticalScrollBar->GetScrollRange() : 0};
}

// The bars hold the scroll position; the container keeps no copy. On an axis without a bar the
// request has no effect.
void CContainerUI::SetScrollPos(SIZE szPos) {
    const SIZE before = GetScrollPos();
    if (m_pVerticalScrollBar != nullptr)
        m_pVerticalScrollBar->SetScrollPos(szPos.cy);
    if (m_pHorizontalScrollBar != nullptr)
        m_pHorizontalScrollBar->SetScrollPos(szPos.cx);
    // The comparison uses what the bars accepted, not what was asked for, so a request that moves
    // nothing costs no layout.
    if (GetScrollPos() == before)
        return;
    // Running the layout again in the same rectangle is what moves the children. It goes through
    // the virtual SetPos, so a derived layout places them its own way.
    SetPos(m_rcItem, false);
    Invalidate();
}

// The lower end is cut off here: position 5 with a step of 8 gives 0, not -3. LineDown leaves the
// upper end to the bar.
void CContainerUI::LineUp() {
    const SIZE pos = GetScrollPos();
    SetScrollPos(SIZE{pos.cx, std::max<LONG>(0, pos.cy - lineSize(m_pVerticalScrollBar))});
}

void CContainerUI::LineDown() {
    const SIZE pos = GetScrollPos();
    SetScrollPos(SIZE{pos.cx, pos.cy + lineSize(m_pVerticalScrollBar)});
}

// A page is the height of the inner rectangle, so a visible horizontal bar makes it shorter. With
// 300 showing, position 400 goes to 100, and from there to 0.
void CContainerUI::PageUp() {
    const SIZE pos = GetScrollPos();
    const RECT inner = GetInnerRect();
    SetScrollPos(SIZE{pos.cx, std::max<LONG>(0, pos.cy - (inner.bottom - inner.top))});
}

void CContainerUI::PageDown() {
    const SIZE pos = GetScrollPos();
    const RECT inner = GetInnerRect();
    SetScrollPos(SIZE{pos.cx, pos.cy + (inner.bottom - inner.top)});
}

void CContainerUI::HomeUp() { SetScrollPos(SIZE{GetScrollPos().cx, 0}); }

// The range is the content's length minus the room for it, so it is itself the furthest position.
void CContainerUI::EndDown() { SetScrollPos(SIZE{GetScrollPos().cx, GetScrollRange().cy}); }

void CContainerUI::LineLeft() {
    const SIZE pos = GetScrollPos();
    SetScrollPos(SIZE{std::max<LONG>(0, pos.cx - lineSize(m_pHorizontalScrollBar)), pos.cy});
}

void CContainerUI::LineRight() {
    const SIZE pos = GetScrollPos();
    SetScrollPos(SIZE{pos.cx + lineSize(m_pHorizontalScrollBar), pos.cy});
}

// The sideways counterpart of PageUp: a page is the inner width, and the vertical position is
// passed through unchanged.
void CContainerUI::PageLeft() {
    const SIZE pos = GetScrollPos();
    const RECT inner = GetInnerRect();
    SetScrollPos(SIZE{std::max<LONG>(0, pos.cx - (inner.right - inner.left)), pos.cy});
}

void CContainerUI::PageRight() {
    const SIZE pos = GetScrollPos();
    const RECT inner = GetInnerRect();
    SetScrollPos(SIZE{pos.cx + (inner.right - inner.left), pos.cy});
}

void CContainerUI::HomeLeft() { SetScrollPos(SIZE{0, GetScrollPos().cy}); }

void CContainerUI::EndRight() { SetScrollPos(SIZE{GetScrollRange().cx, GetScrollPos().cy}); }

namespace {

// A scroll bar of the registered class, hidden until the content needs it; null when the
// registry has none.
CScrollBarUI* makeScrollBar(CContainerUI* owner, bool horizontal) {
    CControlUI* control = createRegisteredControl(L"ScrollBar");
    if (control == nullptr)
        return nullptr;
    // The registered class must answer to this interface name. One that does not is deleted here,
    // since nothing owns it yet.
    auto* bar = static_cast<CScrollBarUI*>(control->GetInterface(L"ScrollBar"));
    if (bar == nullptr) {
        delete control;
        return nullptr;
    }
    bar->SetHorizontal(horizontal);
    bar->SetOwner(owner);
    // A visible bar would take room in GetInnerRect at once; ProcessScrollBar shows it when the
    // content proves too long.
    bar->SetVisible(false);
    return bar;
}

}  // namespace

void CContainerUI::EnableScrollBar(bool bEnableVertical, bool bEnableHorizontal) {
    // The bar is taken by reference to the pointer, so creating or deleting one updates the member
    // itself. A bar that exists and stays enabled is left alone and keeps its position.
    const auto update = [this](CScrollBarUI*& bar, bool enable, bool horizontal) {
        if (enable && bar == nullptr) {
            bar = makeScrollBar(this, horizontal);
            // The bar may still be null after the attempt to create it; the container then works
            // on without scrolling on that axis.
            if (bar != nullptr && m_pManager != nullptr)
                m_pManager->InitControls(bar, this);
            else if (bar != nullptr)
                bar->SetManager(nullptr, this, false);
        } else if (!enable && bar != nullptr) {
            // The bar goes at once, and the member must become null with it, because the rest of
            // the class tests that pointer before each use.
            delete bar;
            bar = nullptr;
        }
    };
    update(m_pVerticalScrollBar, bEnableVertical, false);
    update(m_pHorizontalScrollBar, bEnableHorizontal, true);
    NeedUpdate();
}

CScrollBarUI* CContainerUI::GetVerticalScrollBar() const { return m_pVerticalScrollBar; }

CScrollBarUI* CContainerUI::GetHorizontalScrollBar() const { return m_pHorizontalScrollBar; }

// Floating children are placed against the whole control, so inset, bars and scrolling do not move
// them. Other items are passed over, which lets layOutBox call this for each index.
void CContainerUI::SetFloatPos(int iIndex) {
    CControlUI* item = GetItemAt(iIndex);
    if (item == nullptr || !item->IsVisible() || !item->IsFloat())
        return;
    item->SetPos(FloatChildRect(m_rcItem, item), false);
}

// Here rc is the room the children were just laid out in and the other two are the size they need.
// Content 500 high in a room of 300 shows the vertical bar with a range of 200; content of exactly
// 300 hides it.
void CContainerUI::ProcessScrollBar(RECT rc, int cxRequired, int cyRequired) {
    // Showing or hiding a bar changes the inner rectangle: lay out once more, then place the bars.
    const auto settle = [this](CScrollBarUI* bar, bool needed, int range) {
        if (bar == nullptr)
            return false;
        bool changed = false;
        if (needed != bar->IsVisible()) {
            bar->SetVisible(needed);
            changed = true;
        }
        // The children were placed at the position before the new range: where the range pulls it
        // in, or content that grows as it comes into view (lines measured as they show) grows under
        // a bar taken to its end, they are placed again. A bar at its end stays there, where the
        // wheel would take it next.
        const int before = bar->GetScrollPos();
        // A range of 0 has position and end in the same place, so without the first test a bar
        // just coming into use would jump to the end of the content.
        const bool atEnd = bar->GetScrollRange() > 0 && before == bar->GetScrollRange();
        bar->SetScrollRange(needed ? range : 0);
        if (!needed)
            bar->SetScrollPos(0);
        else if (atEnd)
            bar->SetScrollPos(range);
        if (bar->GetScrollPos() != before) {
            Invalidate();
            changed = true;
        }
        return changed;
    };
    // Both results are stored before they are combined; calling settle inside the condition would
    // skip the horizontal bar whenever the vertical one changed.
    const bool verticalChanged =
        settle(m_pVerticalScrollBar, cyRequired > rc.bottom - rc.top, cyRequired - (rc.bottom - rc.top));
    const bool horizontalChanged =
        settle(m_pHorizontalScrollBar, cxRequired > rc.right - rc.left, cxRequired - (rc.right - rc.left));
    // The counter measures how deeply the layout is nested, and each level gives its step back.
    // The nested call has already placed the bars, so this one returns; at the limit the code goes
    // on and places them even if something changed again.
    if ((verticalChanged || horizontalChanged) && m_nScrollPasses < kMostScrollPasses) {
        ++m_nScrollPasses;
        SetPos(m_rcItem, false);
        --m_nScrollPasses;
        return;
    }
    // The bars stand in the strip that GetInnerRect leaves out, so their places come from the
    // rectangle less the inset alone.
    const RECT outer = ShrinkRect(m_rcItem, m_rcInset);
    if (shown(m_pVerticalScrollBar)) {
        const int width = m_pVerticalScrollBar->GetFixedWidth();
        // With both bars showing each stops short of the other: in 200 by 100 with bars of 16, the
        // vertical one covers 184 to 200 by 0 to 84, the horizontal one 0 to 184 by 84 to 100, and
        // the corner stays empty.
        const int bottom = shown(m_pHorizontalScrollBar) ? outer.bottom - m_pHorizontalScrollBar->GetFixedHeight()
                                                          : outer.bottom;
        m_pVerticalScrollBar->SetPos(RECT{outer.right - width, outer.top, outer.right, bottom}, false);
    }
    if (shown(m_pHorizontalScrollBar)) {
        const int height = m_pHorizontalScrollBar->GetFixedHeight();
        const int right = shown(m_pVerticalScrollBar) ? outer.right - m_pVerticalScrollBar->GetFixedWidth()
                                                      : outer.right;
        m_pHorizontalScrollBar->SetPos(RECT{outer.left, outer.bottom - height, right, outer.bottom}, false);
    }
}

}  // namespace zth::duilib
