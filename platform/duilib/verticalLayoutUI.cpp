// The top-to-bottom layout.
#include "platform/duilib/verticalLayoutUI.h"

#include <cwchar>

#include "platform/duilib/boxLayout.h"

namespace zth::duilib {

CVerticalLayoutUI::CVerticalLayoutUI() = default;

LPCTSTR CVerticalLayoutUI::GetClass() const { return L"VerticalLayoutUI"; }

LPVOID CVerticalLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"VerticalLayout") == 0)
        return static_cast<CVerticalLayoutUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

void CVerticalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT inner = GetInnerRect();
    for (int i = 0; i < GetCount(); ++i)
        SetFloatPos(i);
    const SIZE needed = LayoutBox(m_items, inner, GetScrollPos(), m_iChildPadding, true);
    ProcessScrollBar(inner, needed.cx, needed.cy);
}

}  // namespace zth::duilib
