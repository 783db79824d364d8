// The progress bar: range, value and the done part of the foreground picture.
#include "platform/duilib/progressUI.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"

namespace zth::duilib {

// Keeps an integer value inside a range and paints the matching share of a picture over the
// control. The setters keep minimum, value and maximum in that order, and ask for a new paint
// through Invalidate. SetAttribute turns attribute texts into calls of the setters.
// PaintStatusImage takes the share from fraction(), cuts the picture and its place in the control
// by it, and hands both rectangles to DrawImage.
CProgressUI::CProgressUI() { m_uTextStyle = DT_SINGLELINE | DT_VCENTER | DT_CENTER; }

LPCTSTR CProgressUI::GetClass() const { return L"ProgressUI"; }

LPVOID CProgressUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Progress") == 0)
        return this;
    return CLabelUI::GetInterface(pstrName);
}

void CProgressUI::SetHorizontal(bool bHorizontal) {
    m_bHorizontal = bHorizontal;
    Invalidate();
}

void CProgressUI::SetMinValue(int nMin) {
    m_nMin = nMin;
    // The maximum follows a higher minimum, since std::clamp needs ordered bounds: on 0 to 100
    // with value 30, a minimum of 120 gives 120 to 120 and value 120.
    m_nMax = std::max(m_nMax, m_nMin);
    m_nValue = std::clamp(m_nValue, m_nMin, m_nMax);
    Invalidate();
}

void CProgressUI::SetMaxValue(int nMax) {
    m_nMax = nMax;
    m_nMin = std::min(m_nMin, m_nMax);
    m_nValue = std::clamp(m_nValue, m_nMin, m_nMax);
    Invalidate();
}

void CProgressUI::SetValue(int nValue) {
    nValue = std::clamp(nValue, m_nMin, m_nMax);
    if (nValue == m_nValue)
        return;
    m_nValue = nValue;
    Invalidate();
}

void CProgressUI::SetForeImage(LPCTSTR pStrImage) { setImage(m_sForeImage, pStrImage); }

double CProgressUI::fraction() const {
    // An empty range counts as nothing done and would otherwise divide by zero.
    if (m_nMax <= m_nMin)
        return 0.0;
    return static_cast<double>(m_nValue - m_nMin) / (m_nMax - m_nMin);
}

void CProgressUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    // Attributes take effect one by one, so their order matters: value='150' before max='200' is
    // cut to the default maximum of 100.
    if (name == L"hor")
        SetHorizontal(ParseBoolAttribute(pstrValue));
    else if (name == L"min")
        SetMinValue(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"max")
        SetMaxValue(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"value")
        SetValue(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"foreimage")
        SetForeImage(pstrValue);
    else
        CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CProgressUI::PaintStatusImage(HDC hDC) {
    if (m_sForeImage.IsEmpty() || m_pManager == nullptr)
        return;
    TDrawInfo info;
    if (!CRenderEngine::ParseImageString(m_pManager, m_sForeImage, info))
        return;
    const std::shared_ptr<const TImageInfo> image = m_pManager->GetImageEx(info.sImageName, info.dwMask);
    if (image == nullptr)
        return;
    // The picture's own part (its source, or all of it) stands for the whole control.
    RECT source = info.rcSource;
    if (source.left == 0 && source.top == 0 && source.right == 0 && source.bottom == 0)
        source = RECT{0, 0, image->nX, image->nY};
    const int width = m_rcItem.right - m_rcItem.left;
    const int height = m_rcItem.bottom - m_rcItem.top;
    const double done = fraction();
    RECT dest{0, 0, width, height};
    if (m_bHorizontal) {
        // Target and source lose the same share, so the picture is revealed, not squeezed: at 0.25
        // a control 200 wide shows 50 pixels, taken from the first 20 of a source 80 wide.
        dest.right = static_cast<int>(width * done);
        source.right = source.left + static_cast<int>((source.right - source.left) * done);
    } else {
        dest.top = height - static_cast<int>(height * done);
        // The upright bar grows from the bottom: at 0.25 a source 40 high gives its last 10 rows.
        source.top = source.bottom - static_cast<int>((source.bottom - source.top) * done);
    }
    if (dest.right <= dest.left || dest.bottom <= dest.top)
        return;
    CDuiString modify;
    modify.Format(L"dest='%d,%d,%d,%d' source='%d,%d,%d,%d'", dest.left, dest.top, dest.right, dest.bottom, source.left,
                  source.top, source.right, source.bottom);
    DrawImage(hDC, m_sForeImage, modify);
}

}  // namespace zth::duilib
