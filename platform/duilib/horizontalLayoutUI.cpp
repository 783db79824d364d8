// The left-to-right layout.
#include "platform/duilib/horizontalLayoutUI.h"

#include <cwchar>

namespace zth::duilib {

// Arranges children left to right: SetPos first stores the container's own rectangle through
// CControlUI, then runs layOutBox(false), which needs that rectangle in place to divide its width
// among them.
CHorizontalLayoutUI::CHorizontalLayoutUI() = default;

LPCTSTR CHorizontalLayoutUI::GetClass() const { return L"HorizontalLayoutUI"; }

LPVOID CHorizontalLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"HorizontalLayout") == 0)
        return static_cast<CHorizontalLayoutUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

void CHorizontalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    layOutBox(false);
}

}  // namespace zth::duilib
