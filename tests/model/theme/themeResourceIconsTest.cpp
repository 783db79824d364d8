// The theme manager's icon operations: other apps' icons, icon backgrounds, reserved names, the
// dynamic-icon switches and the masks that follow the theme's version and edition.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "model/nodes/fileResNode.h"
#include "model/templateTheme.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "support/pictureHeaderBytes.h"

using zth::test::wholePng;
using zth::test::TemplateTheme;
using zth::test::TempDir;

namespace {

// Other apps' icons and the frame pictures below are two branches of the tree, but both keep their
// files in the theme's one icons/ folder, so the tests look at the tree and the disk separately.
const NodePath kOtherApps{"icons", "thirdparty", "image"};
const NodePath kFrames{"icons", "thirdparty", "mode"};

// A PNG file of that pixel size outside the theme, to be taken in.
std::string sourcePng(const TemplateTheme& t, const std::string& name, uint32_t size = 192) {
    // Pictures go to src/, beside the theme's res/t folder. The default side of 192 is accepted by
    // both versions that take icons here (VEXO8.0 and VEXO9.1), so a test that leaves it out gets
    // a picture of valid size.
    return t.dir.write("src/" + name, wholePng(size, size));
}

// Names come back in tree order, so comparing the vector also checks the order of insertion. The
// path must exist: the node found is used without a null check.
std::vector<std::string> childNames(ThemeResource& theme, const NodePath& path) {
    std::vector<std::string> names;
    for (const ResNode* child = theme.tree()->findByPath(path)->firstChild(); child != nullptr; child = child->next())
        names.push_back(child->name());
    return names;
}

// Puts a folder with content where the icon's file was, so that deleting the file fails.
void makeUndeletable(const std::string& path) {
    // The file has to go first, because create_directories cannot make a folder where a regular
    // file stands.
    std::filesystem::remove(path);
    // The inner folder matters: a plain delete would succeed on an empty folder but fails on one
    // with content.
    std::filesystem::create_directories(path + "/keep");
}

}  // namespace

// Runs one mixed batch, so a refused path must not stop the ones after it. The codes seen are -9
// for a name that may not be used, -5 for a name with non-ASCII characters, -22 for a wrong
// picture size and -2 for a missing source file.
TEST(ThemeResourceIcons, AddOtherAppsIconsCodePerFileName) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    struct Case {
        std::string path;
        // Key expected in the result map, which is the file name and not the path given.
        std::string name;
        int32_t expected;
    };
    // The sources of the first seven rows are valid 192 pictures, so their codes can come from the
    // name alone. At VEXO8.0 a side of 256 passes as well as 192, while 100 gives -22.
    const Case cases[] = {
        {sourcePng(t, "com.android.email.png"), "com.android.email.png", -9},
        {sourcePng(t, "calendar_background.png"), "calendar_background.png", -9},
        {sourcePng(t, "windy.png"), "windy.png", -9},
        {sourcePng(t, "icon_mask.png"), "icon_mask.png", -9},
        {sourcePng(t, "my_icon_background_x.png"), "my_icon_background_x.png", -9},
        {sourcePng(t, "图标.png"), "图标.png", -5},
        {sourcePng(t, "caf\xc3\xa9.png"), "caf\xc3\xa9.png", -5},
        {sourcePng(t, "com.other.app.png"), "com.other.app.png", 0},
        {sourcePng(t, "com.big.app.png", 256), "com.big.app.png", 0},
        {sourcePng(t, "com.tiny.app.png", 100), "com.tiny.app.png", -22},
        {t.dir / "src/missing.png", "missing.png", -2},
        // The name is the text after the last separator of either kind: a bare name in icons/.
        {t.dir.write("src/dir\\win.png", wholePng(192, 192)), "win.png", 0},
        {t.dir / "src/..", "..", -9},
        {t.dir / "src/", "", -9},
    };
    std::vector<std::string> paths;
    for (const Case& c : cases)
        paths.push_back(c.path);
    const ResultMap results = t.theme->addThirdPartyIcons(paths);
    // The names in the table are all distinct, the empty one included, so no result overwrites
    // another and the counts must match.
    EXPECT_EQ(results.size(), std::size(cases));
    for (const Case& c : cases) {
        // Stops here if the key is missing, since at() below would throw.
        ASSERT_EQ(results.count(c.name), 1u) << c.path;
        EXPECT_EQ(results.at(c.name), c.expected) << c.path;
        const ResNode* node = t.theme->tree()->findByPathAndName(kOtherApps, c.name);
        // A node may exist exactly when the result is 0, so a refused icon must not leave an empty
        // node behind.
        EXPECT_EQ(node != nullptr, c.expected == 0) << c.path;
        if (c.expected == 0) {
            EXPECT_EQ(node->value(), t.themeFile("icons/" + c.name)) << c.path;
        }
    }
    // Accepted icons are appended in the order of the batch: the 192 picture, the 256 one, then
    // the name cut from the backslash path.
    EXPECT_EQ(childNames(*t.theme, kOtherApps), (std::vector<std::string>{"com.other.app.png", "com.big.app.png",
                                                                          "win.png"}));
    // A picture refused for its size must not stay behind as a copy in icons/.
    EXPECT_FALSE(pathExists(t.themeFile("icons/com.tiny.app.png")));
    // The backslash name has to land in icons/ and not in the theme's own root folder.
    EXPECT_FALSE(pathExists(t.dir / "res/t/win.png"));
}

