// File resources: validation codes over generated files, copying into the theme, saving into
// another root and the template defaults.
#include "model/nodes/fileResNode.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "model/nodes/fileResNodeFactories.h"
#include "model/utils/resultCodes.h"
#include "support/expectAssert.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using namespace zth::test;

namespace {

// One flag each for version, edition and theme size. The default lookup needs the version flag to
// choose a template folder.
constexpr uint32_t kVexo80Theme = kFlagVexo80 | kFlagChineseEdition | kFlagBigTheme;

enum class Limits { Icon, SquareIcon, Picture, AnyPng, AnyFile, Video };

// Each preset starts from a fresh node and changes only what its cases need. What it leaves alone
// is tested at its default: Icon keeps the default byte limit, AnyPng accepts any non-zero pixel
// size, and AnyFile keeps a type mask that refuses PNG files.
std::unique_ptr<FileResNode> makeNode(Limits limits) {
    auto node = std::make_unique<FileResNode>("resource");
    switch (limits) {
    case Limits::Icon:
        node->setTypeMask(kFileTypePng);
        node->setSizeRanges({SizeRange::square(192), SizeRange::square(256)});
        break;
    case Limits::SquareIcon:
        node->setTypeMask(kFileTypePng);
        node->setSizeRange(SizeRange::square(192));
        break;
    case Limits::Picture:
        node->setTypeMask(kFileTypeJpeg);
        node->setSizeLimit(307200);
        node->setSizeRange(SizeRange::exact(1080, 1920));
        break;
    case Limits::AnyPng:
        node->setTypeMask(kFileTypePng);
        break;
    case Limits::AnyFile:
        // Zero switches the upper byte limit off, but a file of zero bytes is still refused with
        // -20.
        node->setSizeLimit(0);
        break;
    case Limits::Video:
        node->setSizeLimit(0);
        // The type mask stays at its default, so what sets this preset apart from AnyFile is the
        // look at the file's first box.
        node->setMp4Only(true);
        break;
    }
    return node;
}

// Zero bytes after a picture header do not disturb reading its pixel size, so a file can hit a
// byte limit exactly and still pass the other checks. A size below the current length would cut
// the bytes instead.
std::string paddedTo(std::string bytes, size_t size) {
    bytes.resize(size, '\0');
    return bytes;
}

// A theme root naming a theme folder, for the nodes that copy files into it.
struct Theme {
    // Declared before the root because the constructor builds the root's path from it. Only the
    // path is set there: the folder does not exist until a node copies a file or a test writes
    // one.
    TempDir dir;
    // Nodes added as children belong to this root, so tests hand over raw pointers and never
    // delete them.
    ResNode root{kVexo80Theme, "theme"};
    Theme() { root.setPath(dir / "theme/"); }
    std::string folder() const { return root.path(); }
};

}  // namespace

