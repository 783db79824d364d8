// Colour text conversions and the colour picker's start texts.
#include "ui/colorHelpers.h"

#include <cstdio>

#include "model/utils/textUtils.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/controlUI.h"
#include "ui/colorPickerState.h"

namespace {

// What follows the first "#", or else the first "0x"; the text itself when it has neither.
std::string::size_type prefixEnd(const std::string& text) {
    if (const auto hash = text.find('#'); hash != std::string::npos)
        return hash + 1;
    if (const auto zeroX = text.find("0x"); zeroX != std::string::npos)
        return zeroX + 2;
    return 0;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The leading hexadecimal digits as a number; more than fits in 32 bits saturates, as the
// C library's unsigned long reading does.
std::uint32_t readHex(const std::string& text) {
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            return 0xFFFFFFFFu;
    }
    return static_cast<std::uint32_t>(value);
}

std::string formatHex(const char* format, std::uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, static_cast<unsigned>(value));
    return buffer;
}

void setPickerStartTexts(std::uint32_t colour, bool withAlpha) {
    const std::string rgb = formatHex("%06x", colour & 0xFFFFFFu);
    g_colorPickerRgbText = Utf8ToWstring(rgb);
    g_colorPickerArgbText = withAlpha ? Utf8ToWstring(formatHex("%02x", colour >> 24) + rgb) : g_colorPickerRgbText;
}

}  // namespace

std::string ColorToText(std::uint32_t colour) { return formatHex("#%08x", colour); }

std::uint32_t TextToColor(std::string& text) {
    text.erase(0, prefixEnd(text));
    std::uint32_t colour = readHex(text);
    if (!text.empty() && text.size() <= 6)
        colour |= 0xFF000000u;
    return colour;
}

std::string ToHashColorText(const std::string& digits) { return (digits.size() == 7 ? "#0" : "#") + digits; }

bool IsTransparentColorText(const std::string& text) {
    const std::string rest = text.substr(prefixEnd(text));
    if (rest.size() != 7 && rest.size() != 8)
        return false;
    const std::string alpha = rest.substr(0, rest.size() - 6);
    return alpha == "0" || alpha == "00";
}

std::uint32_t FlattenColorOnWhite(std::uint32_t colour) {
    // Single precision on purpose: the swatches of every page have always shown these values.
    const float a = static_cast<float>(colour >> 24) / 255.0f;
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
    const std::uint32_t colour = TextToColor(value);
    setPickerStartTexts(colour, value.size() > 6);
}

void LoadColorValueForPicker(std::uint32_t colour, const std::string& storedText) {
    setPickerStartTexts(colour, storedText.size() > 6);
}
