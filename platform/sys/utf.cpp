// UTF-8 <-> UTF-32 conversion with U+FFFD for everything that is not well-formed, and the
// lossless form of file-system names.
#include "platform/sys/utf.h"

#include <cstddef>
#include <cstdint>

namespace zth::sys {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// A byte 0x80 to 0xFF of a name that is no UTF-8 travels in wide text as U+DC80 to U+DCFF, lone
// low surrogates that no well-formed text holds.
constexpr char32_t kByteCarrier = 0xDC00;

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

// The decoder of both directions' narrow side: an ill-formed part becomes one U+FFFD, or, for a
// file-system name, each of its bytes the low surrogate that carries it.
std::wstring decode(std::string_view text, bool keepBytes) {
    // Paths and keys are mostly ASCII: that part is copied as it is, without a branch per kind.
    size_t ascii = 0;
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80)
        ++ascii;
    std::wstring out(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(ascii));
    if (ascii == text.size())
        return out;
    out.reserve(text.size());
    const auto illFormed = [&](size_t from, size_t count) {
        if (!keepBytes) {
            out += static_cast<wchar_t>(kReplacement);
            return;
        }
        for (size_t k = 0; k < count; ++k)
            out += static_cast<wchar_t>(kByteCarrier + static_cast<unsigned char>(text[from + k]));
    };
    size_t i = ascii;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        const LeadInfo info = leadInfo(lead);
        if (info.length == 0) {
            illFormed(i, 1);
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
        if (complete)
            out += static_cast<wchar_t>(value);
        else
            illFormed(i, taken);
        i += taken;
    }
    return out;
}

}  // namespace

std::wstring utf8ToWide(std::string_view text) { return decode(text, false); }

std::wstring pathToWide(std::string_view name) { return decode(name, true); }

namespace {

std::string encode(std::wstring_view text, bool keepBytes) {
    size_t ascii = 0;
    while (ascii < text.size() && static_cast<uint32_t>(text[ascii]) < 0x80)
        ++ascii;
    std::string out(ascii, '\0');
    for (size_t k = 0; k < ascii; ++k)
        out[k] = static_cast<char>(text[k]);
    if (ascii == text.size())
        return out;
    out.reserve(text.size());
    for (const wchar_t w : text.substr(ascii)) {
        const auto c = static_cast<char32_t>(static_cast<uint32_t>(w));
        if (keepBytes && c >= kByteCarrier + 0x80 && c <= kByteCarrier + 0xFF) {
            out += static_cast<char>(c - kByteCarrier);
            continue;
        }
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        appendUtf8(out, valid ? c : kReplacement);
    }
    return out;
}

}  // namespace

std::string wideToUtf8(std::wstring_view text) { return encode(text, true); }

std::string wideToDisplayUtf8(std::wstring_view text) { return encode(text, false); }

}  // namespace zth::sys
