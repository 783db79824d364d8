// The end pendants of the action pages on the preview canvas and in the pendant set.
#include "lockscreen/actions/endPendantItems.h"

#include <algorithm>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/pendants/elementRef.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/utils/textUtils.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

namespace {

// Keeps three things in step for the end pendants: the items on the preview canvas, the map of
// records and the visibility and geometry written through the pendant set. The map's key is the
// wide form of the pendant key that also names the canvas item, so item, record and pendant lead
// to one another. A pendant is tested for its place, shown, moved and at last released or cleared,
// and a record may outlive a failed showing with no item in it.
constexpr zth::gdiplus::ARGB kItemTextColor = 0xFFFFFFFF;

}  // namespace

std::string EndPendantItems::itemName(const PendantRecord& pendant, const std::string& target) {
    return PendantKey(pendant.displayIndex, WstringToUtf8(pendant.name), target);
}

// Turns position and size into corners: x 10, y 20, w 100, h 50 gives 10, 20, 110, 70. An x of -1
// gives the all-0 rectangle, whatever the size.
RECT EndPendantItems::rectOf(const PendantRecord& pendant) {
    const int w = pendant.width;
    const int h = pendant.height;
    if (pendant.x < 0 || pendant.y < 0 || w == 0 || h == 0)
        return RECT{0, 0, 0, 0};
    return RECT{pendant.x, pendant.y, pendant.x + w, pendant.y + h};
}

bool EndPendantItems::placementAllowed(const RECT& rect, const std::string& target) const {
    if (_canvas == nullptr)
        return false;
    // Collects only items whose area check is on at this moment, so that switching it back on
    // after the test does not turn it on for an item that had it off.
    std::vector<CDrawItem*> replaced;
    for (const auto& [name, record] : _records) {
        if (record.target == target && record.item != nullptr && record.item->isAreaChecked())
            replaced.push_back(record.item);
    }
    for (CDrawItem* item : replaced)
        item->setAreaChecked(false);
    int code = 0;
    const bool allowed = _canvas->checkItemPlacement(rect, code);
    for (CDrawItem* item : replaced)
        item->setAreaChecked(true);
    // The message box comes after the area checks are restored, so the canvas is back in its usual
    // state while the box is open. The code filled in by the canvas picks the text.
    if (!allowed) {
        constexpr int kOkButtonOnly = 1;
        ShowMessageBoxByKeys(Utf8ToWstring(GetAreaWarningKey(code)), L"kDialog_Title_Waning_Info", g_mainWindowHandle,
                             kOkButtonOnly, 0, L"", L"");
    }
    return allowed;
}

bool EndPendantItems::addPendantItem(CDrawPreview& canvas, LockElementRecord& record, const PendantRecord& pendant,
                                     const RECT& rect, bool areaChecked) {
    canvas.removeItem(record.name);
    auto* item = new CDrawItem(rect.left, rect.top, rect.right, rect.bottom);
    const bool frames = IsFrameAnimationName(pendant.kindLabel);
    item->pageMark = frames ? CDrawItem::PageMark::UnlockerFramePendant : CDrawItem::PageMark::UnlockerPendant;
    item->setAreaChecked(areaChecked);
    item->setImagePath(pendant.picturePath);
    item->elementId = record.elementId;
    item->pageValue = kLockElementPendant;
    // The canvas receives the item through the record, so the pointer has to be set before addItem
    // runs. addItem is reached only when registerItemName returns false, that is, for a name the
    // canvas did not know.
    record.item = item;
    const bool joined = !canvas.registerItemName(record.name) && canvas.addItem(record);
    if (joined) {
        canvas.setNotifyEnabled(true);
    } else {
        // A name the canvas knew, or a rectangle it refuses: no second item under the name.
        delete item;
        record.item = nullptr;
    }
    canvas.Invalidate();
    return joined;
}

