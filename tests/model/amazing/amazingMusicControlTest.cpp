// The music control of the amazing lock screen: parts created with their exact defaults, pictures
// copied in under the parts' names, geometry in and out, and the whole control removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/amazingElementText.h"
#include "model/amazingFixtures.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"

using Access = AmazingUnlockNodeTestAccess;
using zth::test::AmazingTheme;
using zth::test::elementsText;
using zth::test::imageXml;
using zth::test::TempDir;

namespace {

// Attributes stand in alphabetical order because the layout text is compared whole and comes out
// that way: ItemGeometryInPixels feeds name, x, y, w, h and expects h, name, w, x, y. The tag is
// left open so that a test can append children and "</MusicControl>"; for a childless control the
// tests cut the final ">" and add "/>".
const std::string kControl = R"(<MusicControl name="music_control" visibility="false" x="0" y="0">)";
// Left open, unlike the play and pause buttons: the pictures of previous and next sit inside the
// button under NormalState or PressedState, while those of play and pause follow their closed
// button as siblings.
const std::string kPrevButton =
    R"(<button h="104" name="music_prev" visible="system.music_visible eq 1" w="104" x="175" y="834">)";
const std::string kNextButton =
    R"(<button h="104" name="music_next" visible="system.music_visible eq 1" w="104" x="794" y="834">)";
// Play and pause have the same rectangle, 130 by 130 at 478, 825. Their conditions differ only in
// system.music_state, 0 here and 1 for pause, so at most one of the two is visible at a time.
const std::string kPlayButton =
    R"(<button h="130" name="music_play" visible="system.music_state eq 0 and system.music_visible eq 1" w="130" x="478" y="825"/>)";
const std::string kPauseButton =
    R"(<button h="130" name="music_pause" visible="system.music_state eq 1 and system.music_visible eq 1" w="130" x="478" y="825"/>)";
const std::string kShowButton =
    R"(<button h="100" name="button_music_show" w="100" x="46" y="1720"><triggers><trigger action="double" name="music_show_trigger"><command target="music_control" visible="true"/></trigger></triggers></button>)";
const std::string kHideButton =
    R"(<button h="80" name="button_music_hide" w="500" x="580" y="619"><triggers><trigger action="double" name="music_show_trigger"><command target="music_control" visible="true"/></trigger></triggers></button>)";

// Builds an image tag in alphabetical attribute order by splitting the geometry at its first
// blank: h goes in front of src, and the rest, its leading blank included, goes after visible.
// With kSmall that gives h="104", src, visible, then w="104" x="175" y="834". The geometry must
// start with h and contain a blank, since substr would throw on the npos that find returns
// otherwise.
std::string picture(const std::string& src, const std::string& visible, const std::string& geometry) {
    return "<image " + geometry.substr(0, geometry.find(' ')) + " src=\"" + src + "\" visible=\"" + visible + "\"" +
           geometry.substr(geometry.find(' ')) + "/>";
}

// The same rectangle as kPrevButton: a new picture is expected to cover its button exactly.
const std::string kSmall = R"(h="104" w="104" x="175" y="834")";

// Compares the complete element list as one string, so a stray element, a changed order or an
// extra attribute fails a test as surely as a wrong value does.
std::string layoutText(AmazingUnlockNode& node) { return elementsText(Access::elements(node)); }

// A source picture outside the theme folder.
std::string sourcePicture(const AmazingTheme& theme, const std::string& name, const std::string& bytes = "picture") {
    // Returns the path of the written file, ready to pass to a setter. Distinct bytes let a test
    // tell from the stored copy which source it came from.
    return theme.dir.write("designer/" + name, bytes);
}

}  // namespace

