// The video file of the lock screen or the video wallpaper.
#include "model/videoUnlockImageSet.h"

#include "model/fileResNode.h"
#include "model/loadThemeFile.h"
#include "model/videoUnlockConfig.h"

// Adds the theme's video file as a child node when the parent's settings name one; otherwise the
// node stays without children. The settings are read first because the file's name and folder both
// come from them. The size limit and folder are in place before the file is loaded.
VideoUnlockImageSet::VideoUnlockImageSet(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "image_set") {
    const VideoSettings settings = VideoUnlockConfig::settingsOf(parent);
    if (settings.videoFile.empty())
        return;
    const std::string name =
        VideoUnlockConfig::videoFileName(VideoUnlockConfig::readSettings(this, settings), settings);
    auto* video = new FileResNode(name);
    video->setSizeLimit(kVideoSizeLimit);
    video->setPath(settings.folder);
    addChild(video);
    loadThemeFile(video);
}
