// The pendant set's marks and writers: visibility options written into the amazing layout, the
// pendants of unlock areas and unlocker states, and the unlock-mode switches.
#include "lockscreen/pendants/unlockPendantSet.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/decoration.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"

namespace {

// Groups are what checkUnlockerGroup takes, modes what setUnlockMode takes. The numbers coincide,
// but they are separate arguments.
constexpr int kClickGroup = 1;
constexpr int kSlideGroup = 2;
constexpr int kClickOnlyMode = 1;
constexpr int kSlideOnlyMode = 2;

// The targets of the click unlockers, in the order they are visited.
constexpr const char* kUnlockActionTargets[] = {"default", "message", "camera", "calllog"};

// An area map of the model ("x", "y", "w", "h" in pixels) as an area; non-numbers read as 0.
UnlockArea areaOf(const StringMap& attrs) {
    const auto number = [&attrs](const char* key) {
        const auto found = attrs.find(key);
        return found != attrs.end() ? LeadingInt(found->second) : 0;
    };
    const int x = number("x");
    const int y = number("y");
    // Turns position and size into edges: x 10, y 20, w 100, h 50 become 10, 20, 110, 70.
    // writeEndPendantGeometry subtracts them back to the same size before it searches.
    return {x, y, x + number("w"), y + number("h")};
}

// The rectangle map of the layout, each value in decimal.
StringMap rectangleMap(int x, int y, int w, int h) {
    StringMap attrs;
    SetPendantIntAttr(&attrs, "x", x);
    SetPendantIntAttr(&attrs, "y", y);
    SetPendantIntAttr(&attrs, "w", w);
    SetPendantIntAttr(&attrs, "h", h);
    return attrs;
}

StringMap rectangleOf(const PendantRecord& item) {
    return rectangleMap(item.x, item.y, item.width, item.height);
}

// The options whose expression is made of a name; the name then has to pass the model's rule,
// or it could change what the expression tests.
bool isNamedOption(int option) {
    return option == kVisibilityState0 || option == kVisibilityMoveWith || option == kVisibilityState1;
}

// Does not commit; the write is taken up by a commit that the calling operation makes later.
void hidePendant(int d) {
    AmazingLayoutAccess().setPendantVisibility(d, "false");
}

// The UTF-8 name, or empty when it may not stand in an expression.
std::string expressionName(const std::wstring& name) {
    // An empty result stands for a refused name, and the callers test for it before they search or
    // write.
    std::string utf8;
    WideToUtf8Into(name, utf8);
    return AmazingUnlockNode::isExpressionName(utf8) ? utf8 : std::string();
}

}  // namespace

// Searches by the record's display index, wherever the record stands in the list. The pointer
// leads into _items and is good only until that vector changes.
PendantRecord* UnlockPendantSet::pendantAt(int displayIndex) {
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [displayIndex](const PendantRecord& item) { return item.displayIndex == displayIndex; });
    return found != _items.end() ? &*found : nullptr;
}

// Stricter than pendantAt: the record must also stand at the position its index names. With
// records of index 0 and 2, pendantAt(2) finds the second, while itemAt(1) and itemAt(2) both give
// null.
PendantRecord* UnlockPendantSet::itemAt(int d) {
    if (d < 0 || static_cast<size_t>(d) >= _items.size())
        return nullptr;
    PendantRecord& item = _items[static_cast<size_t>(d)];
    return item.displayIndex == d ? &item : nullptr;
}

// Drops the indices the set has no record for, which is what lets the callers dereference
// itemAt(d) without a check.
std::vector<int> UnlockPendantSet::withItems(const std::vector<int>& found) {
    std::vector<int> ids;
    std::copy_if(found.begin(), found.end(), std::back_inserter(ids), [this](int d) { return itemAt(d) != nullptr; });
    return ids;
}

// Claims are only added here, not reset. Since the always-visible pass skips just those pendants
// already claimed, it has to come after the passes of the other options; run first, it would list
// a pendant that a later option then claims too.
void UnlockPendantSet::collectByVisibility(int option, std::vector<int>& ids) {
    ids.clear();
    if (g_currentTheme == nullptr)
        return;
    const std::string expression =
        option == kVisibilityAlways ? std::string("true") : BuildVisibilityExpression(option, L"");
    for (const int d : withItems(AmazingLayoutAccess().pendantsVisibleWhen(expression))) {
        PendantRecord& item = *itemAt(d);
        // The always-visible list leaves out the pendants another option claims.
        if (option == kVisibilityAlways && item.inUse && item.visibilityOption != kVisibilityAlways)
            continue;
        item.inUse = true;
        item.visibilityOption = option;
        ids.push_back(d);
    }
}

