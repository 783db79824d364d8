// Colours on controls and the colour picker's start texts.
#include "ui/colorHelpers.h"

#include "model/utils/textUtils.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/controlUI.h"
#include "ui/colorPickerState.h"

namespace {

// Turns colour numbers into swatch backgrounds and into the two start texts PickColor reads. Both
// loaders end in this function: 0x80ff0000 gives "ff0000" and, with alpha, "80ff0000"; without
// alpha both texts hold the six digits.
void setPickerStartTexts(std::uint32_t colour, bool withAlpha) {
    // "#aarrggbb"
    const std::string text = ColorToText(colour);
    g_colorPickerRgbText = Utf8ToWstring(text.substr(3));
    g_colorPickerArgbText = withAlpha ? Utf8ToWstring(text.substr(1)) : g_colorPickerRgbText;
}

}  // namespace

std::uint32_t FlattenColorOnWhite(std::uint32_t colour) {
    // Single precision on purpose: the swatches of every page have always shown these values.
    const float a = static_cast<float>(colour >> 24) / 255.0f;
    // White's share. With alpha 0 it is 255 and every colour becomes white; with alpha 255 it is 0
    // and the colour stays. Channel sums stay within a byte, so packing them cannot carry.
    const int w = static_cast<int>((1.0f - a) * 255.0f);
    const auto blend = [&](int shift) {
        return static_cast<std::uint32_t>(static_cast<int>(static_cast<float>((colour >> shift) & 0xFFu) * a +
                                                           static_cast<float>(w)));
    };
    return blend(16) * 65536u + blend(8) * 256u + blend(0);
}

void ShowColorOnControl(CControlUI* control, std::uint32_t colour) {
    if (control != nullptr)
        control->SetBkColor(FlattenColorOnWhite(colour) | 0xFF000000u);
}

void LoadColorForPicker(const NodePath& path, const std::string& name) {
    if (g_currentTheme == nullptr)
        return;
    std::string value = g_currentTheme->getValue(path, name);
    // TextToColor also strips the prefix from value, so the length test below must come after it:
    // "#ff0000" counts as six.
    const std::uint32_t colour = TextToColor(value);
    setPickerStartTexts(colour, value.size() > 6);
}

void LoadColorValueForPicker(std::uint32_t colour, const std::string& storedText) {
    setPickerStartTexts(colour, storedText.size() > 6);
}
