// For tests of picture grids: finds the cell that shows a given picture of the grid's list.
#pragma once

#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "ui/zFlowView.h"

namespace zth::test {

// The cell of the grid that shows entry `index` (separators skipped); null while it is not built.
inline CPictureViewCell* PictureCellAt(ZResPicturePage* grid, int index) {
    for (int i = 0; i < grid->flowView()->cellCount(); ++i) {
        auto* cell = dynamic_cast<CPictureViewCell*>(grid->flowView()->cellAt(i));
        if (cell != nullptr && !cell->options().state.separator && cell->index() == index)
            return cell;
    }
    return nullptr;
}

}  // namespace zth::test
