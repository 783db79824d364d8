// Saving the amazing layout: the file form, round trips, the two files of VEXO5.0 themes, the
// video form, and the pictures copied into another theme folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/amazing/amazingUnlockNode.h"
#include "model/amazingFixtures.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/fileChanges.h"

using Access = AmazingUnlockNodeTestAccess;
using zth::test::AmazingTheme;
using zth::test::amazingOf;
using zth::test::amazingTree;
using zth::test::clockXml;
using zth::test::imageXml;
using zth::test::kWallpaperSrc;
using zth::test::layoutXml;
using zth::test::modelText;
using zth::test::TempDir;
using zth::test::wallpaperXml;

namespace {

// Elements that the node does not know, a pendant with animations and an unlocker with extra
// attributes: all must survive a read and a write.
const std::string kMixedLayout =
    R"(<widget kind="weather" x="5"><forecast days="3"/><!-- note --></widget>
       <text src="system.date" x="45" y="400" color="#FF3e3e3e"/>
       <image name="star" src="star.png" x="1" y="system.screen_height-300" w="2" h="3">
         <animationset interval="0" delay="0"><animation type="alpha" y="1500"/></animationset>
         <frameAnimation oneShot="false"><frame src="f1.png"/><frame src="f2.png"/></frameAnimation>
       </image>
       <unlocker name="unlocker1" visible="true" extra="kept"><StartPoint x="1" y="2" w="3" h="4"/>
         <EndPoint x="1" y="2" w="3" h="4"><Path x="0" y="0"/><Intent type="camera"/></EndPoint></unlocker>
       <smarticon y="240" color="#ffffff"/>
)";

bool exists(const std::string& path) { return std::filesystem::exists(path); }

// A pendant whose first child holds elements nested down to the given depth below the layout root
// (the pendant itself at depth 1).
std::string nestedXml(int depth) {
    std::string open;
    std::string close;
    // Counting starts at 2 because the image itself is level 1. A depth of 3 gives an image around
    // `<g level="2"><g level="3"></g></g>`, so the innermost element carries the requested depth
    // as its level, which the depth cap test searches for. A depth of 1 gives a bare image.
    for (int level = 2; level <= depth; ++level) {
        open += "<g level=\"" + std::to_string(level) + "\">";
        close = "</g>" + close;
    }
    return "<image src=\"star.png\" x=\"1\" y=\"2\">" + open + close + "</image>\n";
}

// A pendant holding `levels` elements nested in one another, made in linear time.
std::string deeplyNestedXml(int levels) {
    std::string xml = "<image src=\"star.png\" x=\"1\" y=\"2\">";
    // The image adds one level of its own, so the innermost element lies at levels + 1 below the
    // layout root. Both loops append at the end. nestedXml instead puts each closing tag in front
    // of the earlier ones and copies them again, too slow for the 100000 levels asked for here.
    for (int level = 0; level < levels; ++level)
        xml += "<g>";
    for (int level = 0; level < levels; ++level)
        xml += "</g>";
    return xml + "</image>\n";
}

// An attribute value as the XML printer writes it: apostrophes as entities.
std::string printed(const std::string& value) {
    std::string text;
    // Apostrophes are the one character replaced, so 'bg_' becomes &apos;bg_&apos;. An ampersand
    // or angle bracket passes through unchanged, so the helper fits just those values whose sole
    // special character is the apostrophe.
    for (const char c : value)
        text += c == '\'' ? std::string("&apos;") : std::string(1, c);
    return text;
}

// Chains nested 30 deep: a few hundred kilobytes as read, over 4 MiB as printed.
std::string chainsPrintedPastTheReadBound() {
    std::string chains;
    // As read, a chain is 30 pairs of tags at 7 bytes, 210 bytes, and 1100 chains make 231,000. As
    // printed, with four spaces per level and CR LF, levels 1 to 29 take 1,885 bytes for opening
    // lines and 1,914 for closing lines, and the empty innermost element takes 126. That is 3,925
    // bytes a chain and 4,317,500 in all, against 4,194,304 for 4 MiB.
    for (int chain = 0; chain < 1100; ++chain) {
        chains += "<g>";
        // Starts at 1 because the tag appended just above already opened the first level. The
        // closing loop starts at 0 and so closes all 30.
        for (int level = 1; level < 30; ++level)
            chains += "<g>";
        for (int level = 0; level < 30; ++level)
            chains += "</g>";
    }
    return chains;
}

}  // namespace

