// A container that stacks its children top to bottom, with a vertical scroll bar when they are
// taller than it.
#pragma once

#include "platform/duilib/containerUI.h"

namespace zth::duilib {

// Fixed heights first, the rest of the height shared by the children without one (within their
// minimum and maximum), child padding between neighbours (see boxLayout.h).
class CVerticalLayoutUI : public CContainerUI {
public:
    CVerticalLayoutUI();

    LPCTSTR GetClass() const override;
    // "VerticalLayout" gives the layout; other names as the container answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
};

}  // namespace zth::duilib
