// Takes a theme's existing file into the file node that stands for it, when the tree is built.
#pragma once

#include <cstdint>

class ResNode;

// When the theme folder of the node's tree holds the node's file (theme folder + folder path +
// name, readable and writable), hands it to the node's setValue, which validates it in place.
// The result of setValue, or -2 when there is no such file or the node has no folder.
int32_t loadThemeFile(ResNode* node);
