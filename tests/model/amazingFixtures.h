// Amazing lock-screen fixtures for the tests: a small theme tree around the node, layout files
// written by the test, and a look at the node's element roles.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazing/lockWallPaper.h"
#include "model/nodes/resNode.h"
#include "model/amazing/timeAboutImage.h"
#include "support/tempDir.h"

// Theme masks of a big Chinese theme of each version.
constexpr uint32_t kVexo50Theme = 0x50000001;
constexpr uint32_t kVexo80Theme = 0x50000002;
constexpr uint32_t kVexo91Theme = 0x50000004;

// Reads the node's fields that only its own operations change.
struct AmazingUnlockNodeTestAccess {
    using Node = AmazingUnlockNode;

    static const Node::ElementList& elements(const Node& node) { return node.elements; }
    static std::vector<int32_t>& pendantOrder(Node& node) { return node.pendantOrder; }
    static const AmazingChild* chargeSlot(const Node& node, size_t slot) { return node.chargeSlots.at(slot); }
    static const LockWallPaper* lockWallpaper(const Node& node) { return node.lockWallpaper; }
    static uint32_t clockBitsRead(const Node& node) { return node.clockBitsRead; }
    static int32_t unlockMode(const Node& node) { return node.unlockMode; }
    static int32_t screenHeight(const Node& node) { return node.screenHeight; }
    static const Node::ElementList& clickGroup(const Node& node) { return node.clickGroup; }
    static const Node::ElementList& slideGroup(const Node& node) { return node.slideGroup; }
    static const Node::ElementList& thirdGroup(const Node& node) { return node.thirdGroup; }
    static const StringMap& unlockerNames(const Node& node) { return node.unlockerNames; }
    // The layout as a commit writes it (every version), in the writer's form.
    static std::string writtenText(Node& node) { return node.amazingTexts(true).first; }
    // The elements that text is written from, in order.
    static std::vector<const AmazingChild*> storedElements(Node& node) { return node.layoutToStore(true); }

    // The clock parts by their bits.
    static std::map<uint32_t, const AmazingChild*> clock(const Node& node) {
        return {{kClockHour1, node.clockHour1},
                {kClockHour2, node.clockHour2},
                {kClockMinute1, node.clockMinute1},
                {kClockMinute2, node.clockMinute2},
                {kClockColon, node.clockColon}};
    }

    // The music control and its parts by role.
    static std::map<std::string, const AmazingChild*> music(const Node& node) {
        return {{"control", node.musicControl},
                {"background0", node.musicBackgrounds[0]},
                {"background1", node.musicBackgrounds[1]},
                {"prevButton", node.musicPrevButton},
                {"nextButton", node.musicNextButton},
                {"pauseButton", node.musicPauseButton},
                {"playButton", node.musicPlayButton},
                {"prevPicture", node.musicPrevPicture},
                {"prevPressedPicture", node.musicPrevPressedPicture},
                {"nextPicture", node.musicNextPicture},
                {"nextPressedPicture", node.musicNextPressedPicture},
                {"pausePicture", node.musicPausePicture},
                {"playPicture", node.musicPlayPicture},
                {"showButton", node.musicShowButton},
                {"hideButton", node.musicHideButton}};
    }

    // The role of every top-level element, in list order: "hour1", "hour2", "minute1",
    // "minute2", "colon", "wallpaper", "pendant", "charge" + slot, "music", "show", "hide" or
    // "plain".
    static std::vector<std::string> roles(Node& node) {
        static const std::map<uint32_t, std::string> kClockNames{{kClockHour1, "hour1"},
                                                                 {kClockHour2, "hour2"},
                                                                 {kClockMinute1, "minute1"},
                                                                 {kClockMinute2, "minute2"},
                                                                 {kClockColon, "colon"}};
        std::vector<std::string> roles;
        for (size_t i = 0; i < node.elements.size(); ++i) {
            const AmazingChild* element = node.elements[i].get();
            std::string role = "plain";
            for (const auto& [bit, part] : clock(node)) {
                if (part == element)
                    role = kClockNames.at(bit);
            }
            for (size_t slot = 0; slot < node.chargeSlots.size(); ++slot) {
                if (node.chargeSlots[slot] == element)
                    role = "charge" + std::to_string(slot);
            }
            for (const int32_t entry : node.pendantOrder) {
                if (entry == static_cast<int32_t>(i))
                    role = "pendant";
            }
            if (element == node.lockWallpaper)
                role = "wallpaper";
            if (element == node.musicControl)
                role = "music";
            if (element == node.musicShowButton)
                role = "show";
            if (element == node.musicHideButton)
                role = "hide";
            roles.push_back(role);
        }
        return roles;
    }
};

