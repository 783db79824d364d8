// The open-file (one file, one picture, several pictures) and browse-for-folder dialogs as the
// pages call them: the chosen path copied into the page's fixed-size buffer, and the current
// directory the same after the dialog as before it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win/winTypes.h"

// The paths the pages' buffers hold, terminating zero included.
inline constexpr std::size_t kDialogPathCapacity = 260;

// The purposes of the dialogs (zth::win::OpenFileRequest::purpose), each starting in the folder
// chosen last for it: pictures of every type share one, the folder an export or a package goes
// to another; the other files (packages, videos) one per file type.
inline constexpr const char* kPicturesPurpose = "pictures";
inline constexpr const char* kOutputFolderPurpose = "output folder";

// Asks the designer for one existing file, owned by the main window, with the types of `filter`
// (caption, zero, patterns, zero, ... and a closing zero; `filterBytes` its length in bytes, of
// which at most kDialogPathCapacity characters are read), the first type chosen. True when a file
// was chosen and its path copied into `destination` (`capacity` characters with the zero); a
// cancelled dialog, or a path too long for the buffer, leaves the destination as it was.
bool OpenFileDialog(wchar_t* destination, std::size_t capacity, const wchar_t* filter, std::size_t filterBytes);

// Asks for a folder, owned by `owner`, titled in the program's language. True when one was chosen and
// its path (without a trailing '/') copied into `destination` (kDialogPathCapacity characters);
// otherwise the destination is left as it was.
bool BrowseFolderDialog(wchar_t* destination, zth::win::HWND owner);

// The kinds of picture OpenPictureFileDialog offers.
inline constexpr int kPictureFilterPng = 0;
inline constexpr int kPictureFilterJpg = 1;
inline constexpr int kPictureFilterPngJpg = 2;
inline constexpr int kPictureFilterNinePatch = 3;

// Asks for one existing picture of the kind, owned by `owner`. A 9-patch picture is handed back as
// its compiled copy, any other unchanged. True with the path in `destination`
// (kDialogPathCapacity characters); a cancelled dialog or a path too long for the buffer leaves
// it empty, and a 9-patch picture that cannot be compiled also warns "kWarn_ninepatch_crunch_fail".
bool OpenPictureFileDialog(wchar_t* destination, int kind, zth::win::HWND owner);

// Asks for one or more existing files of the types of `filter` (as for OpenFileDialog), owned by
// the main window. True with their folder, ending with '/', in `folder` (kDialogPathCapacity
// characters) and their names in the order chosen; a cancelled dialog, or a folder too long for
// the buffer, leaves `names` empty and gives false.
bool OpenPictureFilesDialog(std::vector<std::wstring>& names, wchar_t* folder, const wchar_t* filter,
                            std::size_t filterBytes);
