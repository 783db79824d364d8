// A row of the kit's lists: a container that paints its hover and selection colours, keeps the
// section and row a list body placed it at, and tells the page when the pointer enters or leaves.
#pragma once

#include <cstdint>

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/notifyTypes.h"

// Notifications of a cell, kListItemMouseEnter and kListItemMouseLeave, are sent at once through
// its paint manager with wParam and lParam 0.
class ZListCell : public CContainerUI {
public:
    // The row's number-only font-size edit, made by rows that offer one (after their size combo,
    // which paints no text of its own while it is set); null otherwise. Owned by the control tree.
    CEditUI* fontSizeEdit = nullptr;

    // Colours are ARGB; 0 paints nothing.
    virtual void setNormalColor(DWORD color);
    virtual void setHotColor(DWORD color);
    virtual void setSelectedColor(DWORD color);

    // Whether the pointer entering the cell makes it hot (shows the hot colour).
    void setHotTrack(bool hotTrack) { _hotTrack = hotTrack; }
    // False on a disabled cell, which keeps its state.
    bool setSelected(bool selected);
    bool isSelected() const { return _selected; }
    bool isHot() const { return (_state & UISTATE_HOT) != 0; }

    int section() const { return _section; }
    // -1 for a section header.
    int row() const { return _row; }

    void DoEvent(TEventUI& event) override;
    // Normal, hot and selected colours over each other, then the children.
    void DoPaint(HDC hDC, const RECT& rcPaint) override;

private:
    friend class ZListBody;

    std::int32_t _section = 0;
    std::int32_t _row = 0;
    std::uint32_t _state = 0;
    bool _selected = false;
    DWORD _normalColor = 0;
    DWORD _hotColor = 0xFFF4F4F4;
    DWORD _selectedColor = 0xFFE9E9E9;
    bool _hotTrack = true;
};
