// The virtualised grid: its content rectangle, the rebuild of the visible cells and scrolling.
#include "ui/zFlowView.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "ui/virtualScrolling.h"

namespace {

// A cell width or height below 1 is taken as this.
constexpr int kFallbackCellSide = 30;
// The band between the sections, which the separator fills: the second section is drawn this
// much further down (or, in one row, further right) than its slots.
constexpr int kSectionBand = 40;
// The separator ends this far before the content's right edge.
constexpr int kSeparatorRightGap = 50;
// The vertical bar stands this far inside the grid's right edge.
constexpr int kBarMargin = 10;
constexpr int kBarThickness = 10;

int toInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

RECT rectAt(long long left, long long top, long long width, long long height) {
    return RECT{toInt(left), toInt(top), toInt(left + width), toInt(top + height)};
}

void hideBar(CScrollBarUI* bar) {
    bar->SetVisible(false);
    bar->SetScrollPos(0);
}

}  // namespace

ZFlowView::ZFlowView() {
    EnableScrollBar(true, false);
    updateContentRect();
}

void ZFlowView::setDataSource(ZFlowViewDataSource* dataSource) { _dataSource = dataSource; }

void ZFlowView::setSpacing(int horizontal, int vertical) {
    _horizontalSpacing = std::max(0, horizontal);
    _verticalSpacing = std::max(0, vertical);
}

void ZFlowView::setWrapRows(bool wrapRows) { _wrapRows = wrapRows; }

void ZFlowView::setNotifyIconCreatShow(bool notify) { _notifyIconCreatShow = notify; }

// What the data source answered for one reload.
struct ZFlowView::CellRun {
    long long cellWidth;
    long long cellHeight;
    long long count;
    // The first section's count; `count` without a second section.
    long long first;
    bool twoSections;
};

void ZFlowView::reloadData() {
    std::vector<CControlUI*> discarded = std::exchange(m_items, {});
    if (_dataSource != nullptr)
        for (CControlUI* cell : discarded)
            _dataSource->cellDiscarded(cell);
    DiscardCells(std::move(discarded), m_pManager);
    if (_dataSource == nullptr)
        return;
    CScrollBarUI* bar = gridScrollBar();
    const SIZE size = _dataSource->cellSize();
    CellRun run{size.cx < 1 ? kFallbackCellSide : size.cx, size.cy < 1 ? kFallbackCellSide : size.cy,
                // A negative count from the source is no cell at all.
                std::max(0, _dataSource->numberOfCells()), 0, false};
    run.twoSections = _dataSource->hasSecondSection();
    // A first section outside the cells would send indexes outside them to the source.
    run.first = run.twoSections ? std::clamp<long long>(_dataSource->firstSectionCount(), 0, run.count) : run.count;

    const long long widthBefore = _contentRect.right - _contentRect.left;
    long long columns = settleScrollBar(bar, run);
    // A bar that came or went changed the width that the columns share; fewer columns never make
    // the content fit again (nor more columns overflow), so a second round settles it.
    if (_wrapRows && _contentRect.right - _contentRect.left != widthBefore)
        columns = settleScrollBar(bar, run);
    layoutCells(run, columns, bar != nullptr ? bar->GetScrollPos() : 0);

    if (_notifyIconCreatShow && m_pManager != nullptr)
        m_pManager->SendNotify(nullptr, kNotifyDynamicIconCreatShow, 0, 0, true);
}

void ZFlowView::layoutCells(const CellRun& run, long long columns, long long scroll) {
    const long long cellWidth = run.cellWidth;
    const long long cellHeight = run.cellHeight;
    const long long first = run.first;
    const long long columnStep = cellWidth + _horizontalSpacing;
    const long long rowStep = cellHeight + _verticalSpacing;
    const long long width = _contentRect.right - _contentRect.left;
    const long long visibleExtent = _wrapRows ? _contentRect.bottom - _contentRect.top : width;
    const long long left =
        _wrapRows ? _contentRect.left + (width - columnStep * columns + _horizontalSpacing) / 2 : _contentRect.left;
    const long long top = _contentRect.top;

    // Slots are the grid's places in row order. The first section fills slots 0 to first - 1; in
    // wrapped rows the second one starts at the first column of the next row.
    const long long padding = run.twoSections && _wrapRows && first % columns != 0 ? columns - first % columns : 0;
    const long long secondStart = first + padding;
    const long long slots = run.count + padding;
    const long long step = _wrapRows ? rowStep : columnStep;
    const long long cellExtent = _wrapRows ? cellHeight : cellWidth;
    const long long slotsPerLine = _wrapRows ? columns : 1;
    // Lines that end above the band even with the section shift are not walked at all.
    long long slot = std::max(0LL, (scroll - cellExtent - kSectionBand) / step) * slotsPerLine;
    bool separatorPlaced = false;
    for (; slot < slots; ++slot) {
        const long long along = slot / slotsPerLine * step;
        if (along >= scroll + visibleExtent)
            break;
        if (slot >= first && slot < secondStart)
            continue;
        const bool second = slot >= secondStart;
        const long long shift = second ? kSectionBand : 0;
        // Tested where the cell is drawn, so that a second-section cell whose shifted part still
        // shows at the top is made.
        if (along + shift + cellExtent <= scroll)
            continue;
        if (second && !separatorPlaced) {
            separatorPlaced = true;
            if (CControlUI* separator = _dataSource->sectionSeparator(toInt(width))) {
                const long long sectionAlong = secondStart / slotsPerLine * step - scroll;
                placeControl(separator,
                             _wrapRows ? rectAt(left, top + sectionAlong, width - kSeparatorRightGap,
                                                cellHeight + kSectionBand)
                                       : rectAt(left + sectionAlong, top, kSectionBand, cellHeight));
            }
        }
        CControlUI* cell = _dataSource->cellAtIndex(toInt(second ? slot - padding : slot));
        if (cell == nullptr)
            continue;
        placeControl(cell, _wrapRows ? rectAt(left + slot % columns * columnStep, top + along - scroll + shift,
                                              cellWidth, cellHeight)
                                     : rectAt(left + along - scroll + shift, top, cellWidth, cellHeight));
    }
}

