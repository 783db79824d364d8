// Colour text conversions.
#include "ui/colorTexts.h"

#include <cstdio>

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

}  // namespace

std::string ColorToText(std::uint32_t colour) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%08x", static_cast<unsigned>(colour));
    return buffer;
}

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
