// The theme manager: creating, opening and listing themes, the side file, versions and value access.
#include "model/theme/themeResource.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>

#include "model/amazing/amazingUnlockNode.h"
#include "model/utils/fileUtils.h"
#include "model/theme/themeNode.h"
#include "model/utils/resultCodes.h"
#include "support/tempDir.h"

using zth::test::TempDir;

namespace {

// A base folder with the three template folders, as the program folder has them.
struct ThemeFolder {
    TempDir dir;
    ThemeFolder() {
        // Each marker holds the name of its template, so a created theme can be asked which of the
        // three it was copied from.
        for (const char* version : {"default5.0", "default8.0", "default9.1"})
            dir.write(std::string(version) + "/unlock_slide/marker.txt", version);
    }
    std::string base() const { return dir.path(); }
    // With an empty file name this gives the theme folder itself.
    std::string themeFile(const std::string& theme, const std::string& file) const {
        return dir / ("res/" + theme + "/" + file);
    }
};

// The root name is the caller's choice because a description is read whatever its root element is
// called.
std::string descriptionXml(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + body + "</" + root + ">\n";
}

}  // namespace

TEST(ThemeResource, CreateCopiesTheTemplateAndWritesTheSideFileOnDestruction) {
    // The low digit of the mask has one bit per version: index 0, 1, 2 gives 1, 2, 4. In the top
    // digit 8 is small, 4 big, 2 English and 1 Chinese, so a small English theme has 8 + 2 = A and
    // a big Chinese one 4 + 1 = 5.
    struct Case {
        int version;
        bool small;
        bool chinese;
        uint32_t mask;
        const char* marker;
    };
    const Case cases[] = {
        {0, true, false, 0xA0000001u, "default5.0"},
        {1, false, true, 0x50000002u, "default8.0"},
        {2, false, true, 0x50000004u, "default9.1"},
    };
    for (const Case& c : cases) {
        ThemeFolder folder;
        {
            // The block ends the manager's life, and that is when the side file read below gets
            // written.
            auto theme = ThemeResource::create("t", c.version, c.small, c.chinese, folder.base());
            ASSERT_NE(theme, nullptr) << c.version;
            EXPECT_EQ(theme->getVersion(), c.version);
            EXPECT_EQ(theme->tree()->flags(), c.mask);
            EXPECT_EQ(theme->getName(), "t");
            EXPECT_EQ(theme->isBigTheme(), !c.small);
            EXPECT_EQ(theme->isChineseEdition(), c.chinese);
        }
        // The template's unlock_slide folder arrives in the theme as unlock, so the marker is
        // looked for under the new name.
        EXPECT_EQ(TempDir::read(folder.themeFile("t", "unlock/marker.txt")), c.marker);
        const StringMap side = readKeyValueFile(folder.dir / "config/t_config.txt");
        // The type is stored as a decimal number: 0xA0000001 becomes 2684354561.
        EXPECT_EQ(side.at("type"), std::to_string(c.mask));

        auto reopened = ThemeResource::open("t", c.chinese, folder.base());
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->tree()->flags(), c.mask);
    }
}

TEST(ThemeResource, EnglishCreateWritesDescriptionPlaceholders) {
    ThemeFolder folder;
    // The manager is not kept, so it is destroyed at the end of this statement. The description
    // and the side file are complete before they are read.
    ASSERT_NE(ThemeResource::create("t", 0, true, false, folder.base()), nullptr);
    const StringMap description = ThemeResource::readDescription("t", folder.base());
    EXPECT_EQ(description.at("title-cn"), "Chinese Name");
    EXPECT_EQ(description.at("author"), "Author Name");
    EXPECT_EQ(description.at("designer"), "Designer Name");
    EXPECT_EQ(description.at("title"), "English Name");
    EXPECT_EQ(description.at("version"), "8.0.1");
    EXPECT_EQ(readKeyValueFile(folder.dir / "config/t_config.txt").at("type"), "2684354561");
}

TEST(ThemeResource, CreateOfAListedThemeCopiesNothing) {
    ThemeFolder folder;
    // One file is enough for res/t to exist, and a folder under res/ is what counts as a listed
    // theme.
    folder.dir.write("res/t/own.txt", "mine");
    auto theme = ThemeResource::create("t", 2, false, true, folder.base());
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(TempDir::read(folder.themeFile("t", "own.txt")), "mine");
    // The missing marker shows that the template was left out altogether and not merged into the
    // folder that was there.
    EXPECT_FALSE(pathExists(folder.themeFile("t", "unlock/marker.txt")));
}