TEST(FileResNode, ValidatesFilesByPresenceSizeTypeAndPixels) {
    // The checks run from cheap to deep, and the first failure decides the code: presence (-2),
    // write access (-45), byte size (-20), type by extension (-21), then content. An empty
    // icon.png therefore gives -20, not the -23 of an unreadable header.
    struct Case {
        const char* label;
        const char* fileName;
        // Optional, because a missing file and a file of zero bytes must give different codes, -2
        // and -20.
        std::optional<std::string> bytes;  // no file when empty
        Limits limits;
        // For pictures, -23 means that no size could be read and -22 that the size read is not
        // accepted. A header of 0x192 gives -22 even on a node without ranges when one side is
        // zero, but 0x0 counts as unread and gives -23. Videos answer -40 when the first box does
        // not fit.
        int expected;
        bool readOnly = false;
    };
    // Cutting this header six bytes short ends it inside the frame segment, so no size is found
    // and the code is -23.
    const std::string picture = jpegHeader(1080, 1920);
    const std::string icon = pngHeader(192, 192);
    // A PNG whose first chunk is not IHDR has its size read at bytes 8 and 12 instead of 16 and
    // 20. Two values of 192 there pass as 192x192, while 13 followed by the letters CgBI gives
    // width 13 and a huge height, so -22. An icon cut to 20 bytes lacks its height and gives -23.
    // For videos, a first box size of 1 announces a 64-bit size and is accepted, but 4 is smaller
    // than the box's own 8-byte header.
    const Case cases[] = {
        {"missing file", "icon.png", std::nullopt, Limits::Icon, -2},
        {"empty path", "", std::nullopt, Limits::Icon, -2},
        // A file that is there is not reported missing because it is read-only.
        {"read-only file", "icon.png", icon, Limits::Icon, -45, true},
        {"empty file", "icon.png", "", Limits::Icon, -20},
        {"empty file without a size limit", "video.mp4", "", Limits::AnyFile, -20},
        {"picture of exactly the limit", "preview.jpg", paddedTo(picture, 307200), Limits::Picture, 0},
        {"picture one byte over the limit", "preview.jpg", paddedTo(picture, 307201), Limits::Picture, -20},
        {"icon over the default limit", "icon.png", paddedTo(icon, 1048577), Limits::Icon, -20},
        {"large file without a size limit", "video.mp4", std::string(2000000, 'v'), Limits::AnyFile, 0},
        {"four-letter JPEG extension", "preview.jpeg", picture, Limits::Picture, -21},
        {"PNG on a JPEG node", "preview.png", icon, Limits::Picture, -21},
        {"no extension", "icon", icon, Limits::Icon, -21},
        {"PNG on a node for other files", "icon.png", icon, Limits::AnyFile, -21},
        {"capitalised PNG extension", "ICON.PNG", icon, Limits::Icon, 0},
        {"capitalised JPEG extension", "Preview.JpG", picture, Limits::Picture, 0},
        {"second accepted size", "icon.png", pngHeader(256, 256), Limits::Icon, 0},
        {"second size on a square-only node", "icon.png", pngHeader(256, 256), Limits::SquareIcon, -22},
        {"size one pixel too wide", "icon.png", pngHeader(193, 192), Limits::Icon, -22},
        {"size one pixel too narrow", "icon.png", pngHeader(191, 192), Limits::Icon, -22},
        {"zero width", "icon.png", pngHeader(0, 192), Limits::Icon, -22},
        {"zero height on a node of any size", "icon.png", pngHeader(192, 0), Limits::AnyPng, -22},
        {"zero width and height", "icon.png", pngHeader(0, 0), Limits::AnyPng, -23},
        {"any readable size", "icon.png", pngHeader(7, 3), Limits::AnyPng, 0},
        {"PNG cut short", "icon.png", icon.substr(0, 20), Limits::Icon, -23},
        {"PNG without IHDR", "icon.png", kPngSignature + bigEndian32(192) + bigEndian32(192) + "IDAT0000",
         Limits::Icon, 0},
        {"PNG without IHDR, size not accepted", "icon.png", kPngSignature + bigEndian32(13) + "CgBI" + "00000000",
         Limits::Icon, -22},
        {"text named like a PNG", "icon.png", std::string(100, 't'), Limits::Icon, -23},
        {"PNG named like a JPEG", "preview.jpg", icon, Limits::Picture, -23},
        {"progressive JPEG", "preview.jpg", jpegHeader(1080, 1920, 0xC2), Limits::Picture, 0},
        {"JPEG of another size", "preview.jpg", jpegHeader(1080, 2160), Limits::Picture, -22},
        {"JPEG cut inside its frame", "preview.jpg", picture.substr(0, picture.size() - 6), Limits::Picture, -23},
        {"JPEG with a zero segment length", "preview.jpg", jpegFile({std::string("\xFF\xE0\x00\x00", 4)}),
         Limits::Picture, -23},
        {"other file of any content", "video.mp4", "not a picture", Limits::AnyFile, 0},
        {"MP4 video", "unlock.mp4", bigEndian32(24) + "ftypmp42" + std::string(12, '\0'), Limits::Video, 0},
        {"MP4 with a 64-bit first box", "unlock.mp4", bigEndian32(1) + "ftypisom" + std::string(8, '\0'), Limits::Video, 0},
        {"video whose first box is no file type box", "unlock.mp4", bigEndian32(24) + "moov" + std::string(16, 'm'),
         Limits::Video, -40},
        {"video of a first box too small", "unlock.mp4", bigEndian32(4) + "ftyp", Limits::Video, -40},
        {"text named like a video", "unlock.mp4", "not a video", Limits::Video, -40},
    };
    TempDir dir;
    int index = 0;
    for (const Case& c : cases) {
        std::string path;
        // Each named file gets a numbered folder of its own, so cases can share a name such as
        // icon.png, and the read-only file cannot block a later write. The empty name leaves the
        // path empty and goes to validate as it is.
        if (*c.fileName != '\0')
            path = dir / (std::to_string(index++) + "/" + c.fileName);
        if (c.bytes) {
            // The write helper takes a path relative to the temporary folder, so that prefix is
            // cut off again.
            dir.write(path.substr(dir.path().size()), *c.bytes);
            if (c.readOnly)
                chmod(path.c_str(), 0444);
        }
        // A fresh node for each case keeps codes recorded by earlier cases out of the comparison
        // below.
        auto node = makeNode(c.limits);
        EXPECT_EQ(node->validate(path), c.expected) << c.label;
        // A failed check records exactly the code it returns, and a passed one records nothing.
        const std::vector<int32_t> expectedErrors =
            c.expected == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.expected};
        EXPECT_EQ(node->errorCodes(), expectedErrors) << c.label;
    }
}

