// "preview": the JPEG pictures with which a theme presents itself, in "preview/": its cover, two
// small icons, the modules' preview screenshots and any further numbered screenshots of the six
// preview modules that the theme folder holds.
#pragma once

#include <cstdint>
#include <string>

#include "model/nodes/resNode.h"

class PreviewNode : public ResNode {
public:
    explicit PreviewNode(ResNode* parent);

    // The mask of a further preview picture's name "preview_<module>_<number>.jpg"; 0 for a
    // name of another form or of a module that has no preview pictures.
    static uint32_t furtherPictureMask(const std::string& name);
};