TEST(ThemeResource, RefusesNamesThatAreNotAFolderUnderRes) {
    ThemeFolder folder;
    // These are names that are empty, point at the folder itself or its parent, hold a separator
    // of either kind, or hold a control character. From res/, "../x" would end up beside it as x.
    for (const char* name : {"", ".", "..", "a/../b", "../x", "a\\b", "tab\tname"}) {
        EXPECT_EQ(ThemeResource::create(name, 2, false, true, folder.base()), nullptr) << '"' << name << '"';
        if (std::string(name).empty())
            continue;
        EXPECT_EQ(ThemeResource::open(name, true, folder.base()), nullptr) << '"' << name << '"';
    }
    // The name is refused before anything is made on the disk: not even the res folder appears.
    EXPECT_FALSE(pathExists(folder.dir / "res"));
    EXPECT_FALSE(pathExists(folder.dir / "x"));
    // Letters outside ASCII and spaces inside a name are allowed.
    EXPECT_TRUE(ThemeResource::isValidThemeName("我的主题 1"));
}

TEST(ThemeResource, CreateFailsCleanlyWithoutTemplateOrVersion) {
    // A base folder without any templates: the version is fine, but there is nothing to copy from.
    TempDir empty;
    EXPECT_EQ(ThemeResource::create("t", 2, false, true, empty.path()), nullptr);
    EXPECT_FALSE(pathExists(empty / "res/t"));
    ThemeFolder folder;
    // The versions run from 0 to 2, so 3 is the first index past the end. The templates exist
    // here, which leaves the index as the reason for the failure.
    EXPECT_EQ(ThemeResource::create("t", 3, false, true, folder.base()), nullptr);
    EXPECT_FALSE(pathExists(folder.themeFile("t", "")));
}

TEST(ThemeResource, FailedTemplateCopyLeavesNoHalfMadeTheme) {
    ThemeFolder folder;
    // A link to nothing cannot be read, not even by the superuser.
    folder.dir.write("default9.1/icons/a.png", "x");
    // The link makes the copy fail in the middle, with other files already copied. Those must be
    // cleared away, or the half-made folder would be listed as a theme from then on.
    std::filesystem::create_symlink(folder.dir / "nowhere.png", folder.dir / "default9.1/icons/dangling.png");
    EXPECT_EQ(ThemeResource::create("t", 2, false, true, folder.base()), nullptr);
    EXPECT_FALSE(pathExists(folder.themeFile("t", "")));
    EXPECT_TRUE(ThemeResource::listThemes(folder.base()).empty());
}

// Templates installed read-only: the new theme is made, and its files are the user's to change.
TEST(ThemeResource, CreateFromAReadOnlyTemplate) {
    ThemeFolder folder;
    const std::string marker = folder.dir / "default9.1/unlock_slide/marker.txt";
    const std::string picture = folder.dir.write("default9.1/icons/a.png", "png");
    // Copying a file usually carries its permissions along, so without a further step the new
    // theme's files would be as read-only as these.
    for (const std::string& file : {marker, picture})
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    ASSERT_NE(ThemeResource::create("t", 2, false, true, folder.base()), nullptr);
    for (const char* copy : {"unlock/marker.txt", "icons/a.png"}) {
        const auto perms = std::filesystem::status(folder.themeFile("t", copy)).permissions();
        EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none) << copy;
    }
    EXPECT_EQ(TempDir::read(folder.themeFile("t", "icons/a.png")), "png");
}

// Opening a theme whose folder is gone makes no manager, so nothing is written for it.
TEST(ThemeResource, OpenOfAMissingThemeWritesNothing) {
    ThemeFolder folder;
    // Another theme makes sure that res/ itself exists, so it is the missing folder of "t" alone
    // that is met here.
    folder.dir.write("res/other/x", "");
    EXPECT_EQ(ThemeResource::open("t", true, folder.base()), nullptr);
    // The side file is written when a manager is destroyed. No config folder therefore means that
    // no manager was made, not even for a moment.
    EXPECT_FALSE(pathExists(folder.dir / "config"));
    EXPECT_FALSE(pathExists(folder.themeFile("t", "")));
    // A plain file under res/ has a valid name but is no theme, and opening it must likewise leave
    // nothing behind.
    folder.dir.write("res/file", "");
    EXPECT_EQ(ThemeResource::open("file", true, folder.base()), nullptr);
    EXPECT_FALSE(pathExists(folder.dir / "config"));
}

