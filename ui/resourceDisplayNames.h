// Display texts made from a picture resource's file name, and the clock texts of a lock-screen
// preview in the current language.
#pragma once

#include <string>

// The text the key map gives the file name, or else the last part of the name before ".png",
// cut to 13 characters.
std::wstring GetResourceDisplayName(const std::string& fileName);
// The text the key map gives the file name, or else the name without its ".png", cut to 13
// characters and followed by "...".
std::wstring GetResourceDisplayNameShort(const std::string& fileName);

// Fills the time ("09:05"), the date (month, "monthname", day, "datename") and the weekday (the
// text of "week0" for Sunday to "week6") from the local time. The weekday is left as it was when
// the language has no text for the day.
void FormatPreviewClockTexts(std::wstring& date, std::wstring& weekday, std::wstring& time);
