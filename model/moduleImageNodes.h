// The picture nodes "image" of the app modules: each knows the module's pictures, their folders,
// sizes and masks, and takes in the pictures the theme folder already holds.
#pragma once

#include <string>

#include "model/resNode.h"

class ImageTelecomNode : public ResNode {
public:
    explicit ImageTelecomNode(const std::string& themeFolder);
};

class ImageMmsNode : public ResNode {
public:
    explicit ImageMmsNode(const std::string& themeFolder);
};
