// The theme manager's preview pictures, file removal and common settings, and the steps by which a
// version change adapts picture sizes and reloads the launcher's pictures from the new template.
#include "model/theme/themeResource.h"

#include <regex>
#include <unordered_set>

#include "model/amazing/amazingUnlockNode.h"
#include "model/nodes/fileResNode.h"
#include "model/nodes/fileResNodeFactories.h"
#include "model/utils/fileUtils.h"
#include "model/theme/themeNode.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

// Adds, replaces and removes theme pictures, copies shared settings between modules, and refits
// pictures when the version changes. New pictures get the next free number of their prefix, and
// the node's own rules decide whether a file is taken. For a version change, size rules are set
// first and the theme's files are then checked against them; module pictures that fail their check
// are reloaded from the template of the version the theme reports at that moment. All of it works
// on the nodes of resTree.
constexpr const char* kPreviewFolder = "preview/";

// Pictures of "preview" with sizes of their own, which neither numbering nor a version change touches.
bool isFixedSizePicture(const std::string& name) {
    return name == kIconSmallName || name == kCoverName || name == kIconSmallSquareName;
}

// The text as a regular expression that matches exactly that text.
std::string escapedForRegex(const std::string& text) {
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    // The replacement is a literal backslash followed by the matched character, so "a.b" becomes
    // "a\.b".
    return std::regex_replace(text, kSpecial, R"(\$&)");
}

// Picture numbers are handled as decimal text: a name may carry more digits than any integer
// type holds, and the next number must still differ from every number in use.
std::string withoutLeadingZeros(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    // "007" gives "7", while "000" has no other digit and gives "0", never an empty text.
    return first == std::string::npos ? "0" : digits.substr(first);
}

bool isGreaterNumber(const std::string& a, const std::string& b) {
    // Needs numbers without leading zeros: the longer one is then greater, so "10" beats "9", and
    // equal lengths compare correctly as text.
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

std::string incremented(std::string digits) {
    // Adds one from the right, turning each 9 into 0 and carrying on: "129" gives "130".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return digits;
        }
        *digit = '0';
    }
    // Reached when each digit was 9: "99" has become "00" and gives "100".
    return "1" + digits;
}

SizeRange screenPictureSize(bool tall) {
    return SizeRange::exact(1080, tall ? 2160 : 1920);
}

// Takes in the theme's own file of the node again under the node's current rules.
void recheckInPlace(ResNode* node, const std::string& themeFolder) {
    const std::string path = themeFolder + node->path() + node->name();
    // With no file in the theme folder the node keeps the value it has.
    if (!fileExists(path))
        return;
    // A result of 0 means accepted. A refused file only loses its place as the node's value; it is
    // not deleted here.
    if (node->validate(path) == 0)
        node->setValueRaw(path);
    else
        node->clearValue();
}

// A null node is skipped, so lookups can be passed in directly. The size must be set before the
// recheck, or the file would be judged by the old one.
void resizeAndRecheck(ResNode* node, const SizeRange& size, const std::string& themeFolder) {
    if (node == nullptr)
        return;
    if (auto* file = dynamic_cast<FileResNode*>(node))
        file->setSizeRange(size);
    recheckInPlace(node, themeFolder);
}

}  // namespace

// The pattern must capture the digits as its first group. Gaps are not filled: numbers 0 and 4
// give "5", and no match gives "0".
std::string ThemeResource::nextPreviewNumber(ResNode* preview, const std::string& pattern) {
    const std::regex expression(pattern);
    std::string highest;
    for (const ResNode* child = preview->firstChild(); child != nullptr; child = child->next()) {
        const std::string name = child->name();
        std::smatch match;
        if (name.empty() || isFixedSizePicture(name) || !std::regex_match(name, match, expression))
            continue;
        const std::string number = withoutLeadingZeros(match[1].str());
        if (highest.empty() || isGreaterNumber(number, highest))
            highest = number;
    }
    return highest.empty() ? "0" : incremented(highest);
}

