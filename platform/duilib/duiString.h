// The library's wide text: what controls show, what names and notification types are made of,
// with the small set of operations callers use (format, compare, find, replace, parts).
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace zth::duilib {

class CDuiString {
public:
    CDuiString() = default;
    CDuiString(const wchar_t* text) : _text(text != nullptr ? text : L"") {}
    CDuiString(const wchar_t* text, int length);
    CDuiString(wchar_t ch) : _text(1, ch) {}
    CDuiString(std::wstring text) : _text(std::move(text)) {}
    CDuiString(std::wstring_view text) : _text(text) {}

    int GetLength() const { return static_cast<int>(_text.size()); }
    bool IsEmpty() const { return _text.empty(); }
    void Empty() { _text.clear(); }
    const wchar_t* GetData() const { return _text.c_str(); }
    const std::wstring& str() const { return _text; }
    operator const wchar_t*() const { return _text.c_str(); }

    // The character at `index`; 0 outside the text.
    wchar_t GetAt(int index) const;
    wchar_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, wchar_t ch);

    void Append(const wchar_t* text);
    void Assign(const wchar_t* text, int length = -1);
    CDuiString& operator=(const wchar_t* text);
    CDuiString& operator+=(const CDuiString& text);
    CDuiString& operator+=(const wchar_t* text);
    CDuiString& operator+=(wchar_t ch);
    friend CDuiString operator+(const CDuiString& a, const CDuiString& b) { return CDuiString(a._text + b._text); }
    friend CDuiString operator+(const CDuiString& a, const wchar_t* b) { return a + CDuiString(b); }
    friend CDuiString operator+(const wchar_t* a, const CDuiString& b) { return CDuiString(a) + b; }

    friend bool operator==(const CDuiString& a, const CDuiString& b) { return a._text == b._text; }
    friend bool operator==(const CDuiString& a, const wchar_t* b) { return a._text == (b != nullptr ? b : L""); }
    friend bool operator<(const CDuiString& a, const CDuiString& b) { return a._text < b._text; }

    // <0, 0 or >0 as with wcscmp; the NoCase form folds letters to lower case first.
    int Compare(const wchar_t* text) const;
    int CompareNoCase(const wchar_t* text) const;

    void MakeUpper();
    void MakeLower();

    CDuiString Left(int length) const;
    CDuiString Mid(int position, int length = -1) const;
    CDuiString Right(int length) const;

    // Position of the first occurrence at or after `position`, -1 when there is none.
    int Find(wchar_t ch, int position = 0) const;
    int Find(const wchar_t* text, int position = 0) const;
    int ReverseFind(wchar_t ch) const;
    // Replaces every occurrence; returns how many were replaced.
    int Replace(const wchar_t* from, const wchar_t* to);

    // printf-style formatting in which %s and %c take wide text and wide characters, as the
    // callers' format strings expect; a result is cut at 64 Ki characters.
    int Format(const wchar_t* format, ...);
    int FormatV(const wchar_t* format, va_list arguments);
    int SmallFormat(const wchar_t* format, ...);

private:
    std::wstring _text;
};

}  // namespace zth::duilib
