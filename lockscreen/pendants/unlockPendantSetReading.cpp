// The pendant set's reading side: the pendants of a layer as records with their kind labels, and
// the marks of the pendants that the unlockers and the standard options claim.
#include <algorithm>
#include <optional>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/amazing/pendantEffects.h"
#include "model/theme/themeResource.h"
#include "ui/languageTables.h"

namespace {

// Turns the pendants of layer 1 into records and marks those that the unlockers and the standard
// options claim. A reload empties the list, reads the layer through AmazingLayoutAccess, sets the
// marks and last carries over two flags of the previous reading. The kind labels must be filled
// before any reading, since pendantLabel gives an empty text without them. The same reader serves
// the previews, where it fills a separate list with the always-visible pendants alone.
constexpr int kPendantLayer = 1;
// Beyond this many labels the list is not the kind labels.
constexpr size_t kMaxKindLabels = 32;

// The label index of an animation's model bit; 0 (the still picture, never an animation) for
// a bit that names no animation.
size_t labelIndexOf(std::uint32_t bit) {
    const std::optional<PendantEffect> effect = AnimationEffectOfBit(bit);
    return effect ? static_cast<size_t>(PendantPageCode(*effect)) : 0;
}

}  // namespace

UnlockPendantSet::UnlockPendantSet() { fillKindLabels(); }

// The order follows kPendantEffects while pendantLabel looks a label up by its PendantPageCode, so
// table order and page codes have to agree, with the still picture first.
void UnlockPendantSet::fillKindLabels() {
    _kindLabels.clear();
    for (const PendantEffectType& type : kPendantEffects)
        _kindLabels.push_back(GetLanguageText(type.labelKey));
}

// Joins the labels of the pendant's animations with spaces, so a scale and an alpha animation give
// both labels in that order. The early return leaves hasFrames untouched, which is why callers
// start it at false.
std::wstring UnlockPendantSet::pendantLabel(std::uint32_t kindBits, bool& hasFrames, int d, int animationCount) const {
    if (_kindLabels.empty() || _kindLabels.size() > kMaxKindLabels || g_currentTheme == nullptr)
        return {};
    hasFrames = false;
    std::wstring text;
    for (int n = 0; n < animationCount; ++n) {
        const std::uint32_t bit = AmazingLayoutAccess().getPendantAnimationType(d, n);
        const size_t label = labelIndexOf(bit);
        // Label 0 means a bit that names no animation; it is dropped and cannot set hasFrames
        // either.
        if (label == 0 || label >= _kindLabels.size())
            continue;
        if (!text.empty())
            text += L' ';
        text += _kindLabels[label];
        hasFrames = hasFrames || bit == PendantEffectBit(PendantEffect::Frames);
    }
    // The still label is for a pendant without animations; kindBits plays no part once there is
    // one.
    if (animationCount <= 0 && (kindBits & PendantEffectBit(PendantEffect::Still)) != 0)
        text = _kindLabels.front();
    return text;
}

void UnlockPendantSet::refreshLabels() {
    fillKindLabels();
    if (g_currentTheme == nullptr)
        return;
    for (size_t i = 0; i < _items.size(); ++i) {
        PendantRecord& item = _items[i];
        const int d = static_cast<int>(i);
        bool hasFrames = false;
        item.kindLabel = pendantLabel(item.kindBits, hasFrames, d, AmazingLayoutAccess().getPendantAnimationCount(d));
    }
}

