// The image attribute text that names a picture file by its full path, written so that the path is
// read back whole whatever the program folder's name holds.
#pragma once

#include <string>

// `path` as it stands when the control library reads it back as that file alone; otherwise, or
// when `attributes` (such as "source='0, 0, 17, 17'") follow, file='path' with a quote the path
// does not hold, then the attributes. Empty when the path holds both quotes and must be quoted:
// such a text cannot name the file.
std::wstring ImageFileText(const std::wstring& path, const std::wstring& attributes = std::wstring());
