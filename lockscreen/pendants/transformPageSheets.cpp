// The sheets of the fade, rotate, scale and translate pages.
#include "lockscreen/pendants/transformPageSheet.h"

#include "ui/notifyTypes.h"

namespace {

using enum TransformInputKind;

// Rows every page caps alike.
constexpr int kResourceRowWidth = 200;
// Base of the rows other than the resource row; the one exception is the 520 in the translate
// page's list.
constexpr int kRowWidth = 300;

// The default texts are slider positions, that is transparency in percent: 90 becomes the alpha
// (100 - 90) / 100 = 0.1 and 0 becomes 1, so a new fade runs from nearly invisible to opaque.
// Slots 4 and 5 are values 5 and 6; values 7 and 8 come from the sheet's fixed numbers.
constexpr TransformValueField kAlphaValues[] = {
    {L"StSlider", "fromAlpha", L"90", 4, 120, AlphaSlider},
    {L"EndSlider", "toAlpha", L"0", 5, 120, AlphaSlider},
};
// The sheets hold spans, which do not own their elements. These arrays live as long as the
// program, so the spans stay valid, and an added entry is picked up without a count to adjust.
constexpr const wchar_t* kAlphaKeys[] = {
    L"kTransformation_lock_pendant_fade_edit",          L"kTransformation_lock_pendant_fade_resource",
    L"kTransformation_lock_pendant_fade_start_alpha",   L"kTransformation_lock_pendant_fade_end_alpha",
    L"kTransformation_lock_pendant_fade_duration_time", L"kTransformation_lock_pendant_fade_interval_time",
    L"kTransformation_lock_pendant_fade_display_delay", L"kTransformation_lock_pendant_fade_quicken_type",
};
// Full control names, unlike the suffixes in the value fields. They follow no common pattern
// across the pages (ContinueBtn here, ContinueMsBtn on the others), so they cannot be put together
// from the stem.
constexpr const wchar_t* kAlphaHelp[] = {
    L"ResEditUnlockChangeAlphaStPosBtn",      L"ResEditUnlockChangeAlphaEndPosBtn",
    L"ResEditUnlockChangeAlphaContinueBtn",   L"ResEditUnlockChangeAlphaIntervalMsBtn",
    L"ResEditUnlockChangeAlphaDelayMSBtn",
};
// Row names carry no page stem and recur on other pages, Hor_Res_1 on all four, so a name
// identifies a row only together with its page.
constexpr WidthCap kAlphaRows[] = {
    {L"Hor_Res_1", kResourceRowWidth}, {L"Hor_AlpStart_1", kRowWidth}, {L"Hor_AlpEnd_1", kRowWidth},
    {L"Hor_Continu_1", kRowWidth},     {L"Hor_Interva_1", kRowWidth},  {L"Hor_Show_1", kRowWidth},
    {L"Hor_Accelerate_1", kRowWidth},
};

// Angles and centre are read as decimals, so a typed 45.5 keeps its fraction.
constexpr TransformValueField kRotateValues[] = {
    {L"StPosEdt", "fromDegrees", L"0", 4, 120, Text},
    {L"EndPosEdt", "toDegrees", L"360", 5, 120, Text},
    {L"CenterPosXEdt", "pivotX", L"200", 6, 50, Text},
    {L"CenterPosYEdt", "pivotY", L"300", 7, 50, Text},
};
constexpr const wchar_t* kRotateKeys[] = {
    L"kTransformation_lock_pendant_rotate",
    L"kTransformation_lock_pendant_rotate_edit",
    L"kTransformation_lock_pendant_rotate_resource",
    L"kTransformation_lock_pendant_rotate_start_angle",
    L"kTransformation_lock_pendant_rotate_end_angle",
    L"kTransformation_lock_pendant_rotate_relative_coordinates",
    L"kTransformation_lock_pendant_rotate_animation_duration_time",
    L"kTransformation_lock_pendant_rotate_interval_time",
    L"kTransformation_lock_pendant_rotate_display_delay",
    L"kTransformation_lock_pendant_rotate_quicken_type",
};
// One more button than each of the other pages has, for the centre.
constexpr const wchar_t* kRotateHelp[] = {
    L"ResEditUnlockChangeRotateStPosMsBtn",    L"ResEditUnlockChangeRotateEndPosMsBtn",
    L"ResEditUnlockChangeRotateCenterPosMsBtn", L"ResEditUnlockChangeRotateContinueMsBtn",
    L"ResEditUnlockChangeRotateIntervalMsBtn", L"ResEditUnlockChangeRotateShowDelayMsBtn",
};
constexpr WidthCap kRotateRows[] = {
    {L"Hor_Res_1", kResourceRowWidth},  {L"Hor_StartAngel_1", kRowWidth}, {L"Hor_RotatAngel_1", kRowWidth},
    {L"Hor_Centerpos_1", kRowWidth},    {L"Hor_Continu_1", kRowWidth},    {L"Hor_Interva_1", kRowWidth},
    {L"Hor_Show_1", kRowWidth},         {L"Hor_Accelerate_1", kRowWidth},
};

// DecimalText matters here: shown as an integer, a start size of 0.1 would lose its whole value.
// The fields fill slots 0 to 3 only; the pivot has no input and is worked out from the pendant's
// size.
constexpr TransformValueField kScaleValues[] = {
    {L"StPosXEdt", "fromX", L"0.1", 0, 50, DecimalText},
    {L"StPosYEdt", "fromY", L"0.1", 1, 50, DecimalText},
    {L"EndPosXEdt", "toX", L"1.5", 2, 50, DecimalText},
    {L"EndPosYEdt", "toY", L"1.5", 3, 50, DecimalText},
};
constexpr const wchar_t* kScaleKeys[] = {
    L"kTransformation_lock_pendant_zoom_edit",
    L"kTransformation_lock_pendant_zoom_resource",
    L"kTransformation_lock_pendant_zoom_start_size",
    L"kTransformation_lock_pendant_zoom_end_size",
    L"kTransformation_lock_pendant_zoom_middle_size",
    L"kTransformation_lock_pendant_zoom_animation_duration_time",
    L"kTransformation_lock_pendant_zoom_interval_time",
    L"kTransformation_lock_pendant_zoom_display_delay",
    L"kTransformation_lock_pendant_zoom_quicken_type",
};
constexpr const wchar_t* kScaleHelp[] = {
    L"ResEditUnlockChangeScaleStPosBtn",      L"ResEditUnlockChangeScaleEndPosBtn",
    L"ResEditUnlockChangeScaleContinueMsBtn", L"ResEditUnlockChangeScaleIntervalMsBtn",
    L"ResEditUnlockChangeScaleShowDelayBtn",
};
// This list has Hor_Delay_1 and no Hor_Continu_1, one reason why the pages cannot share a single
// row list.
constexpr WidthCap kScaleRows[] = {
    {L"Hor_Res_1", kResourceRowWidth}, {L"Hor_StartPos_1", kRowWidth}, {L"Hor_EndPos_1", kRowWidth},
    {L"Hor_Interva_1", kRowWidth},     {L"Hor_Show_1", kRowWidth},     {L"Hor_Delay_1", kRowWidth},
    {L"Hor_Accelerate_1", kRowWidth},
};

// The same suffixes, attributes and slots as the scale page, but with plain Text: a preview item's
// values are shown as integers. A new animation moves from (10, 10) to (200, 360).
constexpr TransformValueField kTranslateValues[] = {
    {L"StPosXEdt", "fromX", L"10", 0, 50, Text},
    {L"StPosYEdt", "fromY", L"10", 1, 50, Text},
    {L"EndPosXEdt", "toX", L"200", 2, 50, Text},
    {L"EndPosYEdt", "toY", L"360", 3, 50, Text},
};
constexpr const wchar_t* kTranslateKeys[] = {
    L"kTransformation_lock_pendant_move_edit",          L"kTransformation_lock_pendant_move_resource",
    L"kTransformation_lock_pendant_move_start_coordinate", L"kTransformation_lock_pendant_move_end_coordinate",
    L"kTransformation_lock_pendant_move_duration_time", L"kTransformation_lock_pendant_move_interval_time",
    L"kTransformation_lock_pendant_move_display_delay", L"kTransformation_lock_pendant_move_quicken_type",
};
constexpr const wchar_t* kTranslateHelp[] = {
    L"ResEditUnlockChangeTranslateStPosBtn",      L"ResEditUnlockChangeTranslateEndPosBtn",
    L"ResEditUnlockChangeTranslateContinueMsBtn", L"ResEditUnlockChangeTranslateIntervalMsBtn",
    L"ResEditUnlockChangeTranslateShowDelayMSBtn",
};
// The outer row has to be wider than the rows capped at 300, hence its own base. Note Hor_Contin_1
// here against Hor_Continu_1 on the fade and rotate pages.
constexpr WidthCap kTranslateRows[] = {
    {L"ver_unlock_translate", 520},     {L"Hor_Res_1", kResourceRowWidth}, {L"Hor_StartPos_1", kRowWidth},
    {L"Hor_EndPos_1", kRowWidth},       {L"Hor_Contin_1", kRowWidth},      {L"Hor_Interva_1", kRowWidth},
    {L"Hor_Show_1", kRowWidth},         {L"Hor_Accelerate_1", kRowWidth},
};

}  // namespace

