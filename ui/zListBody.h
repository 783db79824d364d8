// The scrolling body of a sectioned list view: it asks its data source for counts and heights,
// creates only the rows and section headers that meet the visible band, rebuilds them on every
// reload, resize and scroll, and keeps the selected section and row.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/notifyTypes.h"

class ZListCell;
class ZListViewDataSource;

// Notifications of a body, sent through its paint manager. kListBodySelectItem is queued, from
// the pressed cell, with the section in wParam and the row in lParam that were selected before;
// kListBodyVkUpDown comes at once from the selected cell with the Up or Down key in wParam;
// kAfterComboCreated comes from the body after every change of its rectangle.
class ZListBody : public CContainerUI {
public:
    // "ZListBody".
    LPCTSTR GetClass() const override;
    // "IContainer" gives the item list, "ZListBody" the body; no other container names.
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // Appends as a container does; inserting at a place is refused.
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;

    void DoEvent(TEventUI& event) override;
    // Takes the rectangle, rebuilds the rows for it and sends kAfterComboCreated.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Moves the visible bars; rebuilds the rows when a bar moved.
    void SetScrollPos(SIZE szPos) override;
    // One line step (56 pixels) up or down.
    void LineUp() override;
    void LineDown() override;

    // Not owned; null leaves the body empty.
    void setDataSource(ZListViewDataSource* dataSource) { _dataSource = dataSource; }
    // Releases every row and creates those that meet the visible band anew.
    void reloadRows();

    // (-1, -1) while nothing is selected; row -1 with a section is that section's header.
    int selectedSection() const { return _selectedSection; }
    int selectedRow() const { return _selectedRow; }
    // The body's rectangle less the inset and the visible scroll bars.
    const RECT& contentRect() const { return _content; }

    static constexpr int kLineStep = 56;

private:
    void updateContentRect();
    // Whether the keyboard focus lies in one of the rows.
    bool focusInRows() const;
    void releaseRows();
    // Shows or hides the vertical bar for the total height and drops a selection the source no
    // longer has.
    void updateScrollRange();
    void layOutVisibleRows();
    void place(ZListCell* cell, int section, int row, int top, int height, int scroll);
    void press(POINT point);
    void sendKeyFromSelection(WPARAM key);

    ZListViewDataSource* _dataSource = nullptr;
    RECT _content;
    int _selectedSection = -1;
    int _selectedRow = -1;
};
