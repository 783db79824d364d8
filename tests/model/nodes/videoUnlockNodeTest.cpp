// The video lock screen and the video wallpaper: settings read from and written to ext.properties,
// the video file node named by them, and livepaper.xml.
#include "model/nodes/videoUnlockNode.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/nodes/fileResNode.h"
#include "model/theme/themeNode.h"
#include "model/nodes/videoUnlockConfig.h"
#include "model/nodes/videoUnlockImageSet.h"
#include "model/nodes/wallpaperNode.h"
#include "model/nodeTreeFixtures.h"
#include "model/utils/resultCodes.h"
#include "support/mp4Boxes.h"
#include "support/tempDir.h"

using zth::test::childNames;
using zth::test::moduleTree;
using zth::test::TempDir;

namespace {

constexpr uint32_t kTheme = 0x60000002;

// A root holding "unlock" with the lock-screen configuration's dynamicPath (none when empty),
// the lock-screen style as its value, and the video lock screen under it.
std::unique_ptr<ResNode> videoTree(const std::string& themeFolder, const std::string& dynamicPath,
                                   const std::string& style = "") {
    // The video node is added last, when the theme folder, the style and the configuration it
    // depends on are already in place. Files that a test wants read must be written before this
    // function is called.
    auto root = std::make_unique<ResNode>(kTheme, "ZRTheme");
    root->setPath(themeFolder);
    ResNode* unlock = root->addChild(new ResNode(root.get(), kFlagsEveryTheme, "unlock", style));
    ResNode* config = unlock->addChild(new ResNode(unlock, kFlagsEveryTheme, "config"));
    // An empty argument means that the dynamicPath child does not exist, not that it exists with
    // an empty value.
    if (!dynamicPath.empty())
        config->addChild(new ResNode("dynamicPath", dynamicPath));
    unlock->addChild(new VideoUnlockNode(unlock));
    return root;
}

// The marker keeps an absent child apart from a child with an empty value, and spares the tests a
// null check. The starting node itself must not be null.
std::string childValue(ResNode* node, const NodePath& path) {
    const ResNode* found = node->findByPath(path);
    return found != nullptr ? found->value() : "<none>";
}

// A file of the given size without writing its bytes.
// The start of an MP4 file: its file type box.
const std::string kMp4Start = zth::test::mp4::box("ftyp", "mp42");

// A file of the size that starts as an MP4 file does, where it has room for it.
void makeFileOfSize(const std::string& path, uint64_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // resized by path.
        std::ofstream create(path, std::ios::binary);
        // A size too small for the box leaves the file empty here. Resizing then fills it with
        // zero bytes, so the 1-byte file holds a single zero and no MP4 start.
        if (size >= kMp4Start.size())
            create << kMp4Start;
    }
    std::filesystem::resize_file(path, size);
}

}  // namespace

// An empty theme folder shows the defaults: the folder ucdscreenlock, the file name unlock.mp4 and
// mode 1.
TEST(VideoUnlockNode, DefaultThemeHasItsVideoInTheDynamicFolder) {
    TempDir theme;
    ThemeNode root(kTheme, theme.path());
    ResNode* video = root.findByPath({"unlock", "video"});
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->path(), "unlock/");
    EXPECT_EQ(childNames(video), (std::vector<std::string>{"ext.properties", "image_set"}));

    ResNode* settings = video->findChild("ext.properties");
    EXPECT_EQ(settings->path(), "unlock/ucdscreenlock/");
    EXPECT_EQ(childNames(settings), (std::vector<std::string>{"unlockVideo", "video_mode"}));
    EXPECT_EQ(childValue(settings, {"unlockVideo"}), "unlock.mp4");
    EXPECT_EQ(childValue(settings, {"video_mode"}), "1");

    auto* file = dynamic_cast<FileResNode*>(root.findByPath({"unlock", "video", "image_set", "unlock.mp4"}));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->path(), "unlock/ucdscreenlock/");
    // 15 * 1048576 bytes, the limit that the size test below probes from both sides.
    EXPECT_EQ(file->sizeLimit(), 15728640u);
    EXPECT_EQ(file->typeMask(), kFileTypeOther);
    // The node exists because the settings name the file; its value stays empty because the theme
    // has no such file yet.
    EXPECT_EQ(file->value(), "");

    // The defaults are written even though nothing was read or changed, one key per line in child
    // order, with CRLF line ends.
    ASSERT_TRUE(settings->save(false));
    EXPECT_EQ(TempDir::read(theme / "unlock/ucdscreenlock/ext.properties"),
              "unlockVideo=unlock.mp4\r\nvideo_mode=1\r\n");
}

