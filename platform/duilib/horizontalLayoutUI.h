// A container that lines its children up left to right, with a horizontal scroll bar when they
// are wider than it.
#pragma once

#include "platform/duilib/containerUI.h"

namespace zth::duilib {

// Fixed widths first, the rest of the width shared by the children without one (within their
// minimum and maximum), child padding between neighbours (see boxLayout.h).
class CHorizontalLayoutUI : public CContainerUI {
public:
    CHorizontalLayoutUI();

    LPCTSTR GetClass() const override;
    // "HorizontalLayout" gives the layout; other names as the container answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
};

}  // namespace zth::duilib
