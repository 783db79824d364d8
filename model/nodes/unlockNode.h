// The lock-screen module "unlock": its value is the lock-screen style; its child "config" holds the
// items of the lock-screen configuration file unlock/theme.xml that the phone reads.
#pragma once

#include <set>
#include <string>

#include "model/nodes/resNode.h"

// The lock screen's settings file in the theme folder.
inline constexpr const char* kUnlockConfigFile = "unlock/theme.xml";

// The package of the video lock screen, written to the configuration and the video description.
inline constexpr const char* kVideoLockPackage = "com.quelta.ucdlockscreen";

class UnlockNode : public ResNode {
public:
    // Reads unlock/theme.xml for the style, then builds "config", "video" and "amazing".
    explicit UnlockNode(ResNode* parent);

    // Takes the style and hands it to the "style" item: 0, or -1 when that item is missing.
    int32_t setValue(const std::string& style) override;

private:
    void readConfigFile();
    void buildConfig();
};

class UnlockConfigNode : public ResNode {
public:
    explicit UnlockConfigNode(ResNode* parent);

    // Writes unlock/theme.xml with the items of the parent's style; true also when nothing had
    // to be written (no style, or a node that does not apply and allVersions false).
    bool save(bool allVersions) override;

    // The keys the file carries for a style; vexo50 drops "baseVersion" from the amazing style.
    static std::set<std::string> keysForStyle(const std::string& type, bool vexo50);
};
