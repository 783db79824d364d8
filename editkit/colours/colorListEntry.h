// One row of a simple page's colour list: the simple-mode key, its colour text as the theme gives
// it and the language key of the row's name.
#pragma once

#include <string>

struct ColorListEntry {
    std::string key;
    // For example "#" and eight digits; empty when the theme gives none.
    std::string colorText;
    // Module key, "_", preview name, "_", key.
    std::wstring nameKey;
};
