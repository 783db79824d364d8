// The position panel beside a lock-screen style's preview (x, y, width and height fields, the
// keep-ratio switch and its picture, the buttons that open and close it), shared by the amazing
// and the video pages: which fields the selected item allows, and the numbers typed into it
// applied to the selection under the canvas's placement rules.
#pragma once

#include <string>

#include "editkit/canvas/positionFrame.h"
#include "ui/duiNames.h"

class CDrawItem;
class CDrawPreview;

class LockPositionPanel {
public:
    // The keep-ratio state a selection sets: left as it was, off or on.
    enum class Ratio { Kept, Off, On };
    // The switch's look: left as it was, on, off, or idle (neither, for an item that only moves).
    enum class Look { Kept, On, Off, Idle };
    // What a class of selected item allows.
    struct Rule {
        // The item is deselected at once and the panel takes no input.
        bool deselect = false;
        bool x = false;
        bool y = false;
        bool w = false;
        bool h = false;
        bool ratioSwitch = false;
        Ratio ratio = Ratio::Kept;
        Look look = Look::Kept;
        // A text element: the panel is set up once for a run of text selections.
        bool text = false;
    };
    // When a field is applied: on Enter only (an Enter that comes with a focus change is not
    // one), or on Enter or on leaving the field, once per edit.
    enum class ApplyRule { EnterOnly, EnterOrLeave };
    struct Setup {
        // The page: sender of the panel's notifications.
        CControlUI* owner = nullptr;
        CPaintManagerUI* manager = nullptr;
        // Shown while the ratio is kept and the panel is open.
        CControlUI* ratioPicture = nullptr;
        // The notification the owner posts itself to put a refused field back.
        const wchar_t* restoreType = nullptr;
        // Shown when the canvas refuses the place; null: nothing shown.
        const wchar_t* placementRefusalKey = nullptr;
        ApplyRule apply = ApplyRule::EnterOnly;
        // On: only whole numbers apply, a width or height only from 1 up, and every refusal puts
        // the item's values back in the fields. Off: a text that is no number reads 0 and only a
        // place the canvas refuses is put back.
        bool strictFields = false;
    };

    // The frame's controls are looked up by the page before; every one may be missing.
    explicit LockPositionPanel(const Setup& setup);

    CPositionFrame& frame() { return _frame; }
    void setCanvas(CDrawPreview* canvas) { _canvas = canvas; }
    bool keepsRatio() const { return _keepRatio; }
    // The canvas's selection while it is selected; null otherwise.
    CDrawItem* selection() const;

    void open();
    void close();
    // The selection dropped, the fields emptied and, with the switch, disabled.
    void reset();
    // Keeping the ratio on or off: the picture and the canvas's constrained resizing follow.
    void setKeepRatio(bool on);
    void showLook(Look look);
    // Sets the panel up for the item reported selected by the rule of its class; the fields show
    // the place of an item that stays selected.
    void select(CDrawItem* item, const Rule& rule);
    // The three buttons, the fields' edits and the owner's restore; false for any other
    // notification (a lost focus is recorded all the same).
    bool notify(TNotifyUI& msg);

private:
    void deselect(CDrawItem& item);
    void toggleRatio();
    bool isField(const CControlUI* control) const;
    void onFieldEvent(TNotifyUI& msg);
    // The fields applied to the canvas's selection, then the owner tells that it was resized.
    void apply(CEditUI* field);
    // The fields' rectangle given to the item unless a rule refuses it.
    void applyRect(CDrawItem& item, CEditUI* field);
    // The fields and the item go back to the saved bounds once the owner's notification comes.
    void refuse();
    void restoreRefusedField();
    void showBounds(const RECT& bounds);
    void enableFields(bool x, bool y, bool w, bool h);
    void setRatioSwitchEnabled(bool on);

    Setup _setup;
    CPositionFrame _frame;
    CDrawPreview* _canvas = nullptr;
    bool _open = false;
    bool _keepRatio = false;
    bool _textSelected = false;
    RECT _savedBounds{0, 0, 0, 0};
    // The field typed into since it was last applied or set up.
    CEditUI* _editedField = nullptr;
    bool _killFocusSeen = false;
    DWORD _lastKillFocusTick = 0;
};
