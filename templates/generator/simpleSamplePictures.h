// The sample pictures of the contacts and global-settings simple pages, drawn from the pages' own
// sample rows: every picture a row names, at least its row's size, in the Chinese and English
// folders under "skin/ZRThemeDesign/simplepic/", and the dial keys' placeholder
// "skin/ZRThemeDesign/png/add-number.png".
#pragma once

#include <string>

// False, with a message on the error stream, when a picture cannot be written.
bool writeSimpleSamplePictures(const std::string& programFolder);
