// The end pendants an action page shows on the amazing page's preview: the pendants a user taps
// (click) or reaches with the dragged start pendant (slide) to unlock and open an action target.
// Each is a canvas item under its end-pendant item name with a record of its pendant and target;
// the pendant is marked in the shared pendant set as the target's always visible end pendant
// (visibility option 9) or released (hidden) again.
#pragma once

#include <map>
#include <string>

#include "editkit/canvas/lockElementRecord.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"

class CDrawItem;
class CDrawPreview;
class UnlockPendantSet;

class EndPendantItems {
public:
    using Records = std::map<std::wstring, LockElementRecord>;

    explicit EndPendantItems(CDrawPreview* canvas) : _canvas(canvas) {}
    void setPendantSet(UnlockPendantSet* set) { _set = set; }

    // The pendant key of the pendant with the target: the name of its canvas item and record.
    static std::string itemName(const PendantRecord& pendant, const std::string& target);
    // The pendant's rectangle; all 0 unless x and y are 0 or more and w and h are not 0.
    static RECT rectOf(const PendantRecord& pendant);

    // Puts the pendant's unlocker item under the record's name on the canvas (replacing one of that
    // name), the record's item set to it; true when it joined the canvas as a new name, else the
    // item is deleted and the record keeps none.
    static bool addPendantItem(CDrawPreview& canvas, LockElementRecord& record, const PendantRecord& pendant,
                               const RECT& rect, bool areaChecked);

    // Whether the canvas takes the rectangle for the target's end pendant; the target's present
    // end pendants do not count, as the new one replaces them. A refused place is warned about
    // with the canvas's reason. False without a canvas.
    bool placementAllowed(const RECT& rect, const std::string& target) const;
    // Puts the pendant's item (replacing one of that name) on the canvas and keeps its record;
    // true when the item joined the canvas as a new name. Nothing without a canvas.
    bool show(const PendantRecord& pendant, const std::string& target, const RECT& rect, bool areaChecked);
    // Marks the pendant as the always visible end pendant, or releases it (hidden); commits.
    // Nothing for a negative index or without a pendant set.
    void mark(int displayIndex, bool on);
    // The target's end pendant follows the rectangle: the set's record and the layout take it and
    // the pendant stays marked. Nothing for a record name that no pendant of the set gives.
    void follow(const std::wstring& name, const RECT& rect);
    // The pendants lying exactly on the area, marked as end pendants in the set.
    std::vector<int> pendantsOnArea(const StringMap& area);

    // Releases the record's pendant, takes its item off the canvas and drops the record.
    void release(const std::wstring& name);
    // Every record of the target released.
    void releaseTarget(const std::string& target);
    // Every item off the canvas and the records emptied; the layout stays as it is.
    void clear();

    // The record whose canvas item this is; null for none.
    const LockElementRecord* recordOfItem(const CDrawItem* item) const;
    const Records& records() const { return _records; }

private:
    PendantRecord* pendantOf(const LockElementRecord& record);
    void removeItem(const std::wstring& name);

    CDrawPreview* _canvas;
    UnlockPendantSet* _set = nullptr;
    Records _records;
};