// VEXO9.1 is stricter than VEXO8.0: the side of 256 taken in the test above gives -22 here. The
// refused picture comes first, so the batch must also go on after it.
TEST(ThemeResourceIcons, VexoNineAcceptsOnlySquareIconsOf192) {
    TemplateTheme t(kVersionVexo91, false, true);
    ASSERT_NE(t.theme, nullptr);
    const ResultMap results =
        t.theme->addThirdPartyIcons({sourcePng(t, "a.app.png", 256), sourcePng(t, "b.app.png", 192)});
    EXPECT_EQ(results, (ResultMap{{"a.app.png", -22}, {"b.app.png", 0}}));
    EXPECT_EQ(childNames(*t.theme, kOtherApps), std::vector<std::string>{"b.app.png"});
}

// A new picture has to be checked before the stored one is touched; copying first and checking
// later would lose the good icon.
TEST(ThemeResourceIcons, RefusedReplacementKeepsTheOldIcon) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    ASSERT_EQ(t.theme->addThirdPartyIcons({sourcePng(t, "com.other.app.png")}).at("com.other.app.png"), 0);
    // A different source folder but the same file name, since the name alone decides which icon is
    // replaced.
    const std::string wrong = t.dir.write("wrong/com.other.app.png", wholePng(100, 100));
    EXPECT_EQ(t.theme->addThirdPartyIcons({wrong}).at("com.other.app.png"), -22);
    const ResNode* icon = t.theme->tree()->findByPathAndName(kOtherApps, "com.other.app.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->value(), t.themeFile("icons/com.other.app.png"));
    // Comparing the bytes shows that the old 192 picture survived; the path would be the same even
    // if the content had been overwritten.
    EXPECT_EQ(TempDir::read(icon->value()), wholePng(192, 192));
    EXPECT_EQ(childNames(*t.theme, kOtherApps).size(), 1u);
}

// One batch may name an icon more than once: each picture is taken or refused in turn, and the
// icon stays one node holding the last picture taken.
TEST(ThemeResourceIcons, BatchNamingAnIconTwiceKeepsOneNode) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    // Sides in turn: 100 is refused, 192 taken, 256 taken over it, 100 refused. The result is
    // therefore -22 while the icon exists and holds the 256 picture, so a failing code does not
    // mean that the name has no icon.
    const std::string paths[] = {
        t.dir.write("a/x.app.png", wholePng(100, 100)), t.dir.write("b/x.app.png", wholePng(192, 192)),
        t.dir.write("c/x.app.png", wholePng(256, 256)), t.dir.write("d/x.app.png", wholePng(100, 100))};
    // The map keeps the result of the last picture of the name.
    EXPECT_EQ(t.theme->addThirdPartyIcons({paths[0], paths[1], paths[2], paths[3]}), (ResultMap{{"x.app.png", -22}}));
    EXPECT_EQ(childNames(*t.theme, kOtherApps), std::vector<std::string>{"x.app.png"});
    EXPECT_EQ(TempDir::read(t.themeFile("icons/x.app.png")), wholePng(256, 256));
}

