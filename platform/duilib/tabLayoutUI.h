// A container that shows one of its children (the selected page) over its whole inner rectangle
// and hides the others.
#pragma once

#include "platform/duilib/containerUI.h"

namespace zth::duilib {

class CTabLayoutUI : public CContainerUI {
public:
    CTabLayoutUI();

    LPCTSTR GetClass() const override;
    // "TabLayout" gives the layout; other names as the container answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // A new page is hidden unless it is the first one.
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    // Keeps the selection on the same page where it can; removing the selected page selects its
    // neighbour.
    bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) override;
    void RemoveAll() override;
    // Keeps the selected page selected when pages are reordered.
    bool SetItemIndex(CControlUI* pControl, int iIndex) override;

    // -1 when the layout has no pages.
    int GetCurSel() const;
    // Shows page iIndex and hides the others; false for an index outside the pages.
    bool SelectItem(int iIndex);
    bool SelectItem(CControlUI* pControl);

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // selectedid, and the container's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

protected:
    int m_iCurSel = -1;
};

}  // namespace zth::duilib
