// The theme's preview pictures.
#include "model/nodes/previewNode.h"

#include <algorithm>
#include <regex>
#include <utility>
#include <vector>

#include "model/nodes/fileResNodeFactories.h"
#include "model/utils/fileUtils.h"
#include "model/theme/loadThemeFile.h"

namespace {

// Builds the preview node's children in two steps: a fixed list of pictures that exist as leaves
// whether or not their files do, then the numbered screenshots found in the theme's preview
// folder. Names and masks are first gathered in one list, against which found files are checked
// for duplicates; only then are leaves made, linked and loaded.
constexpr uint32_t kBigThemesOnly = 0x70000007;
constexpr uint32_t kNotVexo50 = 0xF0000006;

// In kFixedPictures the name is a whole file name, in kPreviewModules only the module word within
// one.
struct PreviewPicture {
    const char* name;
    uint32_t mask;
};

// Always present, in child order.
constexpr PreviewPicture kFixedPictures[] = {
    {kCoverName, kFlagsEveryTheme},
    {kIconSmallName, kFlagsEveryTheme},
    {kIconSmallSquareName, kNotVexo50},
    {"preview_contacts_0.jpg", kBigThemesOnly},
    {"preview_icons_0.jpg", kFlagsEveryTheme},
    {"preview_mms_0.jpg", kBigThemesOnly},
    {"preview_systemui_0.jpg", kBigThemesOnly},
    {"preview_unlock_0.jpg", kFlagsEveryTheme},
    {"preview_widget_0.jpg", kFlagsEveryTheme},
};

// The module words that further preview pictures may carry; the modules of big themes only give
// their pictures the big-theme mask.
constexpr PreviewPicture kPreviewModules[] = {
    {"contacts", kBigThemesOnly}, {"mms", kBigThemesOnly},      {"systemui", kBigThemesOnly},
    {"unlock", kFlagsEveryTheme}, {"widget", kFlagsEveryTheme}, {"icons", kFlagsEveryTheme},
};

}  // namespace

uint32_t PreviewNode::furtherPictureMask(const std::string& name) {
    // The whole name must match, case included: "preview_mms_12.jpg" yields "mms" and so
    // 0x70000007.
    static const std::regex pattern(R"(preview_(.+)_(\d+)\.jpg)");
    std::smatch match;
    if (!std::regex_match(name, match, pattern))
        return 0;
    for (const PreviewPicture& module : kPreviewModules) {
        if (match[1] == module.name)
            return module.mask;
    }
    return 0;
}

PreviewNode::PreviewNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "preview") {
    std::vector<std::pair<std::string, uint32_t>> pictures;
    for (const PreviewPicture& picture : kFixedPictures)
        pictures.emplace_back(picture.name, picture.mask);

    const std::string themeFolder = rootPath();
    if (!themeFolder.empty()) {
        // Sorting is by characters, so "preview_mms_10.jpg" comes before "preview_mms_2.jpg".
        std::vector<std::string> files = listFiles(themeFolder + "preview/");
        // The directory's own order differs between file systems; sorting keeps the children stable.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            // A file such as "preview_mms_0.jpg" fits the pattern too, but is already in the fixed
            // list and must not get a second leaf.
            const bool known = std::any_of(pictures.begin(), pictures.end(),
                                           [&](const auto& picture) { return picture.first == file; });
            const uint32_t mask = furtherPictureMask(file);
            if (!known && mask != 0)
                pictures.emplace_back(file, mask);
        }
    }

    const bool tall = maskHasBits(rootFlags(), kFlagVexo91);
    for (const auto& [name, mask] : pictures) {
        FileResNode* leaf = makePictureNode(name, "preview/", tall);
        leaf->setFlags(mask);
        // An unlinked leaf is its own root, and loadThemeFile receives nothing but the leaf, so
        // linking comes first.
        addChild(leaf);
        loadThemeFile(leaf);
    }
}
