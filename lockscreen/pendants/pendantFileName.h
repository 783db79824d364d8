// The file-name rule of pendant and battery pictures: a file title holding "number_" is kept for
// the clock's digit pictures.
#pragma once

#include <string>

// False, after the warning "kWarn_without_music_number", when the path's file title holds
// "number_" (case-sensitive); folders and the extension play no part.
bool CheckPendantFileName(std::wstring path);
