// Small checks of what a page is about to take in: the file suffix of a picture resource, the size
// of an encoded file against a limit, and the package name of a video-wallpaper APK.
#pragma once

#include <string>

// ".9.png" for a resource name that holds ".9.png" (in any case) after at least two characters,
// else ".png": the ending under which the resource's picture is stored.
std::wstring IsNinePatchName(const std::string& name);

// 1 when the file's size, in KB rounded to the nearest whole KB, is not above `limitKB`; -2 when it
// is; -1 for a null path or a path that is no readable regular file.
int CheckFileSizeKB(const wchar_t* path, int limitKB);

// True for an ASCII letter followed by ASCII letters, digits and dots, each dot followed at once
// by a letter (com.a1, Com.Video); false for a null or empty text and anything else.
bool IsValidPackageName(const char* text);