TEST(AmazingLayoutWriter, WritesTheLayoutFileForm) {
    // The attributes are given out of order and one is empty. The expected text shows that the
    // writer uses its own order, name before src before x, and leaves out the empty color instead
    // of writing color="".
    AmazingTheme theme(kVexo91Theme, R"(<text x="1" src="system.date" color="" name="n"/>)");
    ASSERT_TRUE(theme.node->save(true));
    EXPECT_EQ(TempDir::read(theme.layoutPath()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<layout frameRate=\"30\" version=\"3.0\" screenwidth=\"1080\">\r\n"
              "    <text name=\"n\" src=\"system.date\" x=\"1\"/>\r\n"
              "</layout>\r\n");
}

TEST(AmazingLayoutWriter, WriteReadRoundTripKeepsEveryElement) {
    AmazingTheme theme(kVexo91Theme, kMixedLayout);
    ASSERT_TRUE(theme.node->save(true));
    // The first output, not the source text, is the reference for the second save. Formatting and
    // attribute order may change on the first write, but after that a read and a write must give
    // the same bytes.
    const std::string first = TempDir::read(theme.layoutPath());
    for (const char* kept : {"<widget kind=\"weather\" x=\"5\">", "<forecast days=\"3\"/>", "extra=\"kept\"",
                             "<frame src=\"f2.png\"/>", "<animation type=\"alpha\" y=\"1500\"/>", "<smarticon"})
        EXPECT_NE(first.find(kept), std::string::npos) << kept;

    // A second tree is built from the file just written, so what follows depends on what reached
    // the disk and not on the model still in memory.
    const auto reread = amazingTree(theme.dir.path(), kVexo91Theme);
    AmazingUnlockNode& node = *amazingOf(reread.get());
    // The roles follow the order of the source: widget, text, image, unlocker, smarticon. The
    // image is the one pendant. The others are carried along as plain elements.
    EXPECT_EQ(Access::roles(node), (std::vector<std::string>{"plain", "plain", "pendant", "plain", "plain"}));
    ASSERT_TRUE(node.save(true));
    EXPECT_EQ(TempDir::read(theme.layoutPath()), first);
}

TEST(AmazingLayoutWriter, EachVersionWritesItsFiles) {
    struct Case {
        uint32_t mask;
        bool saved;
        bool full;
        bool plain;
        bool smartIcon;
    };
    // VEXO5.0 writes both files, the two later versions write layout1.xml alone, and of the three
    // just the last keeps the smarticon element. The final mask is one the writer does not
    // support: the save must fail and leave neither file behind.
    const Case cases[] = {
        {kVexo50Theme, true, true, true, false},
        {kVexo80Theme, true, false, true, false},
        {kVexo91Theme, true, false, true, true},
        {0x50000000, false, false, false, false},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(c.mask, kMixedLayout);
        // The node has already read this file when it is removed. Without the removal the
        // fixture's own file would satisfy the check below even if the save wrote nothing.
        std::filesystem::remove(theme.layoutPath());
        EXPECT_EQ(theme.node->save(true), c.saved) << std::hex << c.mask;
        EXPECT_EQ(exists(theme.layoutPath("layout1_full.xml")), c.full) << std::hex << c.mask;
        EXPECT_EQ(exists(theme.layoutPath()), c.plain) << std::hex << c.mask;
        const bool smartIcon = TempDir::read(theme.layoutPath()).find("smarticon") != std::string::npos;
        EXPECT_EQ(smartIcon, c.smartIcon) << std::hex << c.mask;
    }
}

TEST(AmazingLayoutWriter, Vexo50PlainFileHoldsFixedHeightsAndTheModelStaysAsItWas) {
    // The plain file is worked out for a screen 1920 high: screen_height-1300 becomes 620, and
    // screen_height-200+system.a_moveY becomes 1720+system.a_moveY, where the moving part stays an
    // expression. The literal 1500 is the same in both files. The wallpaper gets h="1920" and the
    // picture names of the 1920 list, while the full file keeps the expressions and the original
    // source.
    AmazingTheme theme(kVexo50Theme, wallpaperXml() +
                                         R"(<text src="system.message.text" y="system.screen_height-1300"/>
                                            <image src="a.png" y="system.screen_height-200+system.a_moveY" x="1"/>
                                            <image src="b.png" y="1500"/>)");
    AmazingUnlockNode& node = *theme.node;
    // Taken before the first save and compared after it. If the fixed heights were written into
    // the live elements instead of into the output alone, this text would differ and the next full
    // file would hold 620 where the expression belongs.
    const std::string before = modelText(node, theme.dir);

    ASSERT_TRUE(node.save(true));
    const std::string full = TempDir::read(theme.layoutPath("layout1_full.xml"));
    const std::string plain = TempDir::read(theme.layoutPath());
    for (const std::string& text : {std::string("y=\"system.screen_height-1300\""),
                                    std::string("y=\"system.screen_height-200+system.a_moveY\""),
                                    std::string("y=\"1500\""),
                                    "h=\"system.screen_height\" src=\"" + printed(kWallpaperSrc) + "\""})
        EXPECT_NE(full.find(text), std::string::npos) << text;
    for (const std::string& text : {std::string("y=\"620\""), std::string("y=\"1720+system.a_moveY\""),
                                    std::string("y=\"1500\""),
                                    "h=\"1920\" src=\"" + printed("'bg_'+system.time.min2+'.jpg'") + "\""})
        EXPECT_NE(plain.find(text), std::string::npos) << text;

    EXPECT_EQ(modelText(node, theme.dir), before);
    // Saving again must give the same two files byte for byte, which would fail if the first save
    // had left converted values in the model.
    ASSERT_TRUE(node.save(true));
    EXPECT_EQ(TempDir::read(theme.layoutPath("layout1_full.xml")), full);
    EXPECT_EQ(TempDir::read(theme.layoutPath()), plain);
}

TEST(AmazingLayoutWriter, SwitchedOffLockWallpaperIsLeftOutOfExportsOnly) {
    AmazingTheme theme(kVexo80Theme, wallpaperXml() + imageXml("star.png"));
    theme.writePicture("star.png");
    theme.writePicture("bg_0.jpg");
    theme.node->setLockWallpaperEnabled(false);

    // Saving the theme in its own folder keeps the switched-off wallpaper, since dropping it there
    // would lose it for good. The export below, which passes false, is where it is left out.
    ASSERT_TRUE(theme.node->save(true));
    EXPECT_NE(TempDir::read(theme.layoutPath()).find("bg_"), std::string::npos);

    TempDir exportFolder;
    // Moving the root's path turns the next save into one for another folder. The pictures still
    // come from the folder in which the theme was opened.
    theme.root->setPath(exportFolder.path());
    ASSERT_TRUE(theme.node->save(false));
    const std::string exported = TempDir::read(exportFolder / "unlock/layout-hdpi/layout1.xml");
    EXPECT_EQ(exported.find("bg_"), std::string::npos);
    EXPECT_NE(exported.find("star.png"), std::string::npos);
    EXPECT_TRUE(exists(exportFolder / "unlock/drawable-hdpi/star.png"));
    // bg_0.jpg does exist in the source folder, so its absence here means that it was skipped and
    // not that there was nothing to copy.
    EXPECT_FALSE(exists(exportFolder / "unlock/drawable-hdpi/bg_0.jpg"));
}

TEST(AmazingLayoutWriter, ExportIntoAnotherFolderCopiesEveryPicture) {
    AmazingTheme theme(kVexo80Theme, clockXml() + wallpaperXml() + R"(<image src="star.png">
        <frameAnimation><frame src="f1.png"/></frameAnimation></image><text src="system.date"/>)");
    // Covers the ways a picture can be named: directly by an image, by a frame of its animation,
    // and by an expression that stands for ten files, one per digit. The wallpaper needs both of
    // its sets, so the list ends up with 3 + 3 * 10 = 33 names.
    std::vector<std::string> pictures{"colon.png", "star.png", "f1.png"};
    for (int digit = 0; digit < 10; ++digit) {
        pictures.push_back("number_" + std::to_string(digit) + ".png");
        pictures.push_back("bg_" + std::to_string(digit) + ".jpg");
        pictures.push_back("2160_bg_" + std::to_string(digit) + ".jpg");
    }
    // Each file holds its own name as content, so a picture copied under the wrong name is noticed
    // as well as a missing one.
    for (const std::string& name : pictures)
        theme.writePicture(name, "bytes of " + name);
    theme.writePicture("unused.png");

    TempDir exportFolder;
    theme.root->setPath(exportFolder.path());
    ASSERT_TRUE(theme.node->save(false));
    for (const std::string& name : pictures)
        EXPECT_EQ(TempDir::read(exportFolder / ("unlock/drawable-hdpi/" + name)), "bytes of " + name) << name;
    // The export follows the references in the layout. A file that merely lies in the picture
    // folder is not taken along.
    EXPECT_FALSE(exists(exportFolder / "unlock/drawable-hdpi/unused.png"));
    EXPECT_TRUE(exists(exportFolder / "unlock/layout-hdpi/layout1.xml"));
}

// Pendants that show one picture, and frames that repeat it, get it copied into the export
// once: the files written are the same for one pendant as for three hundred.
TEST(AmazingLayoutWriter, APictureManyPendantsShareIsCopiedOnce) {
    std::vector<std::uint64_t> written;
    // Each pendant names the picture three times, once as its source and twice in frames, so the
    // two runs have 3 and 900 references to the same file.
    for (const int pendants : {1, 300}) {
        std::string body;
        for (int i = 0; i < pendants; ++i)
            body += R"(<image name="p)" + std::to_string(i) + R"(" src="star.png" x="1" y="2">)"
                    R"(<frameAnimation><frame src="star.png"/><frame src="star.png"/></frameAnimation></image>)";
        AmazingTheme theme(kVexo80Theme, body);
        theme.writePicture("star.png", "bytes of the star");
        TempDir exportFolder;
        theme.root->setPath(exportFolder.path());
        // Read after the fixture has written its files, so the difference covers the save alone.
        const std::uint64_t before = zth::sys::fileChangeCount();
        ASSERT_TRUE(theme.node->save(false)) << pendants;
        written.push_back(zth::sys::fileChangeCount() - before);
        EXPECT_EQ(TempDir::read(exportFolder / "unlock/drawable-hdpi/star.png"), "bytes of the star");
    }
    // The two runs are compared with each other instead of with a fixed number, so the test holds
    // however many changes one export takes for its folders and files.
    EXPECT_EQ(written[1], written[0]) << "one copy of the picture and the layout, whatever the pendants";
}

TEST(AmazingLayoutWriter, ExportFailsWithoutItsPictureFolderOrAPicture) {
    struct Case {
        const char* what;
        bool pictureFolderBlocked;
        bool pictureMissing;
    };
    // The last row is the control: with the same theme and nothing in the way the export succeeds,
    // so the two failures come from the condition that each row sets.
    const Case cases[] = {
        {"picture folder cannot be made", true, false},
        {"a picture is missing", false, true},
        {"everything in place", false, false},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, imageXml("star.png"));
        if (!c.pictureMissing)
            theme.writePicture("star.png");
        TempDir exportFolder;
        // An ordinary file takes the name that the export needs for its picture folder, so the
        // folder cannot be created there.
        if (c.pictureFolderBlocked)
            exportFolder.write("unlock/drawable-hdpi", "a file where the folder belongs");
        theme.root->setPath(exportFolder.path());
        const bool ok = !c.pictureFolderBlocked && !c.pictureMissing;
        EXPECT_EQ(theme.node->save(false), ok) << c.what;
        // The layout must exist exactly when the save succeeded. A layout left behind by a failed
        // export would refer to pictures that are not there.
        EXPECT_EQ(exists(exportFolder / "unlock/layout-hdpi/layout1.xml"), ok) << c.what;
    }
}

