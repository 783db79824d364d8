// Options and check boxes: selected state, groups and their pictures.
#include "platform/duilib/optionUI.h"

#include <cwchar>
#include <vector>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"

namespace zth::duilib {

// Adds a lasting selected state to the button, with exclusive groups kept by the paint manager
// under a name. A press runs the button's own activation first and then goes through Selected, the
// one place that changes the state, deselects the rest of the group and sends the notification.
// Group membership lives in the manager, so it has to follow each change of manager or group name.
COptionUI::COptionUI() { m_images = StateImages(StateImages::selectableAttributes()); }

LPCTSTR COptionUI::GetClass() const { return L"OptionUI"; }

LPVOID COptionUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Option") == 0)
        return this;
    return CButtonUI::GetInterface(pstrName);
}

void COptionUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    // Leaves the old manager's group before the base call replaces m_pManager; afterwards the old
    // manager could no longer be reached from here.
    if (m_pManager != nullptr && m_pManager != pManager && !m_sGroupName.IsEmpty())
        m_pManager->RemoveOptionGroup(m_sGroupName, this);
    CButtonUI::SetManager(pManager, pParent, bInit);
    // May run again for the same manager, as InitControls calls SetManager twice; AddOptionGroup
    // ignores a member already listed.
    if (m_pManager != nullptr && !m_sGroupName.IsEmpty())
        m_pManager->AddOptionGroup(m_sGroupName, this);
}

void COptionUI::SetGroup(LPCTSTR pStrGroupName) {
    const CDuiString group(pStrGroupName);
    if (group == m_sGroupName)
        return;
    if (m_pManager != nullptr && !m_sGroupName.IsEmpty())
        m_pManager->RemoveOptionGroup(m_sGroupName, this);
    m_sGroupName = group;
    if (m_pManager != nullptr && !m_sGroupName.IsEmpty())
        m_pManager->AddOptionGroup(m_sGroupName, this);
}

void COptionUI::Selected(bool bSelected) {
    // Ends repeated calls without a notification. Pressing the selected option of a group
    // therefore reports nothing but its click.
    if (m_bSelected == bSelected)
        return;
    // Set before the others are told, so their handlers already see this option selected. The
    // calls with false below skip the group part, so the recursion goes one level deep.
    m_bSelected = bSelected;
    Invalidate();
    if (m_pManager == nullptr)
        return;
    if (m_bSelected && !m_sGroupName.IsEmpty()) {
        if (const std::vector<CControlUI*>* group = m_pManager->GetOptionGroup(m_sGroupName)) {
            // A copy: the handlers of the others' notifications may change the group.
            const std::vector<CControlUI*> members = *group;
            for (CControlUI* member : members) {
                if (member == this)
                    continue;
                if (auto* option = static_cast<COptionUI*>(member->GetInterface(L"Option")))
                    option->Selected(false);
            }
        }
    }
    m_pManager->SendNotify(this, DUI_MSGTYPE_SELECTCHANGED);
}

bool COptionUI::Activate() {
    if (!CButtonUI::Activate())
        return false;
    // Without a group, true becomes false and false becomes true; in a group the result is true,
    // so a press cannot leave the group with nothing selected.
    Selected(m_sGroupName.IsEmpty() ? !m_bSelected : true);
    return true;
}

void COptionUI::SetSelectedImage(LPCTSTR pStrImage) { setImage(m_images.selected, pStrImage); }
void COptionUI::SetSelectedHotImage(LPCTSTR pStrImage) { setImage(m_images.selectedHot, pStrImage); }

void COptionUI::SetSelectedTextColor(DWORD dwTextColor) {
    m_dwSelectedTextColor = dwTextColor;
    Invalidate();
}

void COptionUI::SetSelectedBkColor(DWORD dwBkColor) {
    m_dwSelectedBkColor = dwBkColor;
    Invalidate();
}

void COptionUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    if (name == L"group")
        SetGroup(pstrValue);
    else if (name == L"selected")
        Selected(ParseBoolAttribute(pstrValue));
    else if (name == L"selectedtextcolor")
        SetSelectedTextColor(ParseColorAttribute(pstrValue));
    else if (name == L"selectedbkcolor")
        SetSelectedBkColor(ParseColorAttribute(pstrValue));
    else
        CButtonUI::SetAttribute(pstrName, pstrValue);
}

void COptionUI::PaintBkColor(HDC hDC) {
    // A selected back colour of 0 means none is set, and the button's own background is painted.
    if (m_bSelected && m_dwSelectedBkColor != 0)
        CRenderEngine::DrawColor(hDC, m_rcPaint, m_dwSelectedBkColor);
    else
        CButtonUI::PaintBkColor(hDC);
}

void COptionUI::PaintStatusImage(HDC hDC) { paintStateImage(hDC, m_bSelected); }

DWORD COptionUI::currentTextColor() const {
    // A disabled option falls through to the button's choice even while selected.
    if (m_bSelected && IsEnabled() && m_dwSelectedTextColor != 0)
        return m_dwSelectedTextColor;
    return CButtonUI::currentTextColor();
}

LPCTSTR CCheckBoxUI::GetClass() const { return L"CheckBoxUI"; }

LPVOID CCheckBoxUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"CheckBox") == 0)
        return this;
    return COptionUI::GetInterface(pstrName);
}

}  // namespace zth::duilib
