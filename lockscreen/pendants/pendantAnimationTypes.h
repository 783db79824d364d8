// The two codings of a pendant's effects: the page code that the pendant pages, the effect strip
// and the preview use, and the bit the layout model keeps; with the layout's "type" text and the
// language key of each effect's name, and the reading of one animation attribute.
#pragma once

#include <cstdint>
#include <string>

#include "editkit/pictures/pendantAnimation.h"

struct PendantEffectType {
    std::int32_t pageCode;
    std::uint32_t modelBit;
    // The layout's "type" value; empty for the still picture, which has no animation element.
    const char* typeName;
    const wchar_t* labelKey;
};

// By page code: still picture, scale, translate, alpha, rotate, frame animation.
inline constexpr PendantEffectType kPendantEffectTypes[] = {
    {0, 1, "", L"kTransformation_lock_pendant_static"},
    {1, 2, "scale", L"kTransformation_lock_pendant_zoom"},
    {2, 4, "translate", L"kTransformation_lock_pendant_move"},
    {3, 8, "alpha", L"kTransformation_lock_pendant_fade"},
    {4, 16, "rotate", L"kTransformation_lock_pendant_rotate"},
    {5, 32, "frame", L"kTransformation_lock_pendant_frameAnimation"},
};

// The page code of a layout "type" text, compared exactly: 1 to 5, 0 for anything else.
int AnimationTypeFromName(const std::string& name);

// Stores one attribute of an animation element in the record: "type", the from and to values,
// the pivot and "duration"; other keys change nothing.
void ParseAnimationAttribute(PendantAnimation& animation, const std::string& key, const std::string& value);