// A batch large enough to be taken in on several threads gives each picture the result it gets
// alone, and keeps a node only for a name that took a picture: names given twice, far apart,
// end with their last result and the last picture taken.
TEST(ThemeResourceIcons, LargeBatchGivesEachIconItsOwnResult) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    std::vector<std::string> paths;
    ResultMap expected;
    for (int i = 0; i < 120; ++i) {
        const std::string name = "com.batch.app" + std::to_string(i) + ".png";
        // Refuses i = 3, 10, 17 and so on up to 115, which makes 17 of the 120 pictures.
        const uint32_t side = i % 7 == 3 ? 100 : 192;
        paths.push_back(t.dir.write("src/" + name, wholePng(side, side)));
        expected[name] = side == 100 ? -22 : 0;
    }
    // A name given twice in the batch: the sides of its first and second picture, the result left
    // in the map and the side of the picture left in the theme.
    struct Twice {
        const char* name;
        uint32_t first;
        uint32_t second;
        int32_t result;
        uint32_t stored;  // 0: no icon
    };
    // The three mixes in which at least one picture fails. In the second row 256 is taken and 100
    // refused, so the result is -22 and yet the 256 picture stays.
    const Twice twice[] = {
        {"refused.taken.png", 100, 256, 0, 256},
        {"taken.refused.png", 256, 100, -22, 256},
        {"refused.twice.png", 100, 100, -22, 0},
    };
    for (const Twice& c : twice) {
        // First pictures go to the front and second ones to the end, so at least the 120 numbered
        // pictures lie between the two. Batch order must still decide which one is last, even if
        // different threads handle them.
        paths.insert(paths.begin(), t.dir.write(std::string("first/") + c.name, wholePng(c.first, c.first)));
        paths.push_back(t.dir.write(std::string("second/") + c.name, wholePng(c.second, c.second)));
        // One entry per name, although the name is in the batch twice: the second result replaces
        // the first.
        expected[c.name] = c.result;
    }
    EXPECT_EQ(t.theme->addThirdPartyIcons(paths), expected);
    for (const auto& [name, result] : expected) {
        // Skips the names given twice. For them a result of -22 does not prove that there is no
        // node, so the loop below checks them by the stored side instead.
        if (name.rfind("com.batch.", 0) != 0)
            continue;
        const ResNode* node = t.theme->tree()->findByPathAndName(kOtherApps, name);
        EXPECT_EQ(node != nullptr, result == 0) << name;
        EXPECT_EQ(pathExists(t.themeFile("icons/" + name)), result == 0) << name;
    }
    for (const Twice& c : twice) {
        const ResNode* node = t.theme->tree()->findByPathAndName(kOtherApps, c.name);
        // Has to stop the test on a mismatch, because the node is dereferenced next when an icon
        // is expected.
        ASSERT_EQ(node != nullptr, c.stored != 0) << c.name;
        if (c.stored != 0)
            EXPECT_EQ(TempDir::read(node->value()), wholePng(c.stored, c.stored)) << c.name;
        else
            EXPECT_FALSE(pathExists(t.themeFile(std::string("icons/") + c.name))) << c.name;
    }
    // 120 numbered pictures less the 17 refused, plus the two repeated names that took a picture,
    // gives 105. A repeated name with two nodes would raise the count.
    EXPECT_EQ(childNames(*t.theme, kOtherApps).size(), 120u - 17u + 2u);
}

