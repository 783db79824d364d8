// The edit rules of a colour row.
#include "editkit/colours/colorEditRules.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Filters what is typed into a colour row's fields and, in the other direction, splits a stored
// number over the same fields. The three Apply functions work alike: keepDigits picks the usable
// characters, a difference from the typed text becomes cleanedText, and the colour text is joined
// with alpha in front. No state is kept, so the caller passes in the text of the other field each
// time.
constexpr std::size_t kColorDigits = 6;
constexpr std::size_t kAlphaDigits = 2;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The first `limit` characters of `text` that pass `accept`.
template <typename Accept>
std::string keepDigits(const std::string& text, std::size_t limit, Accept accept) {
    std::string kept;
    for (char c : text) {
        if (kept.size() == limit)
            break;
        if (accept(c))
            kept.push_back(c);
    }
    return kept;
}

std::string padLeft(const std::string& text, std::size_t width) {
    // Longer text comes back whole, and the test keeps the unsigned subtraction from wrapping.
    return text.size() >= width ? text : std::string(width - text.size(), '0') + text;
}

std::string twoHexDigits(unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02x", value & 0xFFu);
    return buffer;
}

}  // namespace

int AlphaPercent(std::uint32_t alpha) {
    // The cast truncates, so the added half rounds to the nearest: 127 gives 49.8, then 50.3, so
    // 50.
    return static_cast<int>(static_cast<float>(alpha) * 100.0f / 255.0f + 0.5f);
}

ColorEditResult ApplyColorEdit(const std::string& typed, const std::string& alphaText) {
    ColorEditResult result;
    if (typed.size() < kColorDigits)
        return result;
    const std::string kept = keepDigits(typed, kColorDigits, isHexDigit);
    // Six typed bytes may hold fewer hexadecimal digits: "12xy3z" keeps "123" and becomes
    // "000123".
    const std::string digits = padLeft(kept, kColorDigits);
    if (kept != typed)
        result.cleanedText = digits;
    result.applied = true;
    result.colorText = alphaText + digits;
    return result;
}

ColorEditResult ApplyAlphaEdit(const std::string& typed, const std::string& colorText) {
    ColorEditResult result;
    if (typed.size() < kAlphaDigits)
        return result;
    const std::string kept = keepDigits(typed, kAlphaDigits, isHexDigit);
    if (kept != typed)
        result.cleanedText = kept;
    // With no digit kept there is no alpha to convert; the percentage is 100 and the colour text
    // has no alpha part.
    result.derivedText =
        kept.empty() ? std::string("100")
                     : std::to_string(AlphaPercent(static_cast<std::uint32_t>(std::strtoul(kept.c_str(), nullptr, 16))));
    result.applied = true;
    result.colorText = kept + padLeft(colorText, kColorDigits);
    return result;
}

ColorEditResult ApplyPercentEdit(const std::string& typed, const std::string& colorText) {
    ColorEditResult result;
    std::string kept = keepDigits(typed, 3, isDecimalDigit);
    // Three digits other than 100 lose the last one: "150" becomes "15".
    if (kept.size() == 3 && kept != "100")
        kept.resize(2);
    if (kept != typed)
        result.cleanedText = kept;
    const unsigned percent = kept.empty() ? 0u : static_cast<unsigned>(std::stoul(kept));
    // Integer division rounds down: 50 gives 127, "7f", which AlphaPercent turns back into 50.
    const std::string alpha = twoHexDigits(percent * 255u / 100u);
    result.derivedText = alpha;
    result.applied = true;
    result.colorText = alpha + padLeft(colorText, kColorDigits);
    return result;
}

ColorFields ShowColorFields(std::uint32_t value, const std::optional<std::string>& typed, bool transparent,
                            const std::string& alphaText) {
    ColorFields fields;
    if (typed && !typed->empty() && typed->size() <= kColorDigits) {
        fields.colorDigits = *typed;
        // Only the colour text is padded: "ff" typed beside alpha "80" gives "800000ff".
        fields.colorText = alphaText + padLeft(*typed, kColorDigits);
        return fields;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    const std::string hex = buffer;
    std::string alpha;
    // %x drops leading zeros, so seven digits mean an alpha below 0x10: 0x0fabcdef prints
    // "fabcdef" and splits into "0f" and "abcdef".
    if (hex.size() == 7) {
        alpha = "0" + hex.substr(0, 1);
        fields.colorDigits = hex.substr(1);
    } else if (hex.size() == 8) {
        alpha = hex.substr(0, 2);
        fields.colorDigits = hex.substr(2);
    } else {
        // Six digits or fewer mean an alpha byte of zero, which is shown as ff unless the
        // transparent mark is set.
        std::snprintf(buffer, sizeof buffer, "%06x", value);
        fields.colorDigits = buffer;
    }
    if (transparent) {
        fields.percentText = "0";
        fields.alphaText = "0";
    } else if (alpha.empty()) {
        fields.percentText = "100";
        fields.alphaText = "ff";
    } else {
        fields.percentText = std::to_string(AlphaPercent(static_cast<std::uint32_t>(std::strtoul(alpha.c_str(), nullptr, 16))));
        fields.alphaText = alpha;
    }
    fields.colorText = hex;
    return fields;
}
