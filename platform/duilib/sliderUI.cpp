// The slider: the thumb, the mouse and the wheel.
#include "platform/duilib/sliderUI.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "platform/duilib/paintManagerUI.h"

namespace zth::duilib {

namespace {

constexpr int kDefaultThumbSide = 10;

const StateImages::Attribute kSliderThumbImageAttributes[] = {
    {L"thumbimage", &StateImages::normal},
    {L"thumbhotimage", &StateImages::hot},
    {L"thumbpushedimage", &StateImages::pushed},
};

}  // namespace

// The thumb is a 10 by 10 square until SetThumbSize changes it, and its pictures are bound to the
// attribute names in the table above.
CSliderUI::CSliderUI() : m_szThumb{kDefaultThumbSide, kDefaultThumbSide}, m_thumbImages(kSliderThumbImageAttributes) {}

LPCTSTR CSliderUI::GetClass() const { return L"SliderUI"; }

LPVOID CSliderUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Slider") == 0)
        return this;
    return CProgressUI::GetInterface(pstrName);
}

// Disabling also ends a drag: with m_bPushed cleared, later mouse moves no longer change the
// value. Enabling restores neither flag.
void CSliderUI::SetEnabled(bool bEnable) {
    if (!bEnable)
        m_bPushed = m_bHot = false;
    CProgressUI::SetEnabled(bEnable);
}

// A step of zero or less is ignored and the former one stays, which also covers attribute text
// that does not parse as a number.
void CSliderUI::SetChangeStep(int step) {
    if (step > 0)
        m_nStep = step;
}

void CSliderUI::SetThumbSize(SIZE szThumb) {
    m_szThumb = szThumb;
    Invalidate();
}

void CSliderUI::SetThumbImage(LPCTSTR pStrImage) { setImage(m_thumbImages.normal, pStrImage); }
void CSliderUI::SetThumbHotImage(LPCTSTR pStrImage) { setImage(m_thumbImages.hot, pStrImage); }
void CSliderUI::SetThumbPushedImage(LPCTSTR pStrImage) { setImage(m_thumbImages.pushed, pStrImage); }

// Worked out afresh on each call from the bounds, thumb size and value. The thumb travels the
// length minus its own size, so it stays inside at both ends. With a width of 110 and a thumb of
// 10 the travel is 100, and a fraction of 0.25 puts its left edge 25 pixels in.
RECT CSliderUI::GetThumbRect() const {
    const double done = fraction();
    if (m_bHorizontal) {
        const int travel = (m_rcItem.right - m_rcItem.left) - m_szThumb.cx;
        const int left = m_rcItem.left + static_cast<int>(std::lround(travel * done));
        const int top = (m_rcItem.top + m_rcItem.bottom - m_szThumb.cy) / 2;
        return RECT{left, top, left + m_szThumb.cx, top + m_szThumb.cy};
    }
    const int travel = (m_rcItem.bottom - m_rcItem.top) - m_szThumb.cy;
    // A vertical slider has its minimum at the bottom, so the travelled distance is subtracted.
    const int top = m_rcItem.bottom - m_szThumb.cy - static_cast<int>(std::lround(travel * done));
    const int left = (m_rcItem.left + m_rcItem.right - m_szThumb.cx) / 2;
    return RECT{left, top, left + m_szThumb.cx, top + m_szThumb.cy};
}

// The inverse of GetThumbRect: half the thumb is taken off so that the thumb's centre lands under
// the pointer. At width 110, thumb 10 and values 10 to 60, a point 45 pixels in gives (45 - 5) /
// 100 = 0.4, and so 10 + 20 = 30. Points beyond the ends give the end values, and a slider without
// travel gives the minimum.
int CSliderUI::valueAt(POINT pt) const {
    const int range = m_nMax - m_nMin;
    double share = 0.0;
    if (m_bHorizontal) {
        const int travel = (m_rcItem.right - m_rcItem.left) - m_szThumb.cx;
        if (travel > 0)
            share = static_cast<double>(pt.x - m_rcItem.left - m_szThumb.cx / 2) / travel;
    } else {
        const int travel = (m_rcItem.bottom - m_rcItem.top) - m_szThumb.cy;
        if (travel > 0)
            share = static_cast<double>(m_rcItem.bottom - m_szThumb.cy / 2 - pt.y) / travel;
    }
    share = std::clamp(share, 0.0, 1.0);
    return m_nMin + static_cast<int>(std::lround(share * range));
}

// Mouse and wheel changes come through here. The value is read back after SetValue, so the
// notification carries what was actually stored, and a drag that stays on one value sends nothing.
void CSliderUI::userValue(int nValue) {
    const int before = m_nValue;
    SetValue(nValue);
    if (m_nValue != before && m_pManager != nullptr)
        m_pManager->SendNotify(this, DUI_MSGTYPE_VALUECHANGED, static_cast<WPARAM>(m_nValue));
}

void CSliderUI::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event) || followHover(event, m_bHot))
        return;
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        if (IsEnabled()) {
            // A press anywhere on the slider moves the thumb there at once and starts the drag;
            // there is no need to hit the thumb itself.
            m_bPushed = true;
            userValue(valueAt(event.ptMouse));
            Invalidate();
        }
        return;
    case UIEVENT_MOUSEMOVE:
        if (m_bPushed)
            userValue(valueAt(event.ptMouse));
        return;
    case UIEVENT_BUTTONUP:
        if (m_bPushed) {
            m_bPushed = false;
            Invalidate();
        }
        return;
    case UIEVENT_SCROLLWHEEL:
        if (IsEnabled()) {
            const bool down = win::LOWORD(event.wParam) == SB_LINEDOWN;
            // Turning the wheel down lowers the value by one step and turning it up raises it. A
            // disabled slider leaves the wheel to the base class.
            userValue(m_nValue + (down ? -m_nStep : m_nStep));
            return;
        }
        break;
    default:
        break;
    }
    CProgressUI::DoEvent(event);
}

void CSliderUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    // Thumb pictures are tried first; names that match nothing here fall through to the progress
    // bar's attributes.
    if (setImageAttribute(m_thumbImages, name, pstrValue))
        return;
    if (name == L"step")
        SetChangeStep(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"thumbsize")
        SetThumbSize(ParseSizeAttribute(pstrValue));
    else
        CProgressUI::SetAttribute(pstrName, pstrValue);
}

void CSliderUI::PaintStatusImage(HDC hDC) {
    // The progress bar is painted first so that the thumb lies on top of it.
    CProgressUI::PaintStatusImage(hDC);
    // The thumb has no disabled picture: a disabled slider is neither pushed nor hot.
    drawPicture(hDC, m_thumbImages.current(true, m_bPushed, m_bHot, false), GetThumbRect());
}

}  // namespace zth::duilib
