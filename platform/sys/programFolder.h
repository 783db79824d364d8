// Where the program runs from: the folder of its executable and the current directory.
#pragma once

#include <string>

namespace zth::sys {

// The folder of the running executable, with '/' separators and a trailing '/'.
std::string programFolder();
// Makes programFolder() answer `folder` (a trailing '/' is added) instead, so that tests can run
// code against a program folder they build; an empty text gives the executable's folder back.
// Returns the override that was in force (empty for none), so that it can be put back.
std::string overrideProgramFolder(const std::string& folder);

std::string currentDirectory();
bool setCurrentDirectory(const std::string& folder);

}  // namespace zth::sys
