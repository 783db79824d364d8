// The library's wide text.
#include "platform/duilib/duiString.h"

#include <cwchar>
#include <cwctype>
#include <vector>

namespace zth::duilib {

namespace {

// Keeps wide text in one std::wstring behind int lengths and positions: null text counts as empty
// or as nothing to do, and a position outside the text gives a zero character, an empty part or -1
// instead of an exception. Format and SmallFormat only gather their arguments for FormatV, which
// rewrites the format with wideFormat and prints into a buffer that grows until the result fits or
// reaches this limit, counted in wide characters including the terminator.
constexpr std::size_t kMaxFormatted = 64 * 1024;

// wcscmp promises only the sign of its result; this makes Compare give exactly -1, 0 or 1, as
// CompareNoCase does.
int clampedCompare(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Turns the callers' format, where %s and %c are wide, into the C library's, where they take the
// l length modifier for wide arguments.
std::wstring wideFormat(const wchar_t* format) {
    std::wstring result;
    for (const wchar_t* p = format; *p != L'\0'; ++p) {
        result += *p;
        if (*p != L'%')
            continue;
        ++p;
        // wcschr also matches the terminator of its list, so the end of the format must be tested
        // first or the scan would run past it.
        while (*p != L'\0' && std::wcschr(L"-+ #0123456789.*", *p) != nullptr)
            result += *p++;
        bool lengthGiven = false;
        while (*p != L'\0' && std::wcschr(L"hlLqjzt", *p) != nullptr) {
            lengthGiven = true;
            result += *p++;
        }
        // A format that ends inside a specifier leaves p on the terminator; without this break the
        // outer loop's ++p would step over it.
        if (*p == L'\0')
            break;
        // A length the caller wrote is kept: "%-5s" becomes "%-5ls", while "%hs" stays narrow and
        // "%ls" gains no second l. The second sign of "%%" is copied as it is.
        if ((*p == L's' || *p == L'c') && !lengthGiven)
            result += L'l';
        result += *p;
    }
    return result;
}

}  // namespace

CDuiString::CDuiString(const wchar_t* text, int length) {
    // A negative length means up to the terminator; otherwise wcsnlen stops at the terminator or
    // at length, whichever comes first, so a length beyond the text's end is harmless.
    if (text != nullptr)
        _text.assign(text, length < 0 ? std::wcslen(text) : ::wcsnlen(text, static_cast<std::size_t>(length)));
}

wchar_t CDuiString::GetAt(int index) const {
    return index >= 0 && index < GetLength() ? _text[static_cast<std::size_t>(index)] : L'\0';
}

void CDuiString::SetAt(int index, wchar_t ch) {
    if (index >= 0 && index < GetLength())
        _text[static_cast<std::size_t>(index)] = ch;
}

void CDuiString::Append(const wchar_t* text) {
    if (text != nullptr)
        _text += text;
}

// The new text is built completely before it replaces the old, so `text` may point into this
// string. Null empties the string, whereas Append ignores null.
void CDuiString::Assign(const wchar_t* text, int length) { *this = CDuiString(text, length); }

CDuiString& CDuiString::operator=(const wchar_t* text) {
    _text = text != nullptr ? text : L"";
    return *this;
}

CDuiString& CDuiString::operator+=(const CDuiString& text) {
    _text += text._text;
    return *this;
}

CDuiString& CDuiString::operator+=(const wchar_t* text) {
    Append(text);
    return *this;
}

CDuiString& CDuiString::operator+=(wchar_t ch) {
    _text += ch;
    return *this;
}

int CDuiString::Compare(const wchar_t* text) const {
    return clampedCompare(std::wcscmp(_text.c_str(), text != nullptr ? text : L""));
}

int CDuiString::CompareNoCase(const wchar_t* text) const {
    const wchar_t* a = _text.c_str();
    const wchar_t* b = text != nullptr ? text : L"";
    // Both texts end in a zero, which sorts before every other character: "ab" against "ABC"
    // differs at the third step, 0 against 'c', and gives -1.
    for (;; ++a, ++b) {
        const std::wint_t ca = std::towlower(static_cast<std::wint_t>(*a));
        const std::wint_t cb = std::towlower(static_cast<std::wint_t>(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

void CDuiString::MakeUpper() {
    for (wchar_t& ch : _text)
        ch = static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(ch)));
}

void CDuiString::MakeLower() {
    for (wchar_t& ch : _text)
        ch = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(ch)));
}

CDuiString CDuiString::Left(int length) const {
    if (length < 0)
        length = 0;
    return CDuiString(_text.substr(0, static_cast<std::size_t>(length)));
}

CDuiString CDuiString::Mid(int position, int length) const {
    // A negative position moves to the start without shortening the length: Mid(-2, 3) of "abcdef"
    // is "abc".
    if (position < 0)
        position = 0;
    if (position >= GetLength())
        return CDuiString();
    const std::size_t count = length < 0 ? std::wstring::npos : static_cast<std::size_t>(length);
    return CDuiString(_text.substr(static_cast<std::size_t>(position), count));
}

CDuiString CDuiString::Right(int length) const {
    if (length < 0)
        length = 0;
    if (length >= GetLength())
        return *this;
    return CDuiString(_text.substr(_text.size() - static_cast<std::size_t>(length)));
}

int CDuiString::Find(wchar_t ch, int position) const {
    // The position just past the last character is allowed; from there only an empty search text
    // is found.
    if (position < 0 || position > GetLength())
        return -1;
    const std::size_t found = _text.find(ch, static_cast<std::size_t>(position));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CDuiString::Find(const wchar_t* text, int position) const {
    if (text == nullptr || position < 0 || position > GetLength())
        return -1;
    const std::size_t found = _text.find(text, static_cast<std::size_t>(position));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CDuiString::ReverseFind(wchar_t ch) const {
    const std::size_t found = _text.rfind(ch);
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CDuiString::Replace(const wchar_t* from, const wchar_t* to) {
    // An empty search text would match at every position and the loop below would never end.
    if (from == nullptr || *from == L'\0')
        return 0;
    const std::wstring replacement = to != nullptr ? to : L"";
    const std::size_t fromLength = std::wcslen(from);
    int count = 0;
    // The search resumes behind the inserted text, so a replacement containing `from` is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa" and counts 2.
    for (std::size_t at = _text.find(from); at != std::wstring::npos;
         at = _text.find(from, at + replacement.size())) {
        _text.replace(at, fromLength, replacement);
        ++count;
    }
    return count;
}

int CDuiString::Format(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = FormatV(format, arguments);
    va_end(arguments);
    return length;
}

int CDuiString::SmallFormat(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = FormatV(format, arguments);
    va_end(arguments);
    return length;
}

int CDuiString::FormatV(const wchar_t* format, va_list arguments) {
    _text.clear();
    if (format == nullptr)
        return 0;
    const std::wstring converted = wideFormat(format);
    std::vector<wchar_t> buffer(256);
    for (;;) {
        va_list attempt;
        // Printing uses up a va_list, so each attempt works on its own copy and `arguments` stays
        // fresh for the next, larger buffer.
        va_copy(attempt, arguments);
        const int written = std::vswprintf(buffer.data(), buffer.size(), converted.c_str(), attempt);
        va_end(attempt);
        if (written >= 0) {
            _text.assign(buffer.data(), static_cast<std::size_t>(written));
            break;
        }
        // vswprintf reports a short buffer and a failed conversion alike as negative, so both grow
        // the buffer from 256 by fours up to 65536 before giving up.
        if (buffer.size() >= kMaxFormatted) {
            // Too long (or not formattable): keep what fits.
            buffer.back() = L'\0';
            _text = buffer.data();
            break;
        }
        buffer.resize(buffer.size() * 4);
    }
    return GetLength();
}

}  // namespace zth::duilib
