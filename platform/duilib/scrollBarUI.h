// The scroll bar of containers and text controls: a range, a position and a line size, drawn as
// a track with a thumb and two arrow buttons. Containers make their bars through the control
// registry (tag "ScrollBar", see dialogBuilder.h) and talk to them through the virtual operations
// below; the rest of the bar (pictures, buttons, dragging) is the bar's own.
#pragma once

#include "platform/duilib/controlUI.h"

namespace zth::duilib {

class CContainerUI;

class CScrollBarUI : public CControlUI {
public:
    CScrollBarUI();

    LPCTSTR GetClass() const override;
    // The bar for "ScrollBar".
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // The container that scrolls when the bar moves (its SetScrollPos).
    virtual CContainerUI* GetOwner() const;
    virtual void SetOwner(CContainerUI* pOwner);
    virtual bool IsHorizontal() const;
    virtual void SetHorizontal(bool bHorizontal = true);
    // Positions run from 0 to the range; a new range pulls the position into it.
    virtual int GetScrollRange() const;
    virtual void SetScrollRange(int nRange);
    virtual int GetScrollPos() const;
    virtual void SetScrollPos(int nPos);
    // The step of a line (an arrow press or a wheel notch) in pixels.
    virtual int GetLineSize() const;
    virtual void SetLineSize(int nSize);
};

}  // namespace zth::duilib
