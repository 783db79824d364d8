// The theme manager's preview pictures, file removal, common-setting sync, and the picture sizes
// and template reloads of a version change.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/utils/fileUtils.h"
#include "model/theme/themeNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "model/templateTheme.h"
#include "support/pictureHeaderBytes.h"

using zth::test::wholeJpeg;
using zth::test::wholePng;
using zth::test::TemplateTheme;
using zth::test::TempDir;

namespace {

// The default size is the one a VEXO8.0 theme accepts for its previews; a VEXO9.1 theme wants 2160
// as the height. The file goes to src/ beside the theme, so it is not itself one of the theme's
// pictures.
std::string sourceJpeg(const TemplateTheme& t, const std::string& name, uint32_t width = 1080,
                       uint32_t height = 1920) {
    return t.dir.write("src/" + name, wholeJpeg(width, height));
}

// Walks the sibling chain from the first child, so it counts direct children and does not descend
// into them.
size_t childCount(const ResNode* node) {
    size_t count = 0;
    for (const ResNode* child = node->firstChild(); child != nullptr; child = child->next())
        ++count;
    return count;
}

// The file of a leaf in the theme folder.
std::string leafFile(ResNode* leaf) { return leaf->absolutePath() + leaf->name(); }

}  // namespace

TEST(ThemeResourcePreviews, AddPreviewPictureRefusesPrefixesOutOfForm) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    const std::string source = sourceJpeg(t, "shot.jpg");
    const size_t before = childCount(t.theme->tree()->findByPath({"preview"}));
    // An accepted prefix starts with exactly "preview_", has something between that and its
    // closing underscore, and holds no path separator of either kind. "preview__" and "preview_"
    // fail for the empty middle, "Preview_icons_" for its case, and "preview_a/../../b_" would
    // otherwise lead out of the folder.
    for (const char* prefix : {"", "preview_icons", "icons_", "preview__", "preview_", "Preview_icons_",
                               "preview_a/../../b_", "preview_..\\x_", "xpreview_icons_"}) {
        // The marker text shows that a refused call leaves the output path as the caller had it.
        std::string path = "untouched";
        EXPECT_EQ(t.theme->addPreviewPicture(source, prefix, path), -9) << '"' << prefix << '"';
        EXPECT_EQ(path, "untouched") << prefix;
    }
    std::string path;
    // With a good prefix the missing source is what gets reported, and that failure adds no node
    // either.
    EXPECT_EQ(t.theme->addPreviewPicture(t.dir / "src/none.jpg", "preview_icons_", path), -2);
    EXPECT_EQ(childCount(t.theme->tree()->findByPath({"preview"})), before);
}

TEST(ThemeResourcePreviews, NextPreviewNumberIsOneAboveTheHighestInUse) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    // The names probe how a number is read. 4294967296 is one more than 32 bits hold, the 23 nines
    // do not fit 64 bits either, 007 counts as 7, and 99 and 0099 are the same number written
    // twice.
    for (const char* name : {"preview_unlock_2.jpg", "preview_icons_7.jpg", "preview_widget_4294967296.jpg",
                             "preview_contacts_99999999999999999999999.jpg", "preview_mms_007.jpg",
                             "preview_systemui_99.jpg", "preview_systemui_0099.jpg"})
        t.dir.write(std::string("res/t/preview/") + name, wholeJpeg(1080, 1920));
    // The files were put into the folder without the manager, so the theme is opened again to get
    // nodes for them.
    t.reopen();
    ASSERT_NE(t.theme, nullptr);
    // In order: each add sees the pictures the earlier ones made.
    const std::pair<const char*, const char*> cases[] = {
        {"preview_unlock_", "preview_unlock_3.jpg"},
        {"preview_unlock_", "preview_unlock_4.jpg"},
        {"preview_icons_", "preview_icons_8.jpg"},
        {"preview_launcher_", "preview_launcher_0.jpg"},
        {"preview_widget_", "preview_widget_4294967297.jpg"},
        {"preview_contacts_", "preview_contacts_100000000000000000000000.jpg"},
        {"preview_mms_", "preview_mms_8.jpg"},
        {"preview_systemui_", "preview_systemui_100.jpg"},
        {"preview_axb_", "preview_axb_0.jpg"},
        {"preview_axb_", "preview_axb_1.jpg"},
        {"preview_a.b_", "preview_a.b_0.jpg"},
        {"preview_(x_", "preview_(x_0.jpg"},
        {"preview_unlock_0.jpg_", "preview_unlock_0.jpg_0.jpg"},
    };
    const std::string source = sourceJpeg(t, "shot.jpg");
    // The prefix is matched letter by letter, not as a pattern. By the time "preview_a.b_" comes
    // up, "preview_axb_0.jpg" and "preview_axb_1.jpg" exist; a dot standing for any letter would
    // find them and answer 2 instead of 0. Likewise the open bracket in "preview_(x_" has no
    // special meaning.
    for (const auto& [prefix, name] : cases) {
        std::string path;
        ASSERT_EQ(t.theme->addPreviewPicture(source, prefix, path), 0) << prefix;
        EXPECT_EQ(path, t.themeFile(std::string("preview/") + name)) << prefix;
        EXPECT_EQ(TempDir::read(path), wholeJpeg(1080, 1920)) << prefix;
        // The picture must be in the tree right away, without a reopen. The next add with the same
        // prefix relies on this to count one higher.
        const ResNode* node = t.theme->tree()->findByPath({"preview", name});
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->flags(), kFlagsEveryTheme) << name;
    }
}