// Each item is set on an empty layout, so the expected text also covers what has to be created
// around the picture: the control, the item's button and, for items 0, 1, 4 and 5, the state
// element. The visible text of a picture also names the state it stands for, such as
// system.music_prev eq 1 for the pressed one.
TEST(AmazingMusicControl, ItemPictureBuildsItsPartsWithTheirDefaults) {
    const std::string playGeometry = R"(h="130" w="130" x="478" y="825")";
    const std::string nextGeometry = R"(h="104" w="104" x="794" y="834")";
    struct Case {
        int32_t item;
        // Serves both as the file name and as the content of the source picture.
        const char* source;
        std::string expected;
    };
    // The stored name is a fixed stem for the item plus the extension of the source, counted from
    // the last dot. "x.y.webp" for item 3 therefore becomes music_pause.webp, and "noextension"
    // for item 5 becomes music_next_press with nothing added.
    const Case cases[] = {
        {0, "a.png",
         kControl + kPrevButton + "<NormalState>" +
             picture("music_pre.png", "system.music_visible eq 1 and system.music_prev eq 0", kSmall) +
             "</NormalState></button></MusicControl>"},
        {1, "b.jpg",
         kControl + kPrevButton + "<PressedState>" +
             picture("music_pre_press.jpg", "system.music_visible eq 1 and system.music_prev eq 1", kSmall) +
             "</PressedState></button></MusicControl>"},
        {2, "play.png",
         kControl + kPlayButton +
             picture("music_play.png", "system.music_visible eq 1 and system.music_state eq 0", playGeometry) +
             "</MusicControl>"},
        {3, "x.y.webp",
         kControl + kPauseButton +
             picture("music_pause.webp", "system.music_visible eq 1 and system.music_state eq 1", playGeometry) +
             "</MusicControl>"},
        {4, "n.png",
         kControl + kNextButton + "<NormalState>" +
             picture("music_next.png", "system.music_visible eq 1 and system.music_next eq 0", nextGeometry) +
             "</NormalState></button></MusicControl>"},
        {5, "noextension",
         kControl + kNextButton + "<PressedState>" +
             picture("music_next_press", "system.music_visible eq 1 and system.music_next eq 1", nextGeometry) +
             "</PressedState></button></MusicControl>"},
    };
    for (const Case& c : cases) {
        // A new theme for each case, because parts made for one item would stay in the layout and
        // show up in the next comparison.
        AmazingTheme theme(kVexo80Theme, "");
        ASSERT_EQ(theme.node->setMusicItemPicture(c.item, sourcePicture(theme, c.source, c.source)), 0) << c.item;
        EXPECT_EQ(layoutText(*theme.node), c.expected) << "item " << c.item;
        const std::string stored = theme.node->musicItemImagePath(c.item);
        // The content equals the source name, so this proves that the bytes were copied and not
        // just that a path was formed.
        EXPECT_EQ(TempDir::read(stored), c.source) << "item " << c.item;
        // With an empty name picturePath gives the folder prefix, so the returned path has to lie
        // in the theme's picture folder and not beside the source.
        EXPECT_EQ(stored.substr(0, theme.picturePath("").size()), theme.picturePath("")) << "item " << c.item;
    }
}

// Items 0 and 1 belong to one button, so the second call has to find the button made by the first
// and add its state there. The pendant already in the layout keeps its place in front of the
// control.
TEST(AmazingMusicControl, ItemsShareTheirButtonAndStandInCreationOrder) {
    AmazingTheme theme(kVexo80Theme, imageXml("pendant.png"));
    // Item 1 comes before item 0, so PressedState must stand before NormalState in the shared
    // button. A list sorted by item number would fail the comparison below.
    for (const int32_t item : {1, 0, 3})
        ASSERT_EQ(theme.node->setMusicItemPicture(item, sourcePicture(theme, "p.png")), 0) << item;
    EXPECT_EQ(layoutText(*theme.node),
              R"(<image h="200" src="pendant.png" w="100" x="10" y="20"/>)" + kControl + kPrevButton +
                  "<PressedState>" +
                  picture("music_pre_press.png", "system.music_visible eq 1 and system.music_prev eq 1", kSmall) +
                  "</PressedState><NormalState>" +
                  picture("music_pre.png", "system.music_visible eq 1 and system.music_prev eq 0", kSmall) +
                  "</NormalState></button>" + kPauseButton +
                  picture("music_pause.png", "system.music_visible eq 1 and system.music_state eq 1",
                          R"(h="130" w="130" x="478" y="825")") +
                  "</MusicControl>");
}

