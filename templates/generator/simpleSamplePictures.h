// The sample pictures of the contacts and global-settings simple pages, listed from the pages' own
// sample rows: every picture a row names, at least its row's size, in the Chinese and English
// folders under "skin/ZRThemeDesign/simplepic/", and the dial keys' placeholder
// "skin/ZRThemeDesign/png/add-number.png".
#pragma once

#include <string>
#include <vector>

#include "templates/generator/samplePictureWriter.h"

// The two pages' files: each page names pictures of the other's folders too.
std::vector<SamplePicturePage> contactsSamplePicturePages();
// False, with a message on the error stream, when it cannot be written.
bool writeDialKeyPlaceholder(const std::string& programFolder);