TEST(ThemeResourcePreviews, RefusedPreviewPictureLeavesNoNode) {
    TemplateTheme t(kVersionVexo91, false, true);
    ASSERT_NE(t.theme, nullptr);
    ResNode* preview = t.theme->tree()->findByPath({"preview"});
    const size_t before = childCount(preview);
    std::string path;
    // On VEXO9.1 a picture 1920 high is refused for its size with -22. The PNG below has the right
    // size and is refused for its format with -21.
    EXPECT_EQ(t.theme->addPreviewPicture(sourceJpeg(t, "short.jpg"), "preview_icons_", path), -22);
    EXPECT_EQ(t.theme->addPreviewPicture(t.dir.write("src/shot.png", wholePng(1080, 2160)), "preview_icons_", path),
              -21);
    EXPECT_EQ(childCount(preview), before);
    EXPECT_FALSE(pathExists(t.themeFile("preview/preview_icons_1.jpg")));
    // The two refusals used up no number: the template's preview_icons_0.jpg is followed by 1, the
    // very name that was checked to be absent.
    EXPECT_EQ(t.theme->addPreviewPicture(sourceJpeg(t, "tall.jpg", 1080, 2160), "preview_icons_", path), 0);
    EXPECT_EQ(path, t.themeFile("preview/preview_icons_1.jpg"));
}

TEST(ThemeResourcePreviews, SetPreviewPicture) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    const std::string picture = t.themeFile("preview/preview_icons_0.jpg");
    const std::string original = TempDir::read(picture);
    ASSERT_FALSE(original.empty());
    // The bytes added after the JPEG make this file differ from the theme's picture while its
    // header still gives the accepted size, so the test can tell which of the two is on the disk.
    const std::string good = t.dir.write("src/good.jpg", wholeJpeg(1080, 1920) + "new");
    const std::string wrong = sourceJpeg(t, "wrong.jpg", 1080, 2160);
    // The content is what the theme's picture must hold after the call, so a refusal is checked
    // for leaving the file alone and not just for its code.
    struct Case {
        std::string source;
        std::string target;
        int32_t expected;
        std::string content;
    };
    const Case cases[] = {
        {t.dir / "src/none.jpg", picture, -2, original},
        {good, good, -4, original},
        {wrong, "preview/preview_none_0.jpg", -14, original},
        {wrong, "anywhere/preview_icons_0.jpg", -22, original},
        {good, "C:\\themes\\preview_icons_0.jpg", 0, wholeJpeg(1080, 1920) + "new"},
    };
    // The cases share one theme and run in order, with the accepted one last. Only the file name
    // of the target counts: "anywhere/" and a Windows path both reach preview_icons_0.jpg. The
    // wrong-sized source with an unknown name gives -14 rather than -22, so the name is looked up
    // before the size is checked.
    for (const Case& c : cases) {
        EXPECT_EQ(t.theme->setPreviewPicture(c.source, c.target), c.expected) << c.source << " -> " << c.target;
        EXPECT_EQ(TempDir::read(picture), c.content) << c.source << " -> " << c.target;
    }
}