TEST(AmazingLayoutWriter, VideoStyleWritesTheClockAndItsTexts) {
    // The x values serve as labels to recognise the texts in the output. The clock comes late in
    // the source on purpose, so that the order found below is made by the writer and not inherited
    // from the input.
    AmazingTheme theme(kVexo50Theme,
                       R"(<text src="system.time.ampm" x="1"/><text src="system.date" x="2"/>)" + imageXml("star.png") +
                           clockXml() + R"(<text src="system.message.text"/><text src="system.date" x="3"/>)",
                       "video");
    // star.png is left out although the source names it. The export still has to succeed, which
    // shows that a picture the video form does not write is not required either.
    for (int digit = 0; digit < 10; ++digit)
        theme.writePicture("number_" + std::to_string(digit) + ".png");
    theme.writePicture("colon.png");

    TempDir exportFolder;
    theme.root->setPath(exportFolder.path());
    ASSERT_TRUE(theme.node->save(false));
    // The video form has no full file, even for VEXO5.0, which writes two files in the amazing
    // style.
    EXPECT_FALSE(exists(exportFolder / "unlock/layout-hdpi/layout1_full.xml"));
    const std::string written = TempDir::read(exportFolder / "unlock/layout-hdpi/layout1.xml");
    std::vector<size_t> positions;
    // The marks are listed in the order expected in the file: the clock's digits with the colon
    // between hours and minutes, then the dates in source order (2, 3), and the am/pm text last
    // although it came first in the source. Each find is checked by itself because npos is the
    // largest size_t, and a missing last mark would still count as sorted.
    for (const char* mark : {"hour1", "hour2", "colon.png", "min1", "min2", "x=\"2\"", "x=\"3\"", "x=\"1\""}) {
        positions.push_back(written.find(mark));
        EXPECT_NE(positions.back(), std::string::npos) << mark;
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << written;
    EXPECT_EQ(written.find("star.png"), std::string::npos);
    EXPECT_EQ(written.find("system.message.text"), std::string::npos);
    EXPECT_TRUE(exists(exportFolder / "unlock/drawable-hdpi/number_9.png"));
    EXPECT_TRUE(exists(exportFolder / "unlock/drawable-hdpi/colon.png"));
}

TEST(AmazingLayoutWriter, VideoStyleWithoutMinuteDigitWritesNothing) {
    // An hour digit and the colon are present but no minute digit, so the video form has no
    // complete clock to write. The save must report failure and not write a partial layout.
    AmazingTheme theme(kVexo80Theme, imageXml(zth::test::digitSrc("hour1")) + imageXml("colon.png"), "video");
    std::filesystem::remove(theme.layoutPath());
    EXPECT_FALSE(theme.node->save(false));
    EXPECT_FALSE(exists(theme.layoutPath()));
}

TEST(AmazingLayoutWriter, OtherStylesWriteNothingInAnExport) {
    AmazingTheme theme(kVexo80Theme, imageXml("star.png"), "slide");
    // The export comes first and must leave the folder without a layout while still reporting
    // success. The save with true then creates the file, so the two calls cannot change places.
    std::filesystem::remove(theme.layoutPath());
    EXPECT_TRUE(theme.node->save(false));
    EXPECT_FALSE(exists(theme.layoutPath()));
    EXPECT_TRUE(theme.node->save(true));
    EXPECT_TRUE(exists(theme.layoutPath()));
}

// A layout file that was refused or cut on reading is the designer's work that the model holds
// only in part: no save may replace it, whatever the style and the version.
TEST(AmazingLayoutWriter, LayoutRefusedOrCutOnReadingIsNeverSavedOver) {
    struct Case {
        const char* what;
        uint32_t mask;
        const char* file;
        std::string text;
        int32_t code;
    };
    // In the first row the comment's filler alone is as long as the cap, so the tags around it
    // push the file over. The depth row goes one level past the cap, the nearest value that must
    // fail. The row without an element is well-formed up to its end but has no root to read.
    const Case cases[] = {
        {"over the size cap", kVexo91Theme, "layout1.xml",
         layoutXml(imageXml("star.png") + "<!--" + std::string(kMaxLayoutFileBytes, 'x') + "-->\n"),
         kResultLayoutTooLarge},
        {"nested deeper than the cap", kVexo80Theme, "layout1.xml", layoutXml(nestedXml(kMaxLayoutElementDepth + 1)),
         kResultLayoutTooDeep},
        // Was reported as not well-formed: the parser's own depth bound names the same cause.
        {"nested deeper than the parser goes", kVexo80Theme, "layout1.xml", layoutXml(deeplyNestedXml(100000)),
         kResultLayoutTooDeep},
        {"not XML", kVexo91Theme, "layout1.xml", "<layout><image src=\"star.png\">\n", kResultXmlMalformed},
        {"no element", kVexo80Theme, "layout1.xml", "<?xml version=\"1.0\"?>\n<!-- only a note -->\n",
         kResultLayoutNotRead},
        {"full file of VEXO5.0 not XML", kVexo50Theme, "layout1_full.xml", "<layout><image", kResultXmlMalformed},
    };
    for (const Case& c : cases) {
        // Both styles are tried because they write through different forms, and the refusal has to
        // come before that choice matters.
        for (const char* style : {"amazing", "video"}) {
            TempDir dir;
            // The file must be in place before the tree is built, because the read result checked
            // below is that of opening the theme.
            const std::string path = dir.write(std::string("unlock/layout-hdpi/") + c.file, c.text);
            const auto root = amazingTree(dir.path(), c.mask, style);
            AmazingUnlockNode& node = *amazingOf(root.get());
            EXPECT_EQ(node.layoutReadResult(), c.code) << c.what;

            EXPECT_FALSE(node.save(true)) << c.what << ' ' << style;
            EXPECT_FALSE(node.save(false)) << c.what << ' ' << style;
            // Two saves have been refused by now and the list still holds the code once, so the
            // codes do not pile up from one save to the next.
            EXPECT_EQ(node.errorCodes(), std::vector<int32_t>{c.code}) << c.what << ' ' << style;
            // The check names the file and the cause.
            EXPECT_EQ(node.validate(""), c.code) << c.what << ' ' << style;
            EXPECT_EQ(node.getCheckErrors(), std::vector<std::string>{std::string(c.file) + "/" + std::to_string(c.code)})
                << c.what << ' ' << style;
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure,
            // and some of these files are very large.
            EXPECT_TRUE(TempDir::read(path) == c.text) << c.what << ' ' << style;
            // The other file of the pair must not appear either. Otherwise a VEXO5.0 theme whose
            // full file was refused could gain a plain file made from a model that is not
            // complete.
            const std::string other = dir / (std::string(c.file) == "layout1.xml" ? "unlock/layout-hdpi/layout1_full.xml"
                                                                                  : "unlock/layout-hdpi/layout1.xml");
            EXPECT_FALSE(exists(other)) << c.what << ' ' << style;
        }
    }
}

// A layout not made yet, and one nested exactly as deep as the cap, are read whole and saved.
TEST(AmazingLayoutWriter, MissingLayoutAndLayoutAtTheDepthCapAreSaved) {
    // An empty folder is no read failure: the result is 0 and the save creates the folders and the
    // file.
    TempDir missing;
    const auto fresh = amazingTree(missing.path(), kVexo91Theme);
    EXPECT_EQ(amazingOf(fresh.get())->layoutReadResult(), 0);
    EXPECT_TRUE(amazingOf(fresh.get())->save(true));
    EXPECT_TRUE(exists(missing / "unlock/layout-hdpi/layout1.xml"));

    AmazingTheme deep(kVexo91Theme, nestedXml(kMaxLayoutElementDepth));
    EXPECT_EQ(deep.node->layoutReadResult(), 0);
    ASSERT_TRUE(deep.node->save(true));
    // The innermost element has no children, so it is printed in the short form. Finding it proves
    // that nothing was cut off at the cap itself.
    const std::string innermost = "<g level=\"" + std::to_string(kMaxLayoutElementDepth) + "\"/>";
    EXPECT_NE(TempDir::read(deep.layoutPath()).find(innermost), std::string::npos);
}

// The printer indents every level and ends each line with CR LF, so a layout that reads within
// the bound can grow past it when saved; such a save would lock every later open out of the
// layout. It is refused with its cause before anything is written, on every version.
TEST(AmazingLayoutWriter, SaveThatWouldPassTheReadBoundIsRefusedBeforeAnythingIsWritten) {
    const std::string chains = chainsPrintedPastTheReadBound();
    for (const uint32_t mask : {kVexo50Theme, kVexo80Theme, kVexo91Theme}) {
        SCOPED_TRACE(mask);
        AmazingTheme theme(mask, imageXml("star.png") + chains + "\n");
        const std::string before = TempDir::read(theme.layoutPath());
        // Makes sure that the source is far below the bound, so the refusal below can come just
        // from the growth in printing.
        ASSERT_LT(before.size(), kMaxLayoutFileBytes / 8);
        ASSERT_EQ(theme.node->layoutReadResult(), 0);

        EXPECT_FALSE(theme.node->save(true));
        EXPECT_EQ(theme.node->errorCodes(), std::vector<int32_t>{kResultLayoutWouldBeTooLarge});
        EXPECT_TRUE(TempDir::read(theme.layoutPath()) == before);
        EXPECT_FALSE(exists(theme.layoutPath("layout1_full.xml")));
        // Neither is an export written; the theme still opens as it was.
        TempDir other;
        theme.root->setPath(other.path());
        EXPECT_FALSE(theme.node->save(false));
        EXPECT_FALSE(exists(other / "unlock/layout-hdpi/layout1.xml"));
        theme.root->setPath(theme.dir.path());
        // A fresh tree reads the file from disk again, which shows that the refused saves left a
        // layout that can still be opened.
        const auto reopened = amazingTree(theme.dir.path(), mask);
        EXPECT_EQ(amazingOf(reopened.get())->layoutReadResult(), 0);
    }
}

// What the check passes, the export writes: a layout that its save would refuse as larger than the
// reader takes back is named by the check with the size it would have, the figure the refused save
// gives too; a layout within the bound is named by neither.
TEST(AmazingLayoutWriter, CheckNamesWithItsSizeALayoutTheSaveWouldRefuse) {
    for (const uint32_t mask : {kVexo50Theme, kVexo80Theme, kVexo91Theme}) {
        SCOPED_TRACE(mask);
        AmazingTheme theme(mask, imageXml("star.png") + chainsPrintedPastTheReadBound() + "\n");
        // With the picture in place the size is the one thing left to report, which the count of
        // one item below relies on.
        theme.writePicture("star.png");
        EXPECT_NE(theme.node->validate(""), 0);
        const std::vector<std::string> items = theme.node->getCheckErrors();
        ASSERT_EQ(items.size(), 1u);
        // The item has the form layout-hdpi/layout1.xml/SIZE B/CODE, where SIZE is the number of
        // bytes the layout would have. A layout of 4400000 bytes would be named as
        // layout-hdpi/layout1.xml/4400000 B/ followed by the code.
        const std::string prefix = "layout-hdpi/layout1.xml/";
        const std::string suffix = " B/" + std::to_string(kResultLayoutWouldBeTooLarge);
        // Must stop the test when the form differs: the length passed to substr below is an
        // unsigned subtraction, which would wrap round for an item shorter than the prefix and
        // suffix together.
        ASSERT_TRUE(items[0].starts_with(prefix) && items[0].ends_with(suffix)) << items[0];
        const uint64_t bytes =
            std::stoull(items[0].substr(prefix.size(), items[0].size() - prefix.size() - suffix.size()));
        EXPECT_GT(bytes, kMaxLayoutFileBytes);

        TempDir other;
        theme.root->setPath(other.path());
        EXPECT_FALSE(theme.node->save(false));
        theme.root->setPath(theme.dir.path());
        // Read after the path has been set back, so the cause and the size of the refusal belong
        // to the last save and outlive a change of folder.
        EXPECT_EQ(theme.node->lastSaveRefusal(), kResultLayoutWouldBeTooLarge);
        EXPECT_EQ(theme.node->refusedLayoutBytes(), bytes);
    }
    // The counterpart within the bound: the check passes with no items, and the save leaves no
    // refusal.
    AmazingTheme fits(kVexo91Theme, imageXml("star.png"));
    fits.writePicture("star.png");
    EXPECT_EQ(fits.node->validate(""), 0);
    EXPECT_TRUE(fits.node->getCheckErrors().empty());
    EXPECT_TRUE(fits.node->save(true));
    EXPECT_EQ(fits.node->lastSaveRefusal(), 0);
}