int32_t ThemeResource::addPreviewPicture(const std::string& source, const std::string& prefix, std::string& newPath) {
    if (!ZASSERT(resTree))
        return kResultRequiredNodeMissing;
    // The whole prefix must match, with at least one character in the middle: "preview_a_" passes,
    // "preview__" does not.
    static const std::regex kPrefixForm("preview_(.+)_");
    // The picture is written as the theme folder's preview/ plus the name: no folder may creep in.
    if (prefix.empty() || !std::regex_match(prefix, kPrefixForm) || prefix.find_first_of("/\\") != std::string::npos)
        return kResultNotAccepted;
    if (!fileExists(source))
        return kResultFileMissing;
    ResNode* preview = resTree->findByPath({"preview"});
    if (preview == nullptr)
        return kResultRequiredNodeMissing;
    // The prefix is escaped so that a dot or bracket in it counts as itself when existing names
    // are compared.
    const std::string name = prefix + nextPreviewNumber(preview, escapedForRegex(prefix) + R"((\d+)\.jpg)") + ".jpg";
    FileResNode* picture = makePictureNode(name, kPreviewFolder, resTree->hasFlags(kFlagVexo91));
    preview->appendChild(picture);
    // The node is already in the tree here, so a refused file means taking it out again; newPath
    // is assigned only on success.
    const int32_t result = picture->setValue(source);
    if (result != 0) {
        preview->deleteChild(picture);
        return result;
    }
    newPath = picture->value();
    return 0;
}

int32_t ThemeResource::setPreviewPicture(const std::string& source, const std::string& target) {
    if (!ZASSERT(resTree))
        return kResultNoSuchNode;
    if (!fileExists(source))
        return kResultFileMissing;
    if (source == target)
        return kResultCheckFailed;
    // Only the file name of target picks the node; its folder part is ignored.
    ResNode* picture = resTree->findByPath({"preview", fileNameOf(target)});
    if (picture == nullptr)
        return kResultNoSuchNode;
    return picture->setValue(source);
}

int32_t ThemeResource::deleteNodeFile(const NodePath& path) {
    if (!ZASSERT(resTree))
        return kResultNoSuchNode;
    ResNode* node = resTree->findByPath(path);
    if (node == nullptr)
        return kResultNoSuchNode;
    const std::string value = node->value();
    // A value that is empty, has no extension or names no existing file leaves nothing to delete,
    // which counts as success.
    if (value.empty() || fileExtension(value).empty() || !fileExists(value))
        return 0;
    // The value is cleared only after the file is gone, so a failed removal leaves the node still
    // pointing at it.
    if (!removeFile(value))
        return kResultNotDone;
    node->clearValue();
    return 0;
}

int32_t ThemeResource::syncCommonSetting(const std::string& module) {
    if (!ZASSERT(resTree))
        return kResultNoSuchNode;
    static const std::unordered_set<std::string> kModules{"launcher", "mms", "systemui", "contacts"};
    if (kModules.count(module) == 0)
        return kResultNotAccepted;
    ResNode* source = resTree->findByPath({"contacts", "commonSetting"});
    // The settings come from contacts, so "contacts" itself stands for the three modules that
    // receive them; one found target is enough to go on.
    const NodePath modules = module == "contacts" ? NodePath{"phone", "recorder", "telecom"} : NodePath{module};
    std::vector<ResNode*> targets;
    for (const std::string& name : modules) {
        if (ResNode* target = resTree->findByPath({name, "commonSetting"}))
            targets.push_back(target);
    }
    if (source == nullptr || targets.empty())
        return kResultNoSuchNode;
    // Each value goes through the target's own rules; one that is refused leaves the target's value.
    for (ResNode* target : targets) {
        // Walks the target's groups and entries, so names that only the source has are not added.
        // Refusals do not change the returned 0.
        for (ResNode* group = target->firstChild(); group != nullptr; group = group->next()) {
            const ResNode* sourceGroup = source->findChild(group->name());
            if (sourceGroup == nullptr)
                continue;
            for (ResNode* entry = group->firstChild(); entry != nullptr; entry = entry->next()) {
                if (const ResNode* sourceEntry = sourceGroup->findChild(entry->name()))
                    entry->setValue(sourceEntry->value());
            }
        }
    }
    return 0;
}

