// The theme check: which nodes apply, which are left out, and one line of text per problem.
#include <regex>

#include "model/amazing/amazingUnlockNode.h"
#include "model/nodes/configResNode.h"
#include "model/nodes/dynamicIconList.h"
#include "model/nodes/unlockNode.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

using NodeSet = std::unordered_set<const ResNode*>;

namespace {

// A lookup by path can give null when the tree lacks the node; the test keeps null out of the set,
// so callers may pass a lookup's result straight in.
void addIfPresent(NodeSet& nodes, const ResNode* node) {
    if (node != nullptr)
        nodes.insert(node);
}

// The children of `parent` whose names are among `names`.
void addChildrenNamed(NodeSet& nodes, const ResNode* parent, std::span<const char* const> names) {
    for (const ResNode* child = parent->firstChild(); child != nullptr; child = child->next()) {
        for (const char* name : names) {
            if (child->name() == name) {
                nodes.insert(child);
                // Leaves only the loop over the names: the scan goes on with the next child, so
                // several children can be added, and a name that no child bears adds nothing.
                break;
            }
        }
    }
}

}  // namespace

// Collects the nodes to leave out and the optional ones first, then validates the rest one by one.
// Problems are appended to whatever errors already holds, and the result comes from passed alone,
// so entries the caller left there do not fail the check.
bool ThemeResource::checkTheme(std::vector<std::string>& errors) {
    if (!ZASSERT(resTree))
        return false;
    const NodeSet excluded = checkExclusions();
    const NodeSet optional = optionalCheckNodes();
    std::vector<std::string> refused = refusedFileErrors();
    bool passed = refused.empty();
    errors.insert(errors.end(), refused.begin(), refused.end());
    // A read-only theme folder is named once, not again by each of its read-only files.
    const bool folderReadOnly = !isWritableFolder(resTree->path());
    if (folderReadOnly) {
        errors.push_back(std::to_string(kResultThemeFolderNotWritable));
        passed = false;
    }
    for (ResNode* node : resTree->collectAllExcept(excluded)) {
        // An optional node is skipped only while it is empty; once it has a value it is validated
        // like the others and can fail the theme.
        if (optional.count(node) != 0 && node->value().empty())
            continue;
        const int32_t result = validateNode(node);
        if (result == 0 || (folderReadOnly && result == kResultFileNotWritable))
            continue;
        passed = false;
        // The amazing node gives its problems as texts, other nodes as numeric codes. Either list
        // is read only after validateNode has run on that node.
        if (node == amazingNode) {
            const std::string path = namePath(node);
            for (const std::string& item : amazingNode->getCheckErrors())
                errors.push_back(path + "/" + item);
        } else {
            appendNodeErrors(errors, node);
        }
    }
    return passed;
}

std::vector<std::string> ThemeResource::refusedFileErrors() const {
    std::vector<std::string> errors;
    if (!ZASSERT(resTree))
        return errors;
    const std::string linkCode = "/" + std::to_string(kResultLinkInTheme);
    // Links are listed for the whole folder, whatever the exclusions, while the colour files below
    // count only for nodes that are not excluded.
    for (const std::string& link : listLinks(resTree->path()))
        errors.push_back(link + linkCode);
    for (const char* file : {kDescriptionFile, kUnlockConfigFile}) {
        const int32_t refusal = xmlFileRefusal(resTree->path() + file);
        if (refusal != kResultOk)
            errors.push_back(std::string(file) + "/" + std::to_string(refusal));
    }
    for (const ResNode* node : resTree->collectAllExcept(checkExclusions())) {
        const auto* colours = dynamic_cast<const ConfigResNode*>(node);
        if (colours != nullptr && colours->readResult() != kResultOk)
            errors.push_back(colours->relativeFilePath() + "/" + std::to_string(colours->readResult()));
    }
    return errors;
}

