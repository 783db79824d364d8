// The pendant list under the amazing picture page's preview: one row per pendant of the lock
// screen, from which the designer shows a pendant on the preview canvas or hides it, applies it
// to the wallpaper or takes it off, renames, modifies, deletes and reorders pendants, and plays
// the shown pendants' animations. Every write goes to the layout and is committed at once; a
// refused one leaves the record and the row as they were. The picture page owns the records, the
// canvas and the map of canvas entries (resEditPendantShowListPreview.cpp keeps the canvas in
// step with the rows).
#pragma once

#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/previewEntries.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "ui/zListViewDataSource.h"

class CDrawPendant;
class CDrawPreview;
class CResEditPendantShowItem;
class ZListView;

class CResEditPendantShowList : public ZLayoutPage, public ZListViewDataSource, public IMessageFilterUI {
public:
    // Builds "res_edit_pendant_list.xml"; the canvas is the picture page's (may be null). The
    // panel forgets the canvas when the canvas goes first.
    CResEditPendantShowList(CPaintManagerUI* manager, CDrawPreview* canvas);
    // Stops the playback the panel runs on the canvas.
    ~CResEditPendantShowList() override;

    // Listens to the paint manager's notifications and window messages.
    void Init() override;

    // Put in front of the names of every row's picture and modify buttons built afterwards.
    void setNamePrefix(const std::wstring& prefix) { _namePrefix = prefix; }
    const std::wstring& namePrefix() const { return _namePrefix; }
    // The records (row i shows record i) and the canvas entries; neither is copied.
    void setData(std::vector<PendantRecord>* records, PreviewEntryMap* entries);
    // Header and rows built anew; nothing before "windowinit".
    void reload();
    // The record of the current row; the empty record without records or outside them.
    PendantRecord* currentItem();
    int currentRow() const { return _currentRow; }
    bool playing() const { return _playing; }
    bool modifying() const { return _modifying; }
    ZListView* listView() const { return _listView; }
    // The row cell of the list shown for the row; null when it is not built.
    CResEditPendantShowItem* cellOfRow(int row) const;

    // The columns of the header and of every row, left to right: apply, name, picture, kind, edit
    // (its two buttons) and show (its caption "Show"); kColumnsWidth in all, which the wallpaper
    // page's column holds in a 1280-wide window. The kind holds short effect words that wrap over
    // the row's lines, so the name, one line, takes the room: two words of a name show whole.
    static constexpr int kColumnWidths[] = {60, 130, 70, 100, 65, 55};
    static constexpr int kColumnsWidth = std::accumulate(std::begin(kColumnWidths), std::end(kColumnWidths), 0);
    enum Column { kApplyColumn, kNameColumn, kPictureColumn, kKindColumn, kEditColumn, kShowColumn };

    // Canvas work (resEditPendantShowListPreview.cpp). Draws the record's pendant and marks the
    // record of the row shown; a pendant drawn already of the same record stays as it is, one of
    // another record (moved, resized, its picture replaced) is drawn anew. True when the canvas
    // changed.
    bool addPendantToPreview(int row, const PendantRecord& record);
    // Takes every pendant whose key (keyOf) is not among the keys off the canvas; true when one
    // was.
    bool removePreviewPendantsExcept(const std::set<std::wstring>& keys);
    // Stops the playback and forgets every entry; the caller removes the canvas items.
    void clearPreviewEntries();
    // After the pendant edit page: the current row's item shows the record's picture.
    void refreshModifiedPendant();
    // Draws the row's pendant and repaints.
    void showRowInPreview(int row);
    // Takes the pendant drawn for the row off the canvas.
    void removePendantFromPreview(int row);
    // Every pendant drawn anew in row order, under keys and indexes of its current place.
    void rebuildPreview();
    void setRecordShown(int index, bool shown);
    void togglePlayback();

    // ZListViewDataSource.
    int numberOfSections() override { return 1; }
    int sectionHeaderHeight(int) override { return 1; }
    ZListCell* sectionHeaderView(int) override { return nullptr; }
    int numberOfRows(int) override;
    int rowHeight(int, int) override { return 60; }
    ZListCell* cellForRow(int section, int row) override;
    int listHeaderHeight() override { return 36; }
    CControlUI* listHeaderView() override;
    // What each row shows of its record (its picture file's state included) and the language.
    std::string contentSignature() override;

    // The drag that reorders rows; never marks a message handled.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    // The row cell of this panel that the control carries as its tag; null otherwise.
    CResEditPendantShowItem* cellOf(CControlUI* control) const;
    PendantRecord* recordOfRow(int row);
    void onClick(TNotifyUI& msg);
    void onShowBox(CResEditPendantShowItem& cell);
    void applyToWallpaper(CResEditPendantShowItem& cell);
    // Writes the record's visibility and commits; false, with nothing changed, when refused.
    bool setWallpaperApplied(PendantRecord& record, bool applied);
    void onNameEdited(CResEditPendantShowItem& cell);
    void deleteRow(int row);
    void swapRows(int from, int to);
    void stopPlayback();
    // The canvas's OnDestroy.
    bool onCanvasDestroyed(void*);
    // Whether the layout's pendant at the record's display index is the record's; a pendant the
    // layout lost or moved is warned about as a refused write.
    bool layoutHolds(const PendantRecord& record) const;
    // Prepares the shown record's item for playback; false when it has none.
    bool preparePlayback(PendantRecord& record);
    void loadPendantAnimations(PendantRecord& record, CDrawPendant* item);
    std::vector<PictureItemInfo> loadFramePictures(const PendantRecord& record) const;
    LockElementRecord* entryOfRow(int row);

    std::wstring _namePrefix;
    CDrawPreview* _canvas;
    PreviewEntryMap* _entries = nullptr;
    CControlUI* _playButton = nullptr;
    ZListView* _listView = nullptr;
    CControlUI* _layout = nullptr;
    bool _mouseDown = false;
    bool _dragMoved = false;
    int _dragStartRow = -1;
    bool _playing = false;
    bool _modifying = false;
    int _currentRow = 0;
    std::vector<PendantRecord>* _records = nullptr;
    PendantRecord _emptyRecord;
};

// The warning of a write the layout refused.
inline constexpr const wchar_t* kPendantWriteFailedKey = L"kUnlock_pendant_write_failed";