TEST(ThemeResource, ListThemesNamesTheFoldersUnderRes) {
    ThemeFolder folder;
    // There is no res folder yet, and that gives an empty list instead of an error.
    EXPECT_TRUE(ThemeResource::listThemes(folder.base()).empty());
    folder.dir.write("res/a/x", "");
    folder.dir.write("res/b/x", "");
    folder.dir.write("res/file.txt", "");
    std::vector<std::string> names = ThemeResource::listThemes(folder.base());
    // A folder is read in no promised order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

TEST(ThemeResource, DetectTypeFromDescriptionAndModuleFolder) {
    struct Case {
        const char* description;
        bool mmsFolder;
        uint32_t expected;
    };
    // The description decides the version: 5 gives bit 1, 8 gives bit 2, and 9, 10, an empty
    // version or no description at all give bit 4. The folder com.android.mms decides the size:
    // with it the top digit is 5, a big Chinese theme, without it 9, a small one.
    const Case cases[] = {
        {"<version>8.0.1</version>", true, 0x50000002u},  {"<version>5.0.0</version>", true, 0x50000001u},
        {"<version>9.1.0</version>", false, 0x90000004u}, {"<version>10.0</version>", true, 0x50000004u},
        {"<version></version>", true, 0x50000004u},       {nullptr, false, 0x90000004u},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The file has no meaning of its own; it is there so that the theme folder exists in every
        // case.
        dir.write("res/t/x", "");
        if (c.description != nullptr)
            dir.write("res/t/description.xml", descriptionXml("Other", c.description));
        if (c.mmsFolder)
            dir.write("res/t/com.android.mms/x", "");
        EXPECT_EQ(ThemeResource::detectType("t", dir.path()), c.expected)
            << (c.description != nullptr ? c.description : "no description");
    }
}

TEST(ThemeResource, OpenReadsTypeAndSwitchesFromTheSideFile) {
    TempDir dir;
    // The clock and the calendar have a folder and the weather has none. The side file below
    // speaks about the clock alone, which sets up three different ways to get a switch.
    dir.write("res/t/icons/dynamic_icons/com.android.deskclock/x", "");
    dir.write("res/t/icons/dynamic_icons/com.android.calendar/x", "");
    dir.write("config/t_config.txt", "type=1342177284\r\ncom.android.deskclock=false\r\nlock wallpaper=true\r\n");
    {
        auto theme = ThemeResource::open("t", true, dir.path());
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->getVersion(), kVersionVexo91);
        EXPECT_TRUE(theme->isBigTheme());
        EXPECT_TRUE(theme->isChineseEdition());
        // The stored false wins over the folder that is there. The calendar has no stored value
        // and is on because of its folder, and the weather has neither and is off.
        EXPECT_FALSE(theme->isDynamicClock());
        EXPECT_TRUE(theme->isDynamicCalendar());
        EXPECT_FALSE(theme->isDynamicWeather());
        EXPECT_TRUE(theme->amazing()->isLockWallpaperEnabled());
    }
    // The edition comes from the caller and not from the file: the stored type starts with 5, a
    // big Chinese theme, and the same theme opened as English starts with 6.
    auto english = ThemeResource::open("t", false, dir.path());
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->tree()->flags(), 0x60000004u);
    // The manager is destroyed here so that its side file is on the disk for the checks that
    // follow.
    english.reset();
    const StringMap side = readKeyValueFile(dir / "config/t_config.txt");
    // 1610612740 is 0x60000004, so the edition chosen at opening replaces the stored one. The
    // switches that were worked out from folders are now written down as well.
    EXPECT_EQ(side.at("type"), "1610612740");
    EXPECT_EQ(side.at("com.android.calendar"), "true");
    EXPECT_EQ(side.at("com.android.deskclock"), "false");
    EXPECT_EQ(side.at("com.quelta.android.nimbocast"), "false");
    EXPECT_EQ(side.at("lock wallpaper"), "true");
}

TEST(ThemeResource, UnreadableTypeFallsBackToDetection) {
    TempDir dir;
    dir.write("res/t/com.android.mms/x", "");
    dir.write("res/t/description.xml", descriptionXml("ZrTheme", "<version>5.0.1</version>"));
    // A negative number, a word, a number beyond 32 bits and a number with a letter behind it: the
    // whole text has to be a number that fits, so the leading 12 of "12x" is not taken.
    for (const char* type : {"-5", "abc", "99999999999", "12x"}) {
        // Written anew in each round, because the manager of the round before replaced the side
        // file with a good type when it was destroyed.
        dir.write("config/t_config.txt", std::string("type=") + type + "\n");
        auto theme = ThemeResource::open("t", true, dir.path());
        ASSERT_NE(theme, nullptr) << type;
        EXPECT_EQ(theme->tree()->flags(), 0x50000001u) << type;
    }
}

