// The base of list items: index, owner, selection and the state background.
#include "platform/duilib/listElementUI.h"

#include <cwchar>

#include "platform/duilib/renderEngine.h"

namespace zth::duilib {

// Holds what list items share: their index, their owner, a selected and a hot flag, and the
// background drawn from these. An item keeps no look of its own beyond its back colour; it asks
// the owner for the list info each time it draws, so a change there shows at the next paint. Key
// presses go straight to the owner, which decides what to select.
TListInfoUI::TListInfoUI() : uTextStyle(DT_VCENTER | DT_SINGLELINE) {}

LPCTSTR CListElementUI::GetClass() const { return L"ListElementUI"; }

LPVOID CListElementUI::GetInterface(LPCTSTR pstrName) {
    // The cast before the conversion to void* matters: with two base classes the IListItemUI part
    // may lie at another address than the control itself.
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ListItem") == 0)
        return static_cast<IListItemUI*>(this);
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ListElement") == 0)
        return static_cast<CListElementUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

void CListElementUI::SetOwner(CControlUI* pOwner) {
    m_pOwner = pOwner != nullptr ? static_cast<IListOwnerUI*>(pOwner->GetInterface(L"IListOwner")) : nullptr;
}

bool CListElementUI::Select(bool bSelect) {
    // Only selecting is refused. A disabled item can still be deselected, so one disabled while
    // selected can lose its selection.
    if (bSelect && !IsEnabled())
        return false;
    if (m_bSelected != bSelect) {
        m_bSelected = bSelect;
        Invalidate();
    }
    return true;
}

void CListElementUI::SetEnabled(bool bEnable) {
    if (!bEnable)
        m_bHot = false;
    CControlUI::SetEnabled(bEnable);
}

void CListElementUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    // Compared before the base call, while m_pManager still names the previous manager.
    if (pManager != m_pManager)
        m_bHot = false;
    CControlUI::SetManager(pManager, pParent, bInit);
}

void CListElementUI::DoEvent(TEventUI& event) {
    if (event.Type == UIEVENT_KEYDOWN && m_pOwner != nullptr) {
        m_pOwner->DoEvent(event);
        return;
    }
    CControlUI::DoEvent(event);
}

const TListInfoUI& CListElementUI::listInfo() const {
    static const TListInfoUI defaults;
    if (m_pOwner != nullptr)
        if (const TListInfoUI* info = m_pOwner->GetListInfo())
            return *info;
    return defaults;
}

void CListElementUI::DrawItemBk(HDC hDC, const RECT& rcItem) {
    const TListInfoUI& info = listInfo();
    // Later choices override earlier ones: with the default colours, an item both selected and hot
    // gets 0xFFDCEBFC, not 0xFFEEF5FD. A plain item with both back colours 0 draws nothing.
    DWORD color = m_dwBackColor != 0 ? m_dwBackColor : info.dwBkColor;
    if (m_bSelected && info.dwSelectedBkColor != 0)
        color = info.dwSelectedBkColor;
    else if (m_bHot && IsEnabled() && info.dwHotBkColor != 0)
        color = info.dwHotBkColor;
    if (color != 0)
        CRenderEngine::DrawColor(hDC, rcItem, color);
}

}  // namespace zth::duilib
