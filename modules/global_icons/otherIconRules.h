// The naming rule of other apps' icons that the pictures page explains: an icon's file name is the
// app's package name, followed by the list of well-known apps with their file names.
#pragma once

#include <span>
#include <string>

// One app of the list; a null name leaves the row with the file name only.
struct OtherIconRuleRow {
    const char* fileName;
    const wchar_t* chineseName;
    const wchar_t* englishName;
};

// The apps of the rule list, in the order shown.
std::span<const OtherIconRuleRow> OtherIconRuleRows();

// The whole rule text for the UI language (0 Chinese, 1 English): the rule, then one row per app.
std::wstring OtherIconRuleText(int language);
