// The grid of one group of a simple page's picture list: a flow grid without scroll bars whose
// cells (CPictureItem) show the group's entries.
#pragma once

#include <vector>

#include "editkit/simple/simplePageRecords.h"
#include "ui/duiNames.h"
#include "ui/zFlowView.h"

class CPictureSetPage : public ZFlowViewDataSource, public CContainerUI {
public:
    CPictureSetPage(int cellWidth, int cellHeight, int pictureWidth, int pictureHeight);

    // Shows the entries (not owned; null shows none) and reloads the grid.
    void setEntries(int groupIndex, const std::vector<SimplePictureEntry>* entries);
    ZFlowView* grid() const { return _grid; }

    // --- ZFlowViewDataSource ---
    int numberOfCells() override;
    SIZE cellSize() override;
    // A new CPictureItem showing entry `index`; null outside the entries.
    CControlUI* cellAtIndex(int index) override;

private:
    int _cellWidth;
    int _cellHeight;
    int _pictureWidth;
    int _pictureHeight;
    int _groupIndex = -1;
    const std::vector<SimplePictureEntry>* _entries = nullptr;
    ZFlowView* _grid = nullptr;
};
