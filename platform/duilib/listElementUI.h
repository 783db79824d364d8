// Items of a list and the list that owns them, and CListElementUI, the base of the items.
#pragma once

#include "platform/duilib/controlUI.h"

namespace zth::duilib {

// The owner gives its items their shared look (TListInfoUI) and chooses the selected one; an
// item reaches its owner through IListOwnerUI and is reached through its "ListItem" interface
// (IListItemUI).

// How a list draws its items. Colours are ARGB; a text colour of 0 takes the paint manager's
// default text colour (its disabled colour for disabled items).
struct TListInfoUI {
    int nFont = -1;
    UINT uTextStyle;
    RECT rcTextPadding;
    DWORD dwTextColor = 0;
    DWORD dwBkColor = 0;
    DWORD dwSelectedTextColor = 0;
    DWORD dwSelectedBkColor = 0xFFDCEBFC;
    DWORD dwHotTextColor = 0;
    DWORD dwHotBkColor = 0xFFEEF5FD;
    DWORD dwDisabledTextColor = 0;

    // Single line, vertically centred.
    TListInfoUI();
};

class IListOwnerUI {
public:
    virtual ~IListOwnerUI() = default;
    virtual TListInfoUI* GetListInfo() = 0;
    // -1 when no item is selected.
    virtual int GetCurSel() const = 0;
    virtual bool SelectItem(int iIndex, bool bTakeFocus = false) = 0;
    // Items hand the keys they get to their owner.
    virtual void DoEvent(TEventUI& event) = 0;
};

class IListItemUI {
public:
    virtual ~IListItemUI() = default;
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int iIndex) = 0;
    virtual IListOwnerUI* GetOwner() = 0;
    // A control whose "IListOwner" interface owns the item; null for none.
    virtual void SetOwner(CControlUI* pOwner) = 0;
    virtual bool IsSelected() const = 0;
    // Marks the item selected or not (the owner reports the change); false for a disabled item
    // asked to be selected.
    virtual bool Select(bool bSelect = true) = 0;
    // The item's text drawn into rcItem as its owner's list info says.
    virtual void DrawItemText(HDC hDC, const RECT& rcItem) = 0;
};

class CListElementUI : public CControlUI, public IListItemUI {
public:
    LPCTSTR GetClass() const override;
    // "ListItem" gives the IListItemUI part, "ListElement" the element.
    LPVOID GetInterface(LPCTSTR pstrName) override;

    int GetIndex() const override { return m_iIndex; }
    void SetIndex(int iIndex) override { m_iIndex = iIndex; }
    IListOwnerUI* GetOwner() override { return m_pOwner; }
    void SetOwner(CControlUI* pOwner) override;
    bool IsSelected() const override { return m_bSelected; }
    bool Select(bool bSelect = true) override;
    void SetEnabled(bool bEnable = true) override;
    // Moving to another paint manager (into a drop-down list and back) ends the hot state.
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;

    // Keys go to the owner; other events as the control handles them.
    void DoEvent(TEventUI& event) override;
    // The background of the item's state (selected, hot, plain) from the owner's list info.
    void DrawItemBk(HDC hDC, const RECT& rcItem);

protected:
    // The owner's list info, or the defaults without an owner.
    const TListInfoUI& listInfo() const;

    int m_iIndex = -1;
    IListOwnerUI* m_pOwner = nullptr;
    bool m_bSelected = false;
    bool m_bHot = false;
};

}  // namespace zth::duilib
