// The wallpaper page of the amazing lock screen's editor (tab 0 of the amazing page's sub-pages):
// the single lock wallpaper of the wallpaper module in a one-cell grid, the two lock-wallpaper
// lists of the amazing layout (1080 x 1920 and 1080 x 2160 pictures, kept at equal length) with
// their change period, and the pendant list panel of the wallpaper. Every change is written into
// the theme at once; the canvas, the background record and the position panel are the amazing
// page's.
#pragma once

#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/previewEntries.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CDrawItem;
class CDrawPreview;
class CPositionFrame;
class CResEditPendantShowList;
class UnlockPendantSet;
class ZResPicturePage;

class CResEditChangeUnlockPicture : public ZLayoutPage {
public:
    // Builds "res_edit_unlock_change_picture_page.xml" into the page. The page writes the picture
    // it shows on the canvas into `backgroundPath`.
    CResEditChangeUnlockPicture(CPaintManagerUI* manager, CDrawPreview* preview, std::wstring* backgroundPath,
                                CPositionFrame* positionFrame);

    // --- The pendant side (resEditChangeUnlockPicturePendants.cpp). ---
    // The amazing page's shared pendant set (null changes nothing): its labels recomputed, its
    // always-visible pendants marked; the pendant list shows while it has a pendant.
    void setPendantSet(UnlockPendantSet* set);
    // The panel shows the set's pendants anew, the pending change of its chosen one included.
    void refreshPendantList();
    // Before the amazing page empties the canvas: the panel's playback stops and it forgets the
    // page's canvas entries.
    void clearPreviewPendants();
    const PreviewEntryMap& previewEntries() const { return _previewEntries; }

    // The period combo's index of a change period in minutes (1, 10, 60; 0 for any other), and
    // back (-1 for any other index).
    static int periodIndex(int minutes);
    static int periodMinutes(int index);

    // Null before "windowinit" or when the layout lacks their containers.
    ZResPicturePage* singleGrid() const { return _singleGrid; }
    ZResPicturePage* grid1920() const { return _grid1920; }
    ZResPicturePage* grid2160() const { return _grid2160; }
    CResEditPendantShowList* pendantPanel() const { return _panel; }
    const std::vector<PictureItemInfo>& list1920() const { return _list1920; }
    const std::vector<PictureItemInfo>& list2160() const { return _list2160; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    // The pendant side's notifications; false for any other.
    bool onPendantNotify(TNotifyUI& msg);
    // The pendant set taken again and handed to the panel, whose rows stay as they are; the
    // pendant list shown while the set has a pendant.
    void bindPendantSet();
    // The pendant set taken again and the panel's rows laid anew.
    void refreshPendantSide();
    void showPendantListLayout();
    // Draws the shown and the always-visible pendants, then the wallpaper behind them.
    void createPreviewPendants();
    void removePreviewPendants();
    void selectPendantInPreview();
    // Writes the geometry of a moved or resized pendant of the page's into the layout.
    void onPreviewItemMoved(CDrawItem* item);

    void buildSingleGrid();
    ZResPicturePage* buildListGrid(const wchar_t* name, const wchar_t* caption, const wchar_t* container);
    void buildPendantPanel();
    void onPageNotify(TNotifyUI& msg);

    void reload();
    void loadWallpaperLists();
    void refreshSingleWallpaperCell();
    void applyListLimits();
    void updatePeriodCombo();
    // Selects the index without storing it.
    void showPeriod(int index);
    void onPeriodSelected(int index);

    // False, with a warning, when the file cannot be read or has not the grid's exact size.
    bool acceptFile(ZResPicturePage* grid, const std::wstring& file);
    // Appends the file to the grid's list and stores it in the theme; false, with nothing
    // changed, when the theme could not take it.
    bool appendWallpaper(ZResPicturePage* grid, const std::wstring& file);
    // Adds the files of the lists' two sizes in pairs, both lists ending as long as each other,
    // and reports how many were added and why each other file was not.
    void importWallpaperPairs(const std::vector<std::wstring>& files, bool replace);
    void clearList(ZResPicturePage* grid);
    // The list's last picture out of the list, the grid and the theme (its file too).
    void dropLastPicture(ZResPicturePage* grid);
    void showImportResult(int added1920, int added2160, const std::vector<std::wstring>& notAdded);
    void onReplacePicture(ZResPicturePage* grid, int index);
    // Stores the single wallpaper and shows it; false, with a warning, when the theme refused it.
    bool storeSingleWallpaper(const std::wstring& file);
    void replaceCell(ZResPicturePage* grid, int index, const std::wstring& path);
    void onDeletePicture(ZResPicturePage* grid, int index);
    void deleteFromList(ZResPicturePage* grid, int index, bool& warned);
    void showPictureInPreview(ZResPicturePage* grid, int index);
    void showFirstWallpaper();
    void onSwitchClick();
    void onFoldClick();
    void setSwitchState(bool on);
    // Shows or hides the lists' area.
    void showWallpaperArea(bool on);
    void commitIfBalanced();

    bool is1920(const ZResPicturePage* grid) const { return grid == _grid1920; }
    std::vector<PictureItemInfo>* listOf(const ZResPicturePage* grid);
    PictureItemInfo listPicture(const ZResPicturePage* grid, int index, const std::wstring& path) const;

    CDrawPreview* _preview;
    std::wstring* _backgroundPath;
    CPositionFrame* _positionFrame;
    CComboUI* _periodCombo = nullptr;
    CCheckBoxUI* _switch = nullptr;
    CCheckBoxUI* _foldButton = nullptr;
    CControlUI* _wallpaperArea = nullptr;
    CContainerUI* _pendantListLayout = nullptr;
    ZResPicturePage* _singleGrid = nullptr;
    ZResPicturePage* _grid1920 = nullptr;
    ZResPicturePage* _grid2160 = nullptr;
    CResEditPendantShowList* _panel = nullptr;
    std::vector<PictureItemInfo> _list1920;
    std::vector<PictureItemInfo> _list2160;
    UnlockPendantSet* _pendantSet = nullptr;
    std::vector<PendantRecord>* _pendantItems = nullptr;
    PreviewEntryMap _previewEntries;
    // Set while the page selects the period itself: that selection is not stored.
    bool _showingPeriod = false;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
