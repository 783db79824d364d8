// The picture grid of the module pages: the pictures of one resource group as a grid of cells,
// with an add cell and a second section of samples. It keeps copies of the page's entries, shows
// them through a flow view and is rebuilt only by its own "Reload_Picture_Lists"; it never writes
// into the theme. Its add, replace, delete, click and drag actions (zResPicturePageActions.cpp)
// store the chosen file and tell the owner control, which writes the theme.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editkit/pictures/pictureBatchSlots.h"
#include "editkit/pictures/pictureItemInfo.h"
#include "editkit/pictures/pictureViewDataSource.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zFlowView.h"

class ZResPicturePage : public CContainerUI, public INotifyUI, public IMessageFilterUI {
public:
    // The owner control receives the grid's notifications, the owner window its click message
    // when there is no owner control. Cells start at 80 x 80 whatever the cell size given (pages
    // call setCellSize); the picture size is taken.
    ZResPicturePage(CControlUI* ownerControl, bool dropReorder, HWND ownerWindow, int cellWidth, int cellHeight,
                    int pictureWidth, int pictureHeight);
    // Stops listening to the paint manager and its messages.
    ~ZResPicturePage() override;

    // --- The lists; every change but setItems ends with a reload. ---
    // Copies the list into the second section, or into the first, which then ends with the add
    // placeholder when the add cell is on.
    void setItems(const std::vector<PictureItemInfo>& list, bool second);
    // Appends the entry (before the add placeholder), numbered by its place. False, nothing
    // changed, for an entry without a file.
    bool addItem(const PictureItemInfo& entry);
    // Replaces the entry at entry.index (over both lists). False, nothing changed, for an entry
    // without a file, an empty first list or an index outside both lists.
    bool updateItem(const PictureItemInfo& entry);
    // Erases the first list's entry at the index and renumbers those after it; nothing outside.
    void removeItemAt(int index);
    // Empties the first list but for the add placeholder (an empty list stays empty).
    void clearItems();
    // Rebuilds the cells: "Reload_Picture_Lists" from the grid to itself (nothing without a
    // paint manager, nor while the cells are those of the entries, flags, language and files).
    void reload();

    // The first list itself: a page may change entries in place, then reload.
    std::vector<PictureItemInfo>& items() { return _dataSource.firstItems; }
    // The pictures of the first list, the add placeholder not counted.
    int pictureCount() const;
    bool showsAddCell() const { return _dataSource.showAddCell; }
    // Makes the index the selected one; its entry over both lists, null outside them.
    PictureItemInfo* selectItem(int index);
    PictureItemInfo* selectedItem();
    const std::wstring& name() const { return _pageName; }
    int fileFilter() const { return _fileFilterKind; }
    const std::wstring& chosenFile() const { return _chosenFile; }
    const std::vector<std::wstring>& frameFiles() const { return _frameFiles; }
    // The counts of the last batch replace (PictureBatchImporter::summary); a level batch's
    // "Replace_Finish_Batch_Picture_Notify" carries this vector's address as lParam.
    const std::vector<int>& batchReplaceResult() const { return _batchResult; }
    int chosenMenuIndex() const { return _chosenMenuIndex; }
    bool isImporting() const { return _importingFrames; }
    // The frames the owner is about to add, and those the first list holds (set at each reload).
    int frameCount() const { return _frameCount; }
    int frameTotal() const { return _frameTotal; }
    int selectedIndex() const { return _selectedIndex; }
    // Whether the last batch replace matched some file to a slot by its name.
    bool slotsMatched() const { return _slotsMatched; }

    // The batch replace of files dropped on the page: the file name of each path is the part
    // after its last "/" (or "\" when it has none).
    void importDroppedFiles(const std::vector<std::wstring>& paths);
    // Swaps two entries of the first list, each taking the other's place as its index; nothing
    // unless both lie inside the first list.
    void swapItems(int a, int b);
    ZFlowView* flowView() const { return _flowView; }

