// Writing the amazing layout: the amazing form (with its fixed-height twin on VEXO5.0), the video
// form, and the pictures copied along when a theme is saved into another folder.
#include <tinyxml2.h>

#include <algorithm>
#include <unordered_set>

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"
#include "model/amazing/lockWallPaper.h"
#include "model/amazing/timeAboutImage.h"
#include "model/utils/resultCodes.h"

namespace {

constexpr const char* kScreenHeightPrefix = "'system.screen_height'+";
constexpr const char* kScreenHeight = "system.screen_height";
constexpr const char* kFixedScreenHeight = "1920";

std::vector<const AmazingChild*> constList(const AmazingUnlockNode::ElementList& list) {
    std::vector<const AmazingChild*> pointers;
    pointers.reserve(list.size());
    for (const AmazingUnlockNode::ElementPtr& element : list)
        pointers.push_back(element.get());
    return pointers;
}

}  // namespace

bool AmazingUnlockNode::save(bool allVersions) {
    const std::string style = _parent != nullptr ? _parent->value() : std::string();
    const bool amazing = allVersions || style == _name;
    if (!amazing && style != "video")
        return true;
    if (_layoutReadResult != 0) {
        recordError(_layoutReadResult);
        return false;
    }
    return amazing ? saveAmazing(allVersions) : saveVideo();
}

AmazingUnlockNode::ElementList AmazingUnlockNode::elementsToStore() const {
    ElementList list;
    for (const ElementPtr& element : elements) {
        if (lockWallpaperEnabled || element.get() != lockWallpaper)
            list.push_back(element);
    }
    return list;
}

bool AmazingUnlockNode::copyPictures(const std::string& rootFolder,
                                     const std::vector<const AmazingChild*>& list) const {
    const std::string from = imageFolderOf(_path);
    const std::string to = imageFolderOf(rootFolder);
    if (to == from)
        return true;
    // Without its picture folder the saved layout would name pictures that are not there.
    if (!makeDirs(to))
        return false;
    // Thousands of pendants may show one picture: it is copied once.
    std::unordered_set<std::string> copied;
    return std::all_of(list.begin(), list.end(),
                       [&](const AmazingChild* element) { return element->copyImages(from, to, copied); });
}

std::vector<const AmazingChild*> AmazingUnlockNode::layoutToStore(bool allVersions) {
    std::vector<const AmazingChild*> list = constList(elements);
    if (!maskHasBits(root()->flags(), kFlagVexo91)) {
        const auto smartIcon = std::find_if(list.begin(), list.end(),
                                            [](const AmazingChild* element) { return element->getTag() == "smarticon"; });
        if (smartIcon != list.end())
            list.erase(smartIcon);
    }
    if (!allVersions && !lockWallpaperEnabled && lockWallpaper != nullptr)
        list.erase(std::remove(list.begin(), list.end(), lockWallpaper), list.end());
    return list;
}

bool AmazingUnlockNode::writeLayout(const std::string& path, bool allVersions) {
    return writeLayoutFile(path, layoutToStore(allVersions));
}

bool AmazingUnlockNode::writeLayoutFile(const std::string& path, const std::vector<const AmazingChild*>& list) {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* layout = document.NewElement("layout");
    layout->SetAttribute("frameRate", "30");
    layout->SetAttribute("version", "3.0");
    layout->SetAttribute("screenwidth", "1080");
    document.InsertEndChild(layout);
    for (const AmazingChild* element : list) {
        if (element == nullptr)
            continue;
        if (tinyxml2::XMLElement* written = element->writeXml(&document))
            layout->InsertEndChild(written);
    }
    return makeParentDir(path) && saveXml(&document, path);
}

std::vector<std::unique_ptr<AmazingChild>> AmazingUnlockNode::fixedHeightCopies(
    const std::vector<const AmazingChild*>& list) const {
    std::vector<std::unique_ptr<AmazingChild>> copies;
    copies.reserve(list.size());
    for (const AmazingChild* element : list) {
        auto copy = std::make_unique<AmazingChild>(*element);
        copy->yToPixels(screenHeight);
        if (element == lockWallpaper) {
            const std::string src = copy->getSrc();
            const size_t prefix = src.find(kScreenHeightPrefix);
            if (prefix != std::string::npos)
                copy->setAttr("src", src.substr(prefix + std::string(kScreenHeightPrefix).size()));
            if (copy->getAttr("h") == kScreenHeight)
                copy->setAttr("h", kFixedScreenHeight);
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

bool AmazingUnlockNode::saveAmazing(bool allVersions) {
    const std::string folder = root()->path();
    if (folder.empty())
        return false;
    if (!copyPictures(folder, constList(elementsToStore())))
        return false;

    const uint32_t mask = root()->flags();
    const std::string plainPath = layoutFolder(folder) + layoutName() + ".xml";
    if (maskHasBits(mask, kFlagVexo50)) {
        const std::string fullPath = layoutFolder(folder) + layoutName() + "_full.xml";
        if (!writeLayout(fullPath, allVersions))
            return false;
        // The phone's older lock screen reads fixed heights for a 1920-pixel screen; they are
        // written from copies, so the model keeps its screen-height forms exactly.
        const std::vector<std::unique_ptr<AmazingChild>> copies = fixedHeightCopies(layoutToStore(allVersions));
        std::vector<const AmazingChild*> plain;
        plain.reserve(copies.size());
        for (const std::unique_ptr<AmazingChild>& copy : copies)
            plain.push_back(copy.get());
        return writeLayoutFile(plainPath, plain);
    }
    if (maskHasBits(mask, kFlagVexo80) || maskHasBits(mask, kFlagVexo91))
        return writeLayout(plainPath, allVersions);
    return false;
}

bool AmazingUnlockNode::saveVideo() {
    const std::string folder = root()->path();
    if (folder.empty() || clockMinute2 == nullptr || clockColon == nullptr)
        return false;
    if (!copyPictures(folder, {clockMinute2, clockColon}))
        return false;

    std::vector<const AmazingChild*> list{clockHour1, clockHour2, clockColon, clockMinute1, clockMinute2};
    for (const char* binding : {"system.date", "system.time.ampm"}) {
        for (const ElementPtr& element : elements) {
            if (element->getTag() == "text" && element->getSrc() == binding)
                list.push_back(element.get());
        }
    }
    return writeLayoutFile(layoutFolder(folder) + layoutName() + ".xml", list);
}
