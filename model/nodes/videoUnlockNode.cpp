// The video lock screen.
#include "model/nodes/videoUnlockNode.h"

#include <tinyxml2.h>

#include "model/utils/fileUtils.h"
#include "model/nodes/unlockNode.h"
#include "model/nodes/videoUnlockConfig.h"
#include "model/nodes/videoUnlockImageSet.h"

namespace {

// Builds the two children of the video lock screen and writes its XML description. The children
// work out their folder from the configuration's dynamicPath, whereas the description goes
// straight into "unlock/".
constexpr const char* kLivepaperFile = "livepaper.xml";

}  // namespace

VideoUnlockNode::VideoUnlockNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "video") {
    _folder = "unlock/";
    // Both children pass this node to settingsOf, which compares its name and asks for its parent;
    // the base constructor has set them by now.
    addChild(new VideoUnlockConfig(this));
    addChild(new VideoUnlockImageSet(this));
}

bool VideoUnlockNode::save(bool allVersions) {
    if (!allVersions && (_parent == nullptr || !(_parent->value().empty() || _parent->value() == _name)))
        return true;
    const std::string folder = absolutePath();
    if (folder.empty() || !makeDirs(folder))
        return false;
    return writeLivepaper(folder + kLivepaperFile);
}

// Uses no node, only the path; save makes the folder beforehand.
bool VideoUnlockNode::writeLivepaper(const std::string& path) {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("ZRTheme");
    document.InsertEndChild(root);
    root->InsertNewChildElement("pkgname")->SetText(kVideoLockPackage);
    root->InsertNewChildElement("classname")->SetText("com.quelta.video.VideoWallpaperService");
    return saveXml(&document, path);
}
