// "video", the video lock screen under "unlock": its settings ("ext.properties"), its video
// ("image_set") and the description livepaper.xml that names the phone's video lock-screen service.
#pragma once

#include <string>

#include "model/nodes/resNode.h"

class VideoUnlockNode : public ResNode {
public:
    explicit VideoUnlockNode(ResNode* parent);

    // Writes unlock/livepaper.xml. With allVersions false only when the lock-screen style is
    // "video" or none; true then also when nothing was written. False when the theme has no
    // folder or the folder or file cannot be written.
    bool save(bool allVersions) override;

    static bool writeLivepaper(const std::string& path);
};