bool EndPendantItems::show(const PendantRecord& pendant, const std::string& target, const RECT& rect,
                           bool areaChecked) {
    if (_canvas == nullptr)
        return false;
    LockElementRecord record;
    record.name = itemName(pendant, target);
    record.target = target;
    record.elementId = pendant.displayIndex;
    const bool joined = addPendantItem(*_canvas, record, pendant, rect, areaChecked);
    if (joined)
        record.item->setTextColor(kItemTextColor);
    // The record is stored even when the item did not join; its item is then null, which is why
    // the other methods test it. It still carries the element id, so release can hide the pendant.
    _records[Utf8ToWstring(record.name)] = record;
    return joined;
}

void EndPendantItems::mark(int displayIndex, bool on) {
    if (displayIndex < 0 || _set == nullptr)
        return;
    _set->writeElementGeometry(kVisibilityOnUnlockArea, L"", {ElementRef{displayIndex, on, {}}});
}

PendantRecord* EndPendantItems::pendantOf(const LockElementRecord& record) {
    if (_set == nullptr)
        return nullptr;
    std::vector<PendantRecord>& items = _set->items();
    // Rebuilds the key of each pendant with the record's target and compares it, so a pendant
    // whose index or name changed since it was shown is no longer found. The result points into
    // the set's own vector and should not be kept once that vector may change.
    const auto found = std::find_if(items.begin(), items.end(), [&record](const PendantRecord& pendant) {
        return itemName(pendant, record.target) == record.name;
    });
    return found != items.end() ? &*found : nullptr;
}

void EndPendantItems::follow(const std::wstring& name, const RECT& rect) {
    const auto record = _records.find(name);
    if (record == _records.end())
        return;
    PendantRecord* pendant = pendantOf(record->second);
    if (pendant == nullptr)
        return;
    // The geometry write is given only the display index, so the new rectangle must be in the
    // set's record first. A rectangle 30, 40, 130, 90 is stored as x 30, y 40, w 100, h 50.
    pendant->x = rect.left;
    pendant->y = rect.top;
    pendant->width = rect.right - rect.left;
    pendant->height = rect.bottom - rect.top;
    // An item shown without the area check starts to count in placement tests once it has been
    // moved.
    if (record->second.item != nullptr)
        record->second.item->setAreaChecked(true);
    _set->writeElementsGeometry({pendant->displayIndex});
    mark(pendant->displayIndex, true);
}

std::vector<int> EndPendantItems::pendantsOnArea(const StringMap& area) {
    std::vector<int> ids;
    if (_set == nullptr)
        return ids;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    GetPendantIntAttr(&area, "x", x);
    GetPendantIntAttr(&area, "y", y);
    GetPendantIntAttr(&area, "w", w);
    GetPendantIntAttr(&area, "h", h);
    // The set takes corners, not a size, hence the sums; it also fills the ids that are returned.
    _set->writeEndPendantGeometry(UnlockArea{x, y, x + w, y + h}, ids, true);
    return ids;
}

void EndPendantItems::removeItem(const std::wstring& name) {
    if (_canvas == nullptr)
        return;
    _canvas->removeItem(WstringToUtf8(name));
    _canvas->Invalidate();
}

void EndPendantItems::release(const std::wstring& name) {
    const auto record = _records.find(name);
    if (record == _records.end())
        return;
    // The record is erased last, because its element id is needed for the mark and the name may be
    // a reference into the map entry itself.
    mark(record->second.elementId, false);
    removeItem(name);
    _records.erase(record);
}

void EndPendantItems::releaseTarget(const std::string& target) {
    // The names are copied first, since release erases from the map and would break a loop running
    // over it.
    std::vector<std::wstring> names;
    for (const auto& [name, record] : _records) {
        if (record.target == target)
            names.push_back(name);
    }
    for (const std::wstring& name : names)
        release(name);
}

void EndPendantItems::clear() {
    for (const auto& [name, record] : _records)
        removeItem(name);
    _records.clear();
}

const LockElementRecord* EndPendantItems::recordOfItem(const CDrawItem* item) const {
    // Without this test a null item would match a record whose item never joined the canvas. The
    // pointer returned for a match is good only until that record is erased.
    if (item == nullptr)
        return nullptr;
    for (const auto& [name, record] : _records) {
        if (record.item == item)
            return &record;
    }
    return nullptr;
}
