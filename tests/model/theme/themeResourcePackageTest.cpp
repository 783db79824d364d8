// The theme package through the theme manager: export -> import round trips per version, what the
// package holds, imports that must not harm other themes, theme removal and the theme list's queries.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <functional>
#include <set>

#include "model/utils/fileUtils.h"
#include "model/theme/themeNode.h"
#include "support/expectAssert.h"
#include "support/runCommand.h"
#include "support/tempDir.h"
#include "model/themeFixtures.h"
#include "model/zipFixtures.h"
#include "support/buildFolders.h"

using zth::test::runCommand;
using zth::test::snapshot;
using zth::test::TempDir;
using zth::test::ZipEntry;

namespace {

using Tree = std::map<std::string, std::string>;

// Gives the file or folder a last change long before this test began, as one an earlier run left.
void makeOld(const std::string& path) {
    // The first time is for access, the second for modification; 1000 seconds after the epoch
    // falls in 1970, so it is older than the start of any run. Age a folder only once its files
    // are written, because adding an entry renews the folder's own time.
    const struct timespec times[2] = {{1000, 0}, {1000, 0}};
    // The flag changes a link itself and not its target. A failed ASSERT here only leaves this
    // helper, so the calling test goes on with the failure recorded.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// The entries of an archive, each name with its bytes (folders with none).
Tree archiveEntries(const std::string& path) {
    // An archive that does not open gives an empty map, which callers see as a difference from
    // what they expect and not as an error of its own.
    Tree entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return entries;
    // libzip counts entries in a signed type but takes the index unsigned, hence the casts.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        // The buffer is sized from the uncompressed size in the entry's record. If the entry can't
        // be opened or read in full, the rest stays zero bytes and the comparison with the real
        // contents fails.
        std::string data(st.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file != nullptr) {
            zip_fread(file, data.data(), data.size());
            zip_fclose(file);
        }
        // st.name belongs to the open archive, so it is copied into the map's key before
        // zip_close. Of two entries with the same name, the later one wins.
        entries[st.name] = data;
    }
    zip_close(archive);
    return entries;
}

// Adds nothing to the fixture it derives from; it gives the tests here a suite name of their own
// while they share its `base` folder.
class ThemePackageSuite : public zth::test::TemplatesSuite {};

// The int parameter is the theme version, so every step of the round trip runs once per version.
class RoundTrip : public ThemePackageSuite, public testing::WithParamInterface<int> {};

}  // namespace

// A VEXO9.1-only icon, planted in every theme's folder: packed only where it applies.
constexpr const char* kVexo91Icon = "com.quelta.focusmode.png";

