// The picture grid: its lists, its settings and the rebuild of its cells.
#include "editkit/pictures/zResPicturePage.h"

#include "editkit/pictures/pictureViewCell.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/notifyTypes.h"

namespace {

// The gaps between the cells and between the rows.
constexpr int kCellSpacing = 5;

// The add cell's stand-in at the end of the first list.
PictureItemInfo addPlaceholder(int index) {
    // The file path stays empty, and that is how rebuildCells knows the placeholder when it counts
    // frames.
    PictureItemInfo placeholder;
    placeholder.index = index;
    placeholder.formatText = L"jpg";
    return placeholder;
}

}  // namespace

ZResPicturePage::ZResPicturePage(CControlUI* ownerControl, bool dropReorder, HWND ownerWindow, int, int,
                                 int pictureWidth, int pictureHeight)
    : _flowView(new ZFlowView), _dropReorder(dropReorder), _ownerControl(ownerControl), _ownerWindow(ownerWindow) {
    _dataSource.pictureWidth = pictureWidth;
    _dataSource.pictureHeight = pictureHeight;
    // The flow view gets the address of the member, so later changes to the lists and settings
    // reach it without another call. The grid must therefore not replace or outlive this link,
    // which the destructor cuts.
    _flowView->setDataSource(&_dataSource);
    _flowView->setSpacing(kCellSpacing, kCellSpacing);
    Add(_flowView);
}

ZResPicturePage::~ZResPicturePage() {
    // The flow view, a child, is destroyed after the data source it points to.
    _flowView->setDataSource(nullptr);
    // Takes back the two registrations of DoInit; without this the manager would go on calling a
    // destroyed grid.
    if (m_pManager != nullptr) {
        m_pManager->RemoveNotifier(this);
        m_pManager->RemoveMessageFilter(this);
    }
}

// Nothing is rebuilt here, so a page can fill both sections and then call reload once.
void ZResPicturePage::setItems(const std::vector<PictureItemInfo>& list, bool second) {
    if (second) {
        _dataSource.secondItems = list;
        return;
    }
    _dataSource.firstItems = list;
    // The placeholder is appended by the flag as it stands now, so the add cell has to be switched
    // on before the list is set. Its index is the number of pictures: 3 pictures give a
    // placeholder with index 3.
    if (_dataSource.showAddCell)
        _dataSource.firstItems.push_back(addPlaceholder(static_cast<int>(list.size())));
}

bool ZResPicturePage::addItem(const PictureItemInfo& entry) {
    if (entry.filePath.empty())
        return false;
    std::vector<PictureItemInfo>& first = _dataSource.firstItems;
    const auto count = static_cast<int>(first.size());
    PictureItemInfo added = entry;
    if (!_dataSource.showAddCell) {
        added.index = count;
        first.push_back(added);
    } else if (first.empty()) {
        // A list emptied while the add cell was off gets its placeholder back with the entry.
        added.index = 0;
        first.push_back(added);
        first.push_back(addPlaceholder(1));
    } else {
        // The count includes the placeholder. With 3 pictures it is 4, so the new entry gets index
        // 3 and goes in before the placeholder, which moves on to index 4.
        added.index = count - 1;
        first.insert(first.end() - 1, added);
        first.back().index = count;
    }
    reload();
    return true;
}

bool ZResPicturePage::updateItem(const PictureItemInfo& entry) {
    if (entry.filePath.empty() || _dataSource.firstItems.empty())
        return false;
    // The index runs on from the first list into the second: with 4 entries in the first, index 5
    // is the second entry of the second list.
    PictureItemInfo* target = _dataSource.entryAt(entry.index);
    if (target == nullptr)
        return false;
    *target = entry;
    reload();
    return true;
}

void ZResPicturePage::removeItemAt(int index) {
    std::vector<PictureItemInfo>& first = _dataSource.firstItems;
    if (index < 0 || index >= static_cast<int>(first.size()))
        return;
    first.erase(first.begin() + index);
    // After the erase the follower sits at the freed index, so renumbering starts there. Erasing
    // index 1 of 4 turns the old 2 and 3 into 1 and 2, the placeholder included.
    for (std::size_t i = static_cast<std::size_t>(index); i < first.size(); ++i)
        first[i].index = static_cast<int>(i);
    reload();
}

void ZResPicturePage::clearItems() {
    std::vector<PictureItemInfo>& first = _dataSource.firstItems;
    // The last entry is taken to be the placeholder and kept. The test for an empty list must come
    // first, as there is no last entry to step back to.
    if (_dataSource.showAddCell && !first.empty())
        first.erase(first.begin(), first.end() - 1);
    else
        first.clear();
    reload();
}

// The cells are not made here: the notification comes back through Notify, which hands it to
// rebuildCells. Entries changed in place through items() are noticed too, because the lists are
// compared by content.
void ZResPicturePage::reload() {
    // Cells built of what the grid holds now are left alone without a word to every page of the
    // window: the notification would rebuild nothing.
    if (m_pManager != nullptr && !cellsCurrent(fileStatesNow()))
        m_pManager->SendNotify(this, kReloadPictureLists);
}