// The folder is lockvideo here, so a node that ignored dynamicPath and used the default folder
// would fail.
TEST(VideoUnlockConfig, TakesSettingsFromTheFileAndRefusesPathsAsVideoNames) {
    struct Case {
        const char* lines;
        const char* video;
        const char* mode;
    };
    // Both CRLF and LF line ends are read, and a name with a space is kept. Empty values fall back
    // to the defaults. So do names holding a slash or backslash and the bare "..", each of which
    // gives unlock.mp4. The last case shows that the wallpaper's key means nothing to the lock
    // screen.
    const Case cases[] = {
        {"unlockVideo=other.mp4\r\n", "other.mp4", "1"},
        {"unlockVideo=\r\nvideo_mode=\r\n", "unlock.mp4", "1"},
        {"video_mode=2\nunlockVideo=clip 1.mp4\n", "clip 1.mp4", "2"},
        {"unlockVideo=../x.mp4\r\n", "unlock.mp4", "1"},
        {"unlockVideo=/tmp/x.mp4\r\n", "unlock.mp4", "1"},
        {"unlockVideo=sub\\x.mp4\r\n", "unlock.mp4", "1"},
        {"unlockVideo=..\r\n", "unlock.mp4", "1"},
        {"wallpaper_video=w.mp4\r\nother=1\r\n", "unlock.mp4", "1"},
    };
    for (const Case& c : cases) {
        TempDir theme;
        theme.write("unlock/lockvideo/ext.properties", c.lines);
        std::unique_ptr<ResNode> root = videoTree(theme.path(), "lockvideo");
        ResNode* video = root->findByPath({"unlock", "video"});
        // Keys the settings do not know make no child, so the list is the same two names in each
        // case.
        EXPECT_EQ(childNames(video->findChild("ext.properties")),
                  (std::vector<std::string>{"unlockVideo", "video_mode"}))
            << c.lines;
        EXPECT_EQ(childValue(video, {"ext.properties", "unlockVideo"}), c.video) << c.lines;
        EXPECT_EQ(childValue(video, {"ext.properties", "video_mode"}), c.mode) << c.lines;
        // The name must agree in two places: the settings value and the one file node under
        // image_set. A refused name has to be replaced in both.
        EXPECT_EQ(childNames(video->findChild("image_set")), std::vector<std::string>{c.video}) << c.lines;
        const ResNode* file = video->findByPath({"image_set", c.video});
        ASSERT_NE(file, nullptr) << c.lines;
        EXPECT_EQ(file->path(), "unlock/lockvideo/") << c.lines;
    }
}

TEST(VideoUnlockImageSet, PathNamedInTheSettingsIsNeitherReadNorWritten) {
    for (const char* named : {"../x.mp4", "/tmp/x.mp4"}) {
        TempDir theme;
        theme.write("unlock/ucdscreenlock/ext.properties", "unlockVideo=" + std::string(named) + "\r\n");
        // From unlock/ucdscreenlock the name ../x.mp4 leads to this very file. If the path were
        // followed, the node's value would not be empty, and setting a new video would overwrite
        // these bytes.
        theme.write("unlock/x.mp4", "outside video");
        std::unique_ptr<ResNode> root = videoTree(theme.path(), "ucdscreenlock");
        ResNode* set = root->findByPath({"unlock", "video", "image_set"});
        EXPECT_EQ(childNames(set), std::vector<std::string>{"unlock.mp4"}) << named;
        ResNode* file = set->findChild("unlock.mp4");
        ASSERT_NE(file, nullptr) << named;
        EXPECT_EQ(file->value(), "") << named;

        // The source begins with a file type box, since a video node refuses content without one.
        const std::string source = theme.write("clip.mp4", kMp4Start + "new video");
        ASSERT_EQ(file->setValue(source), 0) << named;
        // The new video is copied into the dynamic folder under the node's own name, and the file
        // one level up keeps its old content.
        EXPECT_EQ(TempDir::read(theme / "unlock/ucdscreenlock/unlock.mp4"), kMp4Start + "new video") << named;
        EXPECT_EQ(TempDir::read(theme / "unlock/x.mp4"), "outside video") << named;
        // Saving replaces the refused path in the settings file with the name in use, so the next
        // reading finds a plain file name.
        ASSERT_TRUE(root->findByPath({"unlock", "video", "ext.properties"})->save(true));
        EXPECT_EQ(TempDir::read(theme / "unlock/ucdscreenlock/ext.properties"),
                  "unlockVideo=unlock.mp4\r\nvideo_mode=1\r\n");
    }
}

