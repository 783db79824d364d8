// UTF-8 <-> UTF-32 conversion with U+FFFD for everything that is not well-formed.
#include "platform/sys/utf.h"

#include <cstdint>

namespace zth::sys {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The range the second byte of a sequence may take; it excludes overlong forms, surrogates and
// values above U+10FFFF, so every later byte only has to be a continuation byte.
struct LeadInfo {
    int length;  // 0: the byte cannot start a sequence
    unsigned char secondMin;
    unsigned char secondMax;
};

LeadInfo leadInfo(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80, 0xBF};
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3, 0x80, 0xBF};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4, 0x80, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::wstring utf8ToWide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        const LeadInfo info = leadInfo(lead);
        if (info.length == 0) {
            out += static_cast<wchar_t>(kReplacement);
            ++i;
            continue;
        }
        char32_t value = lead & (0x7F >> info.length);
        size_t taken = 1;
        bool complete = true;
        for (int k = 1; k < info.length; ++k) {
            if (i + taken >= text.size()) {
                complete = false;
                break;
            }
            const auto byte = static_cast<unsigned char>(text[i + taken]);
            const bool fits = k == 1 ? byte >= info.secondMin && byte <= info.secondMax : isContinuation(byte);
            if (!fits) {
                complete = false;
                break;
            }
            value = (value << 6) | (byte & 0x3F);
            ++taken;
        }
        out += static_cast<wchar_t>(complete ? value : kReplacement);
        i += taken;
    }
    return out;
}

std::string wideToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (const wchar_t w : text) {
        const auto c = static_cast<char32_t>(static_cast<uint32_t>(w));
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        appendUtf8(out, valid ? c : kReplacement);
    }
    return out;
}

}  // namespace zth::sys