// The set holds bare pointers into the tree, so it is good only while those nodes live; ask for it
// anew after a change of the tree.
NodeSet ThemeResource::checkExclusions() const {
    NodeSet excluded;
    if (!ZASSERT(resTree))
        return excluded;
    excluded = lockStyleExclusions();

    if (const ResNode* dynamicIcons = resTree->findByPath({"icons", "system", "dynamic_icons"})) {
        if (!dynamicCalendar)
            addChildrenNamed(excluded, dynamicIcons, kCalendarIconPictures);
        if (!dynamicClock)
            addChildrenNamed(excluded, dynamicIcons, kDeskclockIconPictures);
        if (!dynamicWeather)
            addChildrenNamed(excluded, dynamicIcons, kWeatherIconPictures);
    }

    // Before VEXO9.1 the first preview picture of each screen may be missing or wrong; it is then
    // neither reported nor packed.
    ResNode* preview = getVersion() != kVersionVexo91 ? resTree->findByPath({"preview"}) : nullptr;
    if (preview != nullptr) {
        static const std::regex numbered(R"(preview_(.+)_(\d+)\.jpg)");
        for (ResNode* child = preview->firstChild(); child != nullptr; child = child->next()) {
            // The match keeps iterators into this string, so a named copy must outlive every read
            // of match.
            const std::string name = child->name();
            std::smatch match;
            // "preview_a_b_0.jpg" yields "0" as its second group and is a candidate;
            // "preview_a_10.jpg" yields "10" and is checked as usual. The validation stands last
            // so that it runs only for the candidates.
            if (std::regex_match(name, match, numbered) && match[2] == "0" && validateNode(child) != 0)
                excluded.insert(child);
        }
    }
    return excluded;
}

NodeSet ThemeResource::lockStyleExclusions() const {
    NodeSet excluded;
    if (!ZASSERT(resTree))
        return excluded;
    ResNode* unlock = resTree->findByPath({"unlock"});
    if (unlock == nullptr)
        return excluded;
    // The two styles leave out opposite parts: "video" drops the wallpaper's image, while any
    // other value drops every wallpaper child except the image, and the video node under unlock as
    // well.
    if (unlock->value() == "video") {
        addIfPresent(excluded, resTree->findByPath({"wallpaper", "image"}));
        return excluded;
    }
    if (const ResNode* wallpaper = resTree->findByPath({"wallpaper"})) {
        for (const ResNode* child = wallpaper->firstChild(); child != nullptr; child = child->next()) {
            if (child->name() != "image")
                excluded.insert(child);
        }
    }
    addIfPresent(excluded, unlock->findChild("video"));
    return excluded;
}

NodeSet ThemeResource::optionalCheckNodes() const {
    NodeSet optional;
    if (ZASSERT(resTree))
        addIfPresent(optional, resTree->findByPathAndName({"icons", "system", "static"}, kOptionalStaticIcon));
    return optional;
}

// Checks the value the node holds at this moment, not a proposed one; a null node gives
// kResultNoSuchNode, which callers see as a failure.
int32_t ThemeResource::validateNode(ResNode* node) const {
    if (!ZASSERT(node))
        return kResultNoSuchNode;
    return node->validate(node->value());
}

void ThemeResource::appendNodeErrors(std::vector<std::string>& errors, const ResNode* node) const {
    if (node == nullptr)
        return;
    const std::string path = namePath(node);
    for (const int32_t code : node->errorCodes())
        errors.push_back(path + "/" + std::to_string(code));
}

std::string ThemeResource::namePath(const ResNode* node) {
    std::string path;
    // Climbs from the node to the root, putting each name in front. For c below b below root a,
    // path grows from "/c" to "/b/c" to "a/b/c"; the root has no parent and so gets no leading
    // slash.
    for (; node != nullptr; node = node->parent())
        path = (node->parent() != nullptr ? "/" : "") + node->name() + path;
    return path;
}