// Setting a picture twice must not build a second image or reset attributes. The stored name can
// still change, because its extension follows the new source.
TEST(AmazingMusicControl, NewPictureForAnExistingItemReplacesOnlyTheSource) {
    AmazingTheme theme(kVexo80Theme, "");
    ASSERT_EQ(theme.node->setMusicItemPicture(1, sourcePicture(theme, "old.png", "old")), 0);
    const std::string before = layoutText(*theme.node);
    ASSERT_EQ(theme.node->setMusicItemPicture(1, sourcePicture(theme, "new.jpg", "new")), 0);

    // The expected text is the earlier layout with a single name exchanged, music_pre_press.png
    // for music_pre_press.jpg, so a change to any other attribute shows up.
    std::string expected = before;
    const std::string oldName = "music_pre_press.png";
    // Guards the replace below, which would throw if find had returned npos.
    ASSERT_NE(expected.find(oldName), std::string::npos);
    expected.replace(expected.find(oldName), oldName.size(), "music_pre_press.jpg");
    EXPECT_EQ(layoutText(*theme.node), expected);
    EXPECT_EQ(TempDir::read(theme.picturePath("music_pre_press.jpg")), "new");
    EXPECT_EQ(theme.node->musicItemImagePath(1), theme.picturePath("music_pre_press.jpg"));
}

// The codes tell the causes apart: -1 for an item outside 0 to 5, -2 for a source that does not
// exist, -3 for a picture folder that cannot be used. The layout has to stay as it was in the two
// storage cases, so the parts may only be made once the picture is in place.
TEST(AmazingMusicControl, PictureThatCannotBeStoredLeavesTheLayoutAlone) {
    struct Case {
        const char* label;
        int32_t item;
        bool sourceExists;
        bool folderBlocked;
        int32_t expected;
    };
    const Case cases[] = {
        {"missing source", 2, false, false, -2},
        {"picture folder is a file", 2, true, true, -3},
        {"item below 0", -1, true, false, -1},
        {"item above 5", 6, true, false, -1},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, imageXml("a.png"));
        // The path of the absent source is only formed and never written, so the copy has nothing
        // to read.
        const std::string source = c.sourceExists ? sourcePicture(theme, "p.png") : theme.dir / "designer/none.png";
        // A plain file at the path of the picture folder keeps the folder from being created, so
        // the copy fails although the source exists.
        if (c.folderBlocked)
            theme.dir.write("unlock/drawable-hdpi", "not a folder");
        const std::string before = layoutText(*theme.node);
        EXPECT_EQ(theme.node->setMusicItemPicture(c.item, source), c.expected) << c.label;
        // The background goes through the same storage failures, so it returns the same code in
        // the item 2 cases. In the two cases with a bad item number the source and the folder are
        // good, and the background succeeds with 0.
        EXPECT_EQ(theme.node->setMusicBackgroundPicture(source, 0), c.item == 2 ? c.expected : 0) << c.label;
        // Only the item 2 cases may compare the layout: in the others the background call above
        // has just added its picture.
        if (c.item == 2) {
            EXPECT_EQ(layoutText(*theme.node), before) << c.label;
        }
    }
}

// A toggle button needs a control to act on, so the first call creates the empty control as well
// and places it in front of the button.
TEST(AmazingMusicControl, ToggleButtonsComeWithTheControlAndTheirTrigger) {
    AmazingTheme theme(kVexo80Theme, "");
    EXPECT_EQ(theme.node->ensureMusicShowButton(), 0);
    EXPECT_EQ(layoutText(*theme.node), kControl.substr(0, kControl.size() - 1) + "/>" + kShowButton);
    EXPECT_EQ(theme.node->ensureMusicHideButton(), 0);
    // Repeated calls report 0 and add nothing, which the unchanged text below confirms.
    EXPECT_EQ(theme.node->ensureMusicShowButton(), 0);
    EXPECT_EQ(theme.node->ensureMusicHideButton(), 0);
    EXPECT_EQ(layoutText(*theme.node), kControl.substr(0, kControl.size() - 1) + "/>" + kShowButton + kHideButton);
}

