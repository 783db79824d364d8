// The grid of one picture group and the cells it makes.
#include "editkit/simple/pictureSetPage.h"

#include "editkit/simple/pictureItem.h"

namespace {

// Wraps a flow grid and acts as its data source: setEntries stores a borrowed list and reloads the
// grid, which gets the count, size and cells from here.
constexpr int kHorizontalGap = 20;
constexpr int kVerticalGap = 10;

}  // namespace

CPictureSetPage::CPictureSetPage(int cellWidth, int cellHeight, int pictureWidth, int pictureHeight)
    : _cellWidth(cellWidth), _cellHeight(cellHeight), _pictureWidth(pictureWidth), _pictureHeight(pictureHeight) {
    _grid = new ZFlowView;
    _grid->EnableScrollBar(false, false);
    _grid->setSpacing(kHorizontalGap, kVerticalGap);
    _grid->setDataSource(this);
    Add(_grid);
}

void CPictureSetPage::setEntries(int groupIndex, const std::vector<SimplePictureEntry>* entries) {
    // Index and entries must be set before the reload, which reads them. The vector is not copied,
    // so it must outlive its use here.
    _groupIndex = groupIndex;
    _entries = entries;
    _grid->reloadData();
}

int CPictureSetPage::numberOfCells() { return _entries != nullptr ? static_cast<int>(_entries->size()) : 0; }

SIZE CPictureSetPage::cellSize() { return SIZE{_cellWidth, _cellHeight}; }

CControlUI* CPictureSetPage::cellAtIndex(int index) {
    if (index < 0 || index >= numberOfCells())
        return nullptr;
    // Each call builds a new cell, which the caller takes over.
    auto* cell = new CPictureItem(_pictureWidth, _pictureHeight);
    cell->setData(_groupIndex, index, (*_entries)[static_cast<std::size_t>(index)]);
    return cell;
}
