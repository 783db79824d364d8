// The data source of the colour list's grid: one CColorItem per entry, named after the list's
// module key and preview name.
#pragma once

#include <string>
#include <vector>

#include "editkit/colours/colorListEntry.h"
#include "ui/duiNames.h"
#include "ui/zFlowView.h"

class CColorSetViewData : public ZFlowViewDataSource {
public:
    int numberOfCells() override;
    SIZE cellSize() override;
    // A new filled row for the entry; null outside the entries.
    CControlUI* cellAtIndex(int index) override;
    virtual ~CColorSetViewData() = default;

    // Module key, "|", preview name.
    std::wstring namePrefix;
    int cellWidth = 250;
    int cellHeight = 68;
    std::vector<ColorListEntry> entries;
    // {module key, preview name}.
    std::vector<std::string> path;
    CPaintManagerUI* manager = nullptr;
};
