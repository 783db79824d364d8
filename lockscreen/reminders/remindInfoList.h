// One reminder list of the amazing lock screen's reminder page: "UnReadMms" (unread messages),
// "UnReadPhone" (missed calls), "ChargingRemind" (the charging text) or "PicSample" (the battery
// pictures shown while charging). It shows its one row under a caption strip, keeps the row's
// reminder on the preview canvas (the text, the battery picture and, for the message rows, the
// pendants shown with the reminder) and writes the designer's choices into the amazing layout at
// once, each write committed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editkit/canvas/lockElementRecord.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/elementRef.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zListViewDataSource.h"

class CDrawItem;
class CDrawPreview;
class CPositionFrame;
class CRemindInfoListItem;
class UnlockPendantSet;
class ZListView;

// Whether the notification comes from a message row's style combo ("yltp") of such a list.
bool isStyleComboEvent(const TNotifyUI& msg, const std::wstring& rowName);

class CRemindInfoList : public CContainerUI, public ZListViewDataSource, public INotifyUI {
public:
    // The view's inset on each side, inside its one-pixel border.
    static constexpr int kViewInset = 1;

    // The canvas, the position panel and the paint manager are the page's; the list works without
    // a canvas but then changes nothing. The view is made here, the rows and previews in DoInit.
    CRemindInfoList(CPaintManagerUI* manager, CDrawPreview* canvas, const std::wstring& rowName,
                    CPositionFrame* panel);
    ~CRemindInfoList() override;

    void DoInit() override;

    int numberOfSections() override { return 1; }
    int sectionHeaderHeight(int) override { return 1; }
    ZListCell* sectionHeaderView(int) override { return nullptr; }
    int numberOfRows(int) override { return static_cast<int>(rowKeys.size()); }
    int rowHeight(int, int) override { return rowName == L"PicSample" ? 180 : 53; }
    ZListCell* cellForRow(int section, int row) override;
    int listHeaderHeight() override { return 45; }
    CControlUI* listHeaderView() override;
    // The captions change with the language and, on a message row, with the picture style.
    std::string headerSignature() override;
    // The list's height that shows its header and its one row whole inside the view's inset.
    int oneRowHeight() { return listHeaderHeight() + rowHeight(0, 0) + 2 * kViewInset; }

    void Notify(TNotifyUI& msg) override;

    // --- The page's calls. ---
    // The previews built anew in the current language, then the picture mode; the style index in
    // force.
    int refreshRow(int styleIndex);
    // 0 shows the battery pictures, 1 hides them. Only "PicSample" decides (from the designer's
    // choice once made, else from whether any charge level has a picture); the others answer 0.
    int applyPictureMode(int styleIndex);
    // The row's reminder put on the canvas anew, its key the list's one row.
    void rebuildPreviews();
    // The pendant set and the pendants shown with a message row's reminder; with some and the
    // picture style, the row switches to it and shows them.
    void loadPendants(std::vector<PendantRecord>* items, const std::vector<int>& chosen, UnlockPendantSet* set,
                      bool pictures);
    // The chosen pendants on the canvas; a key the canvas holds already is not shown twice.
    void showPendantItems();
    // A pendant preview dragged or resized: its pendant takes the place in the layout.
    void onPendantPreviewMoved(TNotifyUI& msg);
    void writePendantGeometry(std::vector<PendantRecord>& items, const std::string& key, CDrawItem* item);
    // The add-pendant button shows the chosen pendant of the smallest display index, or the add
    // picture.
    void refreshPendantPicture(CRemindInfoListItem* cell, const std::vector<PendantRecord>* items);
    void showChargeText(bool on);
    // The battery picture of the level (-1: the first level with a picture) on the canvas, while
    // the list shows pictures.
    void buildBatteryPreview(int level);
    void showBatteryPicture(bool on);
    // After the picture of the level was stored: the battery preview shows it.
    void replaceBatteryPicture(const std::wstring& path, int level);
    // Starts from 800, 0, 1080, 80; the stored charging text's place and style when it exists.
    void readChargeTextStyle(RECT& rect, DWORD& colour, int& size, std::string& align);
    bool isPictureStyle() const { return pictureStyle; }
    // The charging row's style (pictures or text), which its combo shows when the row is made.
    void setChargingStyle(bool pictures) { pictureStyle = pictures; }
    // Whether the row's reminder is put on the canvas when the previews are built; off while the
    // reminders tab is hidden, whose previews the canvas does not show (the rows are built all
    // the same).
    void setPreviewShown(bool shown) { previewShown = shown; }

    // A battery grid cell clicked ("Notify_ClickPictures" of the grid): the preview shows it.
    void onBatteryPictureClicked(TNotifyUI& msg);
    // A battery grid picture replaced ("Replace_Picture_Notify"): the checked file stored as the
    // charge level's picture and shown in the grid; the file, or empty when it was refused.
    std::wstring uploadBatteryPicture(TNotifyUI& msg, int& index);
    // The reminder's item selected on the canvas, its place in the position panel; every other
    // reminder item deselected.
    void selectPreviewItem(const std::string& key);
    void removeSampleItem();
    void removeTextItems();
    void removePendantItems();

    ZListView* listView() const { return _listView; }
    // The last row the list shows now, looked up among the list's rows: a reload makes them anew.
    CRemindInfoListItem* lastRow() const;
    const std::vector<std::string>& keys() const { return rowKeys; }
    const std::vector<int>& chosenPendants() const { return chosenIds; }

private:
    ZListView* ensureListView();
    void buildContent();
    bool isTextRow() const;
    // The text reminder of the row on the canvas, from the stored element or the defaults.
    void buildTextPreview();
    // The record of the row's text reminder, or the battery record of "PicSample".
    LockElementRecord& textRecord();

    // --- The row's controls. ---
    // True when the notification is not for this list's row.
    bool onRowControlEvent(TNotifyUI& msg, const std::wstring& name);
    void onFontSizeEdited(TNotifyUI& msg, int row);
    // A font size typed that is not a positive whole number: the edit shows the stored one again.
    void restoreTypedFontSize(CRemindInfoListItem* cell, int row);
    void onRowClick(TNotifyUI& msg, int row, CRemindInfoListItem* cell, const std::wstring& name);
    void editTextColor(const std::string& key, TNotifyUI& msg);
    void onFontSizeSelected(TNotifyUI& msg, int row, CRemindInfoListItem* cell, const std::wstring& name);
    void onStyleSelected(TNotifyUI& msg, int row, CRemindInfoListItem* cell, const std::wstring& name);
    // The picker of the pendants shown with the message or call reminder (the row's visibility
    // option).
    void choosePendants(CRemindInfoListItem* cell);
    void applyPendantChoice(const std::vector<PendantRecord>& picks, int index);
    void collectPendantRefs(const std::vector<PendantRecord>& picks, int displayIndex,
                            std::vector<ElementRef>& refs);
    int visibilityOption() const;

    CPaintManagerUI* paintManager;
    CPositionFrame* positionFrame;
    ZListView* _listView = nullptr;
    std::vector<std::string> rowKeys;
    std::map<std::string, std::wstring> rowTexts;
    CDrawPreview* canvas;
    std::wstring rowName;
    bool pictureStyle = false;
    bool previewShown = true;
    // The row's text reminder (the message, call or charging text).
    LockElementRecord textPreviewRecord;
    // The battery picture "battery".
    LockElementRecord sampleRecord;
    std::vector<PendantRecord>* pendantItems = nullptr;
    std::vector<int> chosenIds;
    std::map<std::string, LockElementRecord> pendantRecords;
    UnlockPendantSet* pendantSet = nullptr;
};
