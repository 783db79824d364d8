// The example phone screens of the launcher pages: the folder, other and simple-launcher screens,
// "skin/ZRThemeDesign/itempic/desktop/desktop_{fold,other,simple}_{ch,en}_NN.jpg".
#pragma once

#include <string>

// Writes every launcher screen into the program folder's skin; false (with a message on stderr)
// when a file cannot be written.
bool WriteLauncherScreens(const std::string& programFolder);