// The setter works on the caller's map as well as on the button, so each case checks both: what
// the map holds afterwards and what the button then reads back.
TEST(AmazingMusicControl, ToggleButtonAttributes) {
    AmazingTheme theme(kVexo80Theme, "");
    // The stale entry must be gone after the successful read at the end, where the map is compared
    // whole.
    StringMap read{{"stale", "1"}};
    // Without the button the getter reports -14 and the setter -1, even for a map that has all
    // four keys.
    EXPECT_EQ(theme.node->getMusicShowButton(read), -14);
    StringMap complete{{"x", "40"}, {"y", "1700"}, {"w", "90"}, {"h", "95"}};
    EXPECT_EQ(theme.node->setMusicShowButton(complete), -1);
    theme.node->ensureMusicShowButton();
    theme.node->ensureMusicHideButton();

    struct Case {
        const char* label;
        StringMap attrs;
        int32_t expected;
        // The map after the call, and the show button read back in pixels.
        StringMap afterCall;
        // The getter adds the button's name to the geometry, so five entries are expected although
        // a caller passes only four.
        StringMap shown;
    };
    const StringMap defaults{{"h", "100"}, {"name", "button_music_show"}, {"w", "100"}, {"x", "46"}, {"y", "1720"}};
    // The screen is 1920 high here, so a y of 1000 becomes system.screen_height-920 and 1700
    // becomes system.screen_height-220, while 300 stays a plain number. The rewriting reaches the
    // map even when the call is then refused: without h the result is -11, yet y is already
    // changed and the button still has its defaults.
    const Case cases[] = {
        {"empty map", {}, -1, {}, defaults},
        {"no h", {{"x", "1"}, {"y", "1000"}, {"w", "2"}}, -11, {{"x", "1"}, {"y", "system.screen_height-920"}, {"w", "2"}}, defaults},
        {"empty values count as present but are not stored",
         {{"x", ""}, {"y", "300"}, {"w", ""}, {"h", "7"}},
         0,
         {{"x", ""}, {"y", "300"}, {"w", ""}, {"h", "7"}},
         {{"h", "7"}, {"name", "button_music_show"}, {"w", "100"}, {"x", "46"}, {"y", "300"}}},
        {"bottom-relative y",
         complete,
         0,
         {{"x", "40"}, {"y", "system.screen_height-220"}, {"w", "90"}, {"h", "95"}},
         {{"h", "95"}, {"name", "button_music_show"}, {"w", "90"}, {"x", "40"}, {"y", "1700"}}},
    };
    for (const Case& c : cases) {
        AmazingTheme fresh(kVexo80Theme, "");
        fresh.node->ensureMusicShowButton();
        // A copy is needed because the setter rewrites the map it is given and the case is const.
        StringMap attrs = c.attrs;
        EXPECT_EQ(fresh.node->setMusicShowButton(attrs), c.expected) << c.label;
        EXPECT_EQ(attrs, c.afterCall) << c.label;
        StringMap shown;
        EXPECT_EQ(fresh.node->getMusicShowButton(shown), 0) << c.label;
        EXPECT_EQ(shown, c.shown) << c.label;
    }

    // Both buttons exist in this theme, so the hide calls also have to pick their own button by
    // its name and leave the other one out.
    StringMap hide{{"x", "1"}, {"y", "2"}, {"w", "3"}, {"h", "4"}};
    EXPECT_EQ(theme.node->setMusicHideButton(hide), 0);
    EXPECT_EQ(theme.node->getMusicHideButton(read), 0);
    EXPECT_EQ(read, (StringMap{{"h", "4"}, {"name", "button_music_hide"}, {"w", "3"}, {"x", "1"}, {"y", "2"}}));
}

