// Builders of the common file leaves.
#include "model/nodes/fileResNodeFactories.h"

namespace {

constexpr uint64_t kPictureSizeLimit = 307200;

// Shared by the icon builders so that icons with and without their own mask get the same rules.
// The byte limit is not set here and stays at the node's default of 1 MiB.
FileResNode* setUpIcon(FileResNode* node, const std::string& folder, bool squareOnly) {
    node->setPath(folder);
    node->setTypeMask(kFileTypePng);
    if (squareOnly)
        node->setSizeRange(SizeRange::square(192));
    else
        node->setSizeRanges({SizeRange::square(192), SizeRange::square(256)});
    return node;
}

}  // namespace

FileResNode* makeIconNode(const std::string& name, const std::string& folder, bool squareOnly) {
    return setUpIcon(new FileResNode(name), folder, squareOnly);
}

std::vector<FileResNode*> makeIconNodes(const std::vector<std::string>& names, const std::string& folder,
                                        bool squareOnly) {
    std::vector<FileResNode*> nodes;
    for (const std::string& name : names)
        nodes.push_back(makeIconNode(name, folder, squareOnly));
    return nodes;
}

std::vector<FileResNode*> makeIconNodesWithMasks(const std::vector<std::string>& names,
                                                 const std::vector<uint32_t>& masks, const std::string& folder,
                                                 bool squareOnly) {
    std::vector<FileResNode*> nodes;
    // Masks pair with names by index. The lengths are compared before the first allocation, so a
    // mismatch leaves no nodes behind for the caller to own.
    if (names.size() != masks.size())
        return nodes;
    for (size_t i = 0; i < names.size(); ++i)
        nodes.push_back(setUpIcon(new FileResNode(masks[i], names[i]), folder, squareOnly));
    return nodes;
}

FileResNode* makePictureNode(const std::string& name, const std::string& folder, bool tall) {
    auto* node = new FileResNode(name);
    node->setPath(folder);
    node->setTypeMask(kFileTypeJpeg);
    node->setSizeLimit(kPictureSizeLimit);
    // The name decides before tall does: the two small pictures keep their size on tall themes,
    // and cover.jpg falls through to 1080 x 1920 even there. With tall set, any other name gets
    // 1080 x 2160. The ranges are half open, so exact(510, 345) refuses a width of 511.
    if (name == kIconSmallName)
        node->setSizeRange(SizeRange::exact(510, 345));
    else if (name == kIconSmallSquareName)
        node->setSizeRange(SizeRange::exact(640, 640));
    else if (tall && name != kCoverName)
        node->setSizeRange(SizeRange::exact(1080, 2160));
    else
        node->setSizeRange(SizeRange::exact(1080, 1920));
    return node;
}
