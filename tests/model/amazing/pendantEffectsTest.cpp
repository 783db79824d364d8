// The pendant effect table: the codings that layout files, the phone and the pages rely on, and
// its look-ups by page code, model bit and layout type text.
#include "model/amazing/pendantEffects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The numbers and texts files and phones keep: a change here breaks every stored theme.
TEST(PendantEffects, KeepTheCodesBitsAndTypeTextsThemesUse) {
    struct Case {
        PendantEffect effect;
        int code;
        std::uint32_t bit;
        const char* typeName;
    };
    const Case cases[] = {
        {PendantEffect::Still, 0, 1, ""},           {PendantEffect::Scale, 1, 2, "scale"},
        {PendantEffect::Translate, 2, 4, "translate"}, {PendantEffect::Alpha, 3, 8, "alpha"},
        {PendantEffect::Rotate, 4, 16, "rotate"},   {PendantEffect::Frames, 5, 32, "frame"},
    };
    ASSERT_EQ(kPendantEffectCount, std::size(cases));
    for (const Case& c : cases) {
        const PendantEffectType& type = PendantEffectTypeOf(c.effect);
        EXPECT_EQ(PendantPageCode(c.effect), c.code);
        EXPECT_EQ(type.modelBit, c.bit) << c.code;
        EXPECT_EQ(std::string(type.typeName), c.typeName) << c.code;
        EXPECT_EQ(PendantEffectOfCode(c.code), c.effect) << c.code;
    }
    EXPECT_EQ(PendantEffectOfCode(-1), std::nullopt);
    EXPECT_EQ(PendantEffectOfCode(6), std::nullopt);
}

TEST(PendantEffects, TypeNamesAreExact) {
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {{"scale", 1}, {"translate", 2}, {"alpha", 3}, {"rotate", 4},
                          {"frame", 5}, {"Scale", 0},     {"", 0},      {"scale ", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PendantPageCode(PendantEffectOfTypeName(c.name)), c.code) << '"' << c.name << '"';
}

// The animation set holds scale, translate, alpha and rotate; the frames and the still picture
// are no "animation" of a set.
TEST(PendantEffects, OnlyTheSetsEffectsHaveASetBit) {
    struct Case {
        const char* name;
        std::uint32_t bit;
    };
    const Case cases[] = {{"scale", 2}, {"translate", 4}, {"alpha", 8}, {"rotate", 16},
                          {"frame", 0}, {"", 0},          {"Alpha", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(AnimationSetBitOfTypeName(c.name), c.bit) << '"' << c.name << '"';
}

// Every animation's bit names its effect; the still picture's bit is no animation's.
TEST(PendantEffects, AnimationBitsNameTheirEffects) {
    struct Case {
        std::uint32_t bit;
        std::optional<PendantEffect> effect;
    };
    const Case cases[] = {{2, PendantEffect::Scale},  {4, PendantEffect::Translate}, {8, PendantEffect::Alpha},
                          {16, PendantEffect::Rotate}, {32, PendantEffect::Frames},   {1, std::nullopt},
                          {0, std::nullopt},           {6, std::nullopt},             {64, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(AnimationEffectOfBit(c.bit), c.effect) << c.bit;
    for (const PendantEffectType& type : kPendantEffects)
        EXPECT_EQ(IsAnimationSetEffect(type.effect), type.element == PendantEffectElement::AnimationSet);
    EXPECT_FALSE(IsAnimationSetEffect(static_cast<PendantEffect>(9))) << "a value outside the table";
    EXPECT_FALSE(IsAnimationSetEffect(static_cast<PendantEffect>(-1)));
}

}  // namespace