// Only picture 0 can be set through these calls. Indexes 1 and 2 are refused with -1 before
// anything is created, which the empty layout shows.
TEST(AmazingMusicControl, BackgroundPictureZero) {
    AmazingTheme theme(kVexo91Theme, "");
    const std::string source = sourcePicture(theme, "bg.png", "background");
    EXPECT_EQ(theme.node->setMusicBackgroundPicture(source, 1), -1);
    EXPECT_EQ(theme.node->setMusicBackgroundPicture(source, 2), -1);
    EXPECT_EQ(layoutText(*theme.node), "");
    EXPECT_TRUE(theme.node->musicBackground0Rect().empty());

    // The first picture brings the control with it and gets a default rectangle of 104 by 104 at
    // 808, 834.
    ASSERT_EQ(theme.node->setMusicBackgroundPicture(source, 0), 0);
    EXPECT_EQ(layoutText(*theme.node),
              kControl + R"(<image h="104" src="music_bg.png" visible="system.music_visible eq 1" w="104" x="808" y="834"/>)" +
                  "</MusicControl>");
    EXPECT_EQ(TempDir::read(theme.picturePath("music_bg.png")), "background");

    // A new picture keeps the geometry the designer gave the background.
    StringMap moved{{"x", "20"}, {"y", "2000"}};
    EXPECT_EQ(theme.node->setMusicBackground(0, moved), 0);
    // This theme's screen is 2160 high, so 2000 is stored as 2160 - 160, and the caller's map
    // receives the same text.
    EXPECT_EQ(moved.at("y"), "system.screen_height-160");
    ASSERT_EQ(theme.node->setMusicBackgroundPicture(sourcePicture(theme, "bg2.jpg"), 0), 0);
    EXPECT_EQ(layoutText(*theme.node),
              kControl +
                  R"(<image h="104" src="music_bg.jpg" visible="system.music_visible eq 1" w="104" x="20" y="system.screen_height-160"/>)" +
                  "</MusicControl>");
    // Reading turns the stored text back into pixels, 2160 - 160 = 2000, and returns the geometry
    // without src and visible.
    EXPECT_EQ(theme.node->musicBackground0Rect(), (StringMap{{"h", "104"}, {"w", "104"}, {"x", "20"}, {"y", "2000"}}));
    StringMap unused{{"x", "1"}};
    EXPECT_EQ(theme.node->setMusicBackground(1, unused), -1);
}

// The result is the number of backgrounds found, or -2 as soon as one of them has no file. Picture
// 0 is handled before picture 1, so a failure at 0 leaves the second path untouched.
TEST(AmazingMusicControl, BackgroundFilesStopAtTheFirstMissingPicture) {
    // The height decides which background an image is: the one as high as the screen counts as
    // picture 1, even when it is the only one, and the others here count as picture 0.
    const std::string small = R"(<image src="small.png" visible="system.music_visible eq 1" h="104"/>)";
    const std::string full = R"(<image src="full.png" visible="system.music_visible eq 1" h="system.screen_height"/>)";
    struct Case {
        const char* label;
        std::string children;
        // The names of the pictures that are written to disk; an image in the layout without its
        // name here has no file.
        std::vector<const char*> present;
        int32_t expected;
        // "caller" stands for a string the call must leave alone, an empty text for a path that
        // was cleared, and a file name for its full path in the picture folder.
        const char* path0;
        const char* path1;
    };
    // A path is handed out before its file is checked. With picture 0 lacking its file, path0 is
    // already filled and path1 is not; with picture 1 lacking its file, both are filled, and the
    // result is -2 either way.
    const Case cases[] = {
        {"no backgrounds", "", {}, 0, "caller", "caller"},
        {"both present", small + full, {"small.png", "full.png"}, 2, "small.png", "full.png"},
        {"only picture 1", full, {"full.png"}, 1, "caller", "full.png"},
        {"picture 0 missing", small + full, {"full.png"}, -2, "small.png", "caller"},
        {"picture 1 missing", small + full, {"small.png"}, -2, "small.png", "full.png"},
        // A layout may name a file outside the picture folder; it forms no path.
        {"picture 0 outside the folder", R"(<image src="../small.png" visible="system.music_visible eq 1"/>)" + full,
         {"full.png"}, -2, "", "caller"},
    };
    for (const Case& c : cases) {
        AmazingTheme theme(kVexo80Theme, "<MusicControl>" + c.children + "</MusicControl>");
        for (const char* name : c.present)
            theme.writePicture(name);
        // Both strings start with a marker, so an output that was never written can be told from
        // one that was set to empty.
        std::string path0 = "caller";
        std::string path1 = "caller";
        EXPECT_EQ(theme.node->musicBackgroundFiles(path0, path1), c.expected) << c.label;
        const auto expectedPath = [&theme](const char* name) {
            const std::string text = name;
            return text == "caller" || text.empty() ? text : theme.picturePath(text);
        };
        EXPECT_EQ(path0, expectedPath(c.path0)) << c.label;
        EXPECT_EQ(path1, expectedPath(c.path1)) << c.label;
    }
}

