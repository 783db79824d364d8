// Module colour files: children from the version groups, values read from and written to theme.xml.
#include "model/nodes/configResNode.h"

#include <tinyxml2.h>

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "model/nodes/colorTextResNode.h"
#include "model/utils/fileUtils.h"
#include "model/nodes/textResNode.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

namespace {

// Turns groups of resource names, each group with a version mask, into one text or colour child
// per name, fills the children from the folder's theme.xml and writes them back. The constructor
// fixes the order: layoutOf merges the groups into one ordered layout, buildChildren creates the
// children and notes their defaults, and load lays the file's texts over them. save walks the same
// children and relies on what load left behind: the root element's name, and the read result,
// which blocks writing after a failed read.
constexpr const char* kColorFileName = "theme.xml";
constexpr const char* kColorElementName = "color";

// An order-preserving union of two name lists: names common to both are emitted once where they
// meet; a name of the earlier list that the rest of the group lacks comes first, otherwise the
// group's names in front of it do.
std::vector<std::string> mergeTwo(const std::vector<std::string>& earlier, const std::vector<std::string>& group) {
    std::vector<std::string> merged;
    size_t i = 0;
    size_t j = 0;
    while (i < earlier.size() && j < group.size()) {
        if (earlier[i] == group[j]) {
            merged.push_back(earlier[i]);
            ++i;
            ++j;
            continue;
        }
        // The search starts at j, so group names already emitted are not matched again. Merging a,
        // x, b with a, c, b gives a, x, c, b.
        const auto found = std::find(group.begin() + static_cast<std::ptrdiff_t>(j), group.end(), earlier[i]);
        if (found == group.end()) {
            merged.push_back(earlier[i]);
            ++i;
            continue;
        }
        for (; group.begin() + static_cast<std::ptrdiff_t>(j) != found; ++j)
            merged.push_back(group[j]);
    }
    // At least one list is used up here, so at most one of the two inserts adds names.
    merged.insert(merged.end(), earlier.begin() + static_cast<std::ptrdiff_t>(i), earlier.end());
    merged.insert(merged.end(), group.begin() + static_cast<std::ptrdiff_t>(j), group.end());
    return merged;
}

// Keeps the first occurrence of each name. A merge can repeat a name when the two lists order
// their names differently: a, b merged with b, a gives b, a, b, which becomes b, a.
std::vector<std::string> withoutDuplicates(std::vector<std::string> names) {
    // Reserved whole, `unique` never moves its strings, so the views of `seen` stay valid.
    std::vector<std::string> unique;
    unique.reserve(names.size());
    std::unordered_set<std::string_view> seen;
    seen.reserve(names.size());
    for (std::string& name : names) {
        if (seen.count(name) != 0)
            continue;
        unique.push_back(std::move(name));
        // The view is taken from the string's new place, because the moved-from name no longer
        // reliably holds the text.
        seen.insert(unique.back());
    }
    return unique;
}

}  // namespace

ConfigResNode::ConfigResNode(ResNode* parent, uint32_t flags, const std::string& name, const ResourceGroups& groups,
                             const StringMap& defaultValues, const std::string& defaultElementName,
                             const StringMap& elementMap, const std::string& folder)
    : ConfigResNode(parent, flags, name, layoutOf(groups, defaultValues, defaultElementName, elementMap),
                    defaultElementName, elementMap, folder) {}

ConfigResNode::ConfigResNode(ResNode* parent, uint32_t flags, const std::string& name, const ConfigResLayout& layout,
                             const std::string& defaultElementName, const StringMap& elementMap,
                             const std::string& folder)
    : ResNode(parent, flags, name), _defaultElementName(defaultElementName), _elementMap(elementMap) {
    _kind = kKindColor;
    _folder = folder;
    buildChildren(layout);
    load();
}

std::map<std::string, uint32_t> ConfigResNode::masksByName(const ResourceGroups& groups) {
    std::map<std::string, uint32_t> masks;
    for (const ResourceGroup& group : groups) {
        // A name listed in several groups collects the bits of all of them: masks 1 and 4 make 5.
        for (const std::string& name : group.names)
            masks[name] |= group.mask;
    }
    return masks;
}

std::vector<std::string> ConfigResNode::mergedNames(const ResourceGroups& groups) {
    std::vector<std::string> names;
    for (const ResourceGroup& group : groups)
        names = withoutDuplicates(mergeTwo(names, group.names));
    return names;
}

std::string ConfigResNode::elementNameOf(const std::string& resource) const {
    const auto entry = _elementMap.find(resource);
    return entry != _elementMap.end() ? entry->second : _defaultElementName;
}

std::string ConfigResNode::relativeFilePath() const { return _folder + kColorFileName; }

std::string ConfigResNode::filePath() {
    const std::string folder = absolutePath();
    return folder.empty() ? std::string() : folder + kColorFileName;
}

