// Paths in wide text for the pages: the program folder, paths relative to it, file names, and
// removing a folder tree. Paths use '/'; a '\' in an input is accepted as a separator. Also the
// base folder of the theme operations, in UTF-8 like every model path.
#pragma once

#include <string>

// The folder of the running executable with '/' separators, ending with '/'.
std::wstring GetModuleDir();
// The same folder; the name the pages use for it.
std::wstring GetModuleDirectory();
// A path holding ".\" gets every '\' turned into '/', every "./" removed and the program folder
// put in front; otherwise a path holding "./" gets every "./" removed and the program folder put
// in front; any other path comes back unchanged.
std::wstring ResolveModulePath(const std::wstring& path);
// The file name with its extension: the part after the last '/' or '\'.
std::wstring GetFileNameW(const std::wstring& path);
// Deletes everything below `folder`, depth first, then the folder itself. A symbolic link is
// removed as a link and never followed. -1 for an empty path or a folder that cannot be listed
// (missing, a file, a link); otherwise 0, passing over single deletions that fail.
int DeleteDirectoryTree(const std::wstring& folder);
// The base folder that the theme operations join "res/", "config/" and the templates onto:
// "./" (the current folder) for an empty one, any other unchanged.
std::string orCurrentDir(const std::string& baseDir);
