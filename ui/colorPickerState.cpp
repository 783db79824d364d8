// The colour picker's field rules.
#include "ui/colorPickerState.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

// Keeps the picker's shared state and turns field changes into digits and a final colour. Typing
// in the hexadecimal field yields decimal texts for the other three, and a change in one of those
// yields new hexadecimal digits; the focus mark lets only one direction work at a time. Both
// directions store their digits in g_pickedColorText, which pickedColour reads after the run.
std::wstring g_colorPickerRgbText;
std::wstring g_colorPickerArgbText;
bool g_colorPickerArgbMode = true;
bool g_colorPickerPlain = false;
std::wstring g_pickedColorText;
std::array<COLORREF, 16> g_customColors = [] {
    std::array<COLORREF, 16> colours;
    // Without the fill the entries would be zero, which is black.
    colours.fill(0x00FFFFFFu);
    return colours;
}();

namespace {

bool isHexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F'); }

std::uint32_t hexValue(const std::wstring& digits) {
    // There is no overflow check: the picked text has at most eight digits, which fit in 32 bits.
    std::uint32_t value = 0;
    for (wchar_t c : digits) {
        if (!isHexDigit(c))
            break;
        // Setting bit 0x20 lowers a letter's case, so "F" and "f" both give 15.
        value = value * 16 + static_cast<std::uint32_t>(c <= L'9' ? c - L'0' : (c | 0x20) - L'a' + 10);
    }
    return value;
}

}  // namespace

void ColorPickerRun::begin() { _alphaTyped = false; }

std::wstring ColorPickerRun::modeLabel() { return g_colorPickerArgbMode ? L"ARGB" : L"RGB"; }

std::wstring ColorPickerRun::hexFieldStartText() {
    return g_colorPickerArgbMode ? g_colorPickerArgbText : g_colorPickerRgbText;
}

std::optional<ColorPickerRun::HexFieldChange> ColorPickerRun::hexFieldChanged(const std::wstring& text) {
    if (!_hexFieldFocused)
        return std::nullopt;
    const std::size_t limit = g_colorPickerArgbMode ? 8 : 6;
    std::wstring kept = text.substr(0, limit);
    // Judged by length before other characters are cut, so "80ff00zz" sets the mark although only
    // "80ff00" is kept; pickedColour therefore checks the length again.
    if (g_colorPickerArgbMode && kept.size() > 6)
        _alphaTyped = true;
    // Cuts at the first character that is no digit, dropping what follows too: "12g456" leaves
    // "12".
    kept.erase(std::find_if_not(kept.begin(), kept.end(), isHexDigit), kept.end());

    HexFieldChange change;
    if (kept != text)
        change.fieldText = kept;
    g_pickedColorText = kept;
    if (kept.empty()) {
        change.red = change.green = change.blue = L"0";
    } else {
        const std::uint32_t value = hexValue(kept);
        // The alpha byte is left out: "80ff0000" gives 255, 0, 0. Short text fills from the right,
        // so "ff" is blue 255.
        change.red = std::to_wstring((value >> 16) & 0xFFu);
        change.green = std::to_wstring((value >> 8) & 0xFFu);
        change.blue = std::to_wstring(value & 0xFFu);
    }
    return change;
}

std::optional<std::wstring> ColorPickerRun::componentChanged(Component component, const std::wstring& decimalText) {
    if (_hexFieldFocused)
        return std::nullopt;
    // The dialog reads its fields within the byte range, so the digits follow the same value.
    const long value = std::clamp(std::wcstol(decimalText.c_str(), nullptr, 10), 0L, 255L);
    // Two digits and the terminator; the clamp to 255 keeps the number within them.
    wchar_t digits[3];
    std::swprintf(digits, 3, L"%02lx", value);
    _components[component] = digits;
    g_pickedColorText = _components[Red] + _components[Green] + _components[Blue];
    return g_pickedColorText;
}

// _alphaTyped and the picked digits stay, because pickedColour needs them after the dialog is
// gone.
void ColorPickerRun::end() {
    _hexFieldFocused = false;
    g_colorPickerArgbMode = true;
    g_colorPickerPlain = false;
    g_colorPickerRgbText.clear();
    g_colorPickerArgbText.clear();
    for (std::wstring& component : _components)
        component.clear();
}

std::uint32_t ColorPickerRun::pickedColour() const {
    const std::uint32_t value = hexValue(g_pickedColorText);
    // Six digits or fewer carry no alpha, whatever was typed earlier in the run: a colour clicked
    // or typed without alpha after a longer text is opaque, not transparent.
    if (_alphaTyped && g_pickedColorText.size() > 6)
        return value;
    return value | 0xFF000000u;
}
