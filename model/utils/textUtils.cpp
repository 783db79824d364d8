// Text conversion over the platform's UTF-8 converter, text helpers and time texts.
#include "model/utils/textUtils.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string_view>

#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"

namespace {

// The text of a narrow string up to its first NUL byte.
std::string_view untilNul(const std::string& text) { return std::string_view(text.c_str()); }

// With the marks "[" and "]", "a[b]c" gives "b". A missing mark gives the empty text, and so do
// two marks with nothing between them; a start beyond the end finds nothing either.
template <typename Text>
Text subStringBetween(const Text& text, const Text& beginMark, const Text& endMark, std::size_t start) {
    const std::size_t begin = text.find(beginMark, start);
    if (begin == Text::npos)
        return Text();
    const std::size_t from = begin + beginMark.size();
    // Searching behind the begin mark lets both marks be the same text: "|x|" gives "x".
    const std::size_t end = text.find(endMark, from);
    if (end == Text::npos)
        return Text();
    return text.substr(from, end - from);
}

}  // namespace

std::wstring Utf8ToWide(const char* text) { return text ? zth::sys::utf8ToWide(text) : std::wstring(); }

// Converts only up to the first NUL byte, whereas Utf8ToWstring hands over the string at its full
// length.
int Utf8ToWideInto(const std::string& text, std::wstring& out) {
    out = zth::sys::utf8ToWide(untilNul(text));
    return 1;
}

// A null pointer gives 0 and leaves out untouched; an empty text is a success that empties it.
int Utf8PtrToWideInto(const char* text, std::wstring& out) {
    if (!text)
        return 0;
    out = zth::sys::utf8ToWide(text);
    return 1;
}

std::wstring Utf8ToWstring(const std::string& text) { return zth::sys::utf8ToWide(text); }

std::string WideToUtf8(const wchar_t* text) { return text ? zth::sys::wideToUtf8(text) : std::string(); }

int WideToUtf8Into(const std::wstring& text, std::string& out) {
    out = zth::sys::wideToUtf8(text);
    return 1;
}

int WidePtrToUtf8Into(const wchar_t* text, std::string& out) {
    if (!text)
        return 0;
    out = zth::sys::wideToUtf8(text);
    return 1;
}

std::string WstringToUtf8(const std::wstring& text) { return zth::sys::wideToUtf8(text); }

// The 8-bit code page of command lines, file names and language files is UTF-8 on this system.
std::wstring AnsiToWide(const char* text) { return Utf8ToWide(text); }
int AnsiToWideInto(const std::string& text, std::wstring& out) { return Utf8ToWideInto(text, out); }
int AnsiPtrToWideInto(const char* text, std::wstring& out) { return Utf8PtrToWideInto(text, out); }
std::wstring AnsiToWstring(const std::string& text) { return Utf8ToWstring(text); }
std::string WideToAnsi(const wchar_t* text) { return WideToUtf8(text); }
std::string WstringToAnsi(const std::wstring& text) { return WstringToUtf8(text); }

// Goes through wide text and back, so the result is what both converters make of the input, not a
// plain copy of its bytes.
int Utf8PtrToAnsiInto(const char* text, std::string& out) {
    if (!text)
        return 0;
    out = WstringToAnsi(Utf8ToWide(text));
    return 1;
}

void ReplaceAllW(std::wstring& text, const std::wstring& search, const std::wstring& replacement) {
    // An empty search text would be found at every position without moving forward, and the loop
    // would not end.
    if (text.empty() || search.empty())
        return;
    std::wstring result;
    std::size_t from = 0;
    // The search goes on behind the hit in the original text, so inserted text is not searched
    // again: replacing "a" by "aa" in "aba" gives "aabaa".
    for (std::size_t hit; (hit = text.find(search, from)) != std::wstring::npos; from = hit + search.size()) {
        result.append(text, from, hit - from);
        result += replacement;
    }
    result.append(text, from);
    text.swap(result);
}

