// The example phone screens of the notification-panel pages: the expanded panel, the volume panel
// with the one-key widget, and the recent tasks, each with the area of one preview item marked,
// written as "skin/ZRThemeDesign/itempic/notice/<screen>_<ch|en>.jpg" into the program folder.
#pragma once

#include <string>

// False (with the path on stderr) when a picture cannot be written.
bool writeNoticeScreens(const std::string& programFolder);
