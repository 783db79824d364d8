// Builders of the common file leaves: launcher icons and the theme's preview and cover pictures.
// Each returns new nodes that the caller links into the tree, which then owns them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/nodes/fileResNode.h"

// Picture names with their own fixed sizes.
inline constexpr const char* kIconSmallName = "icon_small.jpg";
inline constexpr const char* kIconSmallSquareName = "icon_small_1.jpg";
inline constexpr const char* kCoverName = "cover.jpg";

// A PNG icon of 192 x 192 pixels, or also 256 x 256 unless squareOnly is set.
FileResNode* makeIconNode(const std::string& name, const std::string& folder, bool squareOnly);
std::vector<FileResNode*> makeIconNodes(const std::vector<std::string>& names, const std::string& folder,
                                        bool squareOnly);
// As makeIconNodes with one flag mask per name; empty when the two lists differ in length.
std::vector<FileResNode*> makeIconNodesWithMasks(const std::vector<std::string>& names,
                                                 const std::vector<uint32_t>& masks, const std::string& folder,
                                                 bool squareOnly);
// A JPEG picture of at most 307200 bytes with the one size its name calls for; tall is set for
// themes whose screens are 2160 pixels high.
FileResNode* makePictureNode(const std::string& name, const std::string& folder, bool tall);