// Two independent routes lead out of the theme, the package and saveTo(), and both must give the
// same tree. The package is then imported under a second name, and its folder must equal that tree
// again, which shows that neither export nor import loses or adds anything.
TEST_P(RoundTrip, ExportThenImportGivesWhatAppliesToTheVersion) {
    const int version = GetParam();
    const std::string name = "rt" + std::to_string(version);
    ASSERT_NE(ThemeResource::create(name, version, false, true, base->path()), nullptr);
    // The icon is put into the theme's folder for the older versions too, so that leaving it out
    // is the export's doing and not a matter of a missing file. A copy onto an existing file is an
    // error unless overwriting is allowed.
    std::filesystem::copy_file(zth::test::ProgramFolder() + "/default9.1/icons/" + std::string(kVexo91Icon),
                               *base / ("res/" + name + "/icons/" + kVexo91Icon),
                               std::filesystem::copy_options::overwrite_existing);
    auto theme = ThemeResource::open(name, true, base->path());
    ASSERT_NE(theme, nullptr);
    ASSERT_EQ(theme->tree()->findByPath({"unlock"})->setValue("slide"), 0);
    // Switched off, the clock's dynamic picture is neither checked nor packed.
    theme->setCalendarDynamicIcon(true);
    theme->setWeatherDynamicIcon(true);
    theme->setDeskclockDynamicIcon(false);

    // A second export first clears the work folder of the first.
    const std::string package = *base / ("out/" + name + ".zth");
    ASSERT_TRUE(makeDirs(*base / "out/"));
    ASSERT_TRUE(theme->exportPackage(package));
    // The export removes its work folder when it ends, so the leftover has to be planted by hand.
    // Were it packed, the loop below would record it as a module folder "stale.txt/", which the
    // expected tree does not have.
    base->write("tmp/" + name + "/stale.txt", "left from before");
    ASSERT_TRUE(theme->exportPackage(package));
    // The test mode of unzip reads every entry and checks its checksum; exit code 0 means no error
    // was found.
    EXPECT_EQ(runCommand({"unzip", "-t", "-qq", package}), 0);

    // What the theme writes of itself into a folder is exactly what the package holds: the three
    // plain folders under their names, every other module folder as an archive of its contents.
    const std::string expectedFolder = *base / ("expected" + std::to_string(version) + "/");
    ASSERT_TRUE(theme->saveTo(expectedFolder));
    // Writing the theme elsewhere must not move its nodes to the new folder, or later changes
    // would land in the copy instead of in res/.
    EXPECT_EQ(theme->tree()->path(), *base / ("res/" + name + "/"));
    // A snapshot lists folders too, as keys ending in "/" with empty contents. The tree rebuilt
    // from the package has to follow the same form to be comparable.
    const Tree expected = snapshot(expectedFolder);
    Tree packed;
    std::set<std::string> nestedNames;
    for (const auto& [entry, data] : archiveEntries(package)) {
        // A slash in the name means the entry lies in one of the plain folders. Apart from
        // description.xml, a name without a slash is a module folder packed as an archive.
        const bool plain = entry.find('/') != std::string::npos || entry == "description.xml";
        if (plain) {
            // rfind with position 0 can only match at the start, so this is a prefix test. A
            // module folder packed file by file, such as an entry "icons/a.png", would fail it.
            EXPECT_TRUE(entry.rfind("unlock/", 0) == 0 || entry.rfind("wallpaper/", 0) == 0 ||
                        entry.rfind("preview/", 0) == 0 || entry == "description.xml")
                << entry;
            packed[entry] = data;
            continue;
        }
        nestedNames.insert(entry);
        // Undoes the nesting: the entry "icons" with an inner "a.png" becomes "icons/" and
        // "icons/a.png", the keys that the snapshot of an ordinary folder has.
        packed[entry + "/"] = "";
        // archiveEntries() opens archives by path, so the inner bytes go through a file. Each
        // round overwrites it, which is possible because the earlier archive is closed by then. It
        // lies outside the folders compared here.
        base->write("nested.zip", data);
        for (const auto& [inner, innerData] : archiveEntries(*base / "nested.zip"))
            packed[entry + "/" + inner] = innerData;
    }
    // Equality works both ways: a file missing from the package and a file too many both fail, and
    // so do differing bytes.
    EXPECT_EQ(packed, expected);
    // Both trees above come from the same theme object, so something left out on both sides would
    // go unnoticed. From here on, single entries are checked against fixed expectations.
    EXPECT_TRUE(nestedNames.count("icons") == 1 && nestedNames.count("com.android.contacts") == 1);
    EXPECT_EQ(packed.count("unlock/theme.xml"), 1u);
    EXPECT_EQ(packed.count("icons/dynamic_icons/com.android.calendar/calendar_background.png"), 1u);
    EXPECT_EQ(packed.count("icons/dynamic_icons/com.android.deskclock/deskclock_bg.png"), 0u);
    // For 9.1 the planted icon must be in the package; for the other versions it lies in the
    // theme's folder and must still be left out.
    EXPECT_EQ(packed.count(std::string("icons/") + kVexo91Icon), version == kVersionVexo91 ? 1u : 0u);
    EXPECT_EQ(packed.count("tmp/stale.txt") + packed.count("stale.txt"), 0u);

    // Imported under another name, the package gives what the theme wrote of itself.
    const std::string copyPackage = *base / ("out/copy" + std::to_string(version) + ".zth");
    // An imported theme takes its name from the package's file name. Renaming the copy puts the
    // import in a folder beside the original, so res/rt... is not replaced by it.
    std::filesystem::copy_file(package, copyPackage);
    std::string imported;
    ASSERT_TRUE(ThemeResource::importPackage(copyPackage, imported, base->path()));
    EXPECT_EQ(imported, "copy" + std::to_string(version));
    EXPECT_EQ(snapshot(*base / ("res/" + imported)), expected);
    // The side file carries the dynamic-icon folders found and no "type", so the type is detected.
    const StringMap sideFile = readKeyValueFile(*base / ("config/" + imported + "_config.txt"));
    // The values match the three switches set before the export: calendar and weather on, clock
    // off. The clock's folder was not packed, so the import finds none and writes "false".
    EXPECT_EQ(sideFile, (StringMap{{"com.android.calendar", "true"},
                                   {"com.android.deskclock", "false"},
                                   {"com.quelta.android.nimbocast", "true"}}));
    auto copy = ThemeResource::open(imported, true, base->path());
    ASSERT_NE(copy, nullptr);
    // The version comes out right although the side file names no type, so it has to be recognised
    // from the imported files.
    EXPECT_EQ(copy->getVersion(), version);
    EXPECT_TRUE(copy->isBigTheme());
    std::vector<std::string> errors;
    EXPECT_TRUE(copy->checkTheme(errors)) << (errors.empty() ? "" : errors.front());
}

