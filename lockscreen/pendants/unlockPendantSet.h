// The lock-screen pages' shared set of the amazing layout's pendants: the pendants of layer 1 as
// records with the visibility option that claims each, the
// writers that turn an option into the pendants' "visible" expressions and switch the unlock
// mode, and the items the lock-screen previews show. Owned by the page that creates it; the pages
// below it receive a pointer. Reaches the layout only through the open theme and
// AmazingLayoutAccess, and does nothing to the layout while no theme is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/elementRef.h"
#include "lockscreen/pendants/lockPreviewItem.h"

// An area of the lock screen in layout pixels.
struct UnlockArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What BuildPreviewItems builds.
constexpr int kPreviewPendants = 0;
constexpr int kPreviewDateTime = 1;
constexpr int kPreviewSwipeUp = 2;
constexpr int kPreviewMusic = 4;

class UnlockPendantSet {
public:
    // No items; the kind labels in the current language.
    UnlockPendantSet();

    // After reload, entry i is the pendant of display index i; the pages change records in place.
    std::vector<PendantRecord>& items() { return _items; }
    const std::vector<PendantRecord>& items() const { return _items; }
    // The pendant of the display index, wherever it stands in the list; null for none.
    PendantRecord* pendantAt(int displayIndex);
    // The labels of the still picture, scale, translate, alpha, rotate and frame animation.
    const std::vector<std::wstring>& kindLabels() const { return _kindLabels; }

    // Reading.
    void fillKindLabels();
    // Refills the labels and relabels every item, its position taken as its display index.
    void refreshLabels();
    // Reads layer 1 anew, marks the pendants that unlockers and the standard options claim, and
    // keeps the previewed and in-use flags by position when the list did not shrink and was read
    // of the same open theme (another theme's pendants take no marks of the previous one's).
    void reload();
    // Without keep, no mark of the previous reading is carried.
    void refresh(bool keep);
    // Appends the preview items of one kind (kPreview*); any other kind appends nothing. Without
    // a theme every item is still appended, zero-sized.
    void BuildPreviewItems(std::vector<LockPreviewItem>& out, int kind);

    // The display indexes of the pendants visible under the option, whose items get marked. For
    // option 2 the always-visible pendants not claimed by another option.
    void collectByVisibility(int option, std::vector<int>& ids);

    // Applies the option to every referenced pendant and commits the layout; true when every
    // reference matched an item and was written. Options 11 to 13 write nothing for a name that
    // is no expression name.
    bool writeElementGeometry(int option, const std::wstring& text, const std::vector<ElementRef>& refs);
    // Writes the rectangles of the items of those display indexes and commits; true when every
    // index matched an item and the layout was written. A write the layout refuses is false: the
    // commit warned and read the layout back, and the set is read again once the pages hear it.
    bool writeElementsGeometry(const std::vector<int>& ids);
    // The pendants lying exactly on the area: marked (option 9) with show, else hidden. `ids` is
    // left untouched without a theme.
    void writeEndPendantGeometry(const UnlockArea& area, std::vector<int>& ids, bool show);
    // The pendants that move with the named unlocker: marked (option 12), or unbound and hidden.
    void writeStateVisibility(const std::wstring& name, std::vector<int>& ids, bool show);
    // The pendants shown in the unlocker's state 0 or 1: marked (option 11 or 13), or hidden.
    void replaceStateExpressions(const std::wstring& name, int state, std::vector<int>& ids, bool show);
    // Switch the layout to slide-only (click-only) unlocking, hiding the pendants of the group
    // given up, and commit. False, with nothing changed, when the group switched to is not
    // complete or no theme is open.
    bool applySlideUnlockMode();
    bool applyClickUnlockMode();

private:
    std::wstring pendantLabel(std::uint32_t kindBits, bool& hasFrames, int d, int animationCount) const;
    void readPendants(std::vector<PendantRecord>& out, bool all, int layerKind);
    void readLayer(int layerKind);
    void markUnlockPendants();
    // The pendants on every click area, and on every slide end area, marked or hidden.
    void markClickAreaPendants(bool show);
    void markSlideEndPendants(bool show);
    // The pendants of the slide unlocker's states, marked or released.
    void markSlideStatePendants(bool show);
    // The item of a display index the model answers: null when the layout changed since the
    // last reload and no item stands for the index at its place.
    PendantRecord* itemAt(int d);
    // The model's display indexes reduced to those with an item.
    std::vector<int> withItems(const std::vector<int>& found);

    std::vector<PendantRecord> _items;
    std::vector<std::wstring> _kindLabels;
    // The serial of the theme the items were read of (0: none).
    std::uint64_t _theme = 0;
};
