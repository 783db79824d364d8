// The app modules' picture nodes.
#include "model/moduleImageNodes.h"

// Sets the mask and name of each module's picture node. Only the common settings node passes a
// parent to ResNode; the others start without one. The launcher's mask has one bit more, the top
// one.
ImageTelecomNode::ImageTelecomNode(const std::string&) : ResNode(0x70000007u, "telecom_image") {}

ImageMmsNode::ImageMmsNode(const std::string&) : ResNode(0x70000007u, "image") {}

ImageLancherNode::ImageLancherNode(const std::string&) : ResNode(0xF0000007u, "image") {}

ImageContactsNode::ImageContactsNode(const std::string&) : ResNode(0x70000007u, "image") {}

ImagePhoneNode::ImagePhoneNode(const std::string&) : ResNode(0x70000007u, "image") {}

ImageSystemuiNode::ImageSystemuiNode(const std::string&) : ResNode(0x70000007u, "image") {}

ImageCommonSettingNode::ImageCommonSettingNode(ResNode* parent) : ResNode(parent, 0x70000007u, "image") {}
