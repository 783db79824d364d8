// "ext.properties": the key=value settings of a video (the lock-screen video under "video", the
// video wallpaper under "wallpaper"), one child node per key; also says where a video's files
// live and which file is the video, for the video's own node.
#pragma once

#include <string>

#include "model/utils/fileUtils.h"
#include "model/nodes/resNode.h"

inline constexpr const char* kVideoSettingsFile = "ext.properties";

// Where the settings and the video file of one owner live.
struct VideoSettings {
    // Relative to the theme folder, ending with '/'; empty when the owner has no known folder.
    std::string folder;
    // The key that names the video file, and the file's default name; both empty for an owner
    // that holds no video.
    std::string videoKey;
    std::string videoFile;
};

class VideoUnlockConfig : public ResNode {
public:
    // The owner is the parent: "video" (lock screen) or "wallpaper"; any other gets no settings.
    explicit VideoUnlockConfig(ResNode* parent);

    // Writes ext.properties in the node's folder. With allVersions false only when the parent
    // holds no value or the value names this node. False when the theme has no folder or a
    // folder or the file cannot be written.
    bool save(bool allVersions) override;

    // The folder is "unlock/" + the lock-screen configuration's dynamicPath + "/" for "video" and
    // "wallpaper/" for "wallpaper".
    static VideoSettings settingsOf(const ResNode* owner);
    // The settings file of the owner as it is in the theme; empty when there is none.
    static StringMap readSettings(ResNode* owner, const VideoSettings& settings);
    // The video's file name: the file's value of the video key when it is a bare file name, else
    // the default. The name becomes a path in the theme, so "../x.mp4" or "/tmp/x.mp4" are refused.
    static std::string videoFileName(const StringMap& file, const VideoSettings& settings);
};