TEST(ThemeResourcePreviews, DeleteNodeFile) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    t.theme->addThirdPartyIcons({t.dir.write("src/a.app.png", wholePng(192, 192)),
                                 t.dir.write("src/b.app.png", wholePng(192, 192))});
    // The path in the tree and the place on the disk differ: the node sits under icons,
    // thirdparty, image, while its file lies directly in icons/.
    const NodePath a{"icons", "thirdparty", "image", "a.app.png"};
    const NodePath b{"icons", "thirdparty", "image", "b.app.png"};
    const std::string aFile = t.themeFile("icons/a.app.png");
    const std::string bFile = t.themeFile("icons/b.app.png");

    EXPECT_EQ(t.theme->deleteNodeFile({"icons", "thirdparty", "image", "none.png"}), -14);
    EXPECT_EQ(t.theme->deleteNodeFile(a), 0);
    EXPECT_FALSE(pathExists(aFile));
    // The node itself stays and just loses its value. A second delete then finds an empty value
    // and still answers 0.
    EXPECT_EQ(t.theme->tree()->findByPath(a)->value(), "");
    EXPECT_EQ(t.theme->deleteNodeFile(a), 0);

    std::filesystem::remove(bFile);
    // A folder with something in it takes the file's place, and a plain remove cannot delete that.
    // It forces the failing path without depending on file permissions.
    std::filesystem::create_directories(bFile + "/keep");
    EXPECT_EQ(t.theme->deleteNodeFile(b), -1);
    // After a failed delete the value stays, so the tree does not claim that the picture is gone
    // while something still stands at its path.
    EXPECT_EQ(t.theme->tree()->findByPath(b)->value(), bFile);

    // A value that names no file with an extension is left alone.
    const std::string title = t.theme->getValue({}, "title");
    // The title is text and not a picture's path. The call succeeds without deleting or emptying
    // anything.
    EXPECT_EQ(t.theme->deleteNodeFile({"title"}), 0);
    EXPECT_EQ(t.theme->getValue({}, "title"), title);
}

TEST(ThemeResourcePreviews, SyncCommonSettingCopiesIntoTheChosenModules) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    const char* colour = "primary_vexo_light";
    const char* picture = "background_vexo.9.png";
    // The added bytes mark the picture as the one from contacts, so a copy can be told from the
    // template picture of the same name in another module.
    const std::string pictureBytes = wholePng(40, 40) + "contacts";
    ASSERT_EQ(t.theme->setValue({"contacts", "commonSetting", "text"}, colour, "#123456"), 0);
    ASSERT_EQ(t.theme->setValue({"contacts", "commonSetting", "image"}, picture,
                                t.dir.write("src/background_vexo.9.png", pictureBytes)),
              0);

    // phone, recorder and telecom cannot be asked for by name; they are reached together with
    // contacts, as the first case below shows. The match is exact, so "Contacts" is refused too.
    for (const char* refused : {"phone", "recorder", "telecom", "", "Contacts", "icons"})
        EXPECT_EQ(t.theme->syncCommonSetting(refused), -9) << refused;

    struct Case {
        const char* module;
        std::vector<std::string> reached;
    };
    // The lists grow because all cases work on one theme and nothing is undone between them: "mms"
    // adds just mms to what "contacts" had already reached. systemui is not asked for in any case
    // and shows that the others do not spill over.
    const Case cases[] = {
        {"contacts", {"contacts", "phone", "recorder", "telecom"}},
        {"mms", {"contacts", "phone", "recorder", "telecom", "mms"}},
        {"launcher", {"contacts", "phone", "recorder", "telecom", "mms", "launcher"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.theme->syncCommonSetting(c.module), 0) << c.module;
        for (const char* module : {"contacts", "phone", "recorder", "telecom", "mms", "systemui", "launcher"}) {
            const bool reached = std::find(c.reached.begin(), c.reached.end(), module) != c.reached.end();
            ResNode* text = t.theme->tree()->findByPath({module, "commonSetting", "text", colour});
            ResNode* image = t.theme->tree()->findByPath({module, "commonSetting", "image", picture});
            ASSERT_NE(text, nullptr) << module;
            ASSERT_NE(image, nullptr) << module;
            // Comparing the match with the expectation checks both directions: a reached module
            // must have the new colour, and one not reached must not have it yet.
            EXPECT_EQ(text->value() == "#123456", reached) << c.module << " -> " << module;
            EXPECT_EQ(TempDir::read(leafFile(image)) == pictureBytes, reached) << c.module << " -> " << module;
            if (reached) {
                // The copied value has to name the module's own file. Were the value of contacts
                // taken over as it is, the module would point at another module's picture.
                EXPECT_EQ(image->value(), leafFile(image)) << c.module << " -> " << module;
            }
        }
    }
}

