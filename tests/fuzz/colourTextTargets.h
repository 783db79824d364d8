// The body of the fuzz target for colour text that the designer types: a colour text read as a
// colour, and the three edit fields of a colour row (colour digits, alpha digits, alpha percent).
// Shared with the test that replays every kept input; false when an invariant does not hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editkit/colours/colorEditRules.h"
#include "ui/colorTexts.h"

namespace zth::fuzz {

// A field holds a few characters; longer inputs only slow the search down.
constexpr size_t kMaxColourTextInput = 4096;

inline bool allOf(const std::string& text, bool (*accept)(char)) {
    return std::all_of(text.begin(), text.end(), accept);
}
inline bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
inline bool isDecimal(char c) { return c >= '0' && c <= '9'; }

// A colour read from text writes back as text that reads as the same colour; a short text is
// opaque.
inline bool colourTextRoundTrips(std::string text) {
    const std::uint32_t colour = TextToColor(text);
    std::string written = ColorToText(colour);
    if (TextToColor(written) != colour)
        return false;
    return text.empty() || text.size() > 6 || (colour >> 24) == 0xFF;
}

// Nothing happens before enough was typed; what is applied is the cleaned digits.
inline bool colourFieldKeepsItsRules(const std::string& typed, const std::string& alpha) {
    const ColorEditResult result = ApplyColorEdit(typed, alpha);
    if (!result.applied)
        return typed.size() < 6 && result.colorText.empty() && !result.cleanedText;
    const std::string digits = result.cleanedText.value_or(typed);
    return typed.size() >= 6 && digits.size() == 6 && allOf(digits, isHex) && result.colorText == alpha + digits;
}

inline bool alphaFieldKeepsItsRules(const std::string& typed, const std::string& colour) {
    const ColorEditResult result = ApplyAlphaEdit(typed, colour);
    if (!result.applied)
        return typed.size() < 2 && result.colorText.empty();
    const std::string digits = result.cleanedText.value_or(typed);
    if (digits.size() > 2 || !allOf(digits, isHex) || !result.derivedText || result.derivedText->empty() ||
        result.derivedText->size() > 3 || !allOf(*result.derivedText, isDecimal))
        return false;
    return std::stoi(*result.derivedText) <= 100 && result.colorText.compare(0, digits.size(), digits) == 0;
}

inline bool percentFieldKeepsItsRules(const std::string& typed, const std::string& colour) {
    const ColorEditResult result = ApplyPercentEdit(typed, colour);
    const std::string digits = result.cleanedText.value_or(typed);
    if (!result.applied || digits.size() > 3 || !allOf(digits, isDecimal) || !result.derivedText ||
        result.derivedText->size() != 2 || !allOf(*result.derivedText, isHex))
        return false;
    const unsigned percent = digits.empty() ? 0u : static_cast<unsigned>(std::stoul(digits));
    return percent <= 100 && std::stoul(*result.derivedText, nullptr, 16) == percent * 255u / 100u &&
           result.colorText.compare(0, 2, *result.derivedText) == 0;
}

// The input is what was typed, then after the first line feed the text of the other field.
inline bool runColourTextInput(const uint8_t* data, size_t size) {
    if (size > kMaxColourTextInput)
        return true;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\n'), input.size());
    const std::string typed(input.substr(0, split));
    const std::string other(input.substr(std::min(split + 1, input.size())));
    bool ok = colourTextRoundTrips(std::string(input)) && colourFieldKeepsItsRules(typed, other) &&
              alphaFieldKeepsItsRules(typed, other) && percentFieldKeepsItsRules(typed, other);
    // What the fields put in force is read as a colour again.
    for (const ColorEditResult& applied :
         {ApplyColorEdit(typed, other), ApplyAlphaEdit(typed, other), ApplyPercentEdit(typed, other)})
        ok = colourTextRoundTrips(applied.colorText) && ok;
    return ok;
}

}  // namespace zth::fuzz
