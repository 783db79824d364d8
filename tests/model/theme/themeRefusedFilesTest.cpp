// What the check and the export refuse to read or pack from a theme folder, each with its cause:
// symbolic links, XML files that could not be read, a layout above its bound, a read-only theme;
// and the package temporaries an ended export left beside the package.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "model/amazing/amazingChild.h"
#include "model/nodes/configResNode.h"
#include "model/nodes/unlockNode.h"
#include "model/theme/themeNode.h"
#include "model/utils/fileUtils.h"
#include "model/utils/resultCodes.h"
#include "model/themeFixtures.h"
#include "support/tempDir.h"

using zth::test::TempDir;

namespace {

namespace fs = std::filesystem;

std::string repeated(const std::string& text, int count) {
    std::string all;
    for (int n = 0; n < count; ++n)
        all += text;
    return all;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The first colour file node of the theme whose file is in the theme folder.
ConfigResNode* colourFileNode(ThemeResource& theme) {
    for (ResNode* node : theme.tree()->collectAllExcept({})) {
        auto* colours = dynamic_cast<ConfigResNode*>(node);
        if (colours != nullptr && fs::exists(theme.tree()->path() + colours->relativeFilePath()))
            return colours;
    }
    return nullptr;
}

class ThemeRefusedFiles : public zth::test::TemplatesSuite {
protected:
    std::unique_ptr<ThemeResource> reopen(const std::string& name) { return ThemeResource::open(name, true, base->path()); }
    std::string themeFolder(const std::string& name) const { return *base / ("res/" + name + "/"); }
    // Writes a file at a path below the base folder.
    static std::string write(const std::string& path, const std::string& bytes) {
        return base->write(path.substr(base->path().size()), bytes);
    }
};

}  // namespace

// A link inside the theme folder, wherever it points, is named by the check and stops the export
// before anything is written.
TEST_F(ThemeRefusedFiles, LinksFailTheCheckAndTheExport) {
    struct Case {
        const char* name;
        const char* entry;
        // Makes the link in the theme folder.
        std::function<void(const std::string& folder, const std::string& outside)> make;
    };
    const auto copyOut = [](const std::string& from, const std::string& to) {
        fs::create_directories(fs::path(to).parent_path());
        fs::copy(from, to, fs::copy_options::recursive);
    };
    const Case cases[] = {
        {"video", "unlock/unlock.mp4",
         [](const std::string& folder, const std::string& outside) {
             write(outside + "secret.mp4", std::string("\0\0\0\x18" "ftypmp42", 12) + "private bytes");
             fs::create_symlink(outside + "secret.mp4", folder + "unlock/unlock.mp4");
         }},
        {"picture", "preview/cover.jpg",
         [&](const std::string& folder, const std::string& outside) {
             copyOut(folder + "preview/cover.jpg", outside + "cover.jpg");
             fs::remove(folder + "preview/cover.jpg");
             fs::create_symlink(outside + "cover.jpg", folder + "preview/cover.jpg");
         }},
        {"folder", "preview",
         [&](const std::string& folder, const std::string& outside) {
             copyOut(folder + "preview", outside + "preview");
             fs::remove_all(folder + "preview");
             fs::create_directory_symlink(outside + "preview", folder + "preview");
         }},
        {"inside", "preview/cover.jpg",
         [](const std::string& folder, const std::string&) {
             fs::rename(folder + "preview/cover.jpg", folder + "preview/cover-real.jpg");
             fs::create_symlink("cover-real.jpg", folder + "preview/cover.jpg");
         }},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("link-") + c.name;
        ASSERT_NE(zth::test::makeTheme(*base, name, kVersionVexo91, false), nullptr) << c.name;
        fs::create_directories(themeFolder(name) + "unlock");
        c.make(themeFolder(name), *base / ("outside-" + name + "/"));
        auto theme = reopen(name);
        ASSERT_NE(theme, nullptr) << c.name;

        std::vector<std::string> errors;
        EXPECT_FALSE(theme->checkTheme(errors)) << c.name;
        EXPECT_TRUE(contains(errors, std::string(c.entry) + "/-41")) << c.name << ": " << testing::PrintToString(errors);

        const std::string package = *base / ("packages/" + name + ".zth");
        const ZipResult exported = theme->exportPackage(package);
        EXPECT_EQ(exported.code, ZipResultCode::kThemeFileRefused) << c.name;
        EXPECT_NE(exported.detail.find(std::string(c.entry) + ": a symbolic link"), std::string::npos)
            << c.name << ": " << exported.detail;
        EXPECT_FALSE(fs::exists(package)) << c.name;
    }
}

// An XML file of the theme cut at 80 % (not well-formed) or above the size read keeps its bytes:
// the open takes it as unread, the check names it with why, no save writes over it and the export
// refuses the theme.
TEST_F(ThemeRefusedFiles, UnreadableXmlFileIsKeptAndReported) {
    struct Case {
        const char* name;
        // The file in the theme folder; empty for the theme's first colour file.
        std::string file;
        int32_t code;
    };
    const Case cases[] = {
        {"colours-cut", "", kResultXmlMalformed},
        {"colours-large", "", kResultXmlTooLarge},
        {"description-cut", kDescriptionFile, kResultXmlMalformed},
        {"lock-settings-large", kUnlockConfigFile, kResultXmlTooLarge},
        // Was reported as not well-formed: nested past the parser's depth bound names that cause.
        {"colours-deep", "", kResultXmlTooDeep},
    };
    for (const Case& c : cases) {
        auto made = zth::test::makeTheme(*base, c.name, kVersionVexo91, false);
        ASSERT_NE(made, nullptr) << c.name;
        std::string relative = c.file;
        if (relative.empty()) {
            ConfigResNode* colours = colourFileNode(*made);
            ASSERT_NE(colours, nullptr);
            relative = colours->relativeFilePath();
        }
        made.reset();
        const std::string path = themeFolder(c.name) + relative;
        // A new theme has no lock-screen settings file until its style is first saved.
        if (!fs::exists(path))
            write(path, "<?xml version=\"1.0\"?>\n<ZRTheme><item style=\"slide\"/></ZRTheme>\n");
        const std::string original = TempDir::read(path);
        std::string damaged = c.code == kResultXmlMalformed
                                  ? original.substr(0, original.size() * 8 / 10)
                                  : original + "<!--" + std::string(kMaxXmlFileSize, 'x') + "-->";
        if (c.code == kResultXmlTooDeep) {
            std::string nested;
            for (int level = 0; level < 1000; ++level)
                nested += "<g>";
            for (int level = 0; level < 1000; ++level)
                nested += "</g>";
            damaged = original.substr(0, original.rfind("</")) + nested + original.substr(original.rfind("</"));
        }
        write(path, damaged);

        auto theme = reopen(c.name);
        ASSERT_NE(theme, nullptr) << c.name;
        if (c.file.empty()) {
            EXPECT_EQ(colourFileNode(*theme)->readResult(), c.code) << c.name;
        }
        const std::string entry = relative + "/" + std::to_string(c.code);
        EXPECT_EQ(theme->refusedFileErrors(), std::vector<std::string>{entry}) << c.name;

        std::vector<std::string> errors;
        EXPECT_FALSE(theme->checkTheme(errors)) << c.name;
        EXPECT_TRUE(contains(errors, entry)) << c.name << ": " << testing::PrintToString(errors);

        // The node that writes the file, as a page's commit saves it.
        ResNode* writer = c.file.empty()                ? colourFileNode(*theme)
                          : c.file == kDescriptionFile ? theme->tree()
                                                        : theme->tree()->findByPath({"unlock", "config"});
        ASSERT_NE(writer, nullptr) << c.name;
        // Unread settings leave the lock screen without a style, which writes nothing; once the
        // designer picks one, its settings would be written.
        if (c.file == kUnlockConfigFile)
            writer->parent()->setValueRaw("slide");
        EXPECT_FALSE(writer->save(true)) << c.name;
        EXPECT_FALSE(writer->save(false)) << c.name;
        EXPECT_EQ(writer->errorCodes(), std::vector<int32_t>{c.code}) << c.name;
        const std::string package = *base / ("packages/" + std::string(c.name) + ".zth");
        EXPECT_EQ(theme->exportPackage(package).code, ZipResultCode::kThemeFileRefused) << c.name;
        EXPECT_FALSE(fs::exists(package)) << c.name;
        theme.reset();
        EXPECT_TRUE(TempDir::read(path) == damaged) << c.name << ": the file was written over";
    }
}

// A layout file above its bound fails the check under its own name and the bound's code, where it
// used to pass the check and fail only the export.
TEST_F(ThemeRefusedFiles, OversizedLayoutFailsTheCheckByName) {
    ASSERT_NE(zth::test::makeTheme(*base, "layout-large", kVersionVexo91, false), nullptr);
    write(themeFolder("layout-large") + "unlock/layout-hdpi/layout1.xml",
                       "<layout><!--" + std::string(kMaxLayoutFileBytes, 'x') + "--></layout>");
    auto theme = reopen("layout-large");
    ASSERT_NE(theme, nullptr);
    ASSERT_EQ(theme->tree()->findByPath({"unlock"})->setValue("amazing"), 0);
    std::vector<std::string> errors;
    EXPECT_FALSE(theme->checkTheme(errors));
    EXPECT_TRUE(contains(errors, "ZRTheme/unlock/amazing/layout1.xml/" + std::to_string(kResultLayoutTooLarge)))
        << testing::PrintToString(errors);
}

// A theme whose lock-screen layout cannot be written fails the check under the same cause, and its
// export returns the check's items: it used to end with "a file or folder cannot be written" and
// the errno that some earlier call had left ("No such file or directory").
TEST_F(ThemeRefusedFiles, ExportOfAThemeThatFailsItsCheckReturnsTheChecksItems) {
    const auto nested = [](int depth) { return repeated("<g>", depth) + repeated("</g>", depth); };
    struct Case {
        const char* name;
        std::string body;
        // The check's item, or its beginning when the size it names is the writer's to tell.
        std::string item;
    };
    const std::string amazing = "ZRTheme/unlock/amazing/";
    const Case cases[] = {
        {"missing", R"(<image src="absent.png" x="1" y="2" w="3" h="4"/>)",
         amazing + "drawable-hdpi/absent.png/" + std::to_string(kResultFileMissing)},
        {"up", R"(<image src="../secret.png" x="1" y="2" w="3" h="4"/>)",
         amazing + "drawable-hdpi/../secret.png/" + std::to_string(kResultPictureOutsideTheme)},
        {"absolute", R"(<image src="/etc/hostname" x="1" y="2" w="3" h="4"/>)",
         amazing + "drawable-hdpi//etc/hostname/" + std::to_string(kResultPictureOutsideTheme)},
        {"deep", "<image src=\"x.png\">" + nested(kMaxLayoutElementDepth + 8) + "</image>",
         amazing + "layout1.xml/" + std::to_string(kResultLayoutTooDeep)},
        // A few hundred kilobytes as read, past the read bound as printed.
        {"large", "<image src=\"x.png\">" + repeated(nested(30), 1100) + "</image>",
         amazing + "layout-hdpi/layout1.xml/"},
    };
    const auto named = [](const std::vector<std::string>& items, const std::string& item) {
        return std::any_of(items.begin(), items.end(), [&](const std::string& text) { return text.starts_with(item); });
    };
    for (const Case& c : cases) {
        ASSERT_NE(zth::test::makeTheme(*base, c.name, kVersionVexo91, false), nullptr) << c.name;
        write(themeFolder(c.name) + "unlock/layout-hdpi/layout1.xml",
              "<layout frameRate=\"30\" version=\"3.0\" screenwidth=\"1080\">" + c.body + "</layout>");
        write(themeFolder(c.name) + "unlock/secret.png", "picture");
        write(themeFolder(c.name) + "unlock/drawable-hdpi/x.png", "picture");
        auto theme = reopen(c.name);
        ASSERT_NE(theme, nullptr) << c.name;
        ASSERT_EQ(theme->tree()->findByPath({"unlock"})->setValue("amazing"), 0) << c.name;
        std::vector<std::string> errors;
        ASSERT_FALSE(theme->checkTheme(errors)) << c.name;
        EXPECT_TRUE(named(errors, c.item)) << c.name << ": " << testing::PrintToString(errors);

        const std::string package = *base / ("packages/" + std::string(c.name) + ".zth");
        const ZipResult exported = theme->exportPackage(package);
        EXPECT_EQ(exported.code, ZipResultCode::kThemeCheckFailed) << c.name << ": " << exported.text();
        EXPECT_EQ(exported.checkErrors, errors) << c.name;
        EXPECT_EQ(exported.sysError, 0) << c.name;
        EXPECT_NE(exported.text().find(c.item), std::string::npos) << c.name << ": " << exported.text();
        EXPECT_FALSE(fs::exists(package)) << c.name;
    }
}

// Every file of a read-only theme is there: the check names the read-only folder once and no file
// as missing, and the export says the folder cannot be written. The superuser may write anything,
// so for it the code goes by the permission bits, as the test sets them.
TEST_F(ThemeRefusedFiles, ReadOnlyThemeIsNotReportedMissing) {
    ASSERT_NE(zth::test::makeTheme(*base, "read-only", kVersionVexo91, false), nullptr);
    const std::string folder = themeFolder("read-only");
    const auto setWritable = [&](bool writable) {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            fs::permissions(entry.path(), entry.is_directory() ? (writable ? fs::perms(0755) : fs::perms(0555))
                                                               : (writable ? fs::perms(0644) : fs::perms(0444)));
        fs::permissions(folder, writable ? fs::perms(0755) : fs::perms(0555));
    };
    // What the check says of each lock style, the lock-screen layout's pictures included.
    const auto checkEachStyle = [&](ThemeResource& theme) {
        std::vector<std::vector<std::string>> lists;
        for (const char* style : {"slide", "amazing"}) {
            theme.tree()->findByPath({"unlock"})->setValueRaw(style);
            lists.emplace_back();
            theme.checkTheme(lists.back());
        }
        return lists;
    };
    std::vector<std::vector<std::string>> expected = checkEachStyle(*reopen("read-only"));
    for (std::vector<std::string>& errors : expected)
        errors.insert(errors.begin(), std::to_string(kResultThemeFolderNotWritable));
    setWritable(false);
    auto theme = reopen("read-only");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(checkEachStyle(*theme), expected);
    std::vector<std::string> errors;
    EXPECT_FALSE(theme->checkTheme(errors));

    const ZipResult exported = theme->exportPackage(*base / "packages/read-only.zth");
    EXPECT_EQ(exported.code, ZipResultCode::kWriteFile);
    EXPECT_EQ(exported.sysError, EACCES);
    EXPECT_NE(exported.text().find("cannot be written"), std::string::npos) << exported.text();
    theme.reset();
    setWritable(true);
}

// Only "[package name]." with libzip's six letters or digits, left by an earlier run, goes; names
// of another package or of another form, and a temporary of this run, stay.
TEST_F(ThemeRefusedFiles, ExportRemovesItsOwnPackageTemporaries) {
    auto theme = zth::test::makeTheme(*base, "leftovers", kVersionVexo91, false);
    ASSERT_NE(theme, nullptr);
    const std::string out = *base / "designer/";
    const struct timespec old[2] = {{1000, 0}, {1000, 0}};
    const auto leave = [&](const std::string& name, bool fromEarlierRun) {
        const std::string path = write(out + name, "half a package");
        if (fromEarlierRun)
            ::utimensat(AT_FDCWD, path.c_str(), old, 0);
    };
    for (const char* name : {"leftovers.zth.Ab12Cd", "leftovers.zth.zz99ZZ"})
        leave(name, true);
    const char* kept[] = {"leftovers.zth.Ab12C", "leftovers.zth.Ab12Cd.x", "leftovers.zth.Ab-2Cd", "other.zth.Ab12Cd",
                          "my leftovers.zth.Ab12Cd"};
    for (const char* name : kept)
        leave(name, true);
    leave("leftovers.zth.Qw12Er", false);

    ASSERT_TRUE(theme->exportPackage(out + "leftovers.zth").ok());
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
        names.insert(entry.path().filename());
    std::set<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert({"leftovers.zth.Qw12Er", "leftovers.zth"});
    EXPECT_EQ(names, expected);
}
