// The cell that ends the first section of a picture grid: a button that adds a picture.
#pragma once

#include <string>

#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CButtonAddCell : public ZListCell {
public:
    // The add button is width x height at the cell's bottom; it carries the cell as its tag and,
    // with a prefix, the name prefix + "_ITEM_BTN_ADD".
    CButtonAddCell(int width, int height, int index, const std::wstring& namePrefix);

    int index() const { return _index; }
    CButtonUI* addButton() const { return _addButton; }

private:
    CButtonUI* _addButton;
    int _index;
};
