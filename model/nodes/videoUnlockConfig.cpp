// A video's key=value settings file.
#include "model/nodes/videoUnlockConfig.h"

#include "platform/sys/zassert.h"

namespace {

// Turns a video's key=value file into child nodes and back. settingsOf maps the owner's name to a
// folder, a key and a default file name; the constructor reads the file through that mapping and
// adds one child per key, and save writes the children out again. VideoUnlockImageSet uses the
// same static functions, so the settings and the file node agree on the video's name.
constexpr const char* kVideoModeKey = "video_mode";
constexpr const char* kVideoModeDefault = "1";

bool isBareFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// The lock-screen configuration's folder name for videos, "" when it is not there.
std::string dynamicPathOf(const ResNode* videoNode) {
    // Runs while the video node's own children are built, so "config" must already hang under the
    // same parent; otherwise the result is empty and the video gets no folder.
    const ResNode* unlock = videoNode->parent();
    const ResNode* config = unlock != nullptr ? unlock->findChild("config") : nullptr;
    const ResNode* item = config != nullptr ? config->findChild("dynamicPath") : nullptr;
    return item != nullptr ? item->value() : std::string();
}

}  // namespace

VideoSettings VideoUnlockConfig::settingsOf(const ResNode* owner) {
    if (owner == nullptr)
        return {};
    if (owner->name() == "video") {
        const std::string dynamicPath = dynamicPathOf(owner);
        // A dynamicPath of "video1" gives "unlock/video1/". An empty one leaves the folder empty
        // but keeps the key and default name, so the config stays without children while the image
        // set still makes its file node.
        return {dynamicPath.empty() ? std::string() : "unlock/" + dynamicPath + "/", "unlockVideo", "unlock.mp4"};
    }
    if (owner->name() == "wallpaper")
        return {"wallpaper/", "wallpaper_video", "wallpaper.mp4"};
    return {};
}

StringMap VideoUnlockConfig::readSettings(ResNode* owner, const VideoSettings& settings) {
    if (!ZASSERT(owner))
        return {};
    const std::string themeFolder = owner->rootPath();
    if (themeFolder.empty() || settings.folder.empty())
        return {};
    return readKeyValueFile(themeFolder + settings.folder + kVideoSettingsFile);
}

std::string VideoUnlockConfig::videoFileName(const StringMap& file, const VideoSettings& settings) {
    const auto found = file.find(settings.videoKey);
    if (found != file.end() && isBareFileName(found->second))
        return found->second;
    return settings.videoFile;
}

VideoUnlockConfig::VideoUnlockConfig(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, kVideoSettingsFile) {
    const VideoSettings settings = settingsOf(parent);
    if (settings.folder.empty() || settings.videoKey.empty())
        return;
    _folder = settings.folder;
    const StringMap file = readSettings(this, settings);
    // Exactly these two keys become children, each with a default; other keys of the file get no
    // node and are therefore not written by save.
    StringMap values{{settings.videoKey, videoFileName(file, settings)}, {kVideoModeKey, kVideoModeDefault}};
    const auto mode = file.find(kVideoModeKey);
    if (mode != file.end() && !mode->second.empty())
        values[kVideoModeKey] = mode->second;
    for (const auto& [key, value] : values)
        addChild(new ResNode(key, value));
}

bool VideoUnlockConfig::save(bool allVersions) {
    if (!allVersions && (_parent == nullptr || !(_parent->value().empty() || _parent->value() == _name)))
        return true;
    StringMap values;
    // The children are the source, so a value set on one after construction reaches the file.
    for (const ResNode* child = _firstChild; child != nullptr; child = child->next())
        values[child->name()] = child->value();
    const std::string themeFolder = rootPath();
    if (themeFolder.empty())
        return false;
    // A config without a folder holds no settings, and there is no place for its file.
    if (_folder.empty())
        return true;
    const std::string folder = themeFolder + _folder;
    if (!makeDirs(folder))
        return false;
    return writeKeyValueFile(values, folder + kVideoSettingsFile);
}