// Every static system icon replaced in one batch: the accepted ones hold their new picture, the
// refused ones keep the file they had.
TEST(ThemeResourceIcons, StaticIconBatchReplacesOnlyTheAcceptedIcons) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    const NodePath kStatic{"icons", "system", "static"};
    StringMap files;
    ResultMap expected;
    std::map<std::string, std::string> before;
    int index = 0;
    for (ResNode* child = t.theme->tree()->findByPath(kStatic)->firstChild(); child != nullptr;
         child = child->next(), ++index) {
        // The size rules are read from the file node itself, so the test follows whatever sizes
        // the templates ask for.
        const auto* icon = dynamic_cast<const FileResNode*>(child);
        ASSERT_NE(icon, nullptr);
        ASSERT_FALSE(icon->sizeRanges().empty());
        // Refuses the icons at index 2, 7, 12 and so on, which puts refused pictures between
        // accepted ones throughout the batch.
        const bool refused = index % 5 == 2;
        // The lower bounds of the first range are used as the new picture's size, which also
        // checks that the bounds themselves are accepted. The appended text makes the bytes differ
        // from a plain picture of that size, so a replacement can be told from the old file.
        const SizeRange size = icon->sizeRanges().front();
        files[child->name()] =
            t.dir.write("src/" + child->name(), refused ? wholePng(3, 3) : wholePng(size.wLo, size.hLo) + "new");
        expected[child->name()] = refused ? -22 : 0;
        // Must be read before setValues runs, as the batch overwrites the files of the accepted
        // icons.
        before[child->name()] = TempDir::read(child->value());
    }
    // Keeps the test from passing on an empty or short list, and makes sure that the batch is a
    // large one.
    ASSERT_GT(files.size(), 60u);
    EXPECT_EQ(t.theme->setValues(kStatic, files), expected);
    for (const auto& [name, result] : expected) {
        // Reads through the node's current value, so both the path in the tree and the content
        // behind it have to be right after the batch.
        const std::string stored = TempDir::read(t.theme->tree()->findByPath(kStatic)->findChild(name)->value());
        EXPECT_EQ(stored, result == 0 ? TempDir::read(files[name]) : before[name]) << name;
    }
}

// Tells two failures apart: -14 when other apps' icons hold no such name, and -10 when the icon is
// there but its file cannot be deleted.
TEST(ThemeResourceIcons, RemoveOtherAppsIcon) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    t.theme->addThirdPartyIcons({sourcePng(t, "a.app.png"), sourcePng(t, "b.app.png")});
    EXPECT_EQ(t.theme->removeThirdPartyIcon("a.app.png"), 0);
    EXPECT_FALSE(pathExists(t.themeFile("icons/a.app.png")));
    EXPECT_EQ(t.theme->removeThirdPartyIcon("a.app.png"), -14);
    // A name reserved for the theme's own icons gets the same -14 as an absent one, so this call
    // cannot be used to remove a system icon.
    EXPECT_EQ(t.theme->removeThirdPartyIcon("com.android.email.png"), -14);

    makeUndeletable(t.themeFile("icons/b.app.png"));
    EXPECT_EQ(t.theme->removeThirdPartyIcon("b.app.png"), -10);
    // The node stays when the delete fails; dropping it would leave something in icons/ that the
    // tree no longer knows about.
    EXPECT_EQ(childNames(*t.theme, kOtherApps), std::vector<std::string>{"b.app.png"});
}

TEST(ThemeResourceIcons, ClearKeepsTheIconsWhoseFileStays) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    // The icon that will fail is the middle one, so c.app.png shows whether clearing goes on after
    // a failure.
    t.theme->addThirdPartyIcons({sourcePng(t, "a.app.png"), sourcePng(t, "b.app.png"), sourcePng(t, "c.app.png")});
    makeUndeletable(t.themeFile("icons/b.app.png"));
    // One failure sets the result of the whole call, although a.app.png and c.app.png are removed.
    EXPECT_EQ(t.theme->clearThirdPartyIcons(), -10);
    EXPECT_EQ(childNames(*t.theme, kOtherApps), std::vector<std::string>{"b.app.png"});
    EXPECT_FALSE(pathExists(t.themeFile("icons/a.app.png")));
    EXPECT_FALSE(pathExists(t.themeFile("icons/c.app.png")));

    std::filesystem::remove_all(t.themeFile("icons/b.app.png"));
    // The node for b.app.png is still there but nothing is left on disk. A file already gone
    // counts as deleted, so the call gives 0 and drops the node.
    EXPECT_EQ(t.theme->clearThirdPartyIcons(), 0);
    EXPECT_TRUE(childNames(*t.theme, kOtherApps).empty());
    // Clearing an empty list is a success, not a "not found" failure.
    EXPECT_EQ(t.theme->clearThirdPartyIcons(), 0);
}

