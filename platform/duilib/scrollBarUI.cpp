// The scroll bar: its parts, their pictures and the mouse on them.
#include "platform/duilib/scrollBarUI.h"

#include <algorithm>
#include <cwchar>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"

namespace zth::duilib {

namespace {

constexpr int kDefaultThickness = 16;
// While an arrow or the track is held the bar scrolls again at this period.
constexpr UINT kRepeatTimerId = 10;
constexpr UINT kRepeatPeriodMs = 80;
constexpr DWORD kPlainThumbColor = 0xFFC2C3C9;

// Each table pairs attribute names with members of StateImages. SetAttribute offers a name to the
// three sets in turn, so the names must stay different between the tables, or the first set would
// take a picture meant for another.
const StateImages::Attribute kButton1ImageAttributes[] = {
    {L"button1normalimage", &StateImages::normal},
    {L"button1hotimage", &StateImages::hot},
    {L"button1pushedimage", &StateImages::pushed},
};
const StateImages::Attribute kButton2ImageAttributes[] = {
    {L"button2normalimage", &StateImages::normal},
    {L"button2hotimage", &StateImages::hot},
    {L"button2pushedimage", &StateImages::pushed},
};
const StateImages::Attribute kThumbImageAttributes[] = {
    {L"thumbnormalimage", &StateImages::normal},
    {L"thumbhotimage", &StateImages::hot},
    {L"thumbpushedimage", &StateImages::pushed},
};

}  // namespace

// A new bar is vertical, so only the width gets the fixed thickness; SetHorizontal later moves it
// to the height. Each picture set is bound here to its own table of attribute names.
CScrollBarUI::CScrollBarUI()
    : m_button1Images(kButton1ImageAttributes),
      m_button2Images(kButton2ImageAttributes),
      m_thumbImages(kThumbImageAttributes) {
    m_cxyFixed.cx = kDefaultThickness;
    // Wheel and arrow steps are for the owner; the bar never takes the keyboard focus.
    m_bKeyboardEnabled = false;
}

LPCTSTR CScrollBarUI::GetClass() const { return L"ScrollBarUI"; }

// The name is matched exactly, including case. A null pointer never reaches wcscmp; it goes to the
// base class like any other name.
LPVOID CScrollBarUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ScrollBar") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

CContainerUI* CScrollBarUI::GetOwner() const { return m_pOwner; }
void CScrollBarUI::SetOwner(CContainerUI* pOwner) { m_pOwner = pOwner; }

bool CScrollBarUI::IsHorizontal() const { return m_bHorizontal; }

void CScrollBarUI::SetHorizontal(bool bHorizontal) {
    // This early return also protects the swap below: repeating the same orientation would
    // otherwise move the thickness back to the wrong dimension.
    if (m_bHorizontal == bHorizontal)
        return;
    m_bHorizontal = bHorizontal;
    // The thickness moves to the other dimension.
    std::swap(m_cxyFixed.cx, m_cxyFixed.cy);
    NeedParentUpdate();
}

int CScrollBarUI::GetScrollRange() const { return m_nRange; }

// A negative range counts as 0. The position is pulled in before layoutParts, which divides by the
// range and places the thumb from the position. Only the bar changes here; the owner is not
// called.
void CScrollBarUI::SetScrollRange(int nRange) {
    nRange = std::max(nRange, 0);
    if (m_nRange == nRange)
        return;
    m_nRange = nRange;
    m_nScrollPos = std::clamp(m_nScrollPos, 0, m_nRange);
    layoutParts();
    Invalidate();
}

int CScrollBarUI::GetScrollPos() const { return m_nScrollPos; }

// This moves only the bar's own thumb and does not call the owner. Moves made by the user go
// through scrollTo, which asks the owner first when there is one.
void CScrollBarUI::SetScrollPos(int nPos) {
    nPos = std::clamp(nPos, 0, m_nRange);
    if (m_nScrollPos == nPos)
        return;
    m_nScrollPos = nPos;
    layoutParts();
    Invalidate();
}

int CScrollBarUI::GetLineSize() const { return m_nLineSize; }

// Zero and negative steps are ignored and the former step stays, so an arrow press cannot stand
// still or run backwards.
void CScrollBarUI::SetLineSize(int nSize) {
    if (nSize > 0)
        m_nLineSize = nSize;
}

void CScrollBarUI::SetShowButton1(bool bShow) {
    m_bShowButton1 = bShow;
    layoutParts();
    Invalidate();
}

void CScrollBarUI::SetShowButton2(bool bShow) {
    m_bShowButton2 = bShow;
    layoutParts();
    Invalidate();
}

void CScrollBarUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    layoutParts();
}

