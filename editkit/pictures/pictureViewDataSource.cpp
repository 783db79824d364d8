// Which cell stands at an index and which parts it gets.
#include "editkit/pictures/pictureViewDataSource.h"

#include "editkit/pictures/buttonAddCell.h"
#include "editkit/pictures/pictureViewCell.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "platform/duilib/editUI.h"
#include "platform/sys/utf.h"

int CPictureViewDataSource::numberOfCells() { return static_cast<int>(firstItems.size() + secondItems.size()); }

SIZE CPictureViewDataSource::cellSize() { return SIZE{cellWidth, cellHeight}; }

CControlUI* CPictureViewDataSource::cellAtIndex(int index) {
    // With the add cell on, the last place of the first section is its own: for a count of 4,
    // indexes 0 to 2 are pictures, 3 is the add cell and 4 onwards gives null. Without it, entries
    // of the second list get picture cells as well.
    const int firstCount = firstSectionCount();
    if (!showAddCell)
        return entryAt(index) != nullptr ? pictureCell(index, firstCount - 1) : nullptr;
    if (index == firstCount - 1)
        return new CButtonAddCell(cellWidth, cellHeight, index, namePrefix);
    if (index < 0 || index >= firstCount - 1)
        return nullptr;
    return pictureCell(index, firstCount - 2);
}

CPictureViewCell* CPictureViewDataSource::pictureCell(int index, int lastPicture) {
    // The caller must pass an index that has an entry, since the pointer is used untested.
    const PictureItemInfo entry = *entryAt(index);
    PictureCellOptions options;
    options.state = PictureCellState{false, fullCells, fitByWidth, fitByHeight, fitOption, cellStateFlag};
    // Full cells skip these rules, because the cell's constructor switches their parts on itself.
    if (!fullCells) {
        // With only two entries (one picture and the add cell, or two pictures) the first one
        // may be kept from deletion.
        const bool deleteAllowed =
            index != 0 || (!firstPictureFixed && (!keepOnePicture || firstSectionCount() != 2));
        // With deleteLastOnly just the last picture can be deleted: with three pictures and the
        // add cell lastPicture is 2, so indexes 0 and 1 are refused.
        const bool lastOnlyRefused = showDeleteButton && deleteLastOnly && index != lastPicture;
        options.fileButtons = showFileButtons && !entry.fixed;
        options.deleteButton = showDeleteButton && deleteAllowed && !lastOnlyRefused && !entry.fixed;
        options.infoArea = showInfoArea;
        options.nameEdit = showNameEdit;
        options.firstLabel = showFirstLabel;
        options.secondLabel = showSecondLabel;
        options.checkButton = showCheckButton;
        // This replaces the fitOption set above, which therefore holds for full cells only.
        options.state.fitOption = plainPictureFlag;
        // On VEXO9.1 a theme may lack the optional icon: its cell offers an add button then, and
        // the file and delete buttons once the icon is stored.
        if (g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91 &&
            entry.resourceName == zth::sys::utf8ToWide(ThemeResource::kOptionalStaticIcon)) {
            // These values override the general switches, even those for fixed entries, so this
            // block has to stay after them.
            const bool stored = fileExists(zth::sys::wideToUtf8(entry.filePath));
            options.fileButtons = stored;
            options.deleteButton = stored;
            options.addButtonInstead = !stored;
            options.nameEdit = options.firstLabel = options.secondLabel = true;
        }
    }
    auto* cell = new CPictureViewCell(options, cellWidth, cellHeight, pictureWidth, pictureHeight);
    // The border must be set before bind(): bind() draws the default border only on a cell that
    // has one, and a later setBorder() would paint over the red border of a missing file.
    cell->setBorder(showCellBorder, 1, kCellBorderColor);
    if (showNameEdit && cell->nameField() != nullptr)
        cell->nameField()->SetAttribute(nameAttribute.c_str(), nameAttributeValue.c_str());
    cell->bind(entry, index, namePrefix);
    return cell;
}

CControlUI* CPictureViewDataSource::sectionSeparator(int width) {
    PictureCellOptions options;
    options.state.separator = true;
    // The picture size is not used for a separator. The cell is not bound either, so its index
    // stays -1.
    return new CPictureViewCell(options, width, cellHeight, 0, 0);
}

// Both lists are numbered as one run: with 3 and 2 entries, index 4 is secondItems[1] and 5 gives
// null. The pointer leads into a vector and must not be kept across a change of that list.
PictureItemInfo* CPictureViewDataSource::entryAt(int index) {
    const auto firstCount = static_cast<int>(firstItems.size());
    if (index < 0)
        return nullptr;
    if (index < firstCount)
        return &firstItems[static_cast<std::size_t>(index)];
    const std::size_t second = static_cast<std::size_t>(index - firstCount);
    return second < secondItems.size() ? &secondItems[second] : nullptr;
}