TEST(ThemeResourceIcons, IconBackgroundNamesByIndex) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    struct Case {
        uint32_t index;
        const char* name;
        int32_t expected;
    };
    // Index 0 has no number in its name, and 1 to 99 are written with at least two digits, so 7
    // gives icon_background_07.png. From 100 on the answer is -9, checked up to the largest 32-bit
    // value.
    const Case cases[] = {
        {0, "icon_background.png", 0},     {1, "icon_background_01.png", 0},  {7, "icon_background_07.png", 0},
        {10, "icon_background_10.png", 0}, {42, "icon_background_42.png", 0}, {99, "icon_background_99.png", 0},
        {100, "icon_background_100.png", -9}, {4294967295u, "icon_background_4294967295.png", -9},
    };
    // One source serves every index: the stored name is made from the index and not from the
    // source's file name.
    const std::string source = sourcePng(t, "frame.png");
    for (const Case& c : cases) {
        EXPECT_EQ(t.theme->setIconBackground(c.index, source), c.expected) << c.index;
        EXPECT_EQ(pathExists(t.themeFile(std::string("icons/") + c.name)), c.expected == 0) << c.index;
        EXPECT_EQ(t.theme->tree()->findByPathAndName(kFrames, c.name) != nullptr, c.expected == 0) << c.index;
    }
    // Taken in again as frame pictures, not as other apps' icons, when the theme is opened.
    t.reopen();
    ASSERT_NE(t.theme, nullptr);
    // After reopening, the two fixed pictures come first and the backgrounds follow in ascending
    // index, with no entry for the two refused ones.
    EXPECT_EQ(childNames(*t.theme, kFrames),
              (std::vector<std::string>{"icon_border.png", "icon_mask.png", "icon_background.png",
                                        "icon_background_01.png", "icon_background_07.png", "icon_background_10.png",
                                        "icon_background_42.png", "icon_background_99.png"}));
    EXPECT_TRUE(childNames(*t.theme, kOtherApps).empty());
}

// The first three calls each fail for another reason while index 3 has no background; the later
// ones check that a refusal leaves an existing background alone.
TEST(ThemeResourceIcons, SetIconBackgroundRefusals) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    EXPECT_EQ(t.theme->setIconBackground(3, t.dir / "src/none.png"), -2);
    // The source's own file name is checked too, although the picture would be stored under a
    // plain ASCII name.
    EXPECT_EQ(t.theme->setIconBackground(3, sourcePng(t, "背景.png")), -5);
    EXPECT_EQ(t.theme->setIconBackground(3, sourcePng(t, "small.png", 100)), -22);
    EXPECT_EQ(t.theme->tree()->findByPathAndName(kFrames, "icon_background_03.png"), nullptr);

    ASSERT_EQ(t.theme->setIconBackground(3, sourcePng(t, "good.png")), 0);
    EXPECT_EQ(t.theme->setIconBackground(3, sourcePng(t, "small.png", 100)), -22);
    // Still the 192 picture, so the refused 100 one was not copied over it.
    EXPECT_EQ(TempDir::read(t.themeFile("icons/icon_background_03.png")), wholePng(192, 192));
}

