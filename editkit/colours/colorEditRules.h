// The rules of a colour row's three edit fields (colour digits, alpha percent, alpha digits) and
// of showing a colour in them: pure functions over the fields' texts. Lengths count UTF-8 bytes;
// the digits kept are always ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a changed edit field leads to. `applied` false: the change waits for more input and
// nothing else happens.
struct ColorEditResult {
    bool applied = false;
    // The edited field's new text when typing had to be cleaned; nothing when it stays as typed.
    std::optional<std::string> cleanedText;
    // The other field that follows the edited one: the percent field for the alpha field, the
    // alpha field for the percent field; nothing for the colour field.
    std::optional<std::string> derivedText;
    // The colour text now in force: two alpha digits and six colour digits, or six digits.
    std::string colorText;
};

// The colour field: its first six hexadecimal digits, once six or more bytes were typed.
ColorEditResult ApplyColorEdit(const std::string& typed, const std::string& alphaText);
// The alpha field: its first two hexadecimal digits, once two or more bytes were typed.
ColorEditResult ApplyAlphaEdit(const std::string& typed, const std::string& colorText);
// The percent field: up to two decimal digits, or "100"; an empty field counts as 0.
ColorEditResult ApplyPercentEdit(const std::string& typed, const std::string& colorText);

// The percentage that an alpha byte shows, rounded to the nearest: 0x80 gives 50, 0xff 100.
int AlphaPercent(std::uint32_t alpha);

// What the three fields show for a colour.
struct ColorFields {
    std::string colorDigits;
    // Nothing when the fields keep their alpha (a colour typed as digits).
    std::optional<std::string> percentText;
    std::optional<std::string> alphaText;
    std::string colorText;
};

// The fields for the colour `value`. A `typed` text of one to six characters is what the colour
// field shows as it is, beside the alpha field's `alphaText`; otherwise the value decides, and the
// transparent mark shows 0 in both alpha fields.
ColorFields ShowColorFields(std::uint32_t value, const std::optional<std::string>& typed, bool transparent,
                            const std::string& alphaText);