ConfigResLayout ConfigResNode::layoutOf(const ResourceGroups& groups, const StringMap& defaultValues,
                                        const std::string& defaultElementName, const StringMap& elementMap) {
    const std::map<std::string, uint32_t> masks = masksByName(groups);
    ConfigResLayout layout;
    for (std::string& name : mergedNames(groups)) {
        const auto entry = defaultValues.find(name);
        const auto element = elementMap.find(name);
        // An entry in the element map wins over the default element name, so a single resource can
        // differ in kind from the rest of its file.
        const bool color = (element != elementMap.end() ? element->second : defaultElementName) == kColorElementName;
        // Every merged name comes from a group, so it has its mask.
        const auto mask = masks.find(name);
        if (!ZASSERT(mask != masks.end()))
            continue;
        // The name is moved only now, since the three lookups above still need it.
        layout.resources.push_back(
            {std::move(name), mask->second, entry != defaultValues.end() ? entry->second : std::string(), color});
    }
    return layout;
}

void ConfigResNode::buildChildren(const ConfigResLayout& layout) {
    for (const ConfigResLayout::Resource& resource : layout.resources) {
        // Kept apart from the child, whose own value changes once a text is loaded or set; save
        // compares against this copy.
        _defaultValues[resource.name] = resource.defaultValue;
        if (resource.color)
            addChild(new ColorTextResNode(resource.mask, resource.name, resource.defaultValue));
        else
            addChild(new TextResNode(resource.mask, resource.name, resource.defaultValue));
    }
}

void ConfigResNode::load() {
    const std::string path = filePath();
    tinyxml2::XMLDocument document;
    if (path.empty())
        return;
    // No file is no fault: the resources keep their defaults. A file that is there but cannot be
    // read stays as it is: saving the defaults over it would lose the designer's values.
    const int32_t read = loadXmlFile(&document, path);
    if (read != kResultOk && read != kResultFileMissing) {
        // save tests this copy, so each later attempt to write fails with the same error.
        _readResult = read;
        recordError(read);
        return;
    }
    const tinyxml2::XMLElement* rootElement = document.RootElement();
    if (rootElement == nullptr)
        return;
    // Remembered so that save writes the root element under the name the file already uses.
    _rootElementName = rootElement->Name();
    // A later element of the same name replaces an earlier one.
    StringMap texts;
    for (const tinyxml2::XMLElement* element = rootElement->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        const char* resource = element->Attribute("name");
        const char* text = element->GetText();
        // An element without a name or without text contributes nothing: an empty element leaves
        // the default, or the text of an earlier element of that name, in place.
        if (resource != nullptr && text != nullptr)
            texts[resource] = text;
    }
    // Each child takes its own text (the children's names are unique): one pass over the children,
    // not one search through them per text.
    for (ResNode* child = _firstChild; child != nullptr; child = child->next()) {
        const auto text = texts.find(child->name());
        if (text == texts.end())
            continue;
        // A text that the child rejects is recorded on that child alone and the loop goes on, so
        // one bad value does not cost the others theirs.
        const int32_t result = child->setValue(text->second);
        if (result != 0)
            child->recordError(result);
    }
}

bool ConfigResNode::save(bool allVersions) {
    if (_readResult != kResultOk) {
        recordError(_readResult);
        return false;
    }
    const std::string folder = absolutePath();
    if (folder.empty() || !makeDirs(folder))
        return false;
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* rootElement = document.NewElement(_rootElementName.c_str());
    document.InsertEndChild(rootElement);
    const uint32_t themeMask = rootFlags();
    const uint32_t themeVersions = themeMask & kFlagsAllVersions;
    bool anyElement = false;
    for (ResNode* child = _firstChild; child != nullptr; child = child->next()) {
        if (!allVersions && !child->hasFlags(themeMask))
            continue;
        // A resource outside the theme's versions that still has its default is left out, even
        // when allVersions is set; with a changed value it passes this test. A theme mask without
        // version bits switches the test off.
        if (themeVersions != 0 && (child->flags() & themeVersions) == 0 &&
            child->value() == _defaultValues[child->name()])
            continue;
        const std::string elementName = elementNameOf(child->name());
        // Giving up here leaves the file on disk untouched, since the document exists only in
        // memory until the final call. The document owns its elements and frees them.
        if (!ZASSERT(!elementName.empty()))
            return false;
        tinyxml2::XMLElement* element = document.NewElement(elementName.c_str());
        element->SetAttribute("name", child->name().c_str());
        element->SetText(child->value().c_str());
        rootElement->InsertEndChild(element);
        anyElement = true;
    }
    // With no resource to write the call succeeds without writing, so a theme.xml already in the
    // folder stays as it is.
    if (!anyElement)
        return true;
    return saveXml(&document, folder + kColorFileName);
}