TEST(FileResNode, PassingCheckKeepsTheLastFailure) {
    TempDir dir;
    auto node = makeNode(Limits::Icon);
    EXPECT_EQ(node->validate(dir.write("small.png", pngHeader(10, 10))), -22);
    EXPECT_EQ(node->validate(dir.write("good.png", pngHeader(192, 192))), 0);
    // The list tells the last failure, not the state of the last file checked: the passing 192x192
    // picture leaves -22 in place. The next failure replaces it, so the list holds -2 alone and
    // does not grow.
    EXPECT_EQ(node->errorCodes(), std::vector<int32_t>{-22});
    EXPECT_EQ(node->validate(dir / "missing.png"), -2);
    EXPECT_EQ(node->errorCodes(), std::vector<int32_t>{-2});
}

TEST(FileResNode, TypeOfPathByItsLastExtension) {
    // Only what follows the last dot of the file name counts, in any letter case. In icons.png/a
    // the dot belongs to the folder, so the type is Other. A trailing space spoils the match, and
    // jpeg is not taken as JPEG, which is why validate refuses preview.jpeg with -21.
    const std::pair<const char*, uint32_t> cases[] = {
        {"a.png", kFileTypePng},        {"a.PNG", kFileTypePng},          {"a.Png", kFileTypePng},
        {"a.jpg", kFileTypeJpeg},       {"a.JPG", kFileTypeJpeg},         {"a.jpeg", kFileTypeOther},
        {"a.png.jpg", kFileTypeJpeg},   {"a", kFileTypeOther},            {"icons.png/a", kFileTypeOther},
        {".png", kFileTypePng},         {"a.png ", kFileTypeOther},       {"", kFileTypeOther},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(fileTypeOf(path), type) << path;
}

TEST(FileResNode, SetValueCopiesThePictureUnderTheResourceName) {
    Theme theme;
    FileResNode* node = makeIconNode("icon_mask.png", "icons/", false);
    theme.root.addChild(node);
    // The source differs from the resource in folder, name and letter case, so the stored path can
    // only come from the root's path, the node's folder and the node's name.
    const std::string source = theme.dir.write("designs/my mask (2).PNG", wholePng(256, 256));

    ASSERT_EQ(node->setValue(source), 0);
    const std::string stored = theme.folder() + "icons/icon_mask.png";
    // The value becomes the path of the copy, not of the source, so the theme no longer depends on
    // the file the user picked.
    EXPECT_EQ(node->value(), stored);
    EXPECT_EQ(TempDir::read(stored), wholePng(256, 256));
    EXPECT_TRUE(std::filesystem::exists(source));

    // Setting the node's own file again copies nothing and keeps it.
    EXPECT_EQ(node->setValue(stored), 0);
    EXPECT_EQ(TempDir::read(stored), wholePng(256, 256));
}

TEST(FileResNode, RefusedPictureLeavesTheOldFileAndValue) {
    Theme theme;
    FileResNode* node = makeIconNode("icon_mask.png", "icons/", true);
    theme.root.addChild(node);
    ASSERT_EQ(node->setValue(theme.dir.write("first.png", wholePng(192, 192))), 0);
    const std::string stored = node->value();

    // Each entry fails a different check: a 256 square on a node that takes only 192, four bytes
    // of a PNG signature, a JPEG on a PNG node, and a path with no file.
    const std::pair<std::string, int> refused[] = {
        {theme.dir.write("wrong size.png", wholePng(256, 256)), -22},
        {theme.dir.write("broken.png", "\x89PNG"), -23},
        {theme.dir.write("photo.jpg", wholeJpeg(192, 192)), -21},
        {theme.dir / "missing.png", -2},
    };
    // The same node goes through all four refusals, so a file or value lost to one of them would
    // also show up in the ones after it.
    for (const auto& [path, code] : refused) {
        EXPECT_EQ(node->setValue(path), code) << path;
        EXPECT_EQ(node->value(), stored) << path;
        EXPECT_EQ(TempDir::read(stored), wholePng(192, 192)) << path;
    }
}

TEST(FileResNode, SetValueWithoutAFolderKeepsThePathAndCopiesNothing) {
    Theme theme;
    // No folder is set on this node, so there is no place to copy to. The picture is still
    // checked, then its source path becomes the value.
    auto* node = theme.root.addChild(new FileResNode("wallpaper.jpg"));
    static_cast<FileResNode*>(node)->setTypeMask(kFileTypeJpeg);
    const std::string source = theme.dir.write("pictures/wall.jpg", wholeJpeg(4, 4));
    EXPECT_EQ(node->setValue(source), 0);
    EXPECT_EQ(node->value(), source);
    // Not even the theme folder is created for a node that has no folder of its own.
    EXPECT_FALSE(std::filesystem::exists(theme.folder()));
}

TEST(FileResNode, SetValueReportsFolderAndCopyFailures) {
    Theme theme;
    const std::string source = theme.dir.write("icon.png", wholePng(192, 192));

    // The theme folder is a plain file: the node's folder cannot be created.
    ResNode blockedRoot(kVexo80Theme, "theme");
    // The trailing slash makes the plain file stand where a folder is needed, so creating icons/
    // below it fails with -17 and the value stays empty.
    blockedRoot.setPath(theme.dir.write("blocked", "x") + "/");
    FileResNode* unplaceable = makeIconNode("icon_mask.png", "icons/", false);
    blockedRoot.addChild(unplaceable);
    EXPECT_EQ(unplaceable->setValue(source), -17);
    EXPECT_EQ(unplaceable->value(), "");

    // A folder stands where the file would go: the copy fails.
    FileResNode* node = makeIconNode("icon_mask.png", "icons/", false);
    theme.root.addChild(node);
    // The entry inside keeps the folder from being empty, so a plain remove of the target could
    // not clear the way for the copy either.
    std::filesystem::create_directories(theme.folder() + "icons/icon_mask.png/inside");
    EXPECT_EQ(node->setValue(source), -3);
    EXPECT_EQ(node->value(), "");
    // The picture itself passed its checks. The copy failure is told by the return value alone and
    // leaves the node's list of codes empty.
    EXPECT_TRUE(node->errorCodes().empty());
}

TEST(FileResNode, SaveCopiesTheFileIntoTheCurrentRoot) {
    Theme theme;
    FileResNode* node = makeIconNode("icon_mask.png", "icons/", false);
    theme.root.addChild(node);
    ASSERT_EQ(node->setValue(theme.dir.write("mask.png", wholePng(192, 192))), 0);

    // The file is already where it belongs: nothing is read or written.
    std::filesystem::remove(node->value());
    // Success here does not prove that the file exists: the file was just removed, and save stops
    // once the value equals the target path.
    EXPECT_TRUE(node->save(true));

    // Saving into another root (the export's work folder) copies the current file there.
    const std::string original = theme.dir.write("theme/icons/icon_mask.png", wholePng(192, 192));
    // The target is worked out from the root's path at the time of the call, so changing that path
    // is enough to redirect the save.
    theme.root.setPath(theme.dir / "export/");
    EXPECT_TRUE(node->save(false));
    EXPECT_EQ(TempDir::read(theme.dir / "export/icons/icon_mask.png"), wholePng(192, 192));
    // The value still names the file in the theme folder, so an export does not make the node
    // point into the export folder.
    EXPECT_EQ(node->value(), original);
}

TEST(FileResNode, SaveFailsWithoutAFileOrFolder) {
    Theme theme;
    FileResNode* empty = makeIconNode("icon_mask.png", "icons/", false);
    theme.root.addChild(empty);
    // The node has a folder but no value, so there is nothing to copy.
    EXPECT_FALSE(empty->save(true));

    auto* unplaced = static_cast<FileResNode*>(theme.root.addChild(new FileResNode("loose.png")));
    // Here the value names an existing file, but the node has no folder. setValue accepts such a
    // node and keeps the path, whereas save needs a target and fails.
    unplaced->setValueRaw(theme.dir.write("loose.png", pngHeader(1, 1)));
    EXPECT_FALSE(unplaced->save(true));
}

TEST(FileResNode, DefaultIsTheTemplateFileOfTheThemesVersion) {
    // When the mask names several versions, the newest one decides: 5.0 with 8.0 gives default8.0,
    // and all versions together give default9.1. Edition and size flags do not change the folder.
    const std::pair<uint32_t, const char*> cases[] = {
        {kFlagVexo50 | kFlagSmallTheme, "default5.0/icons/icon_mask.png"},
        {kFlagVexo80 | kFlagBigTheme, "default8.0/icons/icon_mask.png"},
        {kFlagVexo91 | kFlagEnglishEdition, "default9.1/icons/icon_mask.png"},
        {kFlagsAllVersions, "default9.1/icons/icon_mask.png"},
        {kFlagVexo50 | kFlagVexo80, "default8.0/icons/icon_mask.png"},
    };
    for (const auto& [mask, expected] : cases) {
        ResNode root(mask, "theme");
        FileResNode* node = makeIconNode("icon_mask.png", "icons/", false);
        root.addChild(node);
        EXPECT_EQ(node->defaultValue(), expected) << std::hex << mask;
        auto* loose = static_cast<FileResNode*>(root.addChild(new FileResNode("loose.png")));
        // Without a folder of its own a node has no template file, whatever version the root
        // names.
        EXPECT_EQ(loose->defaultValue(), "");
    }
}

TEST(FileResNode, DefaultOfARootWithoutVersionIsReportedAndEmpty) {
    // Size and edition are set but no version flag, so no template folder can be chosen.
    ResNode root(kFlagBigTheme | kFlagChineseEdition, "theme");
    FileResNode* node = makeIconNode("icon_mask.png", "icons/", false);
    root.addChild(node);
    // The collector has to exist before the call that asserts. It keeps the failed condition as
    // text, so rewording that condition in the code changes the expected string below.
    AssertCollector asserts;
    EXPECT_EQ(node->defaultValue(), "");
    EXPECT_EQ(asserts.expressions(), std::vector<std::string>{"version != VEXO_UNKOWN"});
}

// Opening a theme takes each file in where it lies: a missing file leaves no trace, a refused one
// records its code and is not taken, and nothing is copied either way.
TEST(FileResNode, LoadThemeFileTakesTheFileInPlace) {
    Theme theme;
    FileResNode* node = makeIconNode("icon_mask.png", "icons/", true);
    theme.root.addChild(node);
    const std::string path = theme.folder() + "icons/icon_mask.png";

    // A missing file is returned but not recorded, unlike in validate, which adds the code to the
    // node. Themes need not hold every picture, so opening one would otherwise leave errors on
    // many nodes.
    EXPECT_EQ(node->loadThemeFile(path), kResultFileMissing);
    EXPECT_TRUE(node->errorCodes().empty());
    EXPECT_EQ(node->value(), "");

    // One side fits no accepted size: the node takes 192x192 only, and this header says 256x128.
    theme.dir.write("theme/icons/icon_mask.png", pngHeader(256, 128));
    EXPECT_EQ(node->loadThemeFile(path), kResultPixelSize);
    EXPECT_EQ(node->errorCodes(), std::vector<int32_t>{kResultPixelSize});
    EXPECT_EQ(node->value(), "");

    theme.dir.write("theme/icons/icon_mask.png", pngHeader(192, 192));
    EXPECT_EQ(node->loadThemeFile(path), 0);
    EXPECT_EQ(node->value(), path);
    // A count of one shows that no copy was left next to the file. The iterator can be walked only
    // once, so it serves for this count alone.
    const auto files = std::filesystem::directory_iterator(theme.folder() + "icons/");
    EXPECT_EQ(std::distance(std::filesystem::begin(files), std::filesystem::end(files)), 1);
}

// A picture is stored only when it is whole: damage past the header (which the size check reads)
// is refused with its own code, and the theme's file stays as it was, byte for byte.
TEST(FileResNode, StoreRefusesPicturesThatAreNotWhole) {
    // The limits choose the node and with them the kind of picture: only Picture cases work with a
    // JPEG, the others with a PNG.
    struct Case {
        Damage damage;
        Limits limits;
        const char* name;
        int expected;
    };
    // The empty file never reaches the test for wholeness, because the byte size check refuses it
    // first. The AnyPng case shows that a node without pixel sizes still refuses damaged image
    // data.
    const Case cases[] = {
        {Damage::PngCutInImageData, Limits::Icon, "icon.png", kResultPictureDamaged},
        {Damage::PngBadCrc, Limits::Icon, "icon.png", kResultPictureDamaged},
        {Damage::JpegCutWithEndMarker, Limits::Picture, "wallpaper.jpg", kResultPictureDamaged},
        {Damage::PngCutInImageData, Limits::AnyPng, "icon.png", kResultPictureDamaged},
        {Damage::Empty, Limits::AnyPng, "icon.png", kResultFileSize},
        {Damage::Empty, Limits::Picture, "wallpaper.jpg", kResultFileSize},
    };
    for (const Case& c : cases) {
        // A new theme for each case, so the stored file and the recorded codes come from this case
        // only.
        Theme theme;
        const bool jpeg = c.limits == Limits::Picture;
        // The root takes ownership in addChild, so the unique_ptr has to let go or the node would
        // be deleted twice.
        FileResNode* node = makeNode(c.limits).release();
        // The folder makes setValue copy the file. Without one the value would be the source path,
        // and there would be no stored copy to compare.
        node->setPath("module/");
        theme.root.addChild(node);
        const std::string whole = jpeg ? wholeJpeg(1080, 1920) : wholePng(192, 192);
        ASSERT_EQ(node->setValue(theme.dir.write(std::string("good/") + c.name, whole)), 0) << damageName(c.damage);
        const std::string stored = node->value();

        // The damaged picture is built in a size the node accepts, so the pixel check cannot be
        // what refuses it.
        const std::string damaged = damagedPicture(c.damage, jpeg ? 1080 : 192, jpeg ? 1920 : 192);
        EXPECT_EQ(node->setValue(theme.dir.write(std::string("bad/") + c.name, damaged)), c.expected)
            << damageName(c.damage);
        EXPECT_EQ(node->errorCodes(), std::vector<int32_t>{c.expected}) << damageName(c.damage);
        EXPECT_EQ(node->value(), stored) << damageName(c.damage);
        // Comparing inside EXPECT_TRUE keeps whole pictures out of the failure message.
        EXPECT_TRUE(TempDir::read(stored) == whole) << damageName(c.damage);
    }
}
