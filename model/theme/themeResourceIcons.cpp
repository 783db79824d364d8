// The theme manager's icon operations: other apps' icons, the icon backgrounds, the names those may
// not take, and the icon and launcher picture masks that depend on the theme's version and edition.
#include "model/theme/themeResource.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "model/nodes/dynamicIconList.h"
#include "model/nodes/fileResNodeFactories.h"
#include "model/nodes/fileValueBatch.h"
#include "model/nodes/staticIconList.h"
#include "model/theme/themeNode.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

constexpr const char* kIconsFolder = "icons/";
constexpr const char* kBackgroundStem = "icon_background";
constexpr uint32_t kLastBackgroundIndex = 99;

const NodePath kOtherAppIconsPath{"icons", "thirdparty", "image"};
const NodePath kFramePicturesPath{"icons", "thirdparty", "mode"};
const NodePath kStaticIconsPath{"icons", "system", "static"};
const NodePath kLauncherImagePath{"launcher", "image"};

constexpr const char* kFramePictureNames[] = {"icon_border.png", "icon_mask.png"};

// The launcher's edit-mode pictures, which a VEXO5.0 theme has only in the English edition.
constexpr const char* kLauncherEditPictures[] = {
    "ic_arrow.png",
    "ic_edit_share.9.png",
    "ic_mark.9.png",
    "launcher_edit_transition_box_current.png",
    "launcher_edit_transition_defult_current.png",
    "launcher_edit_transition_filpover_current.png",
    "launcher_edit_transition_page_current.png",
    "launcher_edit_transition_prespective_current.png",
    "launcher_edit_transition_rotate_current.png",
    "launcher_edit_transition_squeeze_current.png",
    "launcher_edit_transition_windmill_current.png",
    "widget_resize_frame_holo.9.png",
    "widget_resize_handle_horizontal.png",
    "widget_resize_handle_vertical.png",
};

std::string iconBackgroundName(uint32_t index) {
    if (index == 0)
        return std::string(kBackgroundStem) + ".png";
    return std::string(kBackgroundStem) + (index < 10 ? "_0" : "_") + std::to_string(index) + ".png";
}

// An icon's file is the theme folder's icons/ plus its name, so the name must be a plain file name.
bool isBareFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// Takes the picture into `icon`, the parent's icon child of that name, or into a new icon node
// appended for it when `icon` is null. A node made for a picture that was refused is removed
// again; `icon` is left as the child of that name after the call (null when there is none).
int32_t setIconPicture(ResNode* parent, const std::string& name, const std::string& path, bool squareOnly,
                       FileResNode*& icon) {
    const bool created = icon == nullptr;
    if (created)
        icon = static_cast<FileResNode*>(parent->appendChild(makeIconNode(name, kIconsFolder, squareOnly)));
    if (!ZASSERT(icon))
        return kResultRequiredNodeMissing;
    const int32_t result = icon->setValue(path);
    if (result != 0 && created) {
        parent->deleteChild(icon);
        icon = nullptr;
    }
    return result;
}

}  // namespace

void ThemeResource::fillKnownIconNames() {
    knownIconNames.clear();
    for (const StaticIcon& icon : kStaticIcons)
        knownIconNames.insert(icon.name);
    for (const DynamicIconFolder& folder : kDynamicIconFolders)
        knownIconNames.insert(folder.names.begin(), folder.names.end());
    knownIconNames.insert(std::begin(kFramePictureNames), std::end(kFramePictureNames));
}

bool ThemeResource::isReservedIconName(const std::string& name) const {
    return knownIconNames.count(name) != 0 || name.find(kBackgroundStem) != std::string::npos;
}

ResultMap ThemeResource::addThirdPartyIcons(const std::vector<std::string>& paths) {
    if (!ZASSERT(resTree))
        return {{"image", kResultRequiredNodeMissing}};
    ResNode* icons = resTree->findByPath(kOtherAppIconsPath);
    if (icons == nullptr)
        return {{"image", kResultRequiredNodeMissing}};
    const bool squareOnly = resTree->hasFlags(kFlagVexo91);
    // The icons by name, found once: a batch of hundreds would otherwise search the siblings
    // once per picture. The first child of a name is the one that takes the picture.
    std::unordered_map<std::string, FileResNode*> byName;
    for (ResNode* child = icons->firstChild(); child != nullptr; child = child->next())
        byName.emplace(child->name(), dynamic_cast<FileResNode*>(child));
    // Each picture's name with its refusal, or its icon (one made for a name that has none); the
    // pictures are then taken in side by side.
    std::vector<std::pair<std::string, int32_t>> refused;
    std::vector<FileValueAssignment> accepted;
    std::vector<std::string> acceptedNames;
    std::vector<FileResNode*> made;
    for (const std::string& path : paths) {
        const std::string name = fileNameOf(path);
        if (isReservedIconName(name) || !isBareFileName(name)) {
            refused.emplace_back(name, kResultNotAccepted);
        } else if (!isPrintableAscii(name)) {
            refused.emplace_back(name, kResultNameNotAscii);
        } else {
            FileResNode*& icon = byName[name];
            if (icon == nullptr) {
                icon = static_cast<FileResNode*>(icons->appendChild(makeIconNode(name, kIconsFolder, squareOnly)));
                if (!ZASSERT(icon)) {
                    refused.emplace_back(name, kResultRequiredNodeMissing);
                    continue;
                }
                made.push_back(icon);
            }
            accepted.push_back({icon, path});
            acceptedNames.push_back(name);
        }
    }
    SetFileValues(accepted);
    // A name's last picture gives its result; an icon made here that took none of its pictures
    // goes again.
    ResultMap results;
    for (const auto& [name, code] : refused)
        results[name] = code;
    std::unordered_map<FileResNode*, bool> tookOne;
    for (size_t i = 0; i < accepted.size(); ++i) {
        results[acceptedNames[i]] = accepted[i].result;
        tookOne[accepted[i].node] |= accepted[i].result == 0;
    }
    for (FileResNode* icon : made)
        if (!tookOne[icon])
            icons->deleteChild(icon);
    return results;
}

