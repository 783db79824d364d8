// Pieces of the signatures the lock-screen pages give their canvas items (LockElementRecord's
// `signature`): what an item is made of, in text, so that a reload that finds the same keeps it.
#pragma once

#include <string>

#include "ui/duiNames.h"

// "left,top,right,bottom".
std::string RectText(const RECT& rect);
// The picture's path and the state of its file: a picture replaced under the same name differs.
std::string PictureFileState(const std::wstring& path);
