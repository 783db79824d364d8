// The lock-screen position panel: its buttons and looks, the rules of a selection and the typed
// numbers applied under the canvas's placement, swipe-up and reserved-zone rules.
#include "lockscreen/shared/lockPositionPanel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/pendants/pendantResize.h"
#include "model/amazing/layoutValueRules.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"

namespace {

// An Enter this soon after a lost focus belongs to that focus change.
constexpr DWORD kKillFocusGraceMs = 50;
// The band of the screen the swipe-up hint may take its top in.
constexpr int kSwipeUpTopMin = 80;
constexpr int kSwipeUpTopMax = 2100;

// The switch's colours: text and background, on and off; the idle background.
constexpr DWORD kLookOnText = 0xFF000000;
constexpr DWORD kLookOnBack = 0xFFBADAFB;
constexpr DWORD kLookOffText = 0xFF878E9D;
constexpr DWORD kLookOffBack = 0xFFD0D0D2;
constexpr DWORD kLookIdleBack = 0xFFDCDCDC;

// A whole decimal number, an optional minus sign before the digits and nothing else around them.
bool wholeNumber(const std::string& text, int& value) {
    // The parse must end exactly at the end of the text. "12" and "-5" pass; "", " 5", "+5" and
    // "12px" fail, and so does a number too large for int.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// A missing field counts as not a number, so strict panels refuse it.
bool fieldNumber(const CEditUI* field, int& value) {
    return field != nullptr && wholeNumber(zth::sys::wideToUtf8(field->GetText().GetData()), value);
}

// The leading number of the field's text, 0 when it has none.
int leadingNumber(const CEditUI* field) {
    if (field == nullptr)
        return 0;
    // Reads "12px" as 12 and an empty field as 0. The clamp matters where long is wider than int,
    // as a plain cast would wrap there.
    const long value = std::strtol(zth::sys::wideToUtf8(field->GetText().GetData()).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void setNumber(CEditUI* field, int value) {
    if (field != nullptr)
        field->SetText(std::to_wstring(value).c_str());
}

}  // namespace

LockPositionPanel::LockPositionPanel(const Setup& setup) : _setup(setup) { _frame.manager = setup.manager; }

void LockPositionPanel::open() {
    _open = true;
    if (_frame.upButton != nullptr)
        _frame.upButton->SetVisible(false);
    if (_frame.panel != nullptr)
        _frame.panel->SetVisible(true);
    if (_setup.ratioPicture != nullptr)
        _setup.ratioPicture->SetVisible(_keepRatio);
}

// The ratio setting itself is kept, so open() can show its picture again.
void LockPositionPanel::close() {
    _open = false;
    if (_frame.upButton != nullptr)
        _frame.upButton->SetVisible(true);
    if (_frame.panel != nullptr)
        _frame.panel->SetVisible(false);
    if (_setup.ratioPicture != nullptr)
        _setup.ratioPicture->SetVisible(false);
}

// Both sides must agree: the canvas has to name the item and the item has to be flagged as
// selected. A non-null result also proves that there is a canvas, which applyRect relies on.
CDrawItem* LockPositionPanel::selection() const {
    CDrawItem* item = _canvas != nullptr ? _canvas->getSelection() : nullptr;
    return item != nullptr && item->isSelected() ? item : nullptr;
}

// The canvas lets go only if it still names this item, so deselecting one item cannot drop the
// selection of another.
void LockPositionPanel::deselect(CDrawItem& item) {
    item.setSelected(false);
    if (_canvas != nullptr && _canvas->getSelection() == &item)
        _canvas->setSelection(nullptr);
}

void LockPositionPanel::reset() {
    if (CDrawItem* item = selection())
        deselect(*item);
    // Forgetting the text selection makes the next text set up the fields and the switch in full,
    // which select() otherwise skips for a text after a text. The ratio setting is left as it was.
    _textSelected = false;
    _editedField = nullptr;
    for (CEditUI* field : {_frame.xEdit, _frame.yEdit, _frame.widthEdit, _frame.heightEdit})
        if (field != nullptr)
            field->SetText(L"");
    enableFields(false, false, false, false);
    setRatioSwitchEnabled(false);
}

// Keeps the flag, the picture and the canvas's constraint in step; writing the flag alone would
// let typed sizes and the canvas follow different rules.
void LockPositionPanel::setKeepRatio(bool on) {
    _keepRatio = on;
    if (_setup.ratioPicture != nullptr)
        _setup.ratioPicture->SetVisible(on && _open);
    if (_canvas != nullptr)
        _canvas->setConstrainProportions(on ? 1 : 0);
}

// Changes only the looks, not the ratio. A look that is neither On nor Off takes the idle
// background with the off text colour.
void LockPositionPanel::showLook(Look look) {
    auto* label = dynamic_cast<CLabelUI*>(_frame.floorButton);
    if (label == nullptr || look == Look::Kept)
        return;
    label->SetTextColor(look == Look::On ? kLookOnText : kLookOffText);
    label->SetBkColor(look == Look::On ? kLookOnBack : look == Look::Off ? kLookOffBack : kLookIdleBack);
}

void LockPositionPanel::select(CDrawItem* item, const Rule& rule) {
    if (item == nullptr)
        return;
    // A number typed for the previous item but not yet applied is dropped, so that leaving the
    // field later cannot apply it to the new one.
    _editedField = nullptr;
    // A rule that deselects leaves the old numbers in the fields, yet the enabling and ratio steps
    // below still run.
    if (rule.deselect)
        deselect(*item);
    else
        showBounds(item->getBounds());
    // A text after a text keeps the fields, the switch and the ratio as the first one set them up;
    // the numbers are always the selected item's.
    if (rule.text && _textSelected)
        return;
    _textSelected = rule.text;
    enableFields(rule.x, rule.y, rule.w, rule.h);
    setRatioSwitchEnabled(rule.ratioSwitch);
    if (rule.ratio != Ratio::Kept)
        setKeepRatio(rule.ratio == Ratio::On);
    showLook(rule.look);
}

// Returns true when the panel has dealt with the message, so the caller can stop there.
bool LockPositionPanel::notify(TNotifyUI& msg) {
    CControlUI* sender = msg.pSender;
    if (sender == nullptr)
        return false;
    // Recorded for every sender and before the field check, because onFieldEvent compares a
    // following Enter with the latest lost focus, wherever it happened.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS) {
        _lastKillFocusTick = zth::win::GetTickCount();
        _killFocusSeen = true;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        if (sender == _frame.upButton)
            open();
        else if (sender == _frame.downButton)
            close();
        else if (sender == _frame.floorButton)
            toggleRatio();
        else
            return false;
        return true;
    }
    // Second half of refuse(): the queued message arrives here and puts the item back. It is
    // consumed even when another control sent it.
    if (_setup.restoreType != nullptr && msg.sType == _setup.restoreType) {
        if (sender == _setup.owner)
            restoreRefusedField();
        return true;
    }
    if (!isField(sender) ||
        (msg.sType != DUI_MSGTYPE_TEXTCHANGED && msg.sType != DUI_MSGTYPE_RETURN && msg.sType != DUI_MSGTYPE_KILLFOCUS))
        return false;
    onFieldEvent(msg);
    return true;
}

// Switching off needs no selection. Switching on is refused with a warning when there is a canvas
// but nothing is selected on it.
void LockPositionPanel::toggleRatio() {
    if (_keepRatio) {
        setKeepRatio(false);
        showLook(Look::Off);
    } else if (_canvas != nullptr && selection() == nullptr) {
        WarnByKey(L"kWarn_unlock_open_Constrain_Proportions");
    } else {
        setKeepRatio(true);
        // setKeepRatio shows the picture only while the panel is open; here it is shown in either
        // state.
        if (_setup.ratioPicture != nullptr)
            _setup.ratioPicture->SetVisible(true);
        showLook(Look::On);
    }
}

bool LockPositionPanel::isField(const CControlUI* control) const {
    return control != nullptr && (control == _frame.xEdit || control == _frame.yEdit || control == _frame.widthEdit ||
                                  control == _frame.heightEdit);
}

void LockPositionPanel::onFieldEvent(TNotifyUI& msg) {
    auto* field = static_cast<CEditUI*>(msg.pSender);
    // With a lost focus at tick 1000, an Enter at 1030 is ignored and one at 1050 is applied. The
    // seen flag keeps the initial tick from counting as a real focus change.
    if (_setup.apply == ApplyRule::EnterOnly) {
        // A lost focus never applies the field, nor does an Enter that comes with it.
        if (msg.sType != DUI_MSGTYPE_RETURN ||
            (_killFocusSeen && zth::win::GetTickCount() - _lastKillFocusTick < kKillFocusGraceMs))
            return;
        apply(field);
        return;
    }
    // Typing only marks the field. The mark is cleared before apply(), so the lost focus that
    // follows an Enter finds nothing left to do, and a field left untouched is not applied.
    if (msg.sType == DUI_MSGTYPE_TEXTCHANGED) {
        _editedField = field;
    } else if (_editedField == field) {
        // Enter, or leaving the field, applies what was typed once.
        _editedField = nullptr;
        apply(field);
    }
}

void LockPositionPanel::apply(CEditUI* field) {
    CDrawItem* item = selection();
    if (item == nullptr)
        return;
    // Must be taken before anything changes: these bounds are the base for the ratio, for the
    // distance moved and for restoring a refused entry.
    _savedBounds = item->getBounds();
    applyRect(*item, field);
    // The last argument queues the message, so it comes after any restore message that applyRect
    // queued. It is sent whether or not the entry was accepted.
    if (_setup.manager != nullptr)
        _setup.manager->SendNotify(_setup.owner, kNodfiySendMsgMouseSizeItem, reinterpret_cast<WPARAM>(item), 0, true);
}

// Checks run from the text of the fields to the place on the canvas, and the item moves only after
// the last one has passed.
void LockPositionPanel::applyRect(CDrawItem& item, CEditUI* field) {
    const bool strict = _setup.strictFields;
    const bool sizeField = field == _frame.widthEdit || field == _frame.heightEdit;
    int typed = 0;
    // Only a whole number is a place, and only one of at least 1 a size: an empty or mistyped
    // field would otherwise hide the element.
    if (strict && (!fieldNumber(field, typed) || (sizeField && typed < 1))) {
        refuse();
        return;
    }
    // Has to come before the four fields are read, because it rewrites the other side in its field
    // from the proportions of the saved bounds.
    if (_keepRatio && sizeField)
        ResizePendantProportionally(&_frame, _savedBounds.right - _savedBounds.left,
                                    _savedBounds.bottom - _savedBounds.top, field == _frame.heightEdit, _canvas);
    int x = leadingNumber(_frame.xEdit);
    int y = leadingNumber(_frame.yEdit);
    int w = leadingNumber(_frame.widthEdit);
    int h = leadingNumber(_frame.heightEdit);
    // All four fields are checked, not just the edited one, since the rectangle is built from all
    // of them and the ratio step may have changed the other side. Passing values replace the
    // lenient readings above.
    if (strict && (!fieldNumber(_frame.xEdit, x) || !fieldNumber(_frame.yEdit, y) ||
                   !fieldNumber(_frame.widthEdit, w) || !fieldNumber(_frame.heightEdit, h) || w < 1 || h < 1)) {
        refuse();
        return;
    }
    // A place or size no phone screen shows is named and put back before any sum is formed of it.
    if (const int32_t beyond = typedRectRefusal(x, y, w, h); beyond != 0) {
        // The refusal code itself, written as a decimal number, is the key of the warning.
        WarnByKey(std::to_wstring(beyond));
        refuse();
        return;
    }
    // Right and bottom are sums, not typed values: x 10 with width 100 gives right 110.
    const RECT rect{x, y, x + w, y + h};
    if (!item.canMoveTo(rect.left, rect.top, rect.right, rect.bottom)) {
        if (_setup.placementRefusalKey != nullptr)
            WarnByKey(_setup.placementRefusalKey);
        refuse();
        _canvas->Invalidate();
        return;
    }
    const wchar_t* refusal = nullptr;
    // Both limits belong to the band: a top of 80 or 2100 passes, 79 or 2101 is refused. A
    // vertical-only item inside the band still goes on to the reserved-zone check if it is zone
    // checked.
    if (item.isVerticalOnly() && (rect.top < kSwipeUpTopMin || rect.top > kSwipeUpTopMax))
        refusal = L"kUpUnlock_Area";
    else if (item.isZoneChecked() && !_canvas->isOutsideReservedZones(rect))
        refusal = item.pageMark == CDrawItem::PageMark::Text || item.pageMark == CDrawItem::PageMark::Clock
                      ? L"kWarn_SafeArea_duplication_text"
                      : L"kWarn_SafeArea_duplication";
    if (refusal != nullptr) {
        WarnByKey(refusal);
        // A panel without strict fields leaves the typed numbers standing after the warning; the
        // item stays where it was.
        if (strict)
            refuse();
        return;
    }
    const int dx = rect.left - _savedBounds.left;
    const int dy = rect.top - _savedBounds.top;
    // An item in a group takes its picture and the charge images along by the same distance.
    // Moving left from 100 to 130 gives dx 30, so a picture at 40 goes to 70. A pure size change
    // leaves them in place.
    if (item.getGroupIndex() != -1 && (dx != 0 || dy != 0)) {
        const RECT picture = item.getPictureRect();
        item.setPictureRect(picture.left + dx, picture.top + dy, picture.right + dx, picture.bottom + dy);
        _canvas->moveChargeImages(dx, dy);
    }
    item.setPos(rect.left, rect.top, rect.right, rect.bottom, 0, 0);
    _canvas->Invalidate();
}

// Does nothing without a restore type; the typed numbers then remain in the fields.
void LockPositionPanel::refuse() {
    if (_setup.manager != nullptr && _setup.restoreType != nullptr)
        _setup.manager->SendNotify(_setup.owner, _setup.restoreType, 0, 0, true);
}

// Relies on apply() having saved the bounds before the refused attempt. If the selection has ended
// by the time the message arrives, nothing is restored.
void LockPositionPanel::restoreRefusedField() {
    CDrawItem* item = selection();
    if (item == nullptr)
        return;
    const RECT& b = _savedBounds;
    item->setPos(b.left, b.top, b.right, b.bottom, 0, 0);
    // Every field shows the item again: with the ratio kept, the refused side rewrote the other.
    showBounds(b);
}

// The reverse of the sum in applyRect: bounds 10, 20, 110, 70 show as 10, 20, 100, 50.
void LockPositionPanel::showBounds(const RECT& bounds) {
    setNumber(_frame.xEdit, bounds.left);
    setNumber(_frame.yEdit, bounds.top);
    setNumber(_frame.widthEdit, bounds.right - bounds.left);
    setNumber(_frame.heightEdit, bounds.bottom - bounds.top);
}

void LockPositionPanel::enableFields(bool x, bool y, bool w, bool h) {
    const std::pair<CEditUI*, bool> fields[] = {
        {_frame.xEdit, x}, {_frame.yEdit, y}, {_frame.widthEdit, w}, {_frame.heightEdit, h}};
    for (const auto& [field, on] : fields)
        if (field != nullptr)
            field->SetEnabled(on);
}

// Only decides whether the switch can be clicked; a ratio already kept stays in force while it is
// disabled.
void LockPositionPanel::setRatioSwitchEnabled(bool on) {
    if (_frame.floorButton != nullptr)
        _frame.floorButton->SetEnabled(on);
}
