// A combo box: it shows the text of its selected item and, when pressed, opens a drop-down list
// of its items in a popup window of its own.
#pragma once

#include "platform/duilib/containerUI.h"
#include "platform/duilib/listElementUI.h"
#include "platform/duilib/stateImages.h"

namespace zth::duilib {

class CComboWnd;

// The items are list elements such as CListLabelElementUI. Choosing one from the list, or
// selecting one from code, reports "itemselect" with the new index as wParam and the previous
// one (-1 for none) as lParam.
class CComboUI : public CContainerUI, public IListOwnerUI {
public:
    CComboUI();
    // Closes an open drop-down list first, which gives the items back.
    ~CComboUI() override;

    LPCTSTR GetClass() const override;
    // "Combo" gives the combo, "IListOwner" its IListOwnerUI part; other names as the container
    // answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // The selected item's text; empty without a selection.
    CDuiString GetText() const override;
    // Disabling closes the drop-down list.
    void SetEnabled(bool bEnable = true) override;
    // The items show in the drop-down list, not where the combo stands: hiding the combo, or a
    // container around it, leaves them as they are, so a hidden combo still takes a selection.
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    // Opens the drop-down list (a visible, enabled combo only).
    bool Activate() override;
    // Whether the drop-down list is open, and its window (null while closed).
    bool IsDropped() const { return m_pWindow != nullptr; }
    HWND GetDropWindow() const;
    // Closes an open drop-down list.
    void CloseDropDown();

    // --- IListOwnerUI ---
    TListInfoUI* GetListInfo() override { return &m_ListInfo; }
    int GetCurSel() const override { return m_iCurSel; }
    // Selects item iIndex (an index past the end means the last item) and reports "itemselect"
    // synchronously. True when the index is, or already was, the selection; an index below 0, an
    // empty list or an item that is hidden, disabled or not a list item leaves no selection and
    // gives false without a report. With bTakeFocus, or while the list is open, the item takes
    // the keyboard focus.
    bool SelectItem(int iIndex, bool bTakeFocus = false) override;

    // The combo owns its items and keeps the indices of its list items ("ListItem" interface)
    // and the selection in step. Changing them closes the drop-down list.
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;
    bool SetItemIndex(CControlUI* pControl, int iIndex) override;

    // The drop-down list's size: a width of 0 takes the combo's width; the height is the most
    // it grows to (150 by default) while its items need it.
    SIZE GetDropBoxSize() const { return m_szDropBox; }
    void SetDropBoxSize(SIZE szDropBox) { m_szDropBox = szDropBox; }
    // The control the drop-down list opens under, left-aligned with it and at least as wide: a
    // combo that is only the arrow of a box (an edit beside it) opens under the whole box. Null
    // (the default) is the combo itself; the anchor must outlive the combo or be reset.
    void SetDropAnchor(CControlUI* anchor) { m_pDropAnchor = anchor; }
    // Where the selected item's text is drawn: the control's rectangle shrunk by these (they may
    // be negative).
    RECT GetTextPadding() const { return m_rcTextPadding; }
    void SetTextPadding(RECT rc);

    // Image strings per state; pushed shows while the list is open.
    void SetNormalImage(LPCTSTR pStrImage);
    void SetHotImage(LPCTSTR pStrImage);
    void SetPushedImage(LPCTSTR pStrImage);
    void SetFocusedImage(LPCTSTR pStrImage);
    void SetDisabledImage(LPCTSTR pStrImage);

    // The look of the items (TListInfoUI).
    void SetItemFont(int index);
    void SetItemTextStyle(UINT uStyle);
    void SetItemTextPadding(RECT rc);
    void SetItemTextColor(DWORD dwTextColor);
    void SetItemBkColor(DWORD dwBkColor);
    void SetSelectedItemTextColor(DWORD dwTextColor);
    void SetSelectedItemBkColor(DWORD dwBkColor);
    void SetHotItemTextColor(DWORD dwTextColor);
    void SetHotItemBkColor(DWORD dwBkColor);
    void SetDisabledItemTextColor(DWORD dwTextColor);

    // The items are not laid out in the window: they show in the drop-down list.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // A hit test stops at the combo; other walks reach the items.
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;
    // A press opens the list; the up and down keys select the neighbouring item.
    void DoEvent(TEventUI& event) override;
    // textpadding, normalimage, hotimage, pushedimage, focusedimage, disabledimage,
    // dropboxsize, itemfont, itemalign, itemtextpadding, itemtextcolor, itembkcolor,
    // itemselectedtextcolor, itemselectedbkcolor, itemhottextcolor, itemhotbkcolor,
    // itemdisabledtextcolor, and the container's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    // Where the combo shows the arrow that marks it as a drop-down: the place of the picture of
    // its state (the whole control for a picture without a place of its own), or, where the skin
    // gives it no picture, the arrow it draws itself at its right end (the text stops short of
    // it). Empty when the combo is too small for it.
    RECT GetArrowRect() const;
    // The control alone (background, state picture, selected text, border), not the items.
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    void PaintStatusImage(HDC hDC) override;
    // The selected item's text in the text rectangle, through the item's DrawItemText.
    void PaintText(HDC hDC) override;

protected:
    // The selected item's index, -1 for none; combos with a selection routine of their own keep
    // it here.
    int m_iCurSel = -1;

private:
    friend class CComboWnd;

    void reindexItems();
    // The next selectable item from the selection in a direction; -1 for none.
    int neighbourItem(int step) const;
    void dropClosed();
    const CDuiString& currentImage() const;
    RECT ownArrowRect() const;

    CComboWnd* m_pWindow = nullptr;
    TListInfoUI m_ListInfo;
    SIZE m_szDropBox;
    CControlUI* m_pDropAnchor = nullptr;
    RECT m_rcTextPadding;
    bool m_bHot = false;
    StateImages m_images;
};

}  // namespace zth::duilib
