// Frame pictures and other apps' icons.
#include "model/nodes/thirdpartyIconsNode.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "model/nodes/fileResNodeFactories.h"
#include "model/utils/fileUtils.h"
#include "model/theme/loadThemeFile.h"
#include "model/nodes/staticIconList.h"

namespace {

// Sorts the theme's icon pictures into two groups of child nodes, frame pictures and icons of
// other apps. The constructor lists the icon folder, drops names the static table already covers,
// splits the rest with isIconBackgroundName and hands both lists to addIcons. With an empty root
// path only the border and mask names are left.
constexpr const char* kIconsFolder = "icons/";

// Compares with the ASCII digits directly, so the locale plays no part and a negative char gives
// false.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void addIcons(ResNode* group, const std::vector<std::string>& names, bool squareOnly) {
    for (FileResNode* icon : makeIconNodes(names, kIconsFolder, squareOnly)) {
        group->addChild(icon);
        loadThemeFile(icon);
    }
}

}  // namespace

bool ThirdpartyIconsNode::isIconBackgroundName(const std::string& name) {
    constexpr std::string_view kStem = "icon_background";
    constexpr std::string_view kExtension = ".png";
    const std::string_view text = name;
    if (!text.starts_with(kStem) || !text.ends_with(kExtension))
        return false;
    // The length cannot wrap: the stem holds no dot, so a text that passes both tests contains
    // stem and extension without overlap. "icon_background_07.png" leaves "_07" and passes;
    // "icon_background_7.png" leaves "_7" and fails.
    const std::string_view number = text.substr(kStem.size(), text.size() - kStem.size() - kExtension.size());
    return number.empty() || (number.size() == 3 && number[0] == '_' && isDigit(number[1]) && isDigit(number[2]));
}

ThirdpartyIconsNode::ThirdpartyIconsNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "thirdparty") {
    std::vector<std::string> mode{"icon_border.png", "icon_mask.png"};
    std::vector<std::string> others;
    const std::string themeFolder = rootPath();
    if (!themeFolder.empty()) {
        std::set<std::string> staticNames;
        for (const StaticIcon& icon : kStaticIcons)
            staticNames.insert(icon.name);
        std::vector<std::string> files = listFiles(themeFolder + kIconsFolder);
        // The directory's own order differs between file systems; sorting keeps the children stable.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            // Compared exactly: "x.PNG" is not taken.
            if (staticNames.count(file) != 0 || !std::string_view(file).ends_with(".png"))
                continue;
            // The border and mask names are in the mode list from the start, so the search keeps
            // them from appearing again among the other icons.
            if (isIconBackgroundName(file))
                mode.push_back(file);
            else if (std::find(mode.begin(), mode.end(), file) == mode.end())
                others.push_back(file);
        }
    }
    const bool squareOnly = maskHasBits(rootFlags(), kFlagVexo91);
    addIcons(addChild(new ResNode(this, kFlagsEveryTheme, "mode")), mode, squareOnly);
    addIcons(addChild(new ResNode(this, kFlagsEveryTheme, "image")), others, squareOnly);
}
