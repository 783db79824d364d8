// The app modules' picture nodes: leaves built from the picture tables, then the theme's own
// pictures taken in.
#include "model/nodes/moduleImageNodes.h"

#include "model/nodes/fileResNode.h"
#include "model/nodes/moduleImageTables.h"
#include "model/theme/loadThemeFile.h"
#include "platform/sys/zassert.h"

namespace {

// A PNG leaf whose mask is the node's mask less the versions that lack the picture.
FileResNode* makePictureLeaf(uint32_t nodeMask, const ModulePicture& picture, const std::string& folder) {
    auto* leaf = new FileResNode(clearMaskBits(nodeMask, kFlagsAllVersions & ~picture.versions), picture.name);
    leaf->setTypeMask(kFileTypePng);
    leaf->setPath(folder);
    if (picture.width != 0)
        leaf->setSizeRange(SizeRange::exact(picture.width, picture.height));
    return leaf;
}

// Takes in every picture the theme folder already holds. A file that fails its leaf's limits
// is not taken and leaves its code in the leaf's error list; a missing file leaves no trace.
void loadPictures(ResNode* node, const std::string& themeFolder) {
    for (ResNode* leaf : node->collectLeaves()) {
        if (auto* picture = dynamic_cast<FileResNode*>(leaf))
            loadThemeFileIn(picture, themeFolder + leaf->path());
    }
}

// One leaf per picture of the set, in table order; a picture without a folder of its own lies in
// setFolder. Then the existing pictures are loaded.
void buildPictureLeaves(ResNode* node, const ModulePictureSet& set, const std::string& setFolder,
                        const std::string& themeFolder) {
    for (const ModulePicture& picture : set.pictures)
        node->addChild(makePictureLeaf(set.nodeMask, picture, picture.folder != nullptr ? picture.folder : setFolder));
    loadPictures(node, themeFolder);
}

}  // namespace

ImageTelecomNode::ImageTelecomNode(const std::string& themeFolder)
    : ResNode(kTelecomPictureNodeMask, kTelecomPictureNodeName) {
    for (const TelecomPictureGroup& group : kTelecomPictureGroups) {
        ResNode* groupNode = addChild(new ResNode(_flags, group.name));
        groupNode->addChild(makePictureLeaf(_flags, kTelecomPicture, group.folder));
    }
    loadPictures(this, themeFolder);
}

ImageTelecomNode::~ImageTelecomNode() = default;

ImageMmsNode::ImageMmsNode(const std::string& themeFolder) : ResNode(kMmsPictureSet.nodeMask, kMmsPictureSet.nodeName) {
    buildPictureLeaves(this, kMmsPictureSet, kMmsPictureSet.folder, themeFolder);
}

ImageMmsNode::~ImageMmsNode() = default;

ImageLancherNode::ImageLancherNode(const std::string& themeFolder)
    : ResNode(kLauncherPictureSet.nodeMask, kLauncherPictureSet.nodeName) {
    buildPictureLeaves(this, kLauncherPictureSet, kLauncherPictureSet.folder, themeFolder);
}

ImageLancherNode::~ImageLancherNode() = default;

ImageContactsNode::ImageContactsNode(const std::string& themeFolder)
    : ResNode(kContactsPictureSet.nodeMask, kContactsPictureSet.nodeName) {
    buildPictureLeaves(this, kContactsPictureSet, kContactsPictureSet.folder, themeFolder);
}

ImageContactsNode::~ImageContactsNode() = default;

ImagePhoneNode::ImagePhoneNode(const std::string& themeFolder)
    : ResNode(kPhonePictureSet.nodeMask, kPhonePictureSet.nodeName) {
    buildPictureLeaves(this, kPhonePictureSet, kPhonePictureSet.folder, themeFolder);
}

ImagePhoneNode::~ImagePhoneNode() = default;

ImageSystemuiNode::ImageSystemuiNode(const std::string& themeFolder)
    : ResNode(kSystemuiPictureSet.nodeMask, kSystemuiPictureSet.nodeName) {
    buildPictureLeaves(this, kSystemuiPictureSet, kSystemuiPictureSet.folder, themeFolder);
}

ImageSystemuiNode::~ImageSystemuiNode() = default;

ImageCommonSettingNode::ImageCommonSettingNode(ResNode* parent)
    : ResNode(parent, kCommonSettingPictureSet.nodeMask, kCommonSettingPictureSet.nodeName) {
    // The pictures lie in the module's folder; without one there is no path to build them on.
    const ResNode* module = ancestor(1);
    const std::string path = module != nullptr ? module->path() : std::string();
    if (!ZASSERT(!path.empty()))
        return;
    buildPictureLeaves(this, kCommonSettingPictureSet, path + kCommonSettingPictureSet.folder, rootPath());
}

ImageCommonSettingNode::~ImageCommonSettingNode() = default;
