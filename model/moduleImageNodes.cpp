// The app modules' picture nodes.
#include "model/moduleImageNodes.h"

ImageTelecomNode::ImageTelecomNode(const std::string&) : ResNode(0x70000007u, "telecom_image") {}

ImageMmsNode::ImageMmsNode(const std::string&) : ResNode(0x70000007u, "image") {}