// True when each ref has a record and the name was accepted: with three refs, one of them unknown,
// two are written and the result is false. An empty list gives true.
bool UnlockPendantSet::writeElementGeometry(int option, const std::wstring& text, const std::vector<ElementRef>& refs) {
    const std::string expression = BuildVisibilityExpression(option, text);
    // Worked out once for the call. A refused name leaves all the pendants as they are.
    const bool nameRefused = isNamedOption(option) && expressionName(text).empty();
    size_t written = 0;
    for (const ElementRef& ref : refs) {
        PendantRecord* found = pendantAt(ref.id);
        if (found == nullptr || nameRefused)
            continue;
        // Counted ahead of the theme check, so without a theme the result still tells whether the
        // refs match, though no record changes.
        ++written;
        if (g_currentTheme == nullptr)
            continue;
        PendantRecord& item = *found;
        if (ref.shown) {
            // A pendant that moves with the unlocker is tied by a move binding under the
            // expression, so its visibility condition is cleared instead of set.
            if (option == kVisibilityMoveWith) {
                AmazingLayoutAccess().setPendantAttributes(ref.id, rectangleOf(item));
                AmazingLayoutAccess().bindPendantMove(ref.id, true, true, expression);
                AmazingLayoutAccess().clearPendantVisibility(ref.id);
            } else {
                AmazingLayoutAccess().setPendantVisibility(ref.id, expression);
            }
            item.inUse = true;
            item.visibilityOption = option;
            item.stateName = ref.name;
        } else {
            // Only this option made a binding, so only it has one to take off; the hiding below
            // serves every option.
            if (option == kVisibilityMoveWith)
                AmazingLayoutAccess().bindPendantMove(ref.id, false, false, expression);
            item.inUse = false;
            item.visibilityOption = kVisibilityHidden;
            item.stateName.clear();
            hidePendant(ref.id);
        }
        item.visibleExpression = expression;
    }
    AmazingLayoutAccess().commit();
    return written == refs.size();
}

// Writes position and size from the records and leaves visibility alone. Unknown ids are skipped
// but make the result false.
bool UnlockPendantSet::writeElementsGeometry(const std::vector<int>& ids) {
    AmazingLayoutAccess access;
    std::size_t written = 0;
    for (const int d : ids) {
        if (const PendantRecord* found = pendantAt(d)) {
            access.setPendantAttributes(d, rectangleOf(*found));
            ++written;
        }
    }
    // A refused write read the layout back, and the pages read the set again from it.
    if (g_currentTheme != nullptr && !access.commit())
        return false;
    return written == ids.size();
}

// Pendants are looked up by the area's rectangle, and `ids` is purely output, replaced by what was
// found; without a theme it stays as it was. Showing only marks the records, while hiding also
// writes to the layout. The commit is left to the caller.
void UnlockPendantSet::writeEndPendantGeometry(const UnlockArea& area, std::vector<int>& ids, bool show) {
    if (g_currentTheme == nullptr)
        return;
    const StringMap attrs = rectangleMap(area.left, area.top, area.right - area.left, area.bottom - area.top);
    ids = withItems(AmazingLayoutAccess().pendantsMatching(attrs));
    for (const int d : ids) {
        PendantRecord& item = *itemAt(d);
        item.inUse = show;
        if (show) {
            item.visibilityOption = kVisibilityOnUnlockArea;
        } else {
            hidePendant(d);
            item.visibilityOption = kVisibilityHidden;
            item.visibleExpression.clear();
        }
    }
}