TEST(ThemeResourceIcons, RemoveIconBackground) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    // A background file that fails its size rule is listed with an empty value.
    t.dir.write("res/t/icons/icon_background_05.png", wholePng(100, 100));
    // The file above was written straight into the theme's folder, so the tree learns of it only
    // when the theme is opened again.
    t.reopen();
    ASSERT_NE(t.theme, nullptr);
    ASSERT_EQ(t.theme->setIconBackground(2, sourcePng(t, "frame.png")), 0);

    EXPECT_EQ(t.theme->removeIconBackground(100), -9);
    // Index 3 is in range but has no node, hence -14 and not the -9 of an index out of range.
    EXPECT_EQ(t.theme->removeIconBackground(3), -14);
    // Index 5 has a node with an empty value, which names no file to delete. The call gives -10
    // and the node stays, as it does for an other app's icon whose file cannot be deleted.
    EXPECT_EQ(t.theme->removeIconBackground(5), -10);
    EXPECT_NE(t.theme->tree()->findByPathAndName(kFrames, "icon_background_05.png"), nullptr);
    EXPECT_EQ(t.theme->removeIconBackground(2), 0);
    EXPECT_FALSE(pathExists(t.themeFile("icons/icon_background_02.png")));
    EXPECT_EQ(t.theme->tree()->findByPathAndName(kFrames, "icon_background_02.png"), nullptr);
    EXPECT_EQ(t.theme->removeIconBackground(2), -14);
}

TEST(ThemeResourceIcons, ReservedNames) {
    TemplateTheme t(kVersionVexo91, true, false);
    ASSERT_NE(t.theme, nullptr);
    // Any name that contains icon_background is reserved, as xicon_backgroundx shows. Case counts:
    // the browser icon with .PNG and the capitalised Icon_Background.png are free. The empty name
    // is not reserved either, though addThirdPartyIcons answers -9 for it.
    const std::map<std::string, bool> cases = {
        {"com.android.browser.png", true},   {"com.quelta.wellbeing.png", true},
        {"com.instagram.android.png", true}, {"calendar_background.png", true},
        {"deskclock_bg.png", true},          {"most-cloudy-night.png", true},
        {"ic_widget_preview.png", true},     {"icon_border.png", true},
        {"icon_mask.png", true},             {"icon_background_77.png", true},
        {"xicon_backgroundx", true},         {"com.android.browser.PNG", false},
        {"Icon_Background.png", false},      {"icon_shortcut_mask2.png", false},
        {"com.other.app.png", false},        {"", false},
    };
    for (const auto& [name, reserved] : cases)
        EXPECT_EQ(t.theme->isReservedIconName(name), reserved) << name;
}

TEST(ThemeResourceIcons, DynamicIconSwitchesReachTheSideFile) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    // The three values are mixed, so a switch written to or read from another one's place would
    // show up, both before and after reopening.
    t.theme->setCalendarDynamicIcon(true);
    t.theme->setDeskclockDynamicIcon(false);
    t.theme->setWeatherDynamicIcon(true);
    EXPECT_TRUE(t.theme->isDynamicCalendar());
    EXPECT_FALSE(t.theme->isDynamicClock());
    EXPECT_TRUE(t.theme->isDynamicWeather());
    t.reopen();
    ASSERT_NE(t.theme, nullptr);
    EXPECT_TRUE(t.theme->isDynamicCalendar());
    EXPECT_FALSE(t.theme->isDynamicClock());
    EXPECT_TRUE(t.theme->isDynamicWeather());
}

