// Writing the amazing layout: the amazing form (with its fixed-height twin on VEXO5.0), the video
// form, and the pictures copied along when a theme is saved into another folder.
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <unordered_set>
#include <utility>

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"
#include "model/amazing/lockWallPaper.h"
#include "model/amazing/timeAboutImage.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/atomicFile.h"

namespace {

constexpr const char* kScreenHeightPrefix = "'system.screen_height'+";
constexpr const char* kScreenHeight = "system.screen_height";
constexpr const char* kFixedScreenHeight = "1920";

bool fitsReadBound(const std::string& text) { return text.size() <= kMaxLayoutFileBytes; }

// The size of the larger text when it is beyond what the reader takes back, else 0.
uint64_t oversizeBytes(const std::string& text, const std::string& twin) {
    const uint64_t larger = std::max(text.size(), twin.size());
    return larger > kMaxLayoutFileBytes ? larger : 0;
}

// One hash of the two texts a save writes.
std::size_t textsHash(const std::string& text, const std::string& plainText) {
    return std::hash<std::string>{}(text) ^ (std::hash<std::string>{}(plainText) << 1);
}

std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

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
    _saveRefusal = 0;
    if (!amazing && style != "video")
        return true;
    if (_layoutReadResult != 0) {
        _saveRefusal = _layoutReadResult;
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

std::string AmazingUnlockNode::layoutText(const std::vector<const AmazingChild*>& list) {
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
    return xmlText(document);
}

bool AmazingUnlockNode::writeLayoutText(const std::string& path, const std::string& text) {
    // The reader refuses a larger file, and with it every later save: such a file would lock the
    // designer out of the layout, so it is never written.
    return fitsReadBound(text) && makeParentDir(path) && saveXmlText(text, path);
}

bool AmazingUnlockNode::writeLayoutFile(const std::string& path, const std::vector<const AmazingChild*>& list) {
    return writeLayoutText(path, layoutText(list));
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

std::pair<std::string, std::string> AmazingUnlockNode::amazingTexts(bool allVersions) {
    const std::vector<const AmazingChild*> stored = layoutToStore(allVersions);
    // The phone's older lock screen reads fixed heights for a 1920-pixel screen; they are written
    // from copies, so the model keeps its screen-height forms exactly.
    const bool pair = maskHasBits(root()->flags(), kFlagVexo50);
    return {layoutText(stored), pair ? fixedHeightText(stored) : std::string()};
}

uint64_t AmazingUnlockNode::oversizeOfStored() {
    const std::string style = _parent != nullptr ? _parent->value() : std::string();
    if (style == "video")
        return oversizeBytes(layoutText(videoLayoutList()), {});
    const auto [text, plainText] = amazingTexts(false);
    return oversizeBytes(text, plainText);
}

bool AmazingUnlockNode::noteOversize(const std::string& text, const std::string& twin) {
    const uint64_t bytes = oversizeBytes(text, twin);
    if (bytes == 0)
        return false;
    _refusedLayoutBytes = bytes;
    _saveRefusal = kResultLayoutWouldBeTooLarge;
    return true;
}

bool AmazingUnlockNode::refusedAsOversize(const std::string& text, const std::string& twin) {
    if (!noteOversize(text, twin))
        return false;
    recordError(kResultLayoutWouldBeTooLarge);
    return true;
}

bool AmazingUnlockNode::checkSave() {
    _saveRefusal = _layoutReadResult;
    if (_layoutReadResult != 0)
        return false;
    const auto [text, plainText] = amazingTexts(true);
    return !noteOversize(text, plainText);
}

bool AmazingUnlockNode::saveAmazing(bool allVersions) {
    const std::string folder = root()->path();
    const uint32_t mask = root()->flags();
    const bool pair = maskHasBits(mask, kFlagVexo50);
    if (folder.empty() || (!pair && !maskHasBits(mask, kFlagVexo80) && !maskHasBits(mask, kFlagVexo91)))
        return false;
    auto [text, plainText] = amazingTexts(allVersions);
    const bool ownFolder = withSlash(folder) == _path;
    // Nothing changed since the own files were read or written: they hold the layout already, and
    // a layout the writer grows past the bound is not refused for a save that writes nothing.
    if (_writesOnlyChanges && ownFolder && allVersions && holdsStoredTexts(text, plainText))
        return true;
    // Both are weighed before anything is written: a refused save leaves every file as it was.
    if (refusedAsOversize(text, plainText))
        return false;
    if (!copyPictures(folder, constList(elementsToStore())))
        return false;
    const std::string base = layoutFolder(folder) + layoutName();
    if (!pair) {
        if (!writeLayoutText(base + ".xml", text))
            return false;
    } else {
        // A kill between the two files would leave them disagreeing. While they are written into
        // the theme's own folder a mark stands beside them; the next open that finds it writes the
        // plain file anew from the full one, the one written first (mendLayoutPair).
        const std::string mark = pairMarkPath(_path);
        if (ownFolder && !(makeParentDir(mark) && zth::sys::writeFileAtomically(mark, {})))
            return false;
        // On a failure the mark stays, for the next open to mend what was left.
        if (!writeLayoutText(base + "_full.xml", text) || !writeLayoutText(base + ".xml", plainText))
            return false;
        if (ownFolder && !removeFile(mark))
            return false;
    }
    if (ownFolder && allVersions) {
        rememberStoredTexts(text, plainText);
        _storedLayoutText = std::move(text);
    }
    return true;
}

std::vector<std::string> AmazingUnlockNode::ownLayoutFiles() {
    const std::string base = layoutFolder(_path) + layoutName();
    if (maskHasBits(root()->flags(), kFlagVexo50))
        return {base + "_full.xml", base + ".xml"};
    return {base + ".xml"};
}

void AmazingUnlockNode::rememberStoredTexts(const std::string& text, const std::string& plainText) {
    StoredTexts stored;
    stored.hash = textsHash(text, plainText);
    for (const std::string& file : ownLayoutFiles())
        stored.stamps.push_back(zth::sys::StampOfFile(file));
    _stored = std::move(stored);
}

bool AmazingUnlockNode::holdsStoredTexts(const std::string& text, const std::string& plainText) {
    if (!_stored)
        return false;
    if (_stored->hash != textsHash(text, plainText))
        return false;
    const std::vector<std::string> files = ownLayoutFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<zth::sys::FileStamp> stamp = zth::sys::StampOfFile(files[i]);
        if (!stamp || i >= _stored->stamps.size() || stamp != _stored->stamps[i])
            return false;
    }
    return true;
}

std::string AmazingUnlockNode::fixedHeightText(const std::vector<const AmazingChild*>& list) const {
    const std::vector<std::unique_ptr<AmazingChild>> copies = fixedHeightCopies(list);
    std::vector<const AmazingChild*> plain;
    plain.reserve(copies.size());
    for (const std::unique_ptr<AmazingChild>& copy : copies)
        plain.push_back(copy.get());
    return layoutText(plain);
}

std::string AmazingUnlockNode::pairMarkPath(const std::string& themeFolder) const {
    return layoutFolder(themeFolder) + "." + layoutName() + ".saving";
}

void AmazingUnlockNode::mendLayoutPair() {
    if (_path.empty() || !maskHasBits(root()->flags(), kFlagVexo50))
        return;
    const std::string mark = pairMarkPath(_path);
    // A refused layout is never written over; the mark waits until it reads again.
    if (!fileExists(mark) || _layoutReadResult != 0)
        return;
    const std::string base = layoutFolder(_path) + layoutName();
    if (fileExists(base + "_full.xml") && !writeLayoutText(base + ".xml", fixedHeightText(layoutToStore(true))))
        return;
    removeFile(mark);
}

bool AmazingUnlockNode::saveVideo() {
    const std::string folder = root()->path();
    if (folder.empty() || clockMinute2 == nullptr || clockColon == nullptr)
        return false;
    const std::string text = layoutText(videoLayoutList());
    if (refusedAsOversize(text, {}))
        return false;
    if (!copyPictures(folder, {clockMinute2, clockColon}))
        return false;
    return writeLayoutText(layoutFolder(folder) + layoutName() + ".xml", text);
}

std::vector<const AmazingChild*> AmazingUnlockNode::videoLayoutList() const {
    // The clock parts that are missing are null; the writer passes over them.
    std::vector<const AmazingChild*> list{clockHour1, clockHour2, clockColon, clockMinute1, clockMinute2};
    for (const char* binding : {"system.date", "system.time.ampm"}) {
        for (const ElementPtr& element : elements) {
            if (element->getTag() == "text" && element->getSrc() == binding)
                list.push_back(element.get());
        }
    }
    return list;
}
