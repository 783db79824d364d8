// The sample pictures of the launcher simple page, drawn from the page's own tables: every picture
// its samples name in skin/ZRThemeDesign/simplepic/{cn,en}/launcher/<sample>/, each at least the
// size of the layer or slot that shows it, shapes on transparency.
#pragma once

#include <string>

// Writes them below the program folder; false, with a message on stderr, when one cannot be written.
bool writeSimpleLauncherPictures(const std::string& programFolder);
