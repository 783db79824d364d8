// Lock-screen style and the lock-screen configuration file.
#include "model/nodes/unlockNode.h"

#include <tinyxml2.h>

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"
#include "model/nodes/textResNode.h"
#include "model/nodes/videoUnlockNode.h"
#include "model/utils/resultCodes.h"
#include "model/utils/stringMap.h"
#include "platform/sys/zassert.h"

namespace {

// Reads the lock-screen style from the theme's configuration file, shows the configuration as text
// nodes and writes back the items that the style uses. The file must be read before the config
// child is built, because the style item starts from the value just read; the other items start
// from the table's defaults. The style is held twice, as the unlock node's value and as the
// "style" item, and setValue changes both. On saving, the parent's value picks the keys and the
// children supply the values.
constexpr const char* kZookingPackage = "com.ibimuyu.lockscreen";

struct ConfigKey {
    const char* key;
    const char* defaultValue;
};

// The configuration items in file order; "style" takes its default from the node's style.
constexpr ConfigKey kConfigKeys[] = {
    {"style", ""},
    {"layout", "layout1"},
    {"package", kVideoLockPackage},
    {"dynamicPath", "ucdscreenlock"},
    {"slideinAmaze", "true"},
    {"minversion", "1.4"},
    {"title-cn", "Quelta主题官方"},
    {"title", "Quelta Themes"},
    {"maxHeight", "2160"},
    {"baseVersion", "6.0"},
};

}  // namespace

UnlockNode::UnlockNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "unlock") {
    readConfigFile();
    buildConfig();
    addChild(new VideoUnlockNode(this));
    addChild(new AmazingUnlockNode(this));
}

// Leaves _value untouched when the file does not load or has no root element.
void UnlockNode::readConfigFile() {
    tinyxml2::XMLDocument document;
    if (!loadXml(&document, rootPath() + kUnlockConfigFile))
        return;
    const tinyxml2::XMLElement* rootElement = document.RootElement();
    if (rootElement == nullptr)
        return;
    StringMap items;
    for (const tinyxml2::XMLElement* item = rootElement->FirstChildElement("item"); item != nullptr;
         item = item->NextSiblingElement("item")) {
        // The setting is the name and value of the item's first attribute, as in style="amazing".
        // A later item with the same key replaces the earlier one.
        const tinyxml2::XMLAttribute* attribute = item->FirstAttribute();
        const std::string key = attribute != nullptr ? attribute->Name() : "";
        items[key] = attribute != nullptr ? attribute->Value() : "";
    }
    std::string style = items.count("style") != 0 && !items["style"].empty() ? items["style"] : "slide";
    // The file stores a video lock screen as "slide" plus the video package, so only the package
    // tells the two apart; an unknown package leaves "slide".
    if (style == "slide" && items.count("package") != 0) {
        if (items["package"] == kVideoLockPackage)
            style = "video";
        else if (items["package"] == kZookingPackage)
            style = "zooking";
    }
    _value = style;
}

void UnlockNode::buildConfig() {
    ResNode* config = addChild(new UnlockConfigNode(this));
    for (const ConfigKey& key : kConfigKeys) {
        std::string value = key.defaultValue;
        if (std::string(key.key) == "style")
            value = _value == "video" ? "slide" : _value;
        config->addChild(new TextResNode(key.key, value));
    }
}

// Both nodes are looked up before anything changes, so a missing one leaves the old style in
// place. The item takes "video" unmapped here; save turns it into "slide".
int32_t UnlockNode::setValue(const std::string& style) {
    ResNode* config = findChild("config");
    ResNode* styleNode = config != nullptr ? config->findChild("style") : nullptr;
    if (styleNode == nullptr)
        return kResultNotDone;
    _value = style;
    return styleNode->setValue(style);
}

UnlockConfigNode::UnlockConfigNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "config") {}

// Styles not named here, such as "slide" or "zooking", keep the "style" key alone. The type must
// not be empty, which save checks before calling.
std::set<std::string> UnlockConfigNode::keysForStyle(const std::string& type, bool vexo50) {
    ZASSERT(!type.empty());
    std::set<std::string> keys{"style"};
    if (type == "amazing") {
        keys.insert({"layout", "slideinAmaze", "maxHeight"});
        if (!vexo50)
            keys.insert("baseVersion");
    } else if (type == "video" || type == "custom") {
        keys.insert({"package", "dynamicPath", "layout", "minversion", "title-cn", "title", "maxHeight"});
    }
    return keys;
}

// Returns true without touching the file when there is no style, or when hasFlags turns down the
// theme's mask and allVersions is not set.
bool UnlockConfigNode::save(bool allVersions) {
    const std::string type = _parent != nullptr ? _parent->value() : std::string();
    const uint32_t rootMask = rootFlags();
    if (!allVersions && !hasFlags(rootMask))
        return true;
    if (type.empty())
        return true;
    const std::set<std::string> keys = keysForStyle(type, maskHasBits(rootMask, kFlagVexo50));

    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* rootElement = document.NewElement("ZRTheme");
    document.InsertEndChild(rootElement);
    // Walking the children writes the items in the order of kConfigKeys; the set only filters
    // them.
    for (ResNode* child = _firstChild; child != nullptr; child = child->next()) {
        if (keys.count(child->name()) == 0)
            continue;
        std::string value = child->value();
        if (child->name() == "style" && value == "video")
            value = "slide";
        tinyxml2::XMLElement* item = document.NewElement("item");
        item->SetAttribute(child->name().c_str(), value.c_str());
        rootElement->InsertEndChild(item);
    }
    const std::string path = rootPath() + kUnlockConfigFile;
    // A file that could not be read holds the designer's settings, not the defaults shown.
    const int32_t refusal = xmlFileRefusal(path);
    if (refusal != kResultOk) {
        recordError(refusal);
        return false;
    }
    if (!makeParentDir(path))
        return false;
    return saveXml(&document, path);
}
