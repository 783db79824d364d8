// The top-to-bottom layout.
#include "platform/duilib/verticalLayoutUI.h"

#include <cwchar>

namespace zth::duilib {

// Stacks a container's children from top to bottom, running the box layout again whenever the
// container gets a position.
CVerticalLayoutUI::CVerticalLayoutUI() = default;

LPCTSTR CVerticalLayoutUI::GetClass() const { return L"VerticalLayoutUI"; }

LPVOID CVerticalLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"VerticalLayout") == 0)
        return static_cast<CVerticalLayoutUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

// Calls CControlUI::SetPos directly, not the container's version, and arranges the children only
// afterwards.
void CVerticalLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    layOutBox(true);
}

}  // namespace zth::duilib