TEST(ThemeResourcePreviews, VersionSwitchResizesPicturesAndTakesThemBackIn) {
    TemplateTheme t(kVersionVexo80, false, true);
    ASSERT_NE(t.theme, nullptr);
    // The answer is a map from file name to result. 256 by 256 is accepted while the theme is
    // VEXO8.0, and the icon loses its value once the theme is VEXO9.1.
    ASSERT_EQ(t.theme->addThirdPartyIcons({t.dir.write("src/big.app.png", wholePng(256, 256))}).at("big.app.png"), 0);
    // The flag tells whether the picture still has an accepted size after the switch to VEXO9.1;
    // on VEXO8.0 all of these are accepted.
    struct Leaf {
        NodePath path;
        bool keptOnVexoNine;
    };
    const Leaf leaves[] = {
        {{"preview", "preview_icons_0.jpg"}, false},
        {{"preview", "preview_unlock_0.jpg"}, false},
        {{"preview", "cover.jpg"}, true},
        {{"preview", "icon_small.jpg"}, true},
        {{"wallpaper", "image", "home_wallpaper_0.jpg"}, false},
        {{"wallpaper", "image", "unlock_wallpaper_1.jpg"}, false},
        {{"icons", "thirdparty", "image", "big.app.png"}, false},
        {{"icons", "system", "static", "com.android.email.png"}, true},
    };
    // Checks the whole list for one version. A refused picture has an empty value and the size
    // error -22, but its file must still exist: the switch back can take it in again only because
    // nothing was deleted.
    auto expectValues = [&](bool vexoNine) {
        for (const Leaf& leaf : leaves) {
            ResNode* node = t.theme->tree()->findByPath(leaf.path);
            ASSERT_NE(node, nullptr) << leaf.path.back();
            const bool kept = !vexoNine || leaf.keptOnVexoNine;
            EXPECT_EQ(node->value(), kept ? leafFile(node) : "") << leaf.path.back() << " on " << vexoNine;
            EXPECT_TRUE(pathExists(leafFile(node))) << leaf.path.back();
            if (!kept) {
                EXPECT_EQ(node->errorCodes(), std::vector<int32_t>{-22}) << leaf.path.back();
            }
        }
    };
    expectValues(false);
    t.theme->changeVersion(kVersionVexo91);
    EXPECT_EQ(t.theme->getVersion(), kVersionVexo91);
    expectValues(true);
    // Going back needs no new pictures. The files on the disk are measured against the old sizes
    // again and every value in the list returns.
    t.theme->changeVersion(kVersionVexo80);
    expectValues(false);
}