long long ZFlowView::settleScrollBar(CScrollBarUI* bar, const CellRun& run) {
    const long long columnStep = run.cellWidth + _horizontalSpacing;
    // Wrapped rows only; one row has every cell in its single line.
    const long long columns = std::max(1LL, (_contentRect.right - _contentRect.left) / columnStep);
    if (bar != nullptr) {
        const long long rows = run.count / columns + (run.count % columns != 0 ? 1 : 0);
        long long contentExtent = 0;
        long long visibleExtent = 0;
        // What the second section adds: its band, and a row when the split needs one more.
        long long sectionExtent = 0;
        if (_wrapRows) {
            contentExtent = (run.cellHeight + _verticalSpacing) * rows;
            visibleExtent = _contentRect.bottom - _contentRect.top;
            if (run.twoSections) {
                // Whole rows of each section (a full last row needs no row more).
                const long long firstRows = (run.first + columns - 1) / columns;
                const long long secondRows = (run.count - run.first + columns - 1) / columns;
                sectionExtent = rows < firstRows + secondRows ? run.cellHeight + kSectionBand + _verticalSpacing
                                                              : kSectionBand;
            }
        } else {
            contentExtent = columnStep * run.count - _horizontalSpacing;
            visibleExtent = _contentRect.right - _contentRect.left;
            if (run.twoSections)
                sectionExtent = kSectionBand;
        }
        // The second section's band counts: cells below it would be out of reach otherwise.
        if (run.count == 0 || contentExtent + sectionExtent <= visibleExtent) {
            hideBar(bar);
        } else {
            bar->SetVisible(true);
            bar->SetScrollRange(toInt(contentExtent - visibleExtent + _verticalSpacing + sectionExtent));
        }
    }
    updateContentRect();
    return columns;
}

int ZFlowView::cellCount() const { return GetCount(); }

CControlUI* ZFlowView::cellAt(int index) const { return GetItemAt(index); }

CControlUI* ZFlowView::cellAtPoint(POINT pt) const {
    // Only the separator overlaps other controls (the second section's first row, drawn over
    // it): the topmost control wins, as in the paint manager's own hit test.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (PtInRect((*it)->GetPos(), pt))
            return *it;
    }
    return nullptr;
}

LPCTSTR ZFlowView::GetClass() const { return L"ZFlowView"; }

LPVOID ZFlowView::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"IContainer") == 0)
        return static_cast<IContainerUI*>(this);
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ZFlowView") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

void ZFlowView::DoInit() { initScrollBar(); }

void ZFlowView::DoEvent(TEventUI& event) {
    if (IsMouseEvent(event.Type) && !IsMouseEnabled()) {
        if (m_pParent != nullptr)
            m_pParent->DoEvent(event);
        else
            CContainerUI::DoEvent(event);
        return;
    }
    if (event.Type == UIEVENT_CONTEXTMENU && IsContextMenuUsed()) {
        if (m_pManager != nullptr)
            m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
        return;
    }
    if (event.Type == UIEVENT_MOUSEENTER || event.Type == UIEVENT_MOUSELEAVE)
        return;
    CContainerUI::DoEvent(event);
}

void ZFlowView::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    updateContentRect();
    reloadData();
    // The reload settled the bar and the columns: a bar that came or went asks for no second
    // layout of the grid.
    m_bUpdateNeeded = false;
    if (m_pManager != nullptr)
        m_pManager->SendNotify(this, kMessageSetPreviewIndex);
}

void ZFlowView::SetScrollPos(SIZE szPos) {
    if (!MoveScrollBars(m_pVerticalScrollBar, m_pHorizontalScrollBar, szPos))
        return;
    reloadData();
    Invalidate();
}

void ZFlowView::initScrollBar() { StyleThinScrollBar(gridScrollBar(), kBarThickness); }

CScrollBarUI* ZFlowView::gridScrollBar() const {
    return _wrapRows ? m_pVerticalScrollBar : m_pHorizontalScrollBar;
}

void ZFlowView::updateContentRect() {
    const RECT area{m_rcItem.left + m_rcInset.left, m_rcItem.top + m_rcInset.top, m_rcItem.right - m_rcInset.right,
                    m_rcItem.bottom - m_rcInset.bottom};
    _contentRect = PlaceScrollBars(area, m_pVerticalScrollBar, kBarMargin, m_pHorizontalScrollBar, true);
}

void ZFlowView::placeControl(CControlUI* control, const RECT& rc) {
    control->SetFloat(true);
    AdoptCell(control, this, m_pManager);
    m_items.push_back(control);
    control->SetPos(rc);
}
