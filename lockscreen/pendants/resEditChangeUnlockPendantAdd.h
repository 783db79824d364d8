// The page that starts a new pendant of the amazing lock screen (tab 4 of the lock-screen module):
// the designer gives it a picture (a file, or an existing pendant as the starting point), a name
// kept unique among the layout's pendants, and a kind chosen among six kind cells that play a
// preview of each kind. The page writes nothing into the theme: on "next" the module page takes
// the name and the chosen preview pendants and opens the pendant edit page with them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lockscreen/pendants/pendantKindChoice.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "ui/duiNames.h"
#include "ui/zFlowView.h"
#include "ui/zLayoutPage.h"

class CDrawPendant;
class CPendantAddCell;
class CPendantAddPreview;
class UnlockPendantSet;

class CResEditChangeUnlockPendantAdd : public ZLayoutPage, public ZFlowViewDataSource, public IMessageFilterUI {
public:
    // Builds "res_edit_unlock_change_pendant_add_page.xml" into the page.
    explicit CResEditChangeUnlockPendantAdd(CPaintManagerUI* manager);
    // The kind cells let their pendants go before the pendants are destroyed.
    ~CResEditChangeUnlockPendantAdd() override;

    // Joins the notifications, then the messages of the paint manager (the kind clicks).
    void Init() override;

    // The host's set, which the page reads and never frees; null keeps the one stored.
    void setPendantSet(UnlockPendantSet* set);
    UnlockPendantSet* pendantSet() const { return _set; }

    // Shows the page anew for the next pendant: the kind labels and records of the current
    // language, the default previews, the default name and picture. The check states of the kind
    // cells shown stay.
    void reload();
    // The same as resetPictures (the close button).
    void reset();
    // No kind records: the grid lets its kind cells go and every kind is unchecked again.
    void resetPictures();
    // Fills `pendants` with the preview pendants of the checked kinds, in kind order (the page
    // keeps them), and answers the pendant name.
    std::wstring getChosenPendant(std::vector<CDrawPendant*>& pendants) const;

    // The grid's data source.
    int numberOfCells() override;
    SIZE cellSize() override;
    CControlUI* cellAtIndex(int index) override;
    // A kind cell the grid lets go of gives its pendant back at once.
    void cellDiscarded(CControlUI* cell) override;

    // A left button release over a kind cell while the page shows chooses or frees that kind.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // What the page shows and holds, for its host and tests.
    CPendantAddCell* card() const { return _card; }
    ZFlowView* kindGrid() const { return _grid; }
    // The cell the grid shows for the kind; null when none. Looked up among the grid's cells: a
    // layout of the grid makes them anew.
    CPendantAddPreview* kindCell(int kind) const;
    CDrawPendant* previewPendant(int kind) const;
    KindCellState kindState(int kind) const { return _states.at(kind); }
    const std::wstring& pendantName() const { return _name; }
    // 0 none, 1 a picture file, 2 an existing pendant.
    int pictureSource() const { return _pictureSource; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void rebuildKindLabels();
    void capContentWidth();
    void onClick(const std::wstring& name);
    void startNameEdit();
    void finishNameEdit();
    void choosePictureFile();
    void chooseSourcePendant();
    // Every kind back to the default picture and unchecked, the default name shown.
    void restore();
    void loadSource(const PendantRecord& source);
    // The kind takes the source pendant's picture and what `fill` puts into it, once per source.
    template <class Fill>
    void loadKind(int kind, Fill fill);
    // The kinds that do not combine with the loaded one are disabled.
    void applyEnableRule(int kind);
    // The pendant of the kind shows the picture, now and whenever its cell is made again.
    void setKindPicture(int kind, const std::wstring& path);
    void clickKind(int kind);
    // The cells show the page's states and enables.
    void showStates();
    void showName(const std::wstring& picturePath, const std::wstring& name);
    void releaseCells();
    void onReloadData();

    CLabelUI* _nameLabel = nullptr;
    CEditUI* _nameEdit = nullptr;
    CPendantAddCell* _card = nullptr;
    std::vector<std::wstring> _kindLabels;
    ZFlowView* _grid = nullptr;
    std::array<CDrawPendant*, kPendantKindCount> _pendants{};
    // The picture each kind's pendant shows; one per kind while the grid has its kind cells.
    std::vector<std::wstring> _kindPictures;
    // Kept by the page, not by the cells: the grid makes its cells anew on every layout.
    std::array<KindCellState, kPendantKindCount> _states{};
    std::array<bool, kPendantKindCount> _enabled{};
    // Set when a source pendant's animation of the kind was copied into its preview, so that a
    // second one of that kind is passed over. Only this page reads them.
    std::array<bool, kPendantKindCount> _copied{};
    std::wstring _picturePath;
    std::wstring _name;
    int _pictureSource = 0;
    bool _nameReported = false;
    PendantRecord _source;
    UnlockPendantSet* _set = nullptr;
    CControlUI* _content = nullptr;
};
