// The video file of the lock screen or the video wallpaper.
#include "model/nodes/videoUnlockImageSet.h"

#include "model/nodes/fileResNode.h"
#include "model/theme/loadThemeFile.h"
#include "model/nodes/videoUnlockConfig.h"

// Makes one file node for the owner's video: settingsOf gives the folder and default name, and the
// settings file on disk may replace that name.
VideoUnlockImageSet::VideoUnlockImageSet(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "image_set") {
    const VideoSettings settings = VideoUnlockConfig::settingsOf(parent);
    if (settings.videoFile.empty())
        return;
    const std::string name =
        VideoUnlockConfig::videoFileName(VideoUnlockConfig::readSettings(this, settings), settings);
    auto* video = new FileResNode(name);
    // Limit, format and path are set before loadThemeFile, which validates the file and finds it
    // by the node's path.
    video->setSizeLimit(kVideoSizeLimit);
    video->setMp4Only(true);
    video->setPath(settings.folder);
    addChild(video);
    loadThemeFile(video);
}