bool EndsWith(const std::wstring& text, const std::wstring& ending) {
    // The last occurrence decides: in "a.exe.exe" it lies at 5, and 5 + 4 is the length 9. An
    // empty ending matches any text.
    const std::size_t last = text.rfind(ending);
    return last != std::wstring::npos && last + ending.size() == text.size();
}

// Changes the ASCII letters only; the bytes of longer UTF-8 characters are all above 127 and stay
// intact. The result is always true.
bool ToLowerA(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return true;
}

bool ToLowerW(std::wstring& text) {
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return true;
}

void TrimBothA(std::string& text) {
    // The length is given because the set contains a NUL, at which a view made from the pointer
    // alone would stop. Line breaks are not in the set and stay.
    constexpr std::string_view kBlanks(" \t\f\v\0", 5);
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    // The tail goes first; that leaves the index in first valid.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, first);
}

// Another set than that of TrimBothA: '\r' counts as blank here, while form feed, vertical tab and
// NUL do not.
bool IsBlankChar(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r'; }

std::wstring TrimString(const std::wstring& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlankChar);
    // The backward search stops at first, so a text of blanks alone gives an empty range instead
    // of a reversed one.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsBlankChar);
    return std::wstring(first, last.base());
}

int FormatString(std::wstring& out, const wchar_t* format, ...) {
    if (!format)
        return 0;
    // A memory stream grows to exactly the length the format needs.
    wchar_t* buffer = nullptr;
    std::size_t length = 0;
    FILE* stream = open_wmemstream(&buffer, &length);
    if (!stream)
        return 0;
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vfwprintf(stream, format, arguments);
    va_end(arguments);
    // The stream must be closed before buffer and length are read, because they are only brought
    // up to date by a flush or a close.
    const bool closed = std::fclose(stream) == 0;
    const bool ok = written >= 0 && closed && buffer;
    // out is assigned after the formatting, so it keeps its text on failure and may itself be one
    // of the arguments.
    if (ok)
        out.assign(buffer, length);
    // The buffer of a memory stream belongs to the caller, so it is freed on success and on
    // failure alike.
    std::free(buffer);
    return ok ? 1 : 0;
}

std::string SubString(const std::string& text, const std::string& beginMark, const std::string& endMark,
                      std::size_t start) {
    return subStringBetween(text, beginMark, endMark, start);
}

std::wstring SubString(const std::wstring& text, const std::wstring& beginMark, const std::wstring& endMark,
                       std::size_t start) {
    return subStringBetween(text, beginMark, endMark, start);
}

int MemsetChecked(void* target, std::size_t targetSize, int value, std::size_t count) {
    constexpr int kOutOfRange = 34;
    constexpr int kInvalidArgument = 22;
    constexpr int kTruncated = 162;
    // The size is checked before the pointer, so a null target of size 0 gives 34, not 22.
    if (targetSize == 0 || targetSize >= (std::size_t(1) << 31))
        return kOutOfRange;
    if (!target)
        return kInvalidArgument;
    if (count <= targetSize) {
        std::memset(target, value, count);
        return 0;
    }
    // A count beyond the target fills the whole target, nothing past it, and is reported as
    // truncated.
    std::memset(target, value, targetSize);
    return kTruncated;
}

std::wstring LocalTimeText() {
    const zth::sys::CalendarTime time = zth::sys::timeSource().localTime();
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

std::wstring Utc8TimeText() {
    constexpr std::int64_t kEightHoursMs = 8 * 3600 * 1000;
    const std::int64_t utcMs = zth::sys::epochMsFromCalendar(zth::sys::timeSource().utcTime());
    // The shift is added to the milliseconds and not to the hour, so that it carries past
    // midnight: 20:30 UTC becomes 04:30.
    const zth::sys::CalendarTime time = zth::sys::calendarFromEpochMs(utcMs + kEightHoursMs);
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"%02ld:%02ld", static_cast<long>(time.hour), static_cast<long>(time.minute));
    return text;
}