// The list order differs from the item numbers: its six places hold items 0, 1, 4, 5, 3 and 2.
// Pause is item 3 and therefore lands at index 4, and an item without a picture leaves an empty
// string so that the later places do not move up.
TEST(AmazingMusicControl, ItemPathsListPreviousNextPausePlay) {
    AmazingTheme only(kVexo80Theme, "");
    ASSERT_EQ(only.node->setMusicItemPicture(3, sourcePicture(only, "pause.png")), 0);
    const std::vector<std::string> paths = only.node->musicItemImagePaths();
    EXPECT_EQ(paths, (std::vector<std::string>{"", "", "", "", only.picturePath("music_pause.png"), ""}));

    AmazingTheme all(kVexo80Theme, "");
    for (int32_t item = 0; item < 6; ++item)
        ASSERT_EQ(all.node->setMusicItemPicture(item, sourcePicture(all, "p.png")), 0) << item;
    std::vector<std::string> expected;
    for (const char* name : {"music_pre.png", "music_pre_press.png", "music_next.png", "music_next_press.png",
                             "music_pause.png", "music_play.png"})
        expected.push_back(all.picturePath(name));
    EXPECT_EQ(all.node->musicItemImagePaths(), expected);
}

// Items 4 and 5 share the button music_next, so their button rectangles agree, while the image
// rectangle comes from the item's own state element. The stored y of the button reads as 1920 -
// 1000 = 920.
TEST(AmazingMusicControl, ItemGeometryInPixels) {
    AmazingTheme theme(kVexo80Theme, R"(<MusicControl>
        <button name="music_next" x="794" y="system.screen_height-1000" w="104" h="104">
          <PressedState><image src="n.png" x="7" y="1900" w="8" h="9" visible="v"/></PressedState></button>
        </MusicControl>)");
    EXPECT_EQ(theme.node->musicButtonRect(4), (StringMap{{"h", "104"}, {"w", "104"}, {"x", "794"}, {"y", "920"}}));
    EXPECT_EQ(theme.node->musicButtonRect(5), theme.node->musicButtonRect(4));
    EXPECT_EQ(theme.node->musicItemImageRect(5), (StringMap{{"h", "9"}, {"w", "8"}, {"x", "7"}, {"y", "1900"}}));
    // Several reasons lead to the same empty answer: -1 and 6 are no items, 0 and 2 have no button
    // in this layout, and 4 has its button but no NormalState picture.
    for (const int32_t missing : {-1, 0, 2, 4, 6}) {
        EXPECT_TRUE(theme.node->musicItemImageRect(missing).empty()) << missing;
        EXPECT_EQ(theme.node->musicItemImagePath(missing), "") << missing;
    }
    EXPECT_TRUE(theme.node->musicButtonRect(2).empty());

    // Changing a part that does not exist is refused with -1 and does not create it, as the final
    // text shows.
    EXPECT_EQ(theme.node->setMusicButton(2, {{"x", "1"}}), -1);
    EXPECT_EQ(theme.node->setMusicItemImage(4, {{"x", "1"}}), -1);
    // The empty w is skipped, so the button keeps 104, and 1500 is stored as 1920 - 420. The
    // image's y of 100 below stays a plain number.
    EXPECT_EQ(theme.node->setMusicButton(5, {{"y", "1500"}, {"w", ""}}), 0);
    EXPECT_EQ(theme.node->setMusicItemImage(5, {{"y", "100"}}), 0);
    EXPECT_EQ(layoutText(*theme.node),
              R"(<MusicControl><button h="104" name="music_next" w="104" x="794" y="system.screen_height-420">)"
              R"(<PressedState><image h="9" src="n.png" visible="v" w="8" x="7" y="100"/></PressedState></button></MusicControl>)");
}

