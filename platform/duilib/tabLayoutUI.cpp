// The one-page-at-a-time layout.
#include "platform/duilib/tabLayoutUI.h"

#include <algorithm>
#include <cwchar>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/uiEvents.h"

namespace zth::duilib {

// Keeps one child visible as the current page and tracks it by index. Adding, removing and
// reordering go through the container first and then correct the index, so that it follows the
// page rather than the position. SelectItem switches the visibility, asks for a new layout and
// reports the change to the manager; SetPos then places the selected page and any floating
// children.
CTabLayoutUI::CTabLayoutUI() = default;

LPCTSTR CTabLayoutUI::GetClass() const { return L"TabLayoutUI"; }

LPVOID CTabLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"TabLayout") == 0)
        return static_cast<CTabLayoutUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

bool CTabLayoutUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

bool CTabLayoutUI::AddAt(CControlUI* pControl, int iIndex) {
    if (!CContainerUI::AddAt(pControl, iIndex))
        return false;
    if (m_iCurSel < 0) {
        m_iCurSel = iIndex;
        pControl->SetVisible(true);
    } else {
        // A page inserted at or before the selected one pushes it back: with page 2 selected,
        // inserting at 1 makes the selection 3.
        if (iIndex <= m_iCurSel)
            ++m_iCurSel;
        pControl->SetVisible(false);
    }
    return true;
}

bool CTabLayoutUI::Remove(CControlUI* pControl, bool bDoNotDestroy) {
    const int index = GetItemIndex(pControl);
    if (index < 0)
        return false;
    const bool wasSelected = index == m_iCurSel;
    if (!CContainerUI::RemoveAt(index, bDoNotDestroy))
        return false;
    if (GetCount() == 0) {
        m_iCurSel = -1;
    } else if (wasSelected) {
        // Clearing the index first makes SelectItem see a change even when the neighbour moves
        // into the same position. With three pages and page 1 removed, the new page is again 1,
        // yet the notification goes out, with -1 as the page before.
        m_iCurSel = -1;
        SelectItem(std::min(index, GetCount() - 1));
    } else if (index < m_iCurSel) {
        --m_iCurSel;
    }
    return true;
}

void CTabLayoutUI::RemoveAll() {
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
}

bool CTabLayoutUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    // The page is remembered by pointer because its index may shift during the move; afterwards
    // its new index is looked up.
    CControlUI* selected = GetItemAt(m_iCurSel);
    if (!CContainerUI::SetItemIndex(pControl, iIndex))
        return false;
    m_iCurSel = GetItemIndex(selected);
    return true;
}

int CTabLayoutUI::GetCurSel() const { return m_iCurSel; }

bool CTabLayoutUI::SelectItem(int iIndex) {
    if (iIndex < 0 || iIndex >= GetCount())
        return false;
    // A current page that was hidden from elsewhere does not stop here: it is shown again below,
    // without a notification since the index is unchanged.
    if (iIndex == m_iCurSel && GetItemAt(iIndex)->IsVisible())
        return true;
    const int before = m_iCurSel;
    m_iCurSel = iIndex;
    for (int i = 0; i < GetCount(); ++i)
        GetItemAt(i)->SetVisible(i == iIndex);
    NeedUpdate();
    if (m_pManager != nullptr && before != iIndex)
        m_pManager->SendNotify(this, DUI_MSGTYPE_TABSELECT, static_cast<WPARAM>(iIndex), static_cast<LPARAM>(before));
    return true;
}

bool CTabLayoutUI::SelectItem(CControlUI* pControl) { return SelectItem(GetItemIndex(pControl)); }

void CTabLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // Calls the base control's version, not the container's, because this layout places its
    // children itself.
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT inner = GetInnerRect();
    const SIZE available{inner.right - inner.left, inner.bottom - inner.top};
    for (int i = 0; i < GetCount(); ++i) {
        CControlUI* item = GetItemAt(i);
        if (item->IsFloat()) {
            SetFloatPos(i);
            continue;
        }
        if (i != m_iCurSel || !item->IsVisible())
            continue;
        const RECT padding = item->GetPadding();
        SIZE size = item->EstimateSize(available);
        // An estimate of 0 means the page fills the space inside its padding: 300 available with
        // 10 on either side gives 280.
        if (size.cx == 0)
            size.cx = available.cx - padding.left - padding.right;
        if (size.cy == 0)
            size.cy = available.cy - padding.top - padding.bottom;
        // The upper bound is raised to at least the minimum because std::clamp requires ordered
        // bounds. A minimum of 100 with a maximum of 50 gives 100.
        size.cx = std::clamp(static_cast<int>(size.cx), item->GetMinWidth(),
                             std::max(item->GetMinWidth(), item->GetMaxWidth()));
        size.cy = std::clamp(static_cast<int>(size.cy), item->GetMinHeight(),
                             std::max(item->GetMinHeight(), item->GetMaxHeight()));
        const LONG left = inner.left + padding.left;
        const LONG top = inner.top + padding.top;
        item->SetPos(RECT{left, top, left + size.cx, top + size.cy}, false);
    }
    ProcessScrollBar(inner, 0, 0);
}

void CTabLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // The page must already have been added, as SelectItem refuses an index beyond the count. Text
    // that does not start with a number counts as page 0.
    if (attributeName(pstrName, pstrValue) == L"selectedid")
        SelectItem(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else
        CContainerUI::SetAttribute(pstrName, pstrValue);
}

}  // namespace zth::duilib