// Computes the part rectangles that hit testing, dragging and painting read, so it must run after
// every change of the bounds, range, position or shown buttons. Example: a vertical bar 16 wide
// and 200 long with both buttons has a track of 168. With range 300 the thumb is 168 * 200 / 500 =
// 67 long, and at position 150 its offset is 101 * 150 / 300 = 50, so it starts 66 pixels below
// the top.
void CScrollBarUI::layoutParts() {
    const RECT& rc = m_rcItem;
    // Everything along the bar is measured on one axis: `start` to `end`, `thickness` across.
    const int start = m_bHorizontal ? rc.left : rc.top;
    const int end = m_bHorizontal ? rc.right : rc.bottom;
    const int thickness = m_bHorizontal ? rc.bottom - rc.top : rc.right - rc.left;
    const int length = end - start;
    // A button is square unless the bar is too short: each takes at most half the length, so the
    // two never overlap. At thickness 16 and length 20 both get 10, which leaves no track and
    // therefore no thumb.
    const int button1 = m_bShowButton1 ? std::min(thickness, length / 2) : 0;
    const int button2 = m_bShowButton2 ? std::min(thickness, length / 2) : 0;
    const auto along = [&](int from, int to) {
        return m_bHorizontal ? RECT{from, rc.top, to, rc.bottom} : RECT{rc.left, from, rc.right, to};
    };
    m_rcButton1 = button1 > 0 ? along(start, start + button1) : RECT{};
    m_rcButton2 = button2 > 0 ? along(end - button2, end) : RECT{};

    const int trackStart = start + button1;
    const int track = length - button1 - button2;
    m_nTrack = track;
    // With nothing to scroll or no room, the thumb becomes empty. Returning here also keeps a
    // range of 0 away from the division for the offset.
    if (m_nRange <= 0 || track <= 0) {
        m_rcThumb = RECT{};
        return;
    }
    // The thumb shows the visible part (the bar's own length) of the whole content, never
    // shorter than twice the bar's thickness so that it can be grabbed.
    const long long visible = std::max(length, 1);
    // The product is computed in long long because a long track times a long bar could overflow
    // int. The minimum on the next line is itself capped by the track, so the thumb cannot run
    // into the buttons.
    int thumb = static_cast<int>(track * visible / (visible + m_nRange));
    thumb = std::min(std::max(thumb, 2 * thickness), track);
    const int offset = static_cast<int>(static_cast<long long>(track - thumb) * m_nScrollPos / m_nRange);
    m_rcThumb = along(trackStart + offset, trackStart + offset + thumb);
}

// Tests the parts in order: buttons, thumb, then the track on either side of the thumb. PtInRect
// leaves out the right and bottom edges, so a point on the border between two parts belongs to the
// later one.
CScrollBarUI::Part CScrollBarUI::partAt(POINT pt) const {
    if (!PtInRect(m_rcItem, pt))
        return Part::None;
    if (!IsRectEmpty(m_rcButton1) && PtInRect(m_rcButton1, pt))
        return Part::Button1;
    if (!IsRectEmpty(m_rcButton2) && PtInRect(m_rcButton2, pt))
        return Part::Button2;
    if (!IsRectEmpty(m_rcThumb) && PtInRect(m_rcThumb, pt))
        return Part::Thumb;
    // Without a thumb there is no before or after, so a press between the buttons hits nothing.
    if (IsRectEmpty(m_rcThumb))
        return Part::None;
    const bool before = m_bHorizontal ? pt.x < m_rcThumb.left : pt.y < m_rcThumb.top;
    return before ? Part::TrackBefore : Part::TrackAfter;
}

