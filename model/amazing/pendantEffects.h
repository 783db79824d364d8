// The effects of a pendant of the amazing layout and their one table: each effect's page code
// (the number the pendant pages, the effect strip, the preview's animations and the add page's
// kind cells know it by), the kind bit the layout model keeps, the "type" text of the layout,
// the layout element that holds it, and the language key of its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

// By page code, which is the enumerator's value.
enum class PendantEffect : std::int32_t { Still = 0, Scale = 1, Translate = 2, Alpha = 3, Rotate = 4, Frames = 5 };

// Where the layout keeps an effect, which also decides the page design that edits it.
enum class PendantEffectElement {
    // The pendant's own picture: no animation element (the still picture page).
    Picture,
    // An "animation" child of the pendant's "animationset" (a transform page).
    AnimationSet,
    // The pendant's "frameAnimation" (the frame animation page).
    FrameAnimation,
};

struct PendantEffectType {
    PendantEffect effect;
    // The layout model's kind bit of a pendant with the effect.
    std::uint32_t modelBit;
    // The layout's "type" value; empty for the still picture.
    const char* typeName;
    PendantEffectElement element;
    const wchar_t* labelKey;
};

inline constexpr PendantEffectType kPendantEffects[] = {
    {PendantEffect::Still, 1, "", PendantEffectElement::Picture, L"kTransformation_lock_pendant_static"},
    {PendantEffect::Scale, 2, "scale", PendantEffectElement::AnimationSet, L"kTransformation_lock_pendant_zoom"},
    {PendantEffect::Translate, 4, "translate", PendantEffectElement::AnimationSet, L"kTransformation_lock_pendant_move"},
    {PendantEffect::Alpha, 8, "alpha", PendantEffectElement::AnimationSet, L"kTransformation_lock_pendant_fade"},
    {PendantEffect::Rotate, 16, "rotate", PendantEffectElement::AnimationSet, L"kTransformation_lock_pendant_rotate"},
    {PendantEffect::Frames, 32, "frame", PendantEffectElement::FrameAnimation,
     L"kTransformation_lock_pendant_frameAnimation"},
};
inline constexpr std::size_t kPendantEffectCount = std::size(kPendantEffects);

// The row of an effect.
constexpr const PendantEffectType& PendantEffectTypeOf(PendantEffect effect) {
    return kPendantEffects[static_cast<std::size_t>(effect)];
}
constexpr std::int32_t PendantPageCode(PendantEffect effect) { return static_cast<std::int32_t>(effect); }
constexpr std::uint32_t PendantEffectBit(PendantEffect effect) { return PendantEffectTypeOf(effect).modelBit; }
// Scale, translate, alpha and rotate: the effects of the animation set, which play on the
// preview and are written with the set's interval and delay. False for a value outside the table.
constexpr bool IsAnimationSetEffect(PendantEffect effect) {
    const auto row = static_cast<std::size_t>(effect);
    return row < kPendantEffectCount && kPendantEffects[row].element == PendantEffectElement::AnimationSet;
}

// The effect of a page code; none outside the table.
std::optional<PendantEffect> PendantEffectOfCode(std::int32_t code);
// The effect of an animation's model bit (never the still picture, which is no animation); none
// for a bit no animation has.
std::optional<PendantEffect> AnimationEffectOfBit(std::uint32_t bit);
// The effect of a layout "type" text, compared exactly; the still picture for any text that names
// no effect (the empty one included).
PendantEffect PendantEffectOfTypeName(std::string_view name);
// The model bit of an "animation" element's "type" in an animation set; 0 for a type the set does
// not hold.
std::uint32_t AnimationSetBitOfTypeName(std::string_view name);
