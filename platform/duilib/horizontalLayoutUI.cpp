// The left-to-right layout.
#include "platform/duilib/horizontalLayoutUI.h"

#include <cwchar>

#include "platform/duilib/boxLayout.h"

namespace zth::duilib {

CHorizontalLayoutUI::CHorizontalLayoutUI() = default;

LPCTSTR CHorizontalLayoutUI::GetClass() const { return L"HorizontalLayoutUI"; }

LPVOID CHorizontalLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"HorizontalLayout") == 0)
        return static_cast<CHorizontalLayoutUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

void CHorizontalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT inner = GetInnerRect();
    for (int i = 0; i < GetCount(); ++i)
        SetFloatPos(i);
    const SIZE needed = LayoutBox(m_items, inner, GetScrollPos(), m_iChildPadding, false);
    ProcessScrollBar(inner, needed.cx, needed.cy);
}

}  // namespace zth::duilib