// With an owner the bar's own position is not written here; the thumb moves only when SetScrollPos
// is called on the bar. Without an owner the bar moves itself.
void CScrollBarUI::scrollTo(int nPos) {
    nPos = std::clamp(nPos, 0, m_nRange);
    if (m_pOwner == nullptr) {
        SetScrollPos(nPos);
        return;
    }
    // The owner's position covers both axes. Reading it first and replacing one component keeps
    // the other axis where it is.
    SIZE pos = m_pOwner->GetScrollPos();
    (m_bHorizontal ? pos.cx : pos.cy) = nPos;
    m_pOwner->SetScrollPos(pos);
}

void CScrollBarUI::scrollLine(bool forward) {
    if (m_pOwner == nullptr) {
        scrollTo(m_nScrollPos + (forward ? m_nLineSize : -m_nLineSize));
    } else if (m_bHorizontal) {
        forward ? m_pOwner->LineRight() : m_pOwner->LineLeft();
    } else {
        forward ? m_pOwner->LineDown() : m_pOwner->LineUp();
    }
}

// Without an owner a page is the bar's own length, the same measure layoutParts uses for the
// visible part.
void CScrollBarUI::scrollPage(bool forward) {
    if (m_pOwner == nullptr) {
        const int page = m_bHorizontal ? GetWidth() : GetHeight();
        scrollTo(m_nScrollPos + (forward ? page : -page));
    } else if (m_bHorizontal) {
        forward ? m_pOwner->PageRight() : m_pOwner->PageLeft();
    } else {
        forward ? m_pOwner->PageDown() : m_pOwner->PageUp();
    }
}

// Runs once at the press and again at each timer tick, so holding a part repeats exactly what one
// press does.
void CScrollBarUI::repeatPressedPart() {
    switch (m_pressedPart) {
    case Part::Button1:
        scrollLine(false);
        break;
    case Part::Button2:
        scrollLine(true);
        break;
    case Part::TrackBefore:
    // Once the thumb has reached or passed the pointer, partAt gives the thumb or the other side
    // of the track. Neither equals the pressed part, so paging stops instead of swinging back and
    // forth.
    case Part::TrackAfter:
        // The track scrolls by pages until the thumb reaches the pointer.
        if (m_pManager != nullptr && partAt(m_pManager->GetMousePos()) == m_pressedPart)
            scrollPage(m_pressedPart == Part::TrackAfter);
        break;
    case Part::None:
    case Part::Thumb:
        break;
    }
}