// The first two values cover the case in which the planted 9.1 icon is filtered out, the last one
// the case in which it is kept.
INSTANTIATE_TEST_SUITE_P(EachVersion, RoundTrip, testing::Values(kVersionVexo50, kVersionVexo80, kVersionVexo91));

// A failed export leaves an earlier package at the path as it was, and the theme's folder as the
// nodes' folder.
// The nested module archives are compressed already: the package stores them as they are. The
// zip command finds every one of them whole.
TEST_F(ThemePackageSuite, PackageStoresTheNestedArchives) {
    ASSERT_NE(ThemeResource::create("stored", kVersionVexo91, false, true, base->path()), nullptr);
    auto theme = ThemeResource::open("stored", true, base->path());
    ASSERT_NE(theme, nullptr);
    const std::string package = *base / "stored.zth";
    ASSERT_TRUE(theme->exportPackage(package));
    int error = 0;
    zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    int nested = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        // Same rule as in the round trip: names with a slash and description.xml are plain entries
        // and may be compressed, so only the remaining ones have to be stored.
        const std::string name = st.name;
        if (name.find('/') != std::string::npos || name == "description.xml")
            continue;
        ++nested;
        EXPECT_EQ(st.comp_method, ZIP_CM_STORE) << name;
    }
    zip_close(archive);
    // Without this count, a package with no nested archives at all would pass the loop above
    // unchecked.
    EXPECT_GT(nested, 0);
    EXPECT_EQ(runCommand({"unzip", "-t", "-qq", package}), 0);
    for (const auto& [entry, data] : archiveEntries(package)) {
        if (entry.find('/') != std::string::npos || entry == "description.xml")
            continue;
        // Checking the outer package only proves that the inner archives' bytes arrived intact.
        // Each one is written to a file of its own so that unzip can check its entries as well.
        EXPECT_EQ(runCommand({"unzip", "-t", "-qq", base->write("nested/" + entry + ".zip", data)}), 0) << entry;
    }
}

// The export's work folder tmp/[theme]/ goes once the export is over, whether the package was
// written or not (it used to stay, a copy of the theme in the program folder after every export).
TEST_F(ThemePackageSuite, ExportRemovesItsWorkFolderWhateverTheOutcome) {
    struct Case {
        const char* name;
        bool broken;
    };
    // The two cases need different theme names, because both work folders would otherwise be the
    // same tmp/ path and one case could hide what the other left.
    for (const Case& c : {Case{"workWhole", false}, Case{"workBroken", true}}) {
        auto theme = zth::test::makeTheme(*base, c.name, kVersionVexo80, true);
        ASSERT_NE(theme, nullptr);
        if (c.broken) {
            // The picture goes after the theme was built, so its node still holds the path of a
            // file that no longer exists, and the export fails on it.
            ASSERT_TRUE(removeFile(theme->tree()->findByPath({"preview", "cover.jpg"})->value()));
        }
        const std::string package = *base / (std::string(c.name) + ".zth");
        EXPECT_EQ(theme->exportPackage(package).ok(), !c.broken) << c.name;
        EXPECT_EQ(pathExists(package), !c.broken) << c.name;
        EXPECT_FALSE(pathExists(*base / ("tmp/" + std::string(c.name) + "/"))) << c.name;
    }
}

// A file already stands at the target path, so the test sees whether a failing export touches it.
// The path of the theme's tree is checked too, since an export that stops halfway must not leave
// the nodes pointing at the work folder.
TEST_F(ThemePackageSuite, FailedExportWritesNoPackage) {
    auto theme = zth::test::makeTheme(*base, "broken", kVersionVexo91, true);
    ASSERT_NE(theme, nullptr);
    ASSERT_TRUE(removeFile(theme->tree()->findByPath({"preview", "cover.jpg"})->value()));
    const std::string package = base->write("broken.zth", "earlier package");
    EXPECT_FALSE(theme->exportPackage(package));
    EXPECT_EQ(TempDir::read(package), "earlier package");
    EXPECT_EQ(theme->tree()->path(), *base / "res/broken/");
    EXPECT_FALSE(theme->exportPackage(""));
}