// The initializers go by position, so they must keep the order of the struct's members; two
// swapped flags would still compile. The extern declarations in the header give these const
// objects external linkage, so the include is needed for other files to link to them. No field
// fills slots 6 and 7 here, so 400 and 500 become values 7 and 8.
const TransformPageSheet kAlphaPageSheet{
    L"res_edit_unlock_change_pendant_alpha_page.xml", L"Alpha", PendantEffect::Alpha, kInitResEditChangeUnlockPendantAlpha,
    L"Alp_", kAlphaValues, {L"StPosMsLab", L"EndPosMsLab"}, false, 400, 500, {50, 50, 120, 120},
    false, false, false, false, kAlphaKeys, kAlphaHelp, 100, kAlphaRows,
};

// The fixed values are 0 because CenterPosXEdt and CenterPosYEdt supply values 7 and 8 themselves.
// With renameInputs set, page index 2 turns a name such as ResEditUnlockChangeRotateStPosEdt into
// the same name with "_2" at its end.
const TransformPageSheet kRotatePageSheet{
    L"res_edit_unlock_change_pendant_rotate_page.xml", L"Rotate", PendantEffect::Rotate, kInitResEditChangeUnlockPendantRotate,
    L"Rot_", kRotateValues, {nullptr, nullptr}, false, 0, 0, {120, 120, 120, 120},
    true, true, false, true, kRotateKeys, kRotateHelp, 100, kRotateRows,
};

// The only sheet that takes the pivot from the pendant: one of 200 x 100 gets the pivot (100, 50),
// so the two fixed zeros are not used.
const TransformPageSheet kScalePageSheet{
    L"res_edit_unlock_change_pendant_scale_page.xml", L"Scale", PendantEffect::Scale, kInitResEditChangeUnlockPendantScale,
    L"Sca_", kScaleValues, {nullptr, nullptr}, true, 0, 0, {120, 120, 120, 120},
    true, true, false, true, kScaleKeys, kScaleHelp, 120, kScaleRows,
};

// Neither a field nor a pivot gives values 7 and 8 here, so they are the fixed zeros. This is the
// only sheet that shows the GIF on selection, and its inputs keep their plain names.
const TransformPageSheet kTranslatePageSheet{
    L"res_edit_unlock_change_pendant_translate_page.xml", L"Translate", PendantEffect::Translate,
    kInitResEditChangeUnlockPendantTranslate, L"Tra_", kTranslateValues, {nullptr, nullptr}, false, 0, 0,
    {120, 120, 120, 120}, true, true, true, false, kTranslateKeys, kTranslateHelp, 100, kTranslateRows,
};
