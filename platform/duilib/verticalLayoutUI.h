// A container that stacks its children top to bottom: fixed heights first, the rest of the height
// shared by the children without one (within their minimum and maximum), with child padding
// between neighbours and a vertical scroll bar when the content is taller than the container.
#pragma once

#include "platform/duilib/containerUI.h"

namespace zth::duilib {

class CVerticalLayoutUI : public CContainerUI {
public:
    CVerticalLayoutUI();

    LPCTSTR GetClass() const override;
    // "VerticalLayout" gives the layout; other names as the container answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
};

}  // namespace zth::duilib