TEST(ThemePackageImport, PackageNameMustBeAThemeName) {
    TempDir base;
    base.write("res/other/description.xml", "<theme/>");
    base.write("config/other_config.txt", "type=1\r\n");
    const std::vector<ZipEntry> package = {{"description.xml", "<theme/>"}};
    ASSERT_TRUE(makeDirs(base / "in/"));
    // The name is what remains without the ending: "..zth" is "." plus ".zth", and "...zth" is
    // ".." plus ".zth". As folders below res/, these would mean res/ itself and the base folder
    // above it.
    for (const char* file : {"in/..zth", "in/...zth", "in/plain.zth", "in/noext"})
        ASSERT_TRUE(zth::test::writeZip(base / file, package));
    const Tree before = snapshot(base.path());
    struct Case {
        std::string path;
        const char* name;
        bool imported;
    };
    // The name is reported for failed imports as well. In the fifth row the path reads
    // "in\plain.zth" after the folder, so a backslash has to work as a separator both for finding
    // the file and for taking its name.
    const Case cases[] = {
        {base / "in/..zth", ".", false},
        {base / "in/...zth", "..", false},
        {"", "", false},
        {base / "in/missing.zth", "missing", false},
        {base / "in" + "\\plain.zth", "plain", true},
        {base / "in/noext", "noext", true},
    };
    for (const Case& c : cases) {
        // A start value that no case expects shows that the import sets the name every time, even
        // to an empty one.
        std::string name = "unset";
        EXPECT_EQ(ThemeResource::importPackage(c.path, name, base.path()).ok(), c.imported) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
    // Each erase returns 1 if the key was there, so a sum of 6 means that both imported themes
    // have their folder, their description and their side file. What is left must equal the state
    // before, with res/other and its side file untouched.
    Tree after = snapshot(base.path());
    EXPECT_EQ(after.erase("res/plain/description.xml") + after.erase("res/plain/") +
                  after.erase("res/noext/description.xml") + after.erase("res/noext/") +
                  after.erase("config/plain_config.txt") + after.erase("config/noext_config.txt"),
              6u);
    EXPECT_EQ(after, before);
}

// A package that fails to import leaves the theme of its name, and every other, exactly as it was.
TEST(ThemePackageImport, FailedImportKeepsTheOldTheme) {
    TempDir base;
    // "keep" is the theme the packages are named after; "keep_b" is the neighbour that the bad
    // entries try to reach.
    base.write("res/keep/description.xml", "<old/>");
    base.write("res/keep/icons/a.png", "old icon");
    base.write("res/keep_b/description.xml", "<neighbour/>");
    base.write("config/keep_config.txt", "type=1\r\n");
    const std::string icons = zth::test::zipBytes({{"a.png", "new icon"}});
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
    };
    // Each package has a sound description and one thing wrong, so the failure can only come from
    // that. The paths are built to hit: from res/[folder]/ one step up reaches keep_b, while from
    // inside [folder]/icons/ it takes two, hence "../../keep_b/x.png".
    const Case cases[] = {
        {"parent folder entry", {{"description.xml", "<new/>"}, {"../keep_b/description.xml", "<taken/>"}}},
        {"absolute entry", {{"description.xml", "<new/>"}, {base / "res/keep_b/description.xml", "<taken/>"}}},
        {"link entry", {{"description.xml", "<new/>"}, {"wallpaper", "../keep_b", true}}},
        {"plain top-level file", {{"description.xml", "<new/>"}, {"icons", icons}, {"readme.txt", "hello"}}},
        {"nested traversal",
         {{"description.xml", "<new/>"}, {"icons", zth::test::zipBytes({{"../../keep_b/x.png", "taken"}})}}},
        {"nested huge declared size",
         {{"description.xml", "<new/>"},
          {"icons", zth::test::withHugeDeclaredSizes(zth::test::zipBytes({{"a.png", "A"}, {"b.png", "B"}}))}}},
    };
    // Taken over the whole base folder, so a changed side file or a folder left in res/ counts as
    // damage too.
    const Tree before = snapshot(base.path());
    for (const Case& c : cases) {
        ASSERT_TRUE(zth::test::writeZip(base / "keep.zth", c.entries)) << c.what;
        std::string name;
        EXPECT_FALSE(ThemeResource::importPackage(base / "keep.zth", name, base.path())) << c.what;
        // The package lies inside the folder being compared and has to go before the snapshot is
        // taken.
        ASSERT_TRUE(removeFile(base / "keep.zth"));
        EXPECT_EQ(snapshot(base.path()), before) << c.what;
    }

    // A sound package replaces the old theme whole.
    ASSERT_TRUE(zth::test::writeZip(base / "keep.zth", {{"description.xml", "<new/>"}, {"icons", icons}}));
    std::string name;
    ASSERT_TRUE(ThemeResource::importPackage(base / "keep.zth", name, base.path()));
    EXPECT_EQ(snapshot(base / "res/keep"),
              (Tree{{"description.xml", "<new/>"}, {"icons/", ""}, {"icons/a.png", "new icon"}}));
    EXPECT_EQ(ThemeResource::listThemes(base.path()).size(), 2u) << "no folder left behind in res/";
    EXPECT_EQ(TempDir::read(base / "res/keep_b/description.xml"), "<neighbour/>");
    // The side file said type=1 for the old theme. Kept after the replacement, it would describe a
    // theme that is gone.
    EXPECT_EQ(readKeyValueFile(base / "config/keep_config.txt").count("type"), 0u);
}