namespace zth::test {

// A layout file's text around the given elements.
inline std::string layoutXml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<layout frameRate=\"30\" version=\"3.0\" screenwidth=\"1080\">\n" +
           body + "</layout>\n";
}

// An "image" element with a src, placed at the top left.
inline std::string imageXml(const std::string& src, const std::string& more = "") {
    return "<image src=\"" + src + "\" x=\"10\" y=\"20\" w=\"100\" h=\"200\"" + more + "/>\n";
}

inline std::string digitSrc(const std::string& term) { return "'number_'+system.time." + term + "+'.png'"; }

// The clock in the order the node creates it.
inline std::string clockXml() {
    return imageXml(digitSrc("hour1")) + imageXml(digitSrc("hour2")) + imageXml("colon.png") +
           imageXml(digitSrc("min1")) + imageXml(digitSrc("min2"));
}

inline const std::string kWallpaperSrc = "'system.screen_height'+'bg_'+system.time.min2+'.jpg'";

inline std::string wallpaperXml() {
    return "<image src=\"" + kWallpaperSrc + "\" x=\"0\" y=\"0\" w=\"1080\" h=\"system.screen_height\"/>\n";
}

// A theme folder's root around the node: "unlock" holds the lock-screen style as its value and
// "config" with the layout name (none when empty), then the amazing node reads the layout.
inline std::unique_ptr<ResNode> amazingTree(const std::string& themeFolder, uint32_t mask,
                                            const std::string& style = "amazing", const std::string& layout = "") {
    auto root = std::make_unique<ResNode>(mask, "ZRTheme");
    root->setPath(themeFolder);
    ResNode* unlock = root->addChild(new ResNode(root.get(), kFlagsEveryTheme, "unlock", style));
    ResNode* config = unlock->addChild(new ResNode(unlock, kFlagsEveryTheme, "config"));
    if (!layout.empty())
        config->addChild(new ResNode("layout", layout));
    unlock->addChild(new AmazingUnlockNode(unlock));
    return root;
}

inline AmazingUnlockNode* amazingOf(ResNode* root) {
    return dynamic_cast<AmazingUnlockNode*>(root->findByPath({"unlock", "amazing"}));
}

// A theme folder with the layout file unlock/layout-hdpi/layout1.xml and its node.
struct AmazingTheme {
    AmazingTheme(uint32_t mask, const std::string& body, const std::string& style = "amazing") {
        dir.write("unlock/layout-hdpi/layout1.xml", layoutXml(body));
        root = amazingTree(dir.path(), mask, style);
        node = amazingOf(root.get());
    }

    std::string layoutPath(const std::string& name = "layout1.xml") const { return dir / ("unlock/layout-hdpi/" + name); }
    std::string picturePath(const std::string& name) const { return dir / ("unlock/drawable-hdpi/" + name); }
    void writePicture(const std::string& name, const std::string& bytes = "picture") const {
        dir.write("unlock/drawable-hdpi/" + name, bytes);
    }

    TempDir dir;
    std::unique_ptr<ResNode> root;
    AmazingUnlockNode* node = nullptr;
};

// The whole element list as a layout file's text: what the model holds, for comparisons.
inline std::string modelText(AmazingUnlockNode& node, const TempDir& scratch) {
    std::vector<const AmazingChild*> list;
    for (const AmazingUnlockNode::ElementPtr& element : AmazingUnlockNodeTestAccess::elements(node))
        list.push_back(element.get());
    const std::string path = scratch / "model-snapshot.xml";
    if (!AmazingUnlockNode::writeLayoutFile(path, list))
        return "<not written>";
    return TempDir::read(path);
}

}  // namespace zth::test
