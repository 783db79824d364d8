// Takes a theme's existing file into the file node that stands for it, when the tree is built.
#pragma once

#include <cstdint>

class FileResNode;

// When the theme folder of the node's tree holds the node's file (theme folder + folder path +
// name, readable and writable), the node validates it in place and takes it
// (FileResNode::loadThemeFile). Its result, or -2 when there is no such file or the node has no
// folder.
int32_t loadThemeFile(FileResNode* node);