void ThemeResource::rebuildPreviewNodes(int version) {
    if (!ZASSERT(resTree))
        return;
    const bool tall = version == kVersionVexo91;
    if (amazingNode != nullptr)
        amazingNode->setScreenHeight(tall ? kScreenHeight2160 : kScreenHeight1920);
    const std::string folder = resTree->path();

    ResNode* previewNode = resTree->findByPath({"preview"});
    if (!ZASSERT(previewNode))
        return;
    for (ResNode* leaf : previewNode->collectLeaves()) {
        if (!isFixedSizePicture(leaf->name()))
            resizeAndRecheck(leaf, screenPictureSize(tall), folder);
    }
    // The home wallpaper is 2160 wide in both cases, unlike the 1080 wide screen pictures: 2160 by
    // 2160 when tall, otherwise 2160 by 1920.
    resizeAndRecheck(resTree->findByPath({"wallpaper", "image", "home_wallpaper_0.jpg"}),
                     SizeRange::exact(2160, tall ? 2160 : 1920), folder);
    resizeAndRecheck(resTree->findByPath({"wallpaper", "image", "unlock_wallpaper_1.jpg"}), screenPictureSize(tall),
                     folder);

    ResNode* node = resTree->findByPath({"icons"});
    if (!ZASSERT(node))
        return;
    for (ResNode* leaf : node->collectLeaves()) {
        if (auto* icon = dynamic_cast<FileResNode*>(leaf)) {
            // Tall themes accept 192 square icons only, others also 256, so the rule must be in
            // place before the recheck below.
            if (tall)
                icon->setSizeRange(SizeRange::square(192));
            else
                icon->setSizeRanges({SizeRange::square(192), SizeRange::square(256)});
        }
        recheckInPlace(leaf, folder);
    }
}

// The template follows getVersion(), so the theme must already report the new version when this
// runs.
int32_t ThemeResource::reloadFromTemplate(ResNode* node) {
    const std::string templateFolder = defaultTemplateFolder(getVersion());
    if (templateFolder.empty())
        return kResultNotDone;
    const std::string source = baseDir + templateFolder + node->path() + node->name();
    if (!fileExists(source))
        return kResultNotDone;
    return node->setValue(source);
}

void ThemeResource::recheckModuleImages() {
    if (!ZASSERT(resTree) || isBigTheme())
        return;
    std::vector<ResNode*> nodes;
    ResNode* commonNode = resTree->findByPath({"launcher", "commonSetting", "image"});
    if (!ZASSERT(commonNode))
        return;
    nodes.push_back(commonNode);
    // Parents are gathered before any reload, so a missing one ends the method with no picture
    // changed.
    if (getVersion() != kVersionVexo91) {
        ResNode* launcherImageNode = resTree->findByPath({"launcher", "image"});
        if (!ZASSERT(launcherImageNode))
            return;
        nodes.push_back(launcherImageNode);
    }
    std::unordered_set<ResNode*> seen;
    for (ResNode* parent : nodes) {
        for (ResNode* leaf : parent->collectLeaves()) {
            // Passes over leaves already seen, those not meant for this theme, names without a dot
            // and pictures that are still valid; only the rest are reloaded.
            if (!seen.insert(leaf).second || !isCompatible(leaf->flags()) ||
                leaf->name().find('.') == std::string::npos || leaf->validate(leaf->value()) == 0)
                continue;
            const int32_t ret = reloadFromTemplate(leaf);
            ZASSERT(ret == 0);
        }
    }
}