// A failed import names the step that failed and keeps its cause, down to a nested archive.
TEST(ThemePackageImport, FailedImportReportsItsCause) {
    TempDir base;
    TempDir blocked;
    // A file named "res" makes every path below it fail with ENOTDIR, whatever rights the user
    // running the test has.
    blocked.write("res", "a file where the themes' folder belongs");
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;  // none: no package is written
        std::string baseDir;
        ZipResultCode code;
        int zipError;
        int sysError;
    };
    // A row sets at most one of the two causes: a system error when a file operation failed, a
    // libzip error when an archive could not be read. An entry refused because of its path has
    // neither, since no call failed.
    const Case cases[] = {
        {"missing package", {}, base.path(), ZipResultCode::kBadPath, 0, ENOENT},
        {"nested file that is no archive",
         {{"description.xml", "<theme/>"}, {"icons", "plain text"}},
         base.path(),
         ZipResultCode::kOpenArchive,
         ZIP_ER_NOZIP,
         0},
        {"parent folder entry",
         {{"description.xml", "<theme/>"}, {"../x.xml", "<x/>"}},
         base.path(),
         ZipResultCode::kUnsafeEntry,
         0,
         0},
        {"themes' folder is a file", {{"description.xml", "<theme/>"}}, blocked.path(), ZipResultCode::kWriteFile, 0,
         ENOTDIR},
    };
    for (const Case& c : cases) {
        const std::string package = base / "t.zth";
        // A case without entries leaves the path empty on purpose, which is how the ENOENT row
        // comes about.
        if (!c.entries.empty()) {
            ASSERT_TRUE(zth::test::writeZip(package, c.entries)) << c.what;
        }
        std::string name;
        const ZipResult result = ThemeResource::importPackage(package, name, c.baseDir);
        EXPECT_FALSE(result) << c.what;
        EXPECT_EQ(result.code, c.code) << c.what << ": " << result.text();
        EXPECT_EQ(result.zipError, c.zipError) << c.what << ": " << result.text();
        EXPECT_EQ(result.sysError, c.sysError) << c.what << ": " << result.text();
        // The result is not checked, because the first case has no package to remove. Removing it
        // keeps one case's package from being read by the next.
        removeFile(package);
    }
    EXPECT_TRUE(ThemeResource::listThemes(base.path()).empty());
}

// The side file is written only where config/ already exists. Without that folder the import still
// succeeds and does not create it.
TEST(ThemePackageImport, SideFileNeedsTheConfigFolder) {
    TempDir base;
    ASSERT_TRUE(zth::test::writeZip(base / "t.zth", {{"description.xml", "<theme/>"}}));
    std::string name;
    EXPECT_TRUE(ThemeResource::importPackage(base / "t.zth", name, base.path()));
    EXPECT_FALSE(pathExists(base / "config"));
}

