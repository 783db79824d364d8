// The picture nodes "image" of the app modules: each knows the module's pictures, their folders,
// sizes and masks, and takes in the pictures the theme folder already holds.
#pragma once

#include <string>

#include "model/nodes/resNode.h"

// Each node but the common-setting one is built without a parent; themeFolder (the root's path)
// serves only to find the pictures that already exist. The module appends the node.

class ImageTelecomNode : public ResNode {
public:
    // Two folder groups, "drawable-hdpi" and "drawable-ldrtl-hdpi", each holding "ic_arrow.png".
    explicit ImageTelecomNode(const std::string& themeFolder);
    ~ImageTelecomNode() override;
};

class ImageMmsNode : public ResNode {
public:
    explicit ImageMmsNode(const std::string& themeFolder);
    ~ImageMmsNode() override;
};

class ImageLancherNode : public ResNode {
public:
    explicit ImageLancherNode(const std::string& themeFolder);
    ~ImageLancherNode() override;
};

class ImageContactsNode : public ResNode {
public:
    explicit ImageContactsNode(const std::string& themeFolder);
    ~ImageContactsNode() override;
};

class ImagePhoneNode : public ResNode {
public:
    explicit ImagePhoneNode(const std::string& themeFolder);
    ~ImagePhoneNode() override;
};

class ImageSystemuiNode : public ResNode {
public:
    explicit ImageSystemuiNode(const std::string& themeFolder);
    ~ImageSystemuiNode() override;
};

class ImageCommonSettingNode : public ResNode {
public:
    // parent is the common-setting node that will own this node, linked at once: the pictures lie
    // in the folder of the module above it, and the theme folder is the root's path.
    explicit ImageCommonSettingNode(ResNode* parent);
    ~ImageCommonSettingNode() override;
};
