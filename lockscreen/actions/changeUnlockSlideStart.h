// The start-pendant page of the slide-to-application action (first tab of the slide host): the
// designer picks the picture the phone's user drags (before press), and the pictures shown while
// it is pressed (after press) and once it has slid (after slide). Each choice is written into the
// amazing layout at once: the start pendant gives the slide unlocker its start area and follows
// the drag, the other two states get the unlocker's state expressions. The page shows its
// pictures in three grids and on the amazing page's preview canvas. The free action's start-pendant
// page is this page under its own sheet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editkit/canvas/lockElementRecord.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"

class CDrawItem;
class CDrawPreview;
class UnlockPendantSet;
class ZResPicturePage;

// What sets the slide start-pendant page apart from the free action's.
struct SlideStartSheet {
    const wchar_t* layoutFile;
    const wchar_t* previewButton;
    const wchar_t* okButton;
    // Before press, after press, after slide: the state's button, its grid's container, its row.
    const wchar_t* stateButtons[3];
    const wchar_t* gridContainers[3];
    const wchar_t* rows[3];
    // The chooser's check box of the action, tested on a reload.
    const wchar_t* actionCheck;
    // The unlock mode set when the start pendant is dragged.
    int unlockMode;
    // The after-press and after-slide buttons are enabled only while a start pendant is bound
    // (else they keep the layout's state).
    bool enablesAfterButtons;
};
extern const SlideStartSheet kSlideStartSheet;

class CChangeUnlockSlideStart : public ZLayoutPage {
public:
    // The canvas is the amazing page's; the page does not own it and skips its canvas work without one.
    CChangeUnlockSlideStart(CPaintManagerUI* manager, CDrawPreview* canvas,
                            const SlideStartSheet& sheet = kSlideStartSheet);

    // Reads which pendants the layout binds to the three states; writes nothing.
    void loadFromModel(UnlockPendantSet* set);
    // Puts the pictures of the three states on the canvas anew.
    void rebuildPreviewItems();
    // Takes the page's pictures off the canvas; the layout stays.
    void removePreviewItems();
    // Back to the action chooser, ending the page's editing ("Notify_ResetCheck").
    void finishEditing();
    // Back to the action chooser, the canvas cleared of the page's pictures.
    void returnToChooser();

    bool active() const { return _active; }
    // The display indexes bound to a state (option 12, 11 or 13); empty for another option.
    const std::vector<int>& idsOf(int option) const;
    // The state's picture grid; null before "windowinit" or when its container is missing.
    ZResPicturePage* gridOf(int option) const;

    // The maximum row width for a desktop of that width; 0 leaves the layout's width.
    static int rowWidthFor(int screenWidth);

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

    CControlUI* okButton() const { return _okButton; }
    UnlockPendantSet* pendantSet() const { return _set; }

private:
    struct State {
        int option;
        std::vector<int> ids;
        ZResPicturePage* grid = nullptr;
        CControlUI* button = nullptr;
    };

    State* stateOf(CControlUI* button);
    void activate();
    void fillGrid(State& state, const std::vector<PendantRecord>& items);
    void enableAfterButtons(bool on);
    std::string unlockerName() const;
    // Puts the pendant's item under the key on the canvas; true when it joined as a new key.
    bool showItem(const PendantRecord& pendant, int option, const RECT& rect, bool areaChecked);
    void hideItem(const std::wstring& key);
    void addStateItems(const State& state);
    void chooseStart();
    // Binds the chosen start pendant once the canvas accepts its area; the old one is released
    // only then. False, with nothing changed, when the area is refused or, without a theme or a
    // canvas, cannot be bound.
    bool applyStart(const std::vector<PendantRecord>& offered);
    // Whether the canvas takes the area for the start pendant; a refusal is warned about.
    bool startAreaAccepted(const RECT& rect);
    // The slide unlocker takes the start area (made when the layout has none).
    void placeStartArea(const RECT& area);
    void chooseState(State& state);
    void onItemMoved(CDrawItem* item);

    const SlideStartSheet& _sheet;
    CDrawPreview* _canvas;
    UnlockPendantSet* _set = nullptr;
    State _states[3];
    CControlUI* _okButton = nullptr;
    CControlUI* _previewButton = nullptr;
    CControlUI* _rows[3] = {nullptr, nullptr, nullptr};
    std::map<std::wstring, LockElementRecord> _previewEntries;
    bool _active = false;
    // Shows the layout again once a refused write has read it back from its file.
    LayoutRereadWatch _rereadWatch{paintManager()};
};
