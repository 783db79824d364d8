// The open-file and browse-for-folder dialogs as the pages call them: the chosen path copied into
// the page's fixed-size buffer, and the current directory the same after the dialog as before it.
#pragma once

#include <cstddef>

#include "platform/win/winTypes.h"

// The paths the pages' buffers hold, terminating zero included.
inline constexpr std::size_t kDialogPathCapacity = 260;

// Asks the designer for one existing file, owned by the main window, with the types of `filter`
// (caption, zero, patterns, zero, ... and a closing zero; `filterBytes` its length in bytes, of
// which at most kDialogPathCapacity characters are read), the first type chosen. True when a file
// was chosen and its path copied into `destination` (`capacity` characters with the zero); a
// cancelled dialog, or a path too long for the buffer, leaves the destination as it was.
bool OpenFileDialog(wchar_t* destination, std::size_t capacity, const wchar_t* filter, std::size_t filterBytes);

// Asks for a folder, owned by `owner`, with the title "选择一个文件夹". True when one was chosen and
// its path (without a trailing '/') copied into `destination` (kDialogPathCapacity characters);
// otherwise the destination is left as it was.
bool BrowseFolderDialog(wchar_t* destination, zth::win::HWND owner);