// The limit itself is allowed and one byte more gives -20. An empty file gives the same -20, while
// a file with bytes but no MP4 start has its own code.
TEST(VideoUnlockImageSet, TakesTheThemesVideoUpToFifteenMebibytes) {
    struct Case {
        uint64_t size;
        int32_t error;
    };
    // One byte is no MP4 file: a video node checks the file type box as picture nodes check headers.
    const Case cases[] = {{15728640, 0}, {15728641, -20}, {16, 0}, {1, kResultNotMp4}, {0, -20}};
    for (const Case& c : cases) {
        TempDir theme;
        // A name other than the default proves that the size and type checks are applied to the
        // file the settings point to.
        theme.write("unlock/ucdscreenlock/ext.properties", "unlockVideo=renamed.mp4\r\n");
        makeFileOfSize(theme / "unlock/ucdscreenlock/renamed.mp4", c.size);
        std::unique_ptr<ResNode> root = videoTree(theme.path(), "ucdscreenlock");
        ResNode* file = root->findByPath({"unlock", "video", "image_set", "renamed.mp4"});
        ASSERT_NE(file, nullptr);
        if (c.error == 0) {
            EXPECT_EQ(file->value(), theme / "unlock/ucdscreenlock/renamed.mp4") << c.size;
            EXPECT_TRUE(file->errorCodes().empty()) << c.size;
        } else {
            // A refused file does not remove its node: the node stays with an empty value and the
            // reason in its error codes.
            EXPECT_EQ(file->value(), "") << c.size;
            EXPECT_EQ(file->errorCodes(), std::vector<int32_t>{c.error}) << c.size;
        }
    }
}

TEST(VideoUnlockConfig, WithoutDynamicPathHasNoSettings) {
    TempDir theme;
    // Placed in the theme folder itself, where an empty folder name would lead. Neither its
    // setting may be read nor its text replaced, as the checks below show.
    theme.write("ext.properties", "unlockVideo=other.mp4\r\n");
    std::unique_ptr<ResNode> root = videoTree(theme.path(), "");
    ResNode* settings = root->findByPath({"unlock", "video", "ext.properties"});
    EXPECT_EQ(settings->path(), "");
    EXPECT_EQ(childNames(settings), std::vector<std::string>{});
    // With no folder to write to, save has nothing to do and still returns true; an absent theme
    // folder, in the next test, is a failure instead.
    EXPECT_TRUE(settings->save(true));
    EXPECT_EQ(TempDir::read(theme / "ext.properties"), "unlockVideo=other.mp4\r\n");

    // The file node is still made under the default name, though its path is empty like that of
    // the settings.
    ResNode* file = root->findByPath({"unlock", "video", "image_set", "unlock.mp4"});
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->path(), "");
}

TEST(VideoUnlockConfig, SaveFailsWithoutThemeFolder) {
    std::unique_ptr<ResNode> root = videoTree("", "ucdscreenlock");
    EXPECT_FALSE(root->findByPath({"unlock", "video", "ext.properties"})->save(true));
    // The video node as a whole must fail as well, so that a caller who saves from above learns of
    // it.
    EXPECT_FALSE(root->findByPath({"unlock", "video"})->save(true));
}