TEST(ThemeRemoval, DeletesOnlyTheThemesOwnSideFiles) {
    TempDir base;
    // The names overlap on purpose: "a_b_config.txt" begins with "a_" but belongs to the theme
    // "a_b", so removing everything that starts with the theme's name would take a neighbour's
    // files. "a_notes.txt" has the right prefix but is none of the side files a theme owns.
    for (const char* file : {"res/a/description.xml", "res/a/icons/x.png", "res/a_b/description.xml",
                             "res/data/description.xml", "config/a_config.txt", "config/a_wallpaper.jpg",
                             "config/a_unlock.jpg", "config/a_b_config.txt", "config/a_b_wallpaper.jpg",
                             "config/data_config.txt", "config/a_notes.txt"})
        base.write(file, "x");
    EXPECT_TRUE(ThemeResource::deleteTheme("a", base.path()));
    const Tree expected = {{"res/", ""},
                           {"res/a_b/", ""},
                           {"res/a_b/description.xml", "x"},
                           {"res/data/", ""},
                           {"res/data/description.xml", "x"},
                           {"config/", ""},
                           {"config/a_b_config.txt", "x"},
                           {"config/a_b_wallpaper.jpg", "x"},
                           {"config/data_config.txt", "x"},
                           {"config/a_notes.txt", "x"}};
    EXPECT_EQ(snapshot(base.path()), expected);

    // Nothing to remove is no failure; a name that is no theme folder's name removes nothing.
    EXPECT_TRUE(ThemeResource::deleteTheme("a", base.path()));
    EXPECT_TRUE(ThemeResource::deleteTheme("", base.path()));
    // "a_b/.." leads to res/ itself, which exists, so a check for existence would not stop it.
    // Such names are a failure, unlike the empty name or a theme already gone, which count as
    // nothing to do.
    for (const char* name : {"..", ".", "a_b/..", "../res"})
        EXPECT_FALSE(ThemeResource::deleteTheme(name, base.path())) << name;
    EXPECT_EQ(snapshot(base.path()), expected);
}

TEST(ThemeQueries, PreviewPicturesAndLastChange) {
    TempDir base;
    for (const char* file : {"res/t/preview/a.jpg", "res/t/preview/b.png", "res/t/preview/c.jpg.bak",
                             "res/t/preview/sub/d.jpg", "res/t/description.xml"})
        base.write(file, "x");
    // "c.jpg.bak" is listed because ".jpg" may stand anywhere in the name; "b.png" lacks it, and
    // "sub/d.jpg" is left out because subfolders are not searched.
    const std::vector<std::string> pictures = ThemeResource::listPreviewPictures("t", base.path());
    // The order in which a folder is read is not fixed, so the paths are compared as sets.
    EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()),
              (std::set<std::string>{base / "res/t/preview/a.jpg", base / "res/t/preview/c.jpg.bak"}));
    EXPECT_EQ(ThemeResource::listPreviewPictures("none", base.path()), std::vector<std::string>{});
    EXPECT_EQ(ThemeResource::listPreviewPictures("..", base.path()), std::vector<std::string>{});

    const struct timespec times[2] = {{1000, 0}, {1000, 0}};
    // Only the file in the subfolder gets the newer time, so the query must look below the top
    // level to find it. The folders keep the time of this run, which is later still, so counting
    // them would give a different result.
    const struct timespec newest[2] = {{1700000000, 0}, {1700000000, 0}};
    for (const char* file : {"res/t/preview/a.jpg", "res/t/preview/b.png", "res/t/preview/c.jpg.bak",
                             "res/t/description.xml"})
        ASSERT_EQ(::utimensat(AT_FDCWD, (base / file).c_str(), times, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, (base / "res/t/preview/sub/d.jpg").c_str(), newest, 0), 0);
    EXPECT_EQ(ThemeResource::lastModifiedTime("t", base.path()), 1700000000);
    // Writing and then removing a file leaves a theme made of folders only; with no file to date
    // it, the answer is 0.
    base.write("res/empty/sub/.keep", "");
    ASSERT_TRUE(removeFile(base / "res/empty/sub/.keep"));
    EXPECT_EQ(ThemeResource::lastModifiedTime("empty", base.path()), 0);
}

