// Where the program runs from: the folder of its executable and the current directory.
#pragma once

#include <string>

namespace zth::sys {

// The folder of the running executable, with '/' separators and a trailing '/'.
std::string programFolder();

std::string currentDirectory();
bool setCurrentDirectory(const std::string& folder);

}  // namespace zth::sys
