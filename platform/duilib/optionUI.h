// Buttons that keep a selected state: the option, alone or in an exclusive group, and the check
// box.
#pragma once

#include "platform/duilib/buttonUI.h"

namespace zth::duilib {

// Alone it toggles; in a named group the user's press selects it and the others go. A user's
// press reports "click" first, while the control still has its old state, and then changes it;
// every change of the state, by the user or by code, reports "selectchanged".
class COptionUI : public CButtonUI {
public:
    COptionUI();

    LPCTSTR GetClass() const override;
    // The option for "Option".
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // Joins the group of the new paint manager.
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;

    // Options with the same group name in one paint manager exclude each other; empty: none.
    LPCTSTR GetGroup() const { return m_sGroupName; }
    void SetGroup(LPCTSTR pStrGroupName);

    bool IsSelected() const { return m_bSelected; }
    // Changes the state; only a change is reported ("selectchanged", synchronously, once the
    // control has a paint manager). Selecting an option of a group deselects the others of it,
    // each reporting its own change first.
    virtual void Selected(bool bSelected);

    // Sends "click", then toggles (or, in a group, selects).
    bool Activate() override;

    // While selected: picture (hot: its own one when set), text colour and background colour.
    LPCTSTR GetSelectedImage() const { return m_images.selected; }
    void SetSelectedImage(LPCTSTR pStrImage);
    LPCTSTR GetSelectedHotImage() const { return m_images.selectedHot; }
    void SetSelectedHotImage(LPCTSTR pStrImage);
    DWORD GetSelectedTextColor() const { return m_dwSelectedTextColor; }
    void SetSelectedTextColor(DWORD dwTextColor);
    DWORD GetSelectedBkColor() const { return m_dwSelectedBkColor; }
    void SetSelectedBkColor(DWORD dwBkColor);

    // group, selected, selectedimage, selectedhotimage, selectedtextcolor, selectedbkcolor, and
    // the button's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintBkColor(HDC hDC) override;
    void PaintStatusImage(HDC hDC) override;

protected:
    DWORD currentTextColor() const override;

    bool m_bSelected = false;
    CDuiString m_sGroupName;
    DWORD m_dwSelectedTextColor = 0;
    DWORD m_dwSelectedBkColor = 0;
};

// A check box: an option without a group whose selected state is its check.
class CCheckBoxUI : public COptionUI {
public:
    LPCTSTR GetClass() const override;
    // The check box for "CheckBox".
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void SetCheck(bool bCheck) { Selected(bCheck); }
    bool GetCheck() const { return IsSelected(); }
};

}  // namespace zth::duilib