int32_t ThemeResource::removeNodeFile(ResNode* node) {
    if (!ZASSERT(node && resTree))
        return kResultDeleteFailed;
    std::string path = node->value();
    if (path.empty() && !node->path().empty())
        path = resTree->path() + node->path() + node->name();
    if (path.empty() || !fileExists(path))
        return 0;
    return removeFile(path) ? 0 : kResultDeleteFailed;
}

int32_t ThemeResource::removeThirdPartyIcon(const std::string& name) {
    if (!ZASSERT(resTree))
        return kResultRequiredNodeMissing;
    ResNode* icons = resTree->findByPath(kOtherAppIconsPath);
    if (icons == nullptr)
        return kResultRequiredNodeMissing;
    ResNode* icon = icons->findChild(name);
    if (icon == nullptr)
        return kResultNoSuchNode;
    if (removeNodeFile(icon) != 0)
        return kResultDeleteFailed;
    icons->deleteChild(icon);
    return 0;
}

int32_t ThemeResource::clearThirdPartyIcons() {
    if (!ZASSERT(resTree))
        return kResultRequiredNodeMissing;
    ResNode* icons = resTree->findByPath(kOtherAppIconsPath);
    if (icons == nullptr)
        return kResultRequiredNodeMissing;
    // An icon whose file is still there keeps its node: the theme would show it again when opened.
    int32_t result = 0;
    ResNode* icon = icons->firstChild();
    while (icon != nullptr) {
        ResNode* next = icon->next();
        if (removeNodeFile(icon) == 0)
            icons->deleteChild(icon);
        else
            result = kResultDeleteFailed;
        icon = next;
    }
    return result;
}

int32_t ThemeResource::setIconBackground(uint32_t index, const std::string& path) {
    if (!ZASSERT(resTree))
        return kResultRequiredNodeMissing;
    if (index > kLastBackgroundIndex)
        return kResultNotAccepted;
    if (!fileExists(path))
        return kResultFileMissing;
    if (!isPrintableAsciiFileName(path))
        return kResultNameNotAscii;
    ResNode* parentNode = resTree->findByPath(kFramePicturesPath);
    if (!ZASSERT(parentNode))
        return kResultRequiredNodeMissing;
    const std::string name = iconBackgroundName(index);
    FileResNode* icon = dynamic_cast<FileResNode*>(parentNode->findChild(name));
    return setIconPicture(parentNode, name, path, resTree->hasFlags(kFlagVexo91), icon);
}

int32_t ThemeResource::removeIconBackground(uint32_t index) {
    if (!ZASSERT(resTree))
        return kResultNoSuchNode;
    if (index > kLastBackgroundIndex)
        return kResultNotAccepted;
    ResNode* frames = resTree->findByPath(kFramePicturesPath);
    ResNode* background = frames != nullptr ? frames->findChild(iconBackgroundName(index)) : nullptr;
    if (background == nullptr)
        return kResultNoSuchNode;
    if (!removeFile(background->value()))
        return kResultDeleteFailed;
    frames->deleteChild(background);
    return 0;
}

void ThemeResource::applyEditionMasks() {
    applyEditionIconMasks();
    applyLauncherEditImageMasks();
}

void ThemeResource::applyEditionIconMasks() {
    if (!resTree)
        return;
    uint32_t mask = kFlagsEveryTheme;
    if (getVersion() == kVersionVexo50 && resTree->hasFlags(kFlagChineseEdition))
        mask = clearMaskBits(mask, kFlagChineseEdition);
    ResNode* icons = resTree->findByPath(kStaticIconsPath);
    if (icons == nullptr)
        return;
    for (const char* name : kEditionIconNames) {
        if (ResNode* icon = icons->findChild(name))
            icon->setFlags(mask);
    }
}

void ThemeResource::applyLauncherEditImageMasks() {
    if (!resTree)
        return;
    const int version = getVersion();
    const bool has = version == kVersionVexo80 ||
                     (version == kVersionVexo50 && !resTree->hasFlags(kFlagChineseEdition));
    ResNode* pictures = resTree->findByPath(kLauncherImagePath);
    if (pictures == nullptr)
        return;
    for (ResNode* picture = pictures->firstChild(); picture != nullptr; picture = picture->next()) {
        const std::string name = picture->name();
        if (std::none_of(std::begin(kLauncherEditPictures), std::end(kLauncherEditPictures),
                         [&](const char* edit) { return name == edit; }))
            continue;
        if (has)
            picture->addFlags(kFlagVexo50);
        else
            picture->clearFlags(kFlagVexo50);
    }
}
