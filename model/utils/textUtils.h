// Text chores between the model and the pages: conversion between the 8-bit "ANSI" text (UTF-8
// here), UTF-8 and the wide text of the user interface, small text helpers and time texts.
// Nothing here throws: invalid input is replaced, a missing pointer gives an empty text.
#pragma once

#include <cstddef>
#include <string>

// Conversions. The "Into" forms assign to `out` and return 1; the pointer forms return 0 and
// leave `out` alone for a null pointer. The "Into" forms that take a narrow string stop at its
// first NUL byte, as the pointer forms do.
std::wstring AnsiToWide(const char* text);
int AnsiToWideInto(const std::string& text, std::wstring& out);
int AnsiPtrToWideInto(const char* text, std::wstring& out);
std::wstring AnsiToWstring(const std::string& text);
std::string WideToAnsi(const wchar_t* text);
std::string WstringToAnsi(const std::wstring& text);

std::string WideToUtf8(const wchar_t* text);
int WideToUtf8Into(const std::wstring& text, std::string& out);
int WidePtrToUtf8Into(const wchar_t* text, std::string& out);
std::string WstringToUtf8(const std::wstring& text);

std::wstring Utf8ToWide(const char* text);
int Utf8ToWideInto(const std::string& text, std::wstring& out);
int Utf8PtrToWideInto(const char* text, std::wstring& out);
std::wstring Utf8ToWstring(const std::string& text);
// UTF-8 to ANSI by way of wide text, so invalid sequences come out as U+FFFD.
int Utf8PtrToAnsiInto(const char* text, std::string& out);

// Replaces every occurrence of `search`, left to right without overlap; the replacement is not
// searched again. Nothing happens when `text` or `search` is empty.
void ReplaceAllW(std::wstring& text, const std::wstring& search, const std::wstring& replacement);
// True when the last occurrence of `ending` stands at the very end of `text`.
bool EndsWith(const std::wstring& text, const std::wstring& ending);
// Lower-case ASCII letters; every other character stays. Both return true.
bool ToLowerA(std::string& text);
bool ToLowerW(std::wstring& text);
// Removes spaces, tabs, form feeds, vertical tabs and NUL bytes from both ends; CR and LF stay.
void TrimBothA(std::string& text);
// The blanks of the names a user types: space, tab and carriage return (not line feed).
bool IsBlankChar(wchar_t c);
// `text` without the blanks of IsBlankChar at both ends; an all-blank text gives the empty text.
std::wstring TrimString(const std::wstring& text);

// Formats like the C library's wide printf family (so "%ls" for wide text, "%s" for narrow) and
// stores the whole result in `out`: 1 on success, 0 when the format fails (out untouched).
int FormatString(std::wstring& out, const wchar_t* format, ...);

// The text between the first `beginMark` at or after `start` and the first `endMark` after it;
// empty when either mark is missing.
std::string SubString(const std::string& text, const std::string& beginMark, const std::string& endMark,
                      std::size_t start);
std::wstring SubString(const std::wstring& text, const std::wstring& beginMark, const std::wstring& endMark,
                       std::size_t start);

// A bounded fill: 34 when targetSize is 0 or 2^31 or more, 22 for a null target, else fills
// `count` bytes and returns 0, or, when count exceeds targetSize, fills targetSize bytes and
// returns 162.
int MemsetChecked(void* target, std::size_t targetSize, int value, std::size_t count);

// The local time as "YYYY-MM-DD hh:mm:ss" (24-hour clock).
std::wstring LocalTimeText();
// The time at UTC+8, whatever the computer's own zone, as "hh:mm".
std::wstring Utc8TimeText();
