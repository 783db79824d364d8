// The theme root: module nodes, description nodes and "description.xml".
#include "model/theme/themeNode.h"

#include <tinyxml2.h>

#include "model/nodes/commonSettingNode.h"
#include "model/nodes/contactsNode.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"
#include "model/nodes/iconsNode.h"
#include "model/nodes/lancherNode.h"
#include "model/nodes/moduleColorNode.h"
#include "model/nodes/moduleImageNodes.h"
#include "model/nodes/phoneNode.h"
#include "model/nodes/previewNode.h"
#include "model/nodes/systemuiNode.h"
#include "model/nodes/textResNode.h"
#include "model/nodes/unlockNode.h"
#include "model/nodes/wallpaperNode.h"
#include "model/theme/loadThemeFile.h"
#include "model/utils/stringMap.h"

namespace {

// Builds the node tree of a theme and reads and writes its description texts. The constructor
// stores the theme folder, then adds the modules and after them one text node per description key.
// save writes the description file alone and does not call save on the children. The three setters
// exchange bits in the root's flags, which ThemeResource reads back as version, size and edition.
constexpr uint32_t kBigThemeModuleFlags = 0x70000007;

// A module without a class of its own: a plain node with its folder, appended to the root.
ResNode* addPlainModule(ResNode* root, const std::string& name, const std::string& folder) {
    ResNode* module = root->addChild(new ResNode(root, kBigThemeModuleFlags, name));
    module->setPath(folder);
    return module;
}

}  // namespace

ThemeNode::ThemeNode(uint32_t flags, const std::string& themeFolder) : ResNode(flags, "ZRTheme") {
    // Set before the modules are built, because their constructors find the theme's files through
    // the root's folder.
    _folder = themeFolder;
    // Covers both build steps, so files taken in by loadThemeFile share the opened folders until
    // the constructor ends.
    const ThemeFolderWalk walk;
    buildModules();
    buildDescription();
}

void ThemeNode::buildModules() {
    addChild(new UnlockNode(this));
    addChild(new WallpaperNode(this));
    addChild(new IconsNode(this));
    addChild(new LancherNode(this));
    addChild(new PreviewNode(this));
    addChild(new ContactsNode(this));
    addChild(new PhoneNode(this));

    ResNode* recorder = addPlainModule(this, "recorder", "com.android.phone.recorder/");
    // addPlainModule has already set the folder, so path() gives the colour node
    // "com.android.phone.recorder/".
    recorder->addChild(newModuleColorNode(recorder, kBigThemeModuleFlags, recorderColors(), recorder->path()));
    recorder->addChild(new CommonSettingNode(recorder));

    ResNode* telecom = addPlainModule(this, "telecom", "com.android.server.telecom/");
    telecom->addChild(new ImageTelecomNode(_folder));
    telecom->addChild(new CommonSettingNode(telecom));

    ResNode* mms = addPlainModule(this, "mms", "com.android.mms/");
    mms->addChild(new ImageMmsNode(_folder));
    mms->addChild(newModuleColorNode(mms, kBigThemeModuleFlags, mmsColors(), mms->path()));
    mms->addChild(new CommonSettingNode(mms));

    addChild(new SystemuiNode(this));
}

void readDescriptionTexts(const std::string& path, StringMap& texts) {
    tinyxml2::XMLDocument document;
    if (!loadXml(&document, path) || document.RootElement() == nullptr)
        return;
    for (const tinyxml2::XMLElement* element = document.RootElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        // Looked up with find, so an unknown element does not become a new key. When an element
        // occurs twice, the last one with text wins.
        const auto known = texts.find(element->Name());
        if (known != texts.end() && element->GetText() != nullptr)
            known->second = element->GetText();
    }
}

void ThemeNode::buildDescription() {
    StringMap texts;
    // Defaults go in first, so a key that the file lacks or leaves empty keeps its default:
    // without a version element the node shows "8.0.1".
    for (const DescriptionKey& key : kDescriptionKeys)
        texts[key.key] = key.defaultValue;

    if (!_folder.empty())
        readDescriptionTexts(_folder + kDescriptionFile, texts);
    // Goes through the key table and not the map, so the nodes are added in table order.
    for (const DescriptionKey& key : kDescriptionKeys) {
        auto* node = new TextResNode(std::string(key.key), texts[key.key]);
        node->setPattern(key.pattern);
        addChild(node);
    }
}

bool ThemeNode::save(bool) {
    if (_folder.empty())
        return false;
    // A description that could not be read holds the designer's texts, not the defaults shown.
    const int32_t refusal = xmlFileRefusal(_folder + kDescriptionFile);
    // Tested before a folder is made or anything is written, so a refusal leaves the disk as it
    // was. The reason goes to recordError because the return value can only say false.
    if (refusal != kResultOk) {
        recordError(refusal);
        return false;
    }
    if (!makeDirs(_folder))
        return false;
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* rootElement = document.NewElement("ZrTheme");
    document.InsertEndChild(rootElement);
    // The description nodes are the root's leaf children; they are looked up by key so that the
    // file keeps the key order whatever else the root holds.
    for (const DescriptionKey& key : kDescriptionKeys) {
        const ResNode* child = findChild(key.key);
        // A child with children of its own is not a description text; its key is then left out of
        // the file.
        if (child == nullptr || !child->isLeaf())
            continue;
        tinyxml2::XMLElement* element = document.NewElement(key.key);
        element->SetText(child->value().c_str());
        rootElement->InsertEndChild(element);
    }
    return saveXml(&document, _folder + kDescriptionFile);
}

// All version bits are cleared first because addFlags only adds: index 1 on a kFlagVexo50 theme
// leaves kFlagVexo80 as its one version bit. A kFlagVexo50 left behind would be what getVersion
// reports, since it tests that bit first.
void ThemeNode::setVersion(int index) {
    static constexpr uint32_t kVersionBits[] = {kFlagVexo50, kFlagVexo80, kFlagVexo91};
    if (index < 0 || index > 2)
        return;
    clearFlags(kFlagsAllVersions);
    addFlags(kVersionBits[index]);
}

// Clears the opposite size bit before setting its own, so a theme is never big and small at once
// after this call.
void ThemeNode::setSize(bool big) {
    clearFlags(big ? kFlagSmallTheme : kFlagBigTheme);
    addFlags(big ? kFlagBigTheme : kFlagSmallTheme);
}

// The same exchange for the edition; version and size bits stay as they are.
void ThemeNode::setVariant(bool chinese) {
    clearFlags(chinese ? kFlagEnglishEdition : kFlagChineseEdition);
    addFlags(chinese ? kFlagChineseEdition : kFlagEnglishEdition);
}
