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

class ImageLancherNode : public ResNode {
public:
    explicit ImageLancherNode(const std::string& themeFolder);
};

class ImageContactsNode : public ResNode {
public:
    explicit ImageContactsNode(const std::string& themeFolder);
};

class ImagePhoneNode : public ResNode {
public:
    explicit ImagePhoneNode(const std::string& themeFolder);
};

class ImageSystemuiNode : public ResNode {
public:
    explicit ImageSystemuiNode(const std::string& themeFolder);
};

class ImageCommonSettingNode : public ResNode {
public:
    explicit ImageCommonSettingNode(ResNode* parent);
};