namespace {

const char* const kLauncherEditPictures[] = {
    "ic_arrow.png",
    "ic_edit_share.9.png",
    "ic_mark.9.png",
    "launcher_edit_transition_box_current.png",
    "launcher_edit_transition_defult_current.png",
    "launcher_edit_transition_filpover_current.png",
    "launcher_edit_transition_page_current.png",
    "launcher_edit_transition_prespective_current.png",
    "launcher_edit_transition_rotate_current.png",
    "launcher_edit_transition_squeeze_current.png",
    "launcher_edit_transition_windmill_current.png",
    "widget_resize_frame_holo.9.png",
    "widget_resize_handle_horizontal.png",
    "widget_resize_handle_vertical.png",
};
const char* const kEditionIcons[] = {"com.quelta.findphone.png", "com.quelta.globalstore.png"};

// Whether the launcher's edit-mode pictures carry the VEXO5.0 bit and belong to the theme, and
// whether the edition-dependent icons belong to it.
void expectEditionDependents(ThemeResource& theme, bool vexo50Bit, bool editPictures, bool icons,
                             const std::string& what) {
    // The VEXO5.0 bit and belonging to the theme are passed as separate expectations because they
    // can differ: at VEXO9.1 the pictures lack the bit and still belong.
    ResNode* launcherImage = theme.tree()->findByPath({"launcher", "image"});
    for (const char* name : kLauncherEditPictures) {
        int found = 0;
        // The launcher may hold several nodes of one name. Passing the last one found continues
        // the search behind it, so the flag is checked on each of them and not just on the first.
        for (ResNode* picture = launcherImage->findChild(name); picture != nullptr;
             picture = launcherImage->findChild(name, picture)) {
            ++found;
            EXPECT_EQ(picture->hasFlags(kFlagVexo50), vexo50Bit) << what << ": " << name;
        }
        // Without this a missing picture would pass, since the loop above would have checked
        // nothing.
        EXPECT_GT(found, 0) << name;
        // The tree keeps the nodes whatever the edition; getChildren gives just those that belong
        // to the theme, so this is where a picture left out shows.
        EXPECT_EQ(theme.getChildren({"launcher", "image"}).count(name) != 0, editPictures) << what << ": " << name;
    }
    for (const char* name : kEditionIcons) {
        const ResNode* icon = theme.tree()->findByPathAndName({"icons", "system", "static"}, name);
        ASSERT_NE(icon, nullptr) << name;
        // The icon's node is expected in either edition; whether it belongs is decided by its
        // flags, not by its presence.
        EXPECT_EQ(theme.isCompatible(icon->flags()), icons) << what << ": " << name;
    }
}

}  // namespace

TEST(ThemeResourceIcons, EditionMasksFollowVersionAndEdition) {
    struct Case {
        int version;
        bool chinese;
        bool vexo50Bit;
        bool editPictures;
        uint32_t iconMask;
    };
    // Chinese VEXO5.0 is the one odd case for the icons: its mask 0xE0000007 lacks the bit
    // 0x10000000 that the other five have. From VEXO8.0 on the edition makes no difference, and at
    // VEXO9.1 the pictures lose the VEXO5.0 bit but stay in the theme.
    const Case cases[] = {
        {kVersionVexo50, true, false, false, 0xE0000007u}, {kVersionVexo50, false, true, true, 0xF0000007u},
        {kVersionVexo80, true, true, true, 0xF0000007u},   {kVersionVexo80, false, true, true, 0xF0000007u},
        {kVersionVexo91, true, false, true, 0xF0000007u},  {kVersionVexo91, false, false, true, 0xF0000007u},
    };
    for (const Case& c : cases) {
        const std::string what = "version " + std::to_string(c.version) + (c.chinese ? " Chinese" : " English");
        TemplateTheme t(c.version, false, c.chinese);
        ASSERT_NE(t.theme, nullptr) << what;
        for (const char* name : kEditionIcons) {
            EXPECT_EQ(t.theme->tree()->findByPathAndName({"icons", "system", "static"}, name)->flags(), c.iconMask)
                << what << ": " << name;
        }
        // Whether the icons should belong is derived from the expected mask: the full 0xF0000007
        // means yes, the shorter one no.
        expectEditionDependents(*t.theme, c.vexo50Bit, c.editPictures, c.iconMask == 0xF0000007u, what);
    }
}

// Changes one open theme in place, without reopening it, and expects the same states as the table
// above gives for themes made that way.
TEST(ThemeResourceIcons, EditionSwitchOfAVexoFiveTheme) {
    TemplateTheme t(kVersionVexo50, false, false);
    ASSERT_NE(t.theme, nullptr);
    expectEditionDependents(*t.theme, true, true, true, "English");
    t.theme->setUiEdition(true);
    expectEditionDependents(*t.theme, false, false, false, "Chinese");
    // Switching back must restore what the Chinese edition took away, so the masks have to be set
    // anew at each switch and not just cleared.
    t.theme->setUiEdition(false);
    expectEditionDependents(*t.theme, true, true, true, "English again");
    // Moving to VEXO9.1 has to take the VEXO5.0 bit off the pictures again while both pictures and
    // icons stay in the theme, as in the last row of the table.
    t.theme->changeVersion(kVersionVexo91);
    expectEditionDependents(*t.theme, false, true, true, "VEXO9.1");
}