// The list holds a, hide button, b, control, c, show button, d, so the pendants stand at 0, 2, 4
// and 6. Three elements go, and each entry must drop by the number of removed elements in front of
// it: d loses three and moves from 6 to 3.
TEST(AmazingMusicControl, RemovingTheControlKeepsEveryPendantsDisplayIndex) {
    AmazingTheme theme(kVexo80Theme,
                       imageXml("a.png") + R"(<button name="button_music_hide"/>)" + imageXml("b.png") +
                           R"(<MusicControl><image src="bg.png" visible="system.music_visible eq 1"/>
                                <button name="music_prev"><NormalState><image src="p.png"/></NormalState></button>
                              </MusicControl>)" +
                           imageXml("c.png") + R"(<button name="button_music_show"/>)" + imageXml("d.png"));
    ASSERT_EQ(Access::pendantOrder(*theme.node), (std::vector<int32_t>{0, 2, 4, 6}));
    theme.node->removeMusicControl();

    EXPECT_EQ(Access::pendantOrder(*theme.node), (std::vector<int32_t>{0, 1, 2, 3}));
    // The reference follows the live list, so the size checks further down count later changes
    // without fetching it again.
    const auto& elements = Access::elements(*theme.node);
    ASSERT_EQ(elements.size(), 4u);
    for (const char* src : {"a.png", "b.png", "c.png", "d.png"})
        EXPECT_NE(layoutText(*theme.node).find(src), std::string::npos) << src;
    // The node keeps a pointer for each music role; one left set would point at an element that
    // has been removed.
    for (const auto& [role, element] : Access::music(*theme.node))
        EXPECT_EQ(element, nullptr) << role;

    // Nothing is left to remove, and the parts are made afresh.
    theme.node->removeMusicControl();
    EXPECT_EQ(elements.size(), 4u);
    EXPECT_EQ(theme.node->ensureMusicHideButton(), 0);
    // Four pendants plus the new control and the hide button that came with it.
    EXPECT_EQ(elements.size(), 6u);
}

// Runs the same operations on a node reached through ThemeResource::open with a layout read from
// disk, not on one built by the fixture.
TEST(AmazingMusicControl, AnOpenedThemesNodeTakesTheOperations) {
    TempDir dir;
    dir.write("res/t/unlock/layout-hdpi/layout1.xml", zth::test::layoutXml(""));
    const std::string source = dir.write("designer/play.png", "play");
    auto theme = ThemeResource::open("t", true, dir.path());
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(theme->amazing(), nullptr);

    theme->amazing()->setMusicItemPicture(2, source);
    theme->amazing()->ensureMusicShowButton();
    EXPECT_EQ(theme->amazing()->musicItemImagePath(2), theme->amazing()->imagePath("music_play.png"));
    // Play is item 2 but takes the last place, index 5, in the list of paths.
    EXPECT_EQ(theme->amazing()->musicItemImagePaths().at(5), theme->amazing()->imagePath("music_play.png"));
    EXPECT_EQ(theme->amazing()->musicButtonRect(2),
              (StringMap{{"h", "130"}, {"w", "130"}, {"x", "478"}, {"y", "825"}}));
    StringMap incomplete{{"x", "1"}};
    // The button exists by now, so the refusal is -11 for the absent y, w and h and not the -1 for
    // a button that is not there.
    EXPECT_EQ(theme->amazing()->setMusicShowButton(incomplete), -11);
    StringMap shown;
    EXPECT_EQ(theme->amazing()->getMusicShowButton(shown), 0);
    // Only the show button was made, so the hide button is still unknown at this point.
    EXPECT_EQ(theme->amazing()->getMusicHideButton(shown), -14);
    theme->amazing()->removeMusicControl();
    EXPECT_EQ(theme->amazing()->musicItemImagePath(2), "");
    // Removing the control takes the toggle buttons with it, so the show button that answered 0
    // above now gives -14.
    EXPECT_EQ(theme->amazing()->getMusicShowButton(shown), -14);
}
