// A control that holds others: the item list, inset and child padding, scroll bars, and the
// painting and hit testing of its children.
#pragma once

#include <vector>

#include "platform/duilib/controlUI.h"

namespace zth::duilib {

class CScrollBarUI;

// The item-list part of a container, reached through GetInterface("IContainer").
class IContainerUI {
public:
    virtual ~IContainerUI() = default;
    virtual CControlUI* GetItemAt(int iIndex) const = 0;
    virtual int GetItemIndex(CControlUI* pControl) const = 0;
    virtual bool SetItemIndex(CControlUI* pControl, int iIndex) = 0;
    virtual int GetCount() const = 0;
    virtual bool Add(CControlUI* pControl) = 0;
    virtual bool AddAt(CControlUI* pControl, int iIndex) = 0;
    virtual bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) = 0;
    virtual bool RemoveAt(int iIndex, bool bDoNotDestroy = false) = 0;
    virtual void RemoveAll() = 0;
};

// The plain container gives every non-floating child its whole inner rectangle (the container's
// rectangle less the inset and the visible scroll bars); the layouts arrange them instead.
class CContainerUI : public CControlUI, public IContainerUI {
public:
    CContainerUI();
    ~CContainerUI() override;

    LPCTSTR GetClass() const override;
    // "IContainer" gives the IContainerUI part, "Container" the container.
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // --- IContainerUI ---
    CControlUI* GetItemAt(int iIndex) const override;
    int GetItemIndex(CControlUI* pControl) const override;
    bool SetItemIndex(CControlUI* pControl, int iIndex) override;
    int GetCount() const override;
    // The container takes the control. In a container that has a paint manager the control joins
    // it at once (InitControls: its names are registered, then it is initialised).
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    // Takes the control out; unless bDoNotDestroy it is destroyed: through the paint manager's
    // delayed clean-up when there is one (a control may remove itself while its own event or
    // notification runs), at once otherwise.
    bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) override;
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;

    // Whether removed controls are destroyed at all; true by default.
    void SetAutoDestroy(bool bAuto) { m_bAutoDestroy = bAuto; }
    bool IsAutoDestroy() const { return m_bAutoDestroy; }
    // Whether destruction waits for the paint manager's delayed clean-up; true by default.
    void SetDelayedDestroy(bool bDelayed) { m_bDelayedDestroy = bDelayed; }
    bool IsDelayedDestroy() const { return m_bDelayedDestroy; }

    // The inner margin between the container's rectangle and its children.
    virtual RECT GetInset() const;
    virtual void SetInset(RECT rcInset);
    // The gap between neighbouring children of a layout.
    virtual int GetChildPadding() const;
    virtual void SetChildPadding(int iPadding);

    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetMouseEnabled(bool bEnable = true) override;
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;

    // The scroll wheel scrolls a container with a visible scroll bar (one line per notch), other
    // events go to the control's handling.
    void DoEvent(TEventUI& event) override;
    // Gives every non-floating child the inner rectangle and places the floating ones.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Paints the container, then the children that meet the paint area clipped to the inner
    // rectangle (floating ones to the container's rectangle), then the scroll bars. A plain child
    // that no child before it overlaps is painted on the container's backdrop (paintBackdrop.h).
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    // inset, childpadding, vscrollbar, hscrollbar, and the control's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

    // Scrolling: the position is (horizontal, vertical), each from 0 to its range.
    virtual SIZE GetScrollPos() const;
    virtual SIZE GetScrollRange() const;
    virtual void SetScrollPos(SIZE szPos);
    virtual void LineUp();
    virtual void LineDown();
    virtual void PageUp();
    virtual void PageDown();
    virtual void HomeUp();
    virtual void EndDown();
    virtual void LineLeft();
    virtual void LineRight();
    virtual void PageLeft();
    virtual void PageRight();
    virtual void HomeLeft();
    virtual void EndRight();
    // Creates or removes the vertical and horizontal scroll bars.
    virtual void EnableScrollBar(bool bEnableVertical = true, bool bEnableHorizontal = false);
    virtual CScrollBarUI* GetVerticalScrollBar() const;
    virtual CScrollBarUI* GetHorizontalScrollBar() const;

protected:
    // The container's rectangle less the inset and the visible scroll bars.
    RECT GetInnerRect() const;
    // Places a floating child within the container's rectangle (see CControlUI::SetFixedXY).
    virtual void SetFloatPos(int iIndex);
    // Shows the bars that the content needs (cxRequired x cyRequired in an inner rectangle of
    // rc), sets their ranges and places them along the right and bottom edges of rc.
    virtual void ProcessScrollBar(RECT rc, int cxRequired, int cyRequired);
    // The children in a box (see boxLayout.h), top to bottom or left to right, the floating ones
    // where they float, and the scroll bars that the box needs; the SetPos of the box layouts.
    void layOutBox(bool vertical);
    // The one colour of the inner area once the container painted itself on `backdrop`: its own
    // opaque fill, or with none the backdrop; 0 when it draws anything more or paints its own way.
    DWORD childBackdrop(DWORD backdrop) const;

    std::vector<CControlUI*> m_items;
    RECT m_rcInset;
    int m_iChildPadding = 0;
    bool m_bAutoDestroy = true;
    bool m_bDelayedDestroy = true;
    // Layouts run again from ProcessScrollBar, nested: bounded, so that bars that come and go settle.
    int m_nScrollPasses = 0;
    CScrollBarUI* m_pVerticalScrollBar = nullptr;
    CScrollBarUI* m_pHorizontalScrollBar = nullptr;
};

// Where a floating child lies in a parent rectangle, from its fixed position and size (a size of
// 0 fills up to the parent's far edge).
RECT FloatChildRect(const RECT& parent, CControlUI* child);

}  // namespace zth::duilib