TEST(ThemePackageFolders, EraseFolderNameTakesOutTheFirstMatch) {
    std::vector<std::string> names = {"icons", "unlock", "preview", "unlock"};
    // The folder is given with its trailing slash while the list holds bare names, so "unlock/"
    // matches "unlock". The second "unlock" at the end of the list stays.
    ThemeResource::eraseFolderName(names, "unlock/");
    EXPECT_EQ(names, (std::vector<std::string>{"icons", "preview", "unlock"}));
    ThemeResource::eraseFolderName(names, "wallpaper/");
    EXPECT_EQ(names, (std::vector<std::string>{"icons", "preview", "unlock"}));

    // Records failed assertions so that the test can go on and count them. A name without the
    // trailing slash breaks the precondition: both calls below assert once and leave the list
    // alone, although "unlock" is in it.
    zth::test::AssertCollector asserts;
    ThemeResource::eraseFolderName(names, "unlock");
    ThemeResource::eraseFolderName(names, "");
    EXPECT_EQ(names, (std::vector<std::string>{"icons", "preview", "unlock"}));
    EXPECT_EQ(asserts.expressions().size(), 2u);
}

// Packages made by another archiver, with or without folder entries, are read like our own.
TEST(ThemePackageImport, ReadsPackagesOfTheZipCommand) {
    for (const bool folderEntries : {true, false}) {
        TempDir dir;
        dir.write("icons/res/a.png", "icon");
        dir.write("pkg/description.xml", "<theme/>");
        dir.write("pkg/wallpaper/home_wallpaper_0.jpg", "wallpaper");
        // -r descends into folders and -q keeps zip quiet; -D leaves out the entries for the
        // folders themselves.
        const std::string flags = folderEntries ? "-rq" : "-rqD";
        // The command runs inside the folder and packs ".", so the entry names are relative to it.
        // zip adds ".zip" to an archive name without an ending, and the rename below restores the
        // bare module name that the package needs.
        ASSERT_EQ(runCommand({"zip", flags, dir / "pkg/icons", "."}, dir / "icons"), 0);
        ASSERT_TRUE(std::filesystem::exists(dir / "pkg/icons.zip"));
        std::filesystem::rename(dir / "pkg/icons.zip", dir / "pkg/icons");
        ASSERT_EQ(runCommand({"zip", flags, dir / "t.zth", "."}, dir / "pkg"), 0);
        ASSERT_EQ(runCommand({"unzip", "-t", "-qq", dir / "t.zth"}), 0);

        std::string name;
        ASSERT_TRUE(ThemeResource::importPackage(dir / "t.zth", name, dir / "base/")) << flags;
        // One expected tree serves both rounds: without folder entries, the import has to make
        // "wallpaper/" and "icons/res/" from the paths of the files in them.
        Tree expected = {{"description.xml", "<theme/>"},
                         {"wallpaper/home_wallpaper_0.jpg", "wallpaper"},
                         {"wallpaper/", ""},
                         {"icons/", ""},
                         {"icons/res/", ""},
                         {"icons/res/a.png", "icon"}};
        EXPECT_EQ(snapshot(dir / "base/res/t"), expected) << flags;
    }
}

