// Reading an existing pendant's animation into a preview record, or its frames into entries.
#include "lockscreen/pendants/sourcePendantAnimation.h"

#include <algorithm>

#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "model/utils/textUtils.h"
#include "platform/sys/utf.h"

namespace {

// The getter's result is not looked at: `value` starts at 0, and that 0 is what the caller gets
// when the getter leaves it alone.
float floatAttr(const StringMap& attrs, const char* key) {
    float value = 0;
    GetPendantFloatAttr(&attrs, key, value);
    return value;
}

int intAttr(const StringMap& attrs, const char* key) {
    int value = 0;
    GetPendantIntAttr(&attrs, key, value);
    return value;
}

}  // namespace

// The blocks below overlap by effect: scale passes through the from/to and the pivot block, rotate
// through the pivot block and its own. A field that no block sets for an effect keeps what
// PendantAnimation starts with.
std::optional<SourcePendantAnimation> ReadSourcePendantAnimation(PendantEffect effect, const StringMap& attrs) {
    if (!IsAnimationSetEffect(effect) || attrs.empty())
        return std::nullopt;
    SourcePendantAnimation source;
    PendantAnimation& record = source.record;
    record.type = effect;
    if (effect == PendantEffect::Scale || effect == PendantEffect::Translate) {
        record.fromX = floatAttr(attrs, "fromX");
        record.fromY = floatAttr(attrs, "fromY");
        record.toX = floatAttr(attrs, "toX");
        record.toY = floatAttr(attrs, "toY");
    }
    if (effect == PendantEffect::Scale || effect == PendantEffect::Rotate) {
        record.pivotX = static_cast<float>(intAttr(attrs, "pivotX"));
        record.pivotY = static_cast<float>(intAttr(attrs, "pivotY"));
    }
    if (effect == PendantEffect::Alpha) {
        record.fromValue = floatAttr(attrs, "fromAlpha");
        record.toValue = floatAttr(attrs, "toAlpha");
        // The same point as fixedValue7 and fixedValue8 of kAlphaPageSheet; change them together.
        record.pivotX = 400;
        record.pivotY = 500;
    }
    if (effect == PendantEffect::Rotate) {
        // These equal the scale page's default texts, 0.1 and 1.5. The angles go into fromValue
        // and toValue.
        record.fromX = record.fromY = 0.1f;
        record.toX = record.toY = 1.5f;
        record.fromValue = static_cast<float>(intAttr(attrs, "fromDegrees"));
        record.toValue = static_cast<float>(intAttr(attrs, "toDegrees"));
    }
    record.duration = intAttr(attrs, "duration");
    source.interval = intAttr(attrs, "interval");
    source.delay = intAttr(attrs, "delay");
    return source;
}

// Frames without attributes are skipped and the index counts only kept ones: if frame 1 of 0, 1, 2
// is empty, the entries are numbered 0 and 1.
std::vector<PictureItemInfo> ReadSourcePendantFrames(std::int32_t d) {
    const AmazingLayoutAccess access;
    std::vector<PictureItemInfo> frames;
    const std::int32_t count = access.getPendantFrameCount(d);
    for (std::int32_t n = 0; n < count; ++n) {
        StringMap attrs;
        access.getPendantFrame(d, n, attrs);
        if (attrs.empty())
            continue;
        PictureItemInfo frame;
        frame.index = static_cast<std::int32_t>(frames.size());
        // Clamped before the cast, because a duration of -1 would turn into 4294967295 as an
        // unsigned value.
        frame.value = static_cast<std::uint32_t>(std::max(0, intAttr(attrs, "duration")));
        frame.filePath = zth::sys::pathToWide(attrs["src"]);
        frames.push_back(std::move(frame));
    }
    return frames;
}