TEST(ThemeResource, SideFilePaths) {
    TempDir dir;
    dir.write("res/t/x", "");
    // An empty base stands for the current folder, so the test moves into its temporary one. The
    // manager is declared after this object and destroyed before it, which keeps its last write
    // inside that folder.
    zth::test::ScopedCurrentDir inDir(dir.path());
    auto theme = ThemeResource::open("t", true, "");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->sideFilePath("wallpaper.jpg"), "./config/t_wallpaper.jpg");
    EXPECT_EQ(theme->sideFilePath(""), "");
    // True picks the folder under tmp/ and false the one under res/. An empty theme name gives an
    // empty path, not the folder of all themes.
    EXPECT_EQ(theme->themeFolderPath("t", true), "./tmp/t/");
    EXPECT_EQ(theme->themeFolderPath("t", false), "./res/t/");
    EXPECT_EQ(theme->themeFolderPath("", false), "");
}

TEST(ThemeResource, VersionEditionAndSizeChangeOnlyTheirBits) {
    ThemeFolder folder;
    auto theme = ThemeResource::create("t", 1, false, true, folder.base());
    ASSERT_NE(theme, nullptr);
    // The mask is followed step by step from 0x50000002. The version changes the low digit to 4,
    // the edition turns the 5 into 6, and the size turns the 6 into A. The refused index in
    // between leaves it as it was.
    EXPECT_EQ(theme->changeVersion(2), kResultOk);
    EXPECT_EQ(theme->tree()->flags(), 0x50000004u);
    EXPECT_EQ(theme->changeVersion(3), kResultNotAccepted);
    EXPECT_EQ(theme->tree()->flags(), 0x50000004u);
    theme->setUiEdition(false);
    EXPECT_EQ(theme->tree()->flags(), 0x60000004u);
    theme->setBigTheme(false);
    EXPECT_EQ(theme->tree()->flags(), 0xA0000004u);
}

TEST(ThemeResource, ValueAccessHidesNodesThatDoNotApply) {
    ThemeFolder folder;
    auto theme = ThemeResource::create("t", 2, true, true, folder.base());
    ASSERT_NE(theme, nullptr);
    ResNode* contacts = theme->tree()->findChild("contacts");
    ASSERT_NE(contacts, nullptr);
    // The top digit 7 is 4 + 2 + 1: big themes of both editions. The bit 8 for small themes is
    // missing, so this node does not apply to the small theme made above.
    contacts->addChild(new ResNode(0x70000007u, "big_only", "v"));
    ResNode* unlock = theme->tree()->findChild("unlock");
    // Two children with one name are needed to show how the calls below tell them apart.
    unlock->addChild(new ResNode("dup", "first"));
    unlock->addChild(new ResNode("dup", "second"));

    EXPECT_EQ(theme->getValue({"contacts"}, "big_only"), "");
    EXPECT_EQ(theme->getChildren({"contacts"}), StringMap());
    // Writing does not ask whether the node applies, while reading and listing hide it. The value
    // is therefore looked at on the node itself.
    EXPECT_EQ(theme->setValue({"contacts"}, "big_only", "w"), 0);
    EXPECT_EQ(contacts->findChild("big_only")->value(), "w");
    EXPECT_EQ(theme->setValue({"nowhere"}, "x", "w"), -14);
    EXPECT_FALSE(theme->commit({"nowhere"}));

    // A map has room for one entry per name, and the first child of that name is the one kept.
    EXPECT_EQ(theme->getChildren({"unlock"}).at("dup"), "first");
    // The number counts children of the same name from 1, so 2 is the second "dup" and 3 is past
    // the end and reads as empty.
    EXPECT_EQ(theme->getValueByPathString({"unlock", "dup"}, 2), "second");
    EXPECT_EQ(theme->getValueByPathString({"unlock", "dup"}, 3), "");
    EXPECT_EQ(theme->setValueByPathString({"unlock", "dup"}, "third", 2), 0);
    EXPECT_EQ(theme->getValueByPathString({"unlock", "dup"}, 2), "third");
    EXPECT_EQ(theme->setValueByPathString({"unlock", "gone"}, "x", 1), -14);

    // An unknown name leaves the caller's map alone. A known one replaces its content instead of
    // adding to it, which is why "k" is gone after the second call.
    StringMap kept{{"k", "v"}};
    theme->getChildMap({}, "missing", kept);
    EXPECT_EQ(kept, (StringMap{{"k", "v"}}));
    theme->getChildMap({"unlock"}, "config", kept);
    EXPECT_EQ(kept.count("k"), 0u);
    EXPECT_EQ(kept.at("layout"), "layout1");

    // A mask has to hold all the bits of the theme. This small Chinese one needs 9 = 8 + 1 in the
    // top digit: F has both bits, while 7 lacks the 8.
    EXPECT_TRUE(theme->isCompatible(0xF0000007u));
    EXPECT_FALSE(theme->isCompatible(0x70000007u));
}

