// The colour resources of the app modules' colour files: each resource's name, default value,
// file element and the skin versions that have it, in the order of the module's file.
#pragma once

#include <cstdint>
#include <span>

// File elements of a colour file; every resource not written as "color" is a text without pattern.
inline constexpr const char* kColorElement = "color";
inline constexpr const char* kBoolElement = "bool";
inline constexpr const char* kDrawableElement = "drawable";

struct ColorResource {
    const char* name;
    const char* defaultValue;
    const char* element;
    // Version bits (kFlagVexo50, kFlagVexo80, kFlagVexo91) of the skins that have the resource.
    uint32_t versions;
};

std::span<const ColorResource> launcherColors();
std::span<const ColorResource> contactsColors();
std::span<const ColorResource> phoneColors();
std::span<const ColorResource> recorderColors();
std::span<const ColorResource> mmsColors();
std::span<const ColorResource> systemuiColors();
std::span<const ColorResource> commonSettingColors();
