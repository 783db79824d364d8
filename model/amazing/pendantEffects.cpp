// Look-ups in the pendant effect table.
#include "model/amazing/pendantEffects.h"

namespace {

// The table is ordered by page code, so that an effect finds its row by its value.
constexpr bool orderedByCode() {
    // The enumerator's value must equal the row index; Scale placed in row 2 would have code 1 and
    // fail.
    for (std::size_t i = 0; i < kPendantEffectCount; ++i)
        if (PendantPageCode(kPendantEffects[i].effect) != static_cast<std::int32_t>(i))
            return false;
    return true;
}
// Stops the build when a row is out of place, because PendantEffectOfCode and PendantEffectTypeOf
// index the table directly instead of searching it.
static_assert(orderedByCode());

}  // namespace

std::optional<PendantEffect> PendantEffectOfCode(std::int32_t code) {
    if (code < 0 || static_cast<std::size_t>(code) >= kPendantEffectCount)
        return std::nullopt;
    return kPendantEffects[static_cast<std::size_t>(code)].effect;
}

std::optional<PendantEffect> AnimationEffectOfBit(std::uint32_t bit) {
    // The whole value is compared, so a mask of two kinds such as 6 matches no row. Skipping the
    // picture row makes bit 1 yield nothing.
    for (const PendantEffectType& type : kPendantEffects)
        if (type.element != PendantEffectElement::Picture && type.modelBit == bit)
            return type.effect;
    return std::nullopt;
}

PendantEffect PendantEffectOfTypeName(std::string_view name) {
    for (const PendantEffectType& type : kPendantEffects)
        if (type.element != PendantEffectElement::Picture && name == type.typeName)
            return type.effect;
    return PendantEffect::Still;
}

std::uint32_t AnimationSetBitOfTypeName(std::string_view name) {
    // "frame" gives 0 here although PendantEffectOfTypeName knows it, since its row belongs to the
    // frameAnimation element.
    for (const PendantEffectType& type : kPendantEffects)
        if (type.element == PendantEffectElement::AnimationSet && name == type.typeName)
            return type.modelBit;
    return 0;
}