// Finds pendants by their move binding to the named unlocker. A refused name empties `ids` and
// changes nothing. As with the areas, showing touches the records only.
void UnlockPendantSet::writeStateVisibility(const std::wstring& name, std::vector<int>& ids, bool show) {
    if (g_currentTheme == nullptr)
        return;
    const std::string utf8 = expressionName(name);
    ids = utf8.empty() ? std::vector<int>() : withItems(AmazingLayoutAccess().pendantsMovedBy(utf8));
    for (const int d : ids) {
        PendantRecord& item = *itemAt(d);
        item.inUse = show;
        if (show) {
            item.visibilityOption = kVisibilityMoveWith;
        } else {
            // The binding is taken off under the unlocker's own name: the model refuses any
            // name that could not stand in the move terms.
            AmazingLayoutAccess().bindPendantMove(d, false, false, utf8);
            hidePendant(d);
            item.visibilityOption = kVisibilityHidden;
        }
    }
}

// The counterpart of writeStateVisibility for pendants tied to an unlocker state by their
// visibility expression. Hiding overwrites that expression, so there is no binding to take off.
void UnlockPendantSet::replaceStateExpressions(const std::wstring& name, int state, std::vector<int>& ids,
                                               bool show) {
    if (g_currentTheme == nullptr)
        return;
    const std::string utf8 = expressionName(name);
    ids = utf8.empty() ? std::vector<int>()
                       : withItems(AmazingLayoutAccess().pendantsVisibleWhen(StateVisibilityExpression(utf8, state)));
    for (const int d : ids) {
        PendantRecord& item = *itemAt(d);
        item.inUse = show;
        if (show) {
            // State 0 has its own option; any other number counts as state 1.
            item.visibilityOption = state == 0 ? kVisibilityState0 : kVisibilityState1;
        } else {
            hidePendant(d);
            item.visibilityOption = kVisibilityHidden;
        }
    }
}

void UnlockPendantSet::markClickAreaPendants(bool show) {
    for (const char* target : kUnlockActionTargets) {
        StringMap area;
        std::vector<int> scratch;
        // An empty map must not get through: areaOf would make it a rectangle of size 0 at (0, 0),
        // and the search would run for that. The found ids are not needed here.
        if (AmazingLayoutAccess().clickUnlockerArea(target, area) == 0 && !area.empty())
            writeEndPendantGeometry(areaOf(area), scratch, show);
    }
}

// Goes from end point number to target name to area, as areas are asked for by target. End points
// without an area are skipped.
void UnlockPendantSet::markSlideEndPendants(bool show) {
    const int count = AmazingLayoutAccess().slideEndPointCount();
    for (int k = 0; k < count; ++k) {
        StringMap area;
        std::vector<int> scratch;
        AmazingLayoutAccess().slideEndPointArea(AmazingLayoutAccess().slideEndTarget(k), area);
        if (!area.empty())
            writeEndPendantGeometry(areaOf(area), scratch, show);
    }
}

void UnlockPendantSet::markSlideStatePendants(bool show) {
    const std::wstring name = Utf8ToWstring(AmazingLayoutAccess().slideUnlockerName());
    if (name.empty())
        return;
    std::vector<int> scratch;
    // Three passes, since a pendant can depend on the unlocker through its movement or through
    // either state. When showing, a pendant found by several passes keeps the option of the last
    // one.
    writeStateVisibility(name, scratch, show);
    replaceStateExpressions(name, 0, scratch, show);
    replaceStateExpressions(name, 1, scratch, show);
}

bool UnlockPendantSet::applySlideUnlockMode() {
    // The model empties the click group before it checks the slide group: switching to an
    // incomplete slide group would leave the layout with no unlocker at all.
    if (g_currentTheme == nullptr || AmazingLayoutAccess().checkUnlockerGroup(kSlideGroup) != 0)
        return false;
    // Has to run before setUnlockMode: it finds the pendants through the click unlockers' areas,
    // and the switch empties that group.
    markClickAreaPendants(false);
    AmazingLayoutAccess access;
    access.setUnlockMode(kSlideOnlyMode);
    access.commit();
    return true;
}

// The mirror of applySlideUnlockMode. The group check comes first, so a false result means neither
// the layout nor the records were touched.
bool UnlockPendantSet::applyClickUnlockMode() {
    if (g_currentTheme == nullptr || AmazingLayoutAccess().checkUnlockerGroup(kClickGroup) != 0)
        return false;
    // Both calls look up the slide unlocker's name and end points, so they come before the mode
    // changes.
    markSlideStatePendants(false);
    markSlideEndPendants(false);
    AmazingLayoutAccess access;
    access.setUnlockMode(kClickOnlyMode);
    // Comes last, after both the hiding of the pendants and the mode switch have been written.
    access.commit();
    return true;
}