int ZResPicturePage::pictureCount() const {
    const auto count = static_cast<int>(_dataSource.firstItems.size());
    // With the add cell on, the last entry is taken for the placeholder: 5 entries are 4 pictures.
    // An empty list counts 0, not -1.
    return _dataSource.showAddCell && count > 0 ? count - 1 : count;
}

PictureItemInfo* ZResPicturePage::selectItem(int index) {
    // The index is kept even when no entry lies there; selectedItem then gives null until another
    // one is selected.
    _selectedIndex = index;
    return _dataSource.entryAt(index);
}

PictureItemInfo* ZResPicturePage::selectedItem() { return _dataSource.entryAt(_selectedIndex); }

void ZResPicturePage::setName(const std::wstring& name) {
    if (name.empty())
        return;
    _pageName = name;
    // The cells name their buttons from this prefix, and onButtonClick knows them by the full
    // names built below, so both must come from the same name.
    _dataSource.namePrefix = name;
    _addButtonName = name + L"_ITEM_BTN_ADD";
    _deleteButtonName = name + L"_ITEM_BTN_DEL";
    _replaceButtonName = name + L"_ITEM_BTN_REP";
    _checkButtonName = name + L"_ITEM_BTN_CHECK";
}

// Like the other settings this only changes the data source. cellsCurrent compares that source as
// a whole, so a new value makes the next reload rebuild the cells, while setting the same value
// again does not.
void ZResPicturePage::setCellSize(int width, int height) {
    _dataSource.cellWidth = width;
    _dataSource.cellHeight = height;
}

void ZResPicturePage::setPictureSize(int width, int height) {
    _dataSource.pictureWidth = width;
    _dataSource.pictureHeight = height;
}

// This adds or removes no placeholder. Once the flag is on, pictureCount, addItem and clearItems
// take the last entry of a filled list for it, so set the flag before setItems.
void ZResPicturePage::setShowAddCell(bool on) { _dataSource.showAddCell = on; }
void ZResPicturePage::setEditableCells(bool on) { _dataSource.fullCells = on; }
void ZResPicturePage::setShowFileButtons(bool on) { _dataSource.showFileButtons = on; }
void ZResPicturePage::setShowDeleteButton(bool on) { _dataSource.showDeleteButton = on; }
void ZResPicturePage::setShowInfoArea(bool on) { _dataSource.showInfoArea = on; }
void ZResPicturePage::setShowNameEdit(bool on) { _dataSource.showNameEdit = on; }

void ZResPicturePage::setNameAttribute(const std::wstring& name, const std::wstring& value) {
    _dataSource.showNameEdit = true;
    _dataSource.nameAttribute = name;
    _dataSource.nameAttributeValue = value;
}

void ZResPicturePage::setShowFirstLabel(bool on) { _dataSource.showFirstLabel = on; }
void ZResPicturePage::setShowSecondLabel(bool on) { _dataSource.showSecondLabel = on; }
void ZResPicturePage::setShowCheckButton(bool on) { _dataSource.showCheckButton = on; }
void ZResPicturePage::setShowCellBorder(bool on) { _dataSource.showCellBorder = on; }

void ZResPicturePage::setFitPicture(bool) {
    _dataSource.fitByHeight = true;
    // Clears the other direction, so that the two fitting flags are not both on.
    _dataSource.fitByWidth = false;
}

void ZResPicturePage::setFitPictureOption(bool on) { _dataSource.fitOption = on; }
void ZResPicturePage::setCellStateFlag(bool on) { _dataSource.cellStateFlag = on; }

void ZResPicturePage::setFramedPictureStyle() {
    setFitPicture(true);
    setFitPictureOption(true);
    setCellStateFlag(true);
    setShowCellBorder(true);
}

void ZResPicturePage::setDeleteLastOnly(bool on) { _dataSource.deleteLastOnly = on; }
void ZResPicturePage::setKeepOnePicture(bool on) { _dataSource.keepOnePicture = on; }
void ZResPicturePage::setFirstPictureFixed(bool on) { _dataSource.firstPictureFixed = on; }
void ZResPicturePage::setReservedOption(bool on) { _dataSource.reservedOption = on; }

void ZResPicturePage::setAllCellsFlag(bool on) {
    // The cells made by the next reload do not carry the flag.
    _builtCells.reset();
    // Only cells that exist now are reached; the cast passes over the add cell or anything else
    // that is not a picture cell.
    for (int i = 0; i < _flowView->cellCount(); ++i)
        if (auto* cell = dynamic_cast<CPictureViewCell*>(_flowView->cellAt(i)))
            cell->setNoHoverButtons(on);
}

void ZResPicturePage::enableScrollBar(bool vertical, bool horizontal) {
    _flowView->EnableScrollBar(vertical, horizontal);
    _flowView->setWrapRows(vertical);
}

void ZResPicturePage::DoInit() {
    CContainerUI::DoInit();
    // Both registrations need the manager, and the destructor undoes them under the same
    // condition.
    if (m_pManager != nullptr) {
        m_pManager->AddNotifier(this);
        m_pManager->AddMessageFilter(this);
    }
}