// A kill during an import leaves its folders in res/: never listed as themes, and resolved before
// an import, when the theme list is read and at the program's start.
TEST(ThemeLeftovers, InterruptedImportsAreResolved) {
    struct Case {
        const char* what;
        std::vector<std::string> files;  // below res/
        std::vector<std::string> old;    // folders below res/ made to date from an earlier run
        Tree expected;                   // res/ afterwards, the trigger's own theme "new" left out
    };
    // In ".replaced-my-theme-42" the theme's name has a dash of its own, so only the last dash
    // separates the number; cutting at the first would restore a theme "my". If the theme stands
    // again, as "keep" does, the replaced folder is dropped instead of put back.
    const Case cases[] = {
        {"unpacking folder", {"keep/description.xml", ".import-123/icons/a.png"}, {".import-123"},
         {{"keep/", ""}, {"keep/description.xml", "x"}}},
        {"old theme whose replacement never came",
         {".replaced-my-theme-42/description.xml"}, {".replaced-my-theme-42"},
         {{"my-theme/", ""}, {"my-theme/description.xml", "x"}}},
        {"old theme whose replacement stands",
         {"keep/description.xml", ".replaced-keep-7/description.xml"}, {".replaced-keep-7"},
         {{"keep/", ""}, {"keep/description.xml", "x"}}},
        // Of this run, so possibly the work of an import in another instance: left alone.
        {"unpacking folder of this run", {".import-5/a.png"}, {},
         {{".import-5/", ""}, {".import-5/a.png", "x"}}},
    };
    // The index shown in a failure message follows this order: 0 reads the theme list, 1 imports a
    // package, 2 is the cleanup done at the start.
    const std::function<void(const std::string&)> triggers[] = {
        [](const std::string& base) { ThemeResource::listThemes(base); },
        [](const std::string& base) {
            // The path is joined without a separator, so it relies on the base path ending in a
            // slash.
            ASSERT_TRUE(zth::test::writeZip(base + "new.zth", {{"description.xml", "x"}}));
            std::string name;
            ASSERT_TRUE(ThemeResource::importPackage(base + "new.zth", name, base));
        },
        [](const std::string& base) { ThemeResource::cleanUpLeftovers(base); },
    };
    for (const Case& c : cases) {
        for (size_t trigger = 0; trigger < std::size(triggers); ++trigger) {
            TempDir base;
            for (const std::string& file : c.files)
                base.write("res/" + file, "x");
            // Comes after all writes, which would renew the folder's time. Only the leftover
            // folder itself is aged, not the files in it, so its own time has to be enough to
            // judge it by.
            for (const std::string& folder : c.old)
                makeOld(base / ("res/" + folder));
            // The leftover of the current run stays on disk, so the list itself must hide names
            // that begin with a dot.
            for (const std::string& theme : ThemeResource::listThemes(base.path()))
                EXPECT_NE(theme.front(), '.') << c.what;
            triggers[trigger](base.path());
            Tree tree = snapshot(base / "res/");
            // Takes out the theme that the import trigger adds, folder and file alike, so that one
            // expected tree fits all triggers. For the other two it removes nothing.
            std::erase_if(tree, [](const auto& entry) { return entry.first.rfind("new/", 0) == 0; });
            EXPECT_EQ(tree, c.expected) << c.what << ", trigger " << trigger;
        }
    }
}

// Temporaries that a killed run left behind go at the next start; those of this run and the
// theme's own files stay.
TEST(ThemeLeftovers, StaleTemporariesAreRemovedAtStart) {
    TempDir base;
    // Two shapes occur: a dot, the file's name, two numbers and ".tmp" beside the real files, and
    // an archive's name with six more characters below tmp/.
    const std::vector<std::string> stale = {"res/t/.description.xml.4711.0.tmp", "res/t/icons/.a.png.4711.12.tmp",
                                            "config/.t_config.txt.99.3.tmp", "tmp/t/icons.zip.Ab12Cd",
                                            "tmp/t.zth.x9Y8z7"};
    // "data.zip.backup" is the close call: it has six characters after ".zip." like
    // "icons.zip.Ab12Cd", and it is made old below, yet it is a theme's own file in res/ and must
    // stay.
    const std::vector<std::string> kept = {"res/t/description.xml",        "res/t/icons/a.png",
                                           "res/t/data.zip.backup",        "res/t/.hidden",
                                           "config/t_config.txt",          "tmp/t/icons"};
    for (const std::string& file : stale)
        base.write(file, "x");
    for (const std::string& file : kept)
        base.write(file, "x");
    for (const std::string& file : stale)
        makeOld(base / file);
    makeOld(base / "res/t/data.zip.backup");
    // Has the same shape as the stale names and differs only in age. It may belong to a write
    // still under way, so removing it could break that write.
    base.write("res/t/.fresh.xml.1.1.tmp", "of this run");
    ThemeResource::cleanUpLeftovers(base.path());
    for (const std::string& file : stale)
        EXPECT_FALSE(pathExists(base / file)) << file;
    for (const std::string& file : kept)
        EXPECT_TRUE(pathExists(base / file)) << file;
    EXPECT_TRUE(pathExists(base / "res/t/.fresh.xml.1.1.tmp"));
}

TEST(ThemeQueries, PreviewPicturesSkipTemporaries) {
    TempDir base;
    // Both temporaries have ".jpg" in their names, which is enough for a file such as "c.jpg.bak"
    // to be listed. They have to be recognised as temporaries, or the list would offer pictures
    // that are half written or about to vanish.
    for (const char* file : {"res/t/preview/preview_icons_0.jpg", "res/t/preview/.preview_icons_0.jpg.321.4.tmp",
                             "res/t/preview/.preview_unlock_0.jpg.321.5.tmp"})
        base.write(file, "x");
    EXPECT_EQ(ThemeResource::listPreviewPictures("t", base.path()),
              std::vector<std::string>{base / "res/t/preview/preview_icons_0.jpg"});
}
