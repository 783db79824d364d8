// The rows of the colour list's grid.
#include "editkit/colours/colorSetViewData.h"

#include "editkit/colours/colorItem.h"
#include "platform/sys/utf.h"

// Makes grid rows on request from the entries, giving each its index so later events can find the
// entry again.
int CColorSetViewData::numberOfCells() { return static_cast<int>(entries.size()); }

SIZE CColorSetViewData::cellSize() { return SIZE{250, 68}; }

CControlUI* CColorSetViewData::cellAtIndex(int index) {
    if (index < 0 || index >= numberOfCells())
        return nullptr;
    auto* row = new CColorItem(cellWidth, cellHeight, index, manager);
    const ColorListEntry& entry = entries[static_cast<std::size_t>(index)];
    row->fill(index, namePrefix, entry, path);
    // Prefix "mod|view" and key "bg" give "color|mod|view|bg|color list name".
    row->SetName((L"color|" + namePrefix + L"|" + zth::sys::utf8ToWide(entry.key) + L"|color list name").c_str());
    return row;
}
