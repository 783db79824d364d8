// The page that edits one pendant of the amazing lock screen (tab 5 of the lock-screen module): the
// pendant on a phone preview with its position panel, the strip of its effects with one effect
// page each, playback of the effects on the preview, and the save of the pendant into the layout.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editkit/canvas/lockElementRecord.h"
#include "editkit/canvas/positionFrame.h"
#include "editkit/pictures/pictureItemInfo.h"
#include "lockscreen/pendants/pendantEditInfo.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/previewEntries.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawItem;
class CDrawPendant;
class CDrawPreview;
class CPendantEffectPage;
class CResDynamicPendant;
class CTabLayoutUI;
struct PendingEdits;

class CResEditChangeUnlockPendantEdit : public ZLayoutPage {
public:
    // `host` is the lock-screen module page, already in the window: the page builds its layout
    // with the host's paint manager and tells the host when it closes or saved.
    explicit CResEditChangeUnlockPendantEdit(CControlUI* host);
    ~CResEditChangeUnlockPendantEdit() override;

    CControlUI* host() const { return _host; }

    // Starts a pendant of that name with the add page's preview pendants of its effects; the page
    // works on copies of them, so the add page may change or free its own.
    void openNewPendant(const std::wstring& name, const std::vector<CDrawPendant*>& effects);
    // Starts editing a stored pendant of the pendant set; its effects load one page at a time.
    void openPendant(const PendantRecord& record, bool isNew);

    // Plays the selected effect's pendant with every effect on the preview, or stops it.
    void togglePlayback();
    // Writes the pendant with its one effect into the layout and commits it: the whole pendant or
    // nothing. Success is told only when the layout file was written; after a refusal a stored
    // pendant is shown again as the file holds it.
    void save();
    // Stops playback and hands the page back to the host.
    void close();

    CDrawPreview* canvas() const { return _canvas; }
    CResDynamicPendant* effectList() const { return _effects; }
    CTabLayoutUI* effectTabs() const { return _tabs; }
    // The edited pendant's item on the preview; null when the preview holds none.
    CDrawPendant* previewItem() const;
    CDrawItem* selectedItem() const { return _selected; }
    const PendantEditInfo& editInfo() const { return _info; }
    int displayIndex() const { return _displayIndex; }
    bool isPlaying() const { return _playing; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void findPositionPanel();
    void createCanvas();
    void createEffectList();
    void onClick(CControlUI* sender);

    // Empties the effect pages and cells and the edit info, for a new edit.
    void discardEffects();
    // Makes the effect's page, numbered by the counter.
    CPendantEffectPage* makePage(PendantEffect effect, bool fromItem);
    void addEffect(PendantEffect effect, CPendantEffectPage* page);
    void addEffectFromItem(const CDrawPendant& item);
    void loadPendantEffects(const PendantRecord& record);
    void loadEffect(int n);
    void loadNextEffect();
    // A stored effect's page item stands where the pendant stands.
    void placeStoredItem(CPendantEffectPage* page) const;
    void finishLoading();
    void showBackground();
    void addOverlays();

    void deleteEffect(int index);
    void selectEffect(int index);
    void swapEffects(int a, int b);
    void rebuildPreview();
    // The page's preview item, built from its inputs; null without one. Also enables the play
    // button for every effect but the still picture.
    CDrawPendant* effectItem(int index, bool setPlayButton);
    CPendantEffectPage* pageAt(int index) const;
    // Whether the edited item is on the preview, so that play and save have something to show.
    bool hasPreview() const;
    // The canvas dropped its items: nothing may point at them any more.
    void forgetPreviewItems();

    // x, y, w and h; each null when the skin lacks it.
    std::array<CEditUI*, 4> positionFields() const;
    // The four fields emptied (when the page is closed or saved, and when the lock-screen pages
    // say the pendant page starts anew).
    void emptyPositionFields();
    // No selection; the four fields empty and, with the proportions toggle, disabled.
    void clearPositionPanel();
    // The edited pendant selected on the preview as a click selects it, its numbers in the panel,
    // so that it can be placed by number at once; without it the panel is cleared.
    void selectEditedPendant();
    // "x", "y", "w" and "h" of the rectangle.
    static StringMap geometryOf(const RECT& bounds);
    // The entries of geometryOf(bounds) that differ from the layout's rectangle (_layoutBounds).
    StringMap changedGeometry(const RECT& bounds) const;
    void onSelectItem(CDrawItem* item);
    void onPositionEdit(CControlUI* sender);
    void undoRefusedPosition();
    void writeBackGeometry(CDrawItem* item);
    // Every effect page's item and the edit info take the rectangle.
    void takePlace(const RECT& bounds);
    // After the layout refused a change: the preview, the position fields, the effect pages and
    // the edit info show the pendant where the layout holds it.
    void showStoredPlace();
    // After the layout refused the save of a stored pendant: the pendant opened again as the
    // layout holds it, its place and every effect value.
    void reopenStored();
    void toggleConstrain();
    void showConstrain(bool on);
    void openPanel(bool open);
    void enablePlayButton(bool enabled);
    void stopPlayback();
    void reloadPreviewFrame();
    void applyWidthCap();

    // The editing page's Save: a stored pendant's typed effect values are written as save writes
    // them, with its refusals; what stays out of the file (a refused value, or a new pendant, which
    // only its own save adds) is named in `pending`.
    void applyPendingEdits(PendingEdits& pending);
    // Whether the sender is a control of one of the effect pages.
    bool isEffectInput(const CControlUI* sender) const;

    // What save writes for the chosen effect, gathered and checked before the first write.
    struct SaveSet;
    bool gatherSave(SaveSet& set);
    bool writeSave(const SaveSet& set);
    void warn(const wchar_t* key) const;
    // The layout did not take the pendant: the warning, or the layout's own cause with its size
    // when it could not be written anyway.
    void warnNotTaken() const;

    CControlUI* _host;
    LockElementRecord _previewEntry;
    PreviewEntryMap _previewEntries;
    CResDynamicPendant* _effects = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    CDrawPreview* _canvas = nullptr;
    CControlUI* _previewHolder = nullptr;
    CControlUI* _constrainMark = nullptr;
    CControlUI* _playButton = nullptr;
    CControlUI* _saveButton = nullptr;
    CPositionFrame _panel;
    CDrawItem* _selected = nullptr;
    CControlUI* _refusedSender = nullptr;
    RECT _savedBounds{0, 0, 0, 0};
    // The last position edit applied by Enter, so that leaving the field applies it only once.
    CControlUI* _returnSender = nullptr;
    std::wstring _returnText;
    int _referenceWidth = 0;
    int _referenceHeight = 0;
    bool _constrain = false;
    bool _panelExpanded = false;
    bool _playing = false;
    bool _isNew = false;
    int _pageCounter = 0;
    PendantEditInfo _info;
    // The pendant's rectangle as the layout holds it, as far as the page knows: what was opened,
    // then what the page wrote. A side that still matches it is not written again.
    RECT _layoutBounds{0, 0, 0, 0};
    int _displayIndex = -1;
    int _listKind = 1;
    int _loaded = 0;
    int _total = 0;
    bool _loading = false;
    // A value was typed on an effect page since the pendant was opened or last written.
    bool _typedPending = false;
    // The page of the stored effect being loaded, whose set-up loads the next one.
    CControlUI* _loadingPage = nullptr;
    PendantRecord _record;
    // The copies of the add page's preview pendants that the effect pages borrow.
    std::vector<std::unique_ptr<CDrawPendant>> _ownedItems;
};