// An index outside the three versions once rebuilt a VEXO9.1 theme's sizes for 1920 pixels and
// emptied its valid pictures.
TEST(ThemeResourcePreviews, VersionIndexOutsideTheThreeVersionsChangesNothing) {
    TemplateTheme t(kVersionVexo91, true, true);
    ASSERT_NE(t.theme, nullptr);
    std::string shot;
    // A picture 2160 high fits VEXO9.1 and not the 1920 sizes, so it would be lost if the sizes
    // were rebuilt for another version.
    ASSERT_EQ(t.theme->addPreviewPicture(sourceJpeg(t, "shot.jpg", 1080, 2160), "preview_icons_", shot), 0);
    // Pairs the file of each leaf with its value, so a later comparison notices an emptied value,
    // a changed path and a leaf that was added or removed.
    const auto snapshot = [&t] {
        std::vector<std::pair<std::string, std::string>> values;
        for (ResNode* leaf : t.theme->tree()->collectLeaves())
            values.emplace_back(leafFile(leaf), leaf->value());
        return values;
    };
    const auto before = snapshot();
    const uint32_t flags = t.theme->tree()->flags();
    // The three calls run on the same theme and are each compared with the state before the first,
    // so a change by one of them would show in the later rounds as well.
    for (const int index : {5, -1, kVersionNone}) {
        EXPECT_EQ(t.theme->changeVersion(index), kResultNotAccepted) << index;
        EXPECT_EQ(t.theme->tree()->flags(), flags) << index;
        EXPECT_EQ(t.theme->getVersion(), kVersionVexo91) << index;
        EXPECT_TRUE(snapshot() == before) << index;
        EXPECT_EQ(t.theme->getValue({"preview"}, fileNameOf(shot)), shot) << index;
    }
}

TEST(ThemeResourcePreviews, VersionSwitchReloadsASmallThemesLauncherPictures) {
    // The two flags are separate because the launcher's own pictures and those of its common
    // settings follow different rules.
    struct Case {
        bool small;
        int from;
        int to;
        bool launcherReloaded;
        bool commonReloaded;
    };
    // In these cases a small theme takes the launcher's own pictures anew when it changes to
    // VEXO5.0 or VEXO8.0, and the common-setting ones when it moves to or from VEXO9.1. A change
    // to the same version and a big theme reload nothing.
    const Case cases[] = {
        {true, kVersionVexo80, kVersionVexo91, false, true}, {true, kVersionVexo80, kVersionVexo50, true, false},
        {true, kVersionVexo91, kVersionVexo80, true, true},  {true, kVersionVexo80, kVersionVexo80, false, false},
        {false, kVersionVexo80, kVersionVexo91, false, false}, {false, kVersionVexo91, kVersionVexo80, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.small ? "small " : "big ") + std::to_string(c.from) + " -> " +
                                 std::to_string(c.to);
        TemplateTheme t(c.from, c.small, true);
        ASSERT_NE(t.theme, nullptr) << what;
        ResNode* launcher = t.theme->tree()->findByPath({"launcher", "image", "folder_add_icon.png"});
        ResNode* common = t.theme->tree()->findByPath({"launcher", "commonSetting", "image", "background_vexo.9.png"});
        ASSERT_NE(launcher, nullptr);
        ASSERT_NE(common, nullptr);
        // A picture of the wrong size and a missing one.
        const std::string wrong = wholePng(100, 100);
        // The fixture writes to paths below its base folder, so that part is cut off the front of
        // the leaf's full path.
        t.dir.write(leafFile(launcher).substr(t.dir.path().size()), wrong);
        // The removed file shows that a reload also brings back what is missing; the wrongly sized
        // one above shows that it overwrites what is there.
        std::filesystem::remove(leafFile(common));

        t.theme->changeVersion(c.to);
        // The same path below the theme folder is used to find the counterpart in the template of
        // the target version, which is what a reload must have copied.
        const std::string relativeLauncher = leafFile(launcher).substr(t.themeFile("").size());
        const std::string relativeCommon = leafFile(common).substr(t.themeFile("").size());
        // Without a reload the 100 by 100 picture must still be there byte for byte, so a switch
        // does not replace a designer's file unasked.
        EXPECT_EQ(TempDir::read(leafFile(launcher)),
                  c.launcherReloaded ? TempDir::read(t.templateFile(c.to, relativeLauncher)) : wrong)
            << what;
        EXPECT_EQ(pathExists(leafFile(common)), c.commonReloaded) << what;
        if (c.commonReloaded) {
            EXPECT_EQ(TempDir::read(leafFile(common)), TempDir::read(t.templateFile(c.to, relativeCommon))) << what;
            EXPECT_EQ(common->value(), leafFile(common)) << what;
        }
    }
}
