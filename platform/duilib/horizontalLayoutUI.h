// A container that lines its children up left to right: fixed widths first, the rest of the width
// shared by the children without one (within their minimum and maximum), with child padding
// between neighbours and a horizontal scroll bar when the content is wider than the container.
#pragma once

#include "platform/duilib/containerUI.h"

namespace zth::duilib {

class CHorizontalLayoutUI : public CContainerUI {
public:
    CHorizontalLayoutUI();

    LPCTSTR GetClass() const override;
    // "HorizontalLayout" gives the layout; other names as the container answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
};

}  // namespace zth::duilib