// An empty style counts like "video": livepaper.xml is written for both. With another style it
// appears when save is given true, as "amazing" shows. Where the file is not written, save still
// returns true.
TEST(VideoUnlockNode, LivepaperWrittenForTheVideoStyleOrAlways) {
    struct Case {
        const char* style;
        bool allVersions;
        bool written;
    };
    const Case cases[] = {
        {"amazing", false, false}, {"video", false, true},  {"", false, true},
        {"amazing", true, true},   {"slide", false, false},
    };
    for (const Case& c : cases) {
        TempDir theme;
        std::unique_ptr<ResNode> root = videoTree(theme.path(), "ucdscreenlock", c.style);
        EXPECT_TRUE(root->findByPath({"unlock", "video"})->save(c.allVersions)) << c.style;
        const std::string path = theme / "unlock/livepaper.xml";
        // Both directions matter: the file has to be absent in the other cases, and the parsing
        // below makes sense just where it exists.
        ASSERT_EQ(std::filesystem::exists(path), c.written) << c.style << " " << c.allVersions;
        if (!c.written)
            continue;
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
        const tinyxml2::XMLElement* top = document.RootElement();
        EXPECT_STREQ(top->Name(), "ZRTheme");
        const tinyxml2::XMLElement* first = top->FirstChildElement();
        ASSERT_NE(first, nullptr);
        EXPECT_STREQ(first->Name(), "pkgname");
        EXPECT_STREQ(first->GetText(), "com.quelta.ucdlockscreen");
        const tinyxml2::XMLElement* second = first->NextSiblingElement();
        ASSERT_NE(second, nullptr);
        EXPECT_STREQ(second->Name(), "classname");
        EXPECT_STREQ(second->GetText(), "com.quelta.video.VideoWallpaperService");
        // Exactly two elements in this order, pkgname then classname, with nothing after them.
        EXPECT_EQ(second->NextSiblingElement(), nullptr);
        // Compared with the raw text because RootElement passes over the declaration.
        EXPECT_TRUE(TempDir::read(path).starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    }
}

TEST(VideoUnlockConfig, WallpaperPairUsesItsOwnKeysAndFolder) {
    TempDir theme;
    // Both keys stand in one file to show that the wallpaper takes wallpaper_video and leaves
    // unlockVideo alone, the reverse of the lock screen.
    theme.write("wallpaper/ext.properties", "wallpaper_video=moving.mp4\r\nunlockVideo=x.mp4\r\n");
    theme.write("wallpaper/moving.mp4", kMp4Start + "video");
    std::unique_ptr<ResNode> root = moduleTree<WallpaperNode>(kTheme, theme.path());
    ResNode* wallpaper = root->findChild("wallpaper");
    ResNode* settings = wallpaper->findChild("ext.properties");
    EXPECT_EQ(settings->path(), "wallpaper/");
    // Here video_mode comes before the video name, while the lock screen has it second. The saved
    // file below follows the same order.
    EXPECT_EQ(childNames(settings), (std::vector<std::string>{"video_mode", "wallpaper_video"}));
    EXPECT_EQ(childValue(settings, {"wallpaper_video"}), "moving.mp4");
    EXPECT_EQ(childValue(wallpaper, {"image_set", "moving.mp4"}), theme / "wallpaper/moving.mp4");

    // Changes the file under the first tree, which stays alive. The tree opened now refuses the
    // path and falls back to wallpaper.mp4.
    theme.write("wallpaper/ext.properties", "wallpaper_video=../../moving.mp4\r\n");
    std::unique_ptr<ResNode> reopened = moduleTree<WallpaperNode>(kTheme, theme.path());
    EXPECT_EQ(childNames(reopened->findByPath({"wallpaper", "image_set"})), std::vector<std::string>{"wallpaper.mp4"});

    // The first tree writes the settings it read earlier, so moving.mp4 replaces the path put into
    // the file meanwhile, and the unlockVideo line is not carried over.
    ASSERT_TRUE(settings->save(false));
    EXPECT_EQ(TempDir::read(theme / "wallpaper/ext.properties"), "video_mode=1\r\nwallpaper_video=moving.mp4\r\n");
}
