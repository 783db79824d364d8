// What tells the four transform animation pages (fade, rotate, scale, translate) apart: their
// layout, control names, attributes with defaults and conversions, preview values, language keys,
// help buttons and width caps. One sheet per page, as data in transformPageSheets.cpp.
#pragma once

#include <span>

#include "model/amazing/pendantEffects.h"

// How a value input is shown and read.
enum class TransformInputKind {
    // An edit box whose text is the attribute as typed, read as a decimal for the preview and
    // shown from a preview item as an integer.
    Text,
    // The same, shown from a preview item as a decimal without trailing zeros.
    DecimalText,
    // A slider of 0 to 100 holding the transparency in percent; the attribute is the alpha
    // (100 - position) / 100, "%f".
    AlphaSlider,
};

struct TransformValueField {
    // Name suffix after the page's stem ("StPosXEdt" gives "ResEditUnlockChangeScaleStPosXEdt").
    const wchar_t* control;
    const char* attribute;
    // A new animation's value: the text, or for a slider its position.
    const wchar_t* defaultText;
    // The preview item's value number, 0 to 7 (values 1 to 8).
    int previewSlot;
    // Width cap base of the input.
    int capWidth;
    TransformInputKind kind;
};

// A control of the page capped to a base width on narrow screens.
struct WidthCap {
    const wchar_t* name;
    int base;
};

struct TransformPageSheet {
    const wchar_t* layoutFile;
    // The middle of every control name: "ResEditUnlockChange" + stem + suffix.
    const wchar_t* stem;
    // The effect: the "type" attribute and the own preview item's animation type.
    PendantEffect effect;
    const wchar_t* initNotification;
    // The GIF of interpolator name N is prefix + N + ".gif" in the skin's interpolator folder.
    const wchar_t* gifPrefix;
    std::span<const TransformValueField> values;
    // The two percentage labels of the fade sliders, by suffix; null elsewhere.
    const wchar_t* percentLabels[2];
    // The scale page's pivot: half the pendant's size, as values 7 and 8 and "pivotX", "pivotY".
    bool pivotFromPendantSize;
    // Values 7 and 8 when no field or pivot gives them.
    float fixedValue7;
    float fixedValue8;
    // Width cap bases of the duration, interval and delay inputs and the combo box.
    int timingCapWidths[4];
    // A page opened from a preview item shows "linear"; the fade page the edit info's interpolator.
    bool fromItemShowsLinear;
    // A replaced picture also becomes the grid cell's caption.
    bool captionOnReplace;
    // The GIF button is shown when an interpolator is chosen.
    bool showGifOnSelect;
    // The value and timing inputs and the combo box get "%s_%d" names with the page index.
    bool renameInputs;
    std::span<const wchar_t* const> languageKeys;
    std::span<const wchar_t* const> helpButtons;
    int helpHeight;
    std::span<const WidthCap> rowCaps;
};

extern const TransformPageSheet kAlphaPageSheet;
extern const TransformPageSheet kRotatePageSheet;
extern const TransformPageSheet kScalePageSheet;
extern const TransformPageSheet kTranslatePageSheet;

// The nine interpolators in the combo boxes' order, with the language key of each explanation.
struct InterpolatorEntry {
    const wchar_t* name;
    const wchar_t* explanationKey;
};
inline constexpr InterpolatorEntry kInterpolators[] = {
    {L"accelerateDecelerate", L"K_Animationtype_AccelerateDecelerate"},
    {L"accelerate", L"K_Animationtype_Accelerate"},
    {L"anticipate", L"K_Animationtype_Anticipate"},
    {L"anticipateOvershoot", L"K_Animationtype_AnticipateOvershoot"},
    {L"bounce", L"K_Animationtype_Bounce"},
    {L"cycle", L"K_Animationtype_Cycle"},
    {L"decelerate", L"K_Animationtype_Decelerate"},
    {L"linear", L"K_Animationtype_Linear"},
    {L"overshoot", L"K_Animationtype_Overshoot"},
};
inline constexpr int kLinearInterpolator = 7;
// The skin folder of the interpolator GIFs, relative to the skin's resource path.
inline constexpr const wchar_t* kInterpolatorGifFolder = L"interpolators/";
