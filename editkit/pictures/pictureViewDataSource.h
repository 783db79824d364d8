// What a picture grid shows: its two lists of entries and the flags that decide the parts of its
// cells. The flow view asks it for each cell of the visible band and it makes and binds the cell.
#pragma once

#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "ui/duiNames.h"
#include "ui/zFlowView.h"

class CPictureViewCell;

class CPictureViewDataSource final : public ZFlowViewDataSource {
public:
    // Both sections together; with the add cell the first list ends with its placeholder.
    int numberOfCells() override;
    SIZE cellSize() override;
    // The add cell for the placeholder, a picture cell for an entry, none for anything else (nor,
    // with the add cell, for the second section).
    CControlUI* cellAtIndex(int index) override;
    bool hasSecondSection() override { return !secondItems.empty(); }
    int firstSectionCount() override { return static_cast<int>(firstItems.size()); }
    // The line and the title of the second section's samples.
    CControlUI* sectionSeparator(int width) override;

    // The entry at a grid index: the first list's, then the second's; null outside both.
    PictureItemInfo* entryAt(int index);

    // The same entries and flags make the same cells.
    bool operator==(const CPictureViewDataSource&) const = default;

    std::vector<PictureItemInfo> firstItems;
    std::vector<PictureItemInfo> secondItems;
    // Grey behind the pictures of regular cells.
    bool plainPictureFlag = true;
    int cellWidth = 80;
    int cellHeight = 80;
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool showAddCell = false;
    bool fullCells = false;
    bool showFileButtons = false;
    bool showDeleteButton = false;
    bool deleteLastOnly = false;
    bool showSecondLabel = false;
    bool showFirstLabel = false;
    bool showNameEdit = false;
    bool showInfoArea = false;
    bool showCellBorder = false;
    bool showCheckButton = false;
    bool fitByWidth = false;
    bool fitByHeight = false;
    bool fitOption = false;
    bool cellStateFlag = false;
    bool keepOnePicture = false;
    bool firstPictureFixed = false;
    // Stored for the pages that set it; the grid does not read it.
    bool reservedOption = false;
    // Prefix of the cell buttons' names.
    std::wstring namePrefix;
    // An attribute set on every name field.
    std::wstring nameAttribute;
    std::wstring nameAttributeValue;

private:
    // The cell of entry `index`; `lastPicture` is the index of the first list's last picture.
    CPictureViewCell* pictureCell(int index, int lastPicture);
};