TEST(ThemeResource, SetValuesReportsEachChildAndCommitWritesTheDescription) {
    ThemeFolder folder;
    auto theme = ThemeResource::create("t", 2, false, true, folder.base());
    ASSERT_NE(theme, nullptr);
    // With no parent to ask there are no results per child, just one entry under a fixed key.
    EXPECT_EQ(theme->setValues({"missing"}, {{"title", "x"}}), (ResultMap{{"parent key", -14}}));
    // The unknown child "nobody" is left out of the results instead of being reported. "9.1" is
    // refused with -19, while "9.1.0" is accepted further down, so the version takes three parts.
    const ResultMap results = theme->setValues({}, {{"title", "English Name"}, {"nobody", "x"}, {"version", "9.1"}});
    EXPECT_EQ(results, (ResultMap{{"title", 0}, {"version", -19}}));
    // An empty text has its own code, -18, apart from the -19 for a malformed one. The brief info
    // further down may be empty.
    EXPECT_EQ(theme->setValue({}, "version", ""), -18);
    EXPECT_EQ(theme->setValue({}, "version", "9.1.0"), 0);
    EXPECT_EQ(theme->setValue({}, "screen", "HD"), 0);
    EXPECT_EQ(theme->setValue({}, "screen", "QHD"), -19);
    EXPECT_EQ(theme->setValue({}, "briefinfo", ""), 0);
    // The empty path is the root, and committing the root is what writes description.xml.
    ASSERT_TRUE(theme->commit({}));

    tinyxml2::XMLDocument document;
    ASSERT_TRUE(loadXml(&document, folder.themeFile("t", "description.xml")));
    // The elements are collected to compare their order, which is fixed and does not follow the
    // order in which the values were set.
    std::vector<std::string> order;
    for (auto* e = document.RootElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        order.emplace_back(e->Name());
    EXPECT_STREQ(document.RootElement()->Name(), "ZrTheme");
    EXPECT_EQ(order, (std::vector<std::string>{"title", "title-cn", "author", "designer", "screen", "version", "font",
                                               "font-cn", "briefinfo"}));
    EXPECT_EQ(ThemeResource::readDescription("t", folder.base()).at("version"), "9.1.0");
}

TEST(ThemeNode, DescriptionReadFromAnyRootAndLaterElementWins) {
    TempDir dir;
    // The second title comes after the first and replaces it. The empty author counts as not given
    // and gets the placeholder, and an element nobody knows makes no node.
    dir.write("res/t/description.xml",
              descriptionXml("Anything", "<title>A</title><unknown>u</unknown><author/><title>B</title>"));
    ThemeNode root(0x50000004u, dir / "res/t/");
    EXPECT_EQ(root.findChild("title")->value(), "B");
    EXPECT_EQ(root.findChild("author")->value(), "制作者名称");
    EXPECT_EQ(root.findChild("briefinfo")->value(), "");
    EXPECT_EQ(root.findChild("unknown"), nullptr);
}

TEST(ThemeNode, SmallThemesCarryTheAppModulesWithoutApplying) {
    // The mask is a small Chinese VEXO9.1 theme, and the folder is empty text because only the
    // tree's structure is looked at.
    ThemeNode root(0x90000004u, "");
    for (const char* name : {"contacts", "phone", "recorder", "telecom", "mms", "systemui"}) {
        const ResNode* module = root.findChild(name);
        ASSERT_NE(module, nullptr) << name;
        // The modules are in the tree although they do not apply to a small theme, so code that
        // looks one up finds a node and has to compare the flags before using it.
        EXPECT_FALSE(maskHasBits(module->flags(), root.flags())) << name;
    }
    for (const char* name : {"unlock", "wallpaper", "icons", "launcher", "preview"})
        EXPECT_TRUE(maskHasBits(root.findChild(name)->flags(), root.flags())) << name;
}
