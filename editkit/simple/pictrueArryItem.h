// The row of one group in a simple page's picture list: the group's caption, its picture grid and
// a separator line under it.
#pragma once

#include <string>
#include <vector>

#include "editkit/simple/simplePageRecords.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CPictureSetPage;

class CPictrueArryItem : public ZListCell {
public:
    // The sizes of the grid's cells and of their picture boxes.
    CPictrueArryItem(int cellWidth, int cellHeight, int pictureWidth, int pictureHeight);

    // Captions the row (text and tooltip) and, when entries are given (not owned), shows them in
    // the grid.
    void setGroup(int groupIndex, const std::wstring& caption, const std::vector<SimplePictureEntry>* entries);

    int groupIndex() const { return _groupIndex; }
    CLabelUI* captionLabel() const { return _captionLabel; }
    CPictureSetPage* pictureGrid() const { return _pictureGrid; }

private:
    CLabelUI* _captionLabel = nullptr;
    CPictureSetPage* _pictureGrid = nullptr;
    int _groupIndex = -1;
};
