// The virtualised grid: a long run of equally sized cells of which only those in the visible band
// exist, made anew by a data source on every reload, resize and scroll.
#pragma once

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/notifyTypes.h"

// What a grid asks of the page that owns its cells. The page destroys the implementing object
// through its own type, never through this interface.
class ZFlowViewDataSource {
public:
    // The number of cells of both sections together.
    virtual int numberOfCells() = 0;
    // The size of every cell; the grid takes 30 for a width or height below 1.
    virtual SIZE cellSize() = 0;
    // A new cell control for the data index, or null to leave its place empty. The grid owns it.
    virtual CControlUI* cellAtIndex(int index) = 0;
    // Never called by the grid: null.
    virtual CControlUI* unusedCell() { return nullptr; }
    // Told of every cell the grid lets go of, before it asks for the cells of a reload: the cell
    // is hidden and destroyed later, so a source lets go of what it lent the cell now.
    virtual void cellDiscarded(CControlUI* /*cell*/) {}
    // True when the cells from firstSectionCount() on form a second section that starts on a new
    // row below a separator; a grid of one section by default.
    virtual bool hasSecondSection() { return false; }
    virtual int firstSectionCount() { return 0; }
    // A new separator control for a grid whose content is `width` pixels wide, or null. The grid
    // owns it.
    virtual CControlUI* sectionSeparator(int /*width*/) { return nullptr; }

    // A source holds no state of its own here: sources compare by what they add.
    bool operator==(const ZFlowViewDataSource&) const = default;

protected:
    ~ZFlowViewDataSource() = default;
};

// Cells wrap into rows that scroll vertically, or stand in one row that scrolls sideways. The
// item list holds exactly the controls of the last reload, in creation order: the visible cells
// and at most one separator. Its notifications: kMessageSetPreviewIndex, sent synchronously with the
// grid as sender after every resize, and kNotifyDynamicIconCreatShow, queued without sender at the
// end of every reload while the icon notice is on.
class ZFlowView : public CContainerUI {
public:
    // With the vertical scroll bar and without the horizontal one.
    ZFlowView();

    // Not owned. None of the setters reloads.
    void setDataSource(ZFlowViewDataSource* dataSource);
    // Gaps between neighbouring cells and between rows; a negative gap becomes 0.
    void setSpacing(int horizontal, int vertical);
    // A caller that switches to one row also calls EnableScrollBar(false, true), and
    // EnableScrollBar(true, false) when it switches back.
    void setWrapRows(bool wrapRows);
    // When on, every reload ends with the queued notification kNotifyDynamicIconCreatShow.
    void setNotifyIconCreatShow(bool notify);

    // Throws the current cells away and asks the data source for those of the visible band.
    void reloadData();

    // The number of controls now in the grid (cells made and the separator), not the data
    // source's count.
    int cellCount() const;
    // The control at that place of the item list; null outside it.
    CControlUI* cellAt(int index) const;
    // The control whose rectangle holds the client point, or null; a cell of the second
    // section's first row is found rather than the separator behind it.
    CControlUI* cellAtPoint(POINT pt) const;

    LPCTSTR GetClass() const override;
    // The item list for "IContainer", the grid for "ZFlowView".
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void DoInit() override;
    // Mouse enter and leave are swallowed; the context menu sends "menu" while it is in use.
    void DoEvent(TEventUI& event) override;
    // Places the grid and its scroll bar, reloads and sends kMessageSetPreviewIndex.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Moves the visible bars; when either moved the grid reloads.
    void SetScrollPos(SIZE szPos) override;

    // Gives the grid's scroll bar its thin look without arrow buttons.
    virtual void initScrollBar();

private:
    struct CellRun;

    // The bar that scrolls the cells: the vertical one for wrapped rows, else the horizontal one.
    CScrollBarUI* gridScrollBar() const;
    // Shows the bar with its range when the cells overflow the content, hides it at 0 otherwise,
    // and updates the content rectangle. Returns the number of columns.
    long long settleScrollBar(CScrollBarUI* bar, const CellRun& run);
    // Asks the source for the cells of the visible band at the scroll offset and places them.
    void layoutCells(const CellRun& run, long long columns, long long scroll);
    // The rectangle less the inset and the visible bars, which it places.
    void updateContentRect();
    // Makes the control a floating child of the grid at the rectangle.
    void placeControl(CControlUI* control, const RECT& rc);

    int _horizontalSpacing = 2;
    int _verticalSpacing = 2;
    bool _notifyIconCreatShow = false;
    bool _wrapRows = true;
    ZFlowViewDataSource* _dataSource = nullptr;
    RECT _contentRect;
};