void UnlockPendantSet::readPendants(std::vector<PendantRecord>& out, bool all, int layerKind) {
    // Taken before anything is appended: 0 in a reload, whose list was just emptied, and the
    // length of the kept list when the previews read into another vector.
    const int base = static_cast<int>(_items.size());
    AmazingLayoutAccess access;
    const int count = access.selectLayer(layerKind);
    if (all)
        out.reserve(out.size() + static_cast<size_t>(count));
    // Only the always-visible pendants that no other option claims, asked once for the layer.
    std::vector<int> alwaysShown;
    // Besides collecting the indexes this marks the matching entries of _items, also when only
    // previews are being read.
    if (!all)
        collectByVisibility(kVisibilityAlways, alwaysShown);
    for (int d = 0; d < count; ++d) {
        StringMap summary;
        StringMap attrs;
        std::uint32_t kindBits = 0;
        int animationCount = 0;
        access.getPendantSummaryAt(d, summary, attrs, kindBits, animationCount);
        bool hasFrames = false;
        PendantRecord item;
        if (!summary.empty()) {
            int type = 0;
            // A "type" in the summary takes precedence over the bits the layout call returned.
            if (GetPendantIntAttr(&summary, "type", type))
                kindBits = static_cast<std::uint32_t>(type);
            item.kindLabel = pendantLabel(kindBits, hasFrames, d, animationCount);
            std::wstring firstPicture;
            if (!GetPendantStringAttr(&summary, "name", item.name) && GetPendantStringAttr(&summary, "src", firstPicture))
                item.name = getFileTitle(firstPicture);
        }
        // A pendant without attributes gets no record; those after it still carry their own d as
        // displayIndex.
        if (attrs.empty())
            continue;
        std::wstring picture;
        AmazingLayoutAccess::readGeometry(attrs, item.x, item.y, item.width, item.height, picture);
        if (hasFrames) {
            // A frame animation shows its first frame, and a nameless one is named after it.
            StringMap frame;
            access.getPendantFrame(d, 0, frame);
            if (GetPendantStringAttr(&frame, "src", picture) && item.name.empty())
                item.name = getFileTitle(picture);
        }
        if (const auto visible = attrs.find("visible"); visible != attrs.end())
            item.visibleExpression = visible->second;
        GetPendantStringAttr(&attrs, "interpolator", item.interpolator);
        item.id = base + d;
        item.kindBits = kindBits;
        item.picturePath = std::move(picture);
        item.displayIndex = d;
        item.layerKind = layerKind;
        // The expression alone is not enough: a pendant with the text "true" that another option
        // claims is missing from alwaysShown and stays out.
        if (all || (IsAlwaysVisibleExpression(item.visibleExpression) &&
                    std::find(alwaysShown.begin(), alwaysShown.end(), d) != alwaysShown.end()))
            out.push_back(std::move(item));
    }
}

void UnlockPendantSet::readLayer(int layerKind) { readPendants(_items, true, layerKind); }

// The unlockers' marks come first because the always-visible option takes just the pendants no
// other option has claimed. The collected indexes are dropped; the marks are what counts.
void UnlockPendantSet::markUnlockPendants() {
    if (g_currentTheme == nullptr)
        return;
    markClickAreaPendants(true);
    markSlideStatePendants(true);
    markSlideEndPendants(true);
    std::vector<int> scratch;
    collectByVisibility(kVisibilityAlways, scratch);
    collectByVisibility(kVisibilityMusicHidden, scratch);
}

void UnlockPendantSet::reload() {
    const std::uint64_t theme = g_currentTheme != nullptr ? g_currentTheme->serial() : 0;
    // Emptying the list here leaves `old` empty below, so no flag passes from one theme to
    // another.
    if (theme != _theme)
        _items.clear();
    _theme = theme;
    const std::vector<PendantRecord> old = std::move(_items);
    // A moved-from vector has no guaranteed content, and both the ids and the appending reader
    // need an empty list.
    _items.clear();
    readLayer(kPendantLayer);
    markUnlockPendants();
    // Marks go by position: only a list that did not shrink keeps them.
    if (!old.empty() && old.size() <= _items.size()) {
        for (size_t i = 0; i < old.size(); ++i) {
            _items[i].previewed = old[i].previewed;
            _items[i].inUse = old[i].inUse;
        }
    }
}

// Clearing first leaves reload nothing to carry over.
void UnlockPendantSet::refresh(bool keep) {
    if (!keep)
        _items.clear();
    fillKindLabels();
    reload();
}