    // --- Settings, shown at the next reload. ---
    // Names the grid and its cell buttons: name + "_ITEM_BTN_ADD", "_DEL", "_REP", "_CHECK".
    // Nothing for an empty name.
    void setName(const std::wstring& name);
    void setCellSize(int width, int height);
    // The picture box of the cells; 80 x 80 unless both are set.
    void setPictureSize(int width, int height);
    void setShowAddCell(bool on);
    // Every cell a full cell: file buttons, delete button, name field and both hint lines.
    void setEditableCells(bool on);
    // The save and replace buttons.
    void setShowFileButtons(bool on);
    void setShowDeleteButton(bool on);
    void setShowInfoArea(bool on);
    void setShowNameEdit(bool on);
    // Name fields on, each with this attribute (such as "align" "center").
    void setNameAttribute(const std::wstring& name, const std::wstring& value);
    // The format line and the size line.
    void setShowFirstLabel(bool on);
    void setShowSecondLabel(bool on);
    void setShowCheckButton(bool on);
    void setShowCellBorder(bool on);
    // Pictures fitted by height instead of stretched, whatever the argument.
    void setFitPicture(bool on);
    // Grey behind the pictures of full cells.
    void setFitPictureOption(bool on);
    void setCellStateFlag(bool on);
    // Fitted pictures over grey in bordered cells.
    void setFramedPictureStyle();
    // With delete buttons, only the first list's last picture keeps one.
    void setDeleteLastOnly(bool on);
    // The first entry gets no delete button while the first list holds exactly two entries.
    void setKeepOnePicture(bool on);
    // The first entry never gets a delete button, however long the list.
    void setFirstPictureFixed(bool on);
    // Stored; the grid does not change.
    void setReservedOption(bool on);
    // The cells laid out now show no buttons under the pointer.
    void setAllCellsFlag(bool on);
    // The grid's scroll bars; the vertical one wraps the cells into rows, else they stay one row.
    void enableScrollBar(bool vertical, bool horizontal);
    // Settings of the actions that the add, replace and delete buttons run.
    void setFileFilter(int kind) { _fileFilterKind = kind; }
    void setAddAllowed(bool on) { _addAllowed = on; }
    void setUseAddMenu(bool on) { _useAddMenu = on; }
    // Menu entries by number, each a language key.
    void setMenuEntries(const std::map<int, std::string>& entries) { _menuEntries = entries; }
    const std::map<int, std::string>& menuEntries() const { return _menuEntries; }
    void setFrameMode(bool on) { _frameMode = on; }
    void setReserveOneFrame(bool on) { _reserveOneFrame = on; }
    void setMultiFileAdd(bool on) { _multiFileAdd = on; }
    void setMultiWallpaperMode(bool on) { _multiWallpaper = on; }
    void setReplaceByBatch(bool on) { _replaceByBatch = on; }
    void setBatchReplaceNotify(bool on) { _batchReplaceNotify = on; }
    void setNotifyClicks(bool on) { _notifyClicks = on; }

    // Listens to the paint manager's notifications and messages.
    void DoInit() override;
    // The "click" of its own cell buttons runs their action; its own "Reload_Picture_Lists"
    // rebuilds the cells.
    void Notify(TNotifyUI& msg) override;
    // Presses, drags and releases of the left button inside the visible grid; never consumes.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    void onButtonClick(CControlUI* button);
    void runAdd();
    void runReplace(int index);
    // The several files of the multi-wallpaper grids; false for any other grid.
    void runMultiFile(bool replace);
    // The chosen folder ('/' at its end), or empty when the import stopped.
    std::wstring runFrameImport();
    // Whether the non-GIF frames fit; refused ones are taken back from frameCount with a warning.
    bool frameLimitAccepted(int chosen);
    // Frames of the GIF through the pendant picker: true when some were taken.
    bool importGifFrames(const std::wstring& gifPath);
    void runBatchReplace(const std::vector<BatchFile>& files);
    // The replace action's file dialog for the batch: one file replaces the entry, more run the batch.
    void chooseBatchFiles(int index);
    // Sends a notification to the owner control (nothing without one).
    void notifyOwner(const wchar_t* type, WPARAM wParam, LPARAM lParam, bool async);
    void onPress(POINT pt);
    void onRelease(POINT pt);
    bool usesMenu() const;
    // "Reload_Picture_Lists": the cells rebuilt, and the frames counted in frame mode; unless the
    // entries, flags, language and picture files are those the cells were built of.
    void rebuildCells();
    // What the cells were built of: the source, the language and the state of each entry's file.
    struct BuiltCells {
        CPictureViewDataSource source;
        int language = -1;
        std::vector<std::string> fileStates;
    };
    // The state of each entry's file, in grid order.
    std::vector<std::string> fileStatesNow() const;
    // Whether the cells were built of the entries, flags and language held now, over files in
    // these states.
    bool cellsCurrent(const std::vector<std::string>& states) const;

    int _frameCount = 0;
    int _frameTotal = 0;
    bool _pressed = false;
    bool _moved = false;
    bool _slotsMatched = false;
    CPictureViewDataSource _dataSource;
    ZFlowView* _flowView;
    // Empty until the cells are built by rebuildCells.
    std::optional<BuiltCells> _builtCells;
    // What the add, replace, delete and drag actions read.
    int _fileFilterKind = 0;
    std::vector<int> _batchResult;
    int _selectedIndex = 0;
    bool _reserveOneFrame = false;
    bool _dropReorder;
    bool _frameMode = false;
    bool _importingFrames = false;
    bool _notifyClicks = false;
    bool _batchReplaceNotify = false;
    bool _replaceByBatch = false;
    bool _multiFileAdd = false;
    bool _multiWallpaper = false;
    std::wstring _pageName;
    std::wstring _addButtonName;
    std::wstring _deleteButtonName;
    std::wstring _replaceButtonName;
    std::wstring _checkButtonName;
    std::wstring _chosenFile;
    std::vector<std::wstring> _frameFiles;
    CControlUI* _ownerControl;
    HWND _ownerWindow;
    bool _addAllowed = true;
    bool _useAddMenu = false;
    std::map<int, std::string> _menuEntries;
    int _chosenMenuIndex = -1;
};