void CScrollBarUI::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event))
        return;
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    // The second press of two quick clicks arrives as a double click; handling it as a press keeps
    // fast clicking from losing steps.
    case UIEVENT_DBLCLICK:
        if (!IsEnabled())
            return;
        m_pressedPart = partAt(event.ptMouse);
        if (m_pressedPart == Part::Thumb) {
            // The drag keeps its starting point and position. Each move is computed from these and
            // not from the previous move, so rounding errors do not add up.
            m_ptDragStart = event.ptMouse;
            m_nDragStartPos = m_nScrollPos;
        } else if (m_pressedPart != Part::None) {
            // The first step happens at once and the timer adds the following ones.
            repeatPressedPart();
            if (m_pManager != nullptr)
                m_pManager->SetTimer(this, kRepeatTimerId, kRepeatPeriodMs);
        }
        Invalidate();
        return;
    case UIEVENT_BUTTONUP:
        // The timer check reads m_pressedPart, so it must come before the reset below. A thumb
        // drag started no timer and has none to stop.
        if (m_pressedPart != Part::None && m_pressedPart != Part::Thumb && m_pManager != nullptr)
            m_pManager->KillTimer(this, kRepeatTimerId);
        m_pressedPart = Part::None;
        Invalidate();
        return;
    case UIEVENT_MOUSEMOVE:
        if (m_pressedPart == Part::Thumb) {
            const int moved =
                m_bHorizontal ? event.ptMouse.x - m_ptDragStart.x : event.ptMouse.y - m_ptDragStart.y;
            const int thumb = m_bHorizontal ? m_rcThumb.right - m_rcThumb.left : m_rcThumb.bottom - m_rcThumb.top;
            // Pointer pixels are scaled by the range over the thumb's free travel. With track 168,
            // thumb 67 and range 300, a move of 20 pixels adds 20 * 300 / 101 = 59. A thumb that
            // fills the track has no travel, and the check avoids dividing by zero.
            if (m_nTrack > thumb)
                scrollTo(m_nDragStartPos +
                         static_cast<int>(static_cast<long long>(moved) * m_nRange / (m_nTrack - thumb)));
        } else if (m_pressedPart == Part::None) {
            // The hot part is tracked only while nothing is pressed, and a repaint is requested
            // only when it changes.
            const Part hot = partAt(event.ptMouse);
            if (hot != m_hotPart) {
                m_hotPart = hot;
                Invalidate();
            }
        }
        return;
    case UIEVENT_MOUSEENTER:
        m_hotPart = partAt(event.ptMouse);
        Invalidate();
        return;
    case UIEVENT_MOUSELEAVE:
        m_hotPart = Part::None;
        Invalidate();
        return;
    case UIEVENT_TIMER:
        if (event.wParam == kRepeatTimerId) {
            // A tick that arrives with no repeating part pressed stops the timer instead of
            // scrolling. Ticks with another id go on to the base class.
            if (m_pressedPart == Part::None || m_pressedPart == Part::Thumb) {
                if (m_pManager != nullptr)
                    m_pManager->KillTimer(this, kRepeatTimerId);
            } else {
                repeatPressedPart();
            }
            return;
        }
        break;
    case UIEVENT_SCROLLWHEEL:
        if (m_pOwner != nullptr) {
            m_pOwner->DoEvent(event);
            return;
        }
        scrollLine(win::LOWORD(event.wParam) == SB_LINEDOWN);
        return;
    default:
        break;
    }
    CControlUI::DoEvent(event);
}

void CScrollBarUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    if (setImageAttribute(m_button1Images, name, pstrValue) || setImageAttribute(m_button2Images, name, pstrValue) ||
        setImageAttribute(m_thumbImages, name, pstrValue))
        return;
    // Attributes take effect in the order they are set, and a value is clamped to the range of
    // that moment. With the default range of 100, value 150 followed by range 200 ends at 100; the
    // range has to come first. Text that is not a number reads as 0, which the line size ignores.
    if (name == L"showbutton1")
        SetShowButton1(ParseBoolAttribute(pstrValue));
    else if (name == L"showbutton2")
        SetShowButton2(ParseBoolAttribute(pstrValue));
    else if (name == L"hor")
        SetHorizontal(ParseBoolAttribute(pstrValue));
    else if (name == L"linesize")
        SetLineSize(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"range")
        SetScrollRange(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"value")
        SetScrollPos(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else
        CControlUI::SetAttribute(pstrName, pstrValue);
}

void CScrollBarUI::paintPart(HDC hDC, Part part, const RECT& rc, const StateImages& images, DWORD fallbackColor) {
    if (IsRectEmpty(rc))
        return;
    // A pressed part shows pushed even on a disabled bar; only an enabled one shows hot.
    const bool pushed = m_pressedPart == part;
    const bool hot = !pushed && m_hotPart == part && IsEnabled();
    const CDuiString& image = images.current(true, pushed, hot, false);
    // The fallback is drawn only when the chosen picture string is empty; a colour of 0 turns it
    // off.
    if (image.IsEmpty() && fallbackColor != 0)
        CRenderEngine::DrawColor(hDC, rc, fallbackColor);
    drawPicture(hDC, image, rc);
}

// Only the thumb has a fallback colour, so buttons without pictures stay invisible but still react
// to the mouse.
void CScrollBarUI::PaintStatusImage(HDC hDC) {
    paintPart(hDC, Part::Button1, m_rcButton1, m_button1Images, 0);
    paintPart(hDC, Part::Button2, m_rcButton2, m_button2Images, 0);
    paintPart(hDC, Part::Thumb, m_rcThumb, m_thumbImages, kPlainThumbColor);
}

}  // namespace zth::duilib
