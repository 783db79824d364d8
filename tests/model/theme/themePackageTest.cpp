// Unpacking a theme package: plain folders, nested module archives, and hostile packages that
// must fail without writing outside the target folder.
#include <gtest/gtest.h>

#include "model/theme/themePackage.h"
#include "support/tempDir.h"
#include "model/zipFixtures.h"

using zth::test::snapshot;
using zth::test::TempDir;
using zth::test::ZipEntry;

namespace {

using Tree = std::map<std::string, std::string>;

// Everything below the folder except what lies in `inside`.
Tree outside(const TempDir& dir, const std::string& inside) {
    Tree tree = snapshot(dir.path());
    // Finding the prefix at position 0 means that the path starts with it. With "out/" the folder
    // and all below it go, while a sibling such as "output.txt" would stay and be compared.
    std::erase_if(tree, [&](const auto& entry) { return entry.first.rfind(inside, 0) == 0; });
    return tree;
}

}  // namespace

TEST(ThemePackage, NestedArchivesBecomeFoldersAndPlainFoldersStay) {
    TempDir dir;
    // A name that ends in '/' is a folder entry. Here and in the package the folders come after
    // the files inside them, so unpacking must cope with a folder that already exists.
    const std::string icons = zth::test::zipBytes({{"res/drawable/b.png", "B"}, {"res/drawable/"}, {"res/"}, {"top.txt", "T"}});
    ASSERT_TRUE(zth::test::writeZip(dir / "p.zth", {{"description.xml", "<theme/>"},
                                                    {"unlock/pictures/a.png", "A"},
                                                    {"unlock/pictures/"},
                                                    {"unlock/"},
                                                    {"icons", icons}}));
    ASSERT_TRUE(unpackPackage(dir / "p.zth", dir / "out/", kUnzipLimits));
    // In a snapshot a folder ends in '/' and has empty contents. The list is complete, so a nested
    // archive left beside its folder would fail the comparison.
    const Tree expected = {
        {"description.xml", "<theme/>"}, {"unlock/", ""},      {"unlock/pictures/", ""},       {"unlock/pictures/a.png", "A"},
        {"icons/", ""},                  {"icons/res/", ""},   {"icons/res/drawable/", ""},    {"icons/res/drawable/b.png", "B"},
        {"icons/top.txt", "T"},
    };
    EXPECT_EQ(snapshot(dir / "out"), expected);
}

TEST(ThemePackage, HostilePackagesFailAndWriteNothingOutsideTheTarget) {
    TempDir dir;
    // Gives the snapshots a file outside the target whose loss or change would show.
    dir.write("sentinel.txt", "stays");
    const std::string nestedOk = zth::test::zipBytes({{"a.png", "A"}});
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
    };
    // The escaping paths are chosen to land inside the temporary folder, where the snapshot sees
    // them: from "out/", "unlock/../../escape.txt" leads to "escape.txt" beside "out", and so does
    // "../../escape.txt" from "out/icons/". The entries of the plain "huge declared size" case are
    // ordinary, as its sizes are changed only in the written package.
    const Case cases[] = {
        {"parent folder entry", {{"description.xml", "<theme/>"}, {"../escape.txt", "x"}}},
        {"parent folder inside a path", {{"unlock/../../escape.txt", "x"}}},
        {"absolute entry", {{dir / "absolute.txt", "x"}}},
        {"link entry", {{"unlock/link", "../../", true}}},
        {"top-level file neither xml nor archive", {{"description.xml", "<theme/>"}, {"notes.txt", "plain text"}}},
        {"upper-case xml extension", {{"DESCRIPTION.XML", "<theme/>"}}},
        {"nested traversal", {{"icons", zth::test::zipBytes({{"../../escape.txt", "x"}})}}},
        {"nested link", {{"icons", zth::test::zipBytes({{"link", "/", true}})}}},
        {"nested huge declared size",
         {{"icons", zth::test::withHugeDeclaredSizes(zth::test::zipBytes({{"a.png", "A"}, {"b.png", "B"}}))}}},
        {"huge declared size", {{"unlock/a.png", "A"}, {"unlock/b.png", "B"}}},
        {"nested archive beside a file of its archive name", {{"icons", nestedOk}, {"icons.zip", nestedOk}}},
    };
    const Tree before = outside(dir, "out/");
    for (const Case& c : cases) {
        ASSERT_TRUE(zth::test::writeZip(dir / "p.zth", c.entries)) << c.what;
        // This has to come after writeZip, since the sizes are changed in the bytes of the
        // finished archive. The case is picked by its label, so the two texts must stay the same.
        if (std::string(c.what) == "huge declared size")
            dir.write("p.zth", zth::test::withHugeDeclaredSizes(TempDir::read(dir / "p.zth")));
        EXPECT_FALSE(unpackPackage(dir / "p.zth", dir / "out/", kUnzipLimits)) << c.what;
        Tree now = outside(dir, "out/");
        // The package is the test's own file and differs from case to case, so it is left out of
        // the comparison.
        now.erase("p.zth");
        Tree expected = before;
        expected.erase("p.zth");
        EXPECT_EQ(now, expected) << c.what;
        // A refused package may leave a part of its files in the target, which the test allows.
        // Removing them lets the next case start without a target folder.
        std::filesystem::remove_all(dir / "out");
    }
}

// The limits hold for the package and its nested archives together, so many nested archives
// cannot each use the whole allowance.
TEST(ThemePackage, NestedArchivesShareThePackageLimits) {
    TempDir dir;
    const std::string nested = zth::test::zipBytes({{"data.bin", std::string(600, 'a')}});
    // Keeps the first case below its bound even if the nested archive's own bytes count as well:
    // under 300 plus 600 unpacked stays below 1000.
    ASSERT_LT(nested.size(), 300u) << "the nested archive should compress its data";
    struct Case {
        std::vector<ZipEntry> entries;
        UnzipLimits limits;
        bool expected;
    };
    // One archive unpacks to 600 bytes and two to 1200, so the second case goes over 1000 bytes
    // although each archive alone would fit. In the last case the bytes fit, but two archives with
    // one file each make four entries where three are allowed.
    const Case cases[] = {
        {{{"a", nested}}, {100, 1000}, true},
        {{{"a", nested}, {"b", nested}}, {100, 1000}, false},
        {{{"a", nested}, {"b", nested}}, {100, 4000}, true},
        {{{"a", nested}, {"b", nested}}, {3, 4000}, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(zth::test::writeZip(dir / "p.zth", c.entries));
        EXPECT_EQ(unpackPackage(dir / "p.zth", dir / "out/", c.limits).ok(), c.expected)
            << c.entries.size() << " archives, " << c.limits.maxEntries << " entries, " << c.limits.maxTotalBytes
            << " bytes";
        std::filesystem::remove_all(dir / "out");
    }
}

TEST(ThemePackage, ExpandNestedZipReplacesTheFileByItsFolder) {
    TempDir dir;
    ASSERT_TRUE(zth::test::writeZip(dir / "icons", {{"res/a.png", "A"}}));
    // The first path is the name that the archive takes while it is unpacked, the second is both
    // the file to expand and the folder that replaces it. After success neither the archive name
    // nor the file is left.
    ASSERT_TRUE(expandNestedZip(dir / "icons.zip", dir / "icons"));
    EXPECT_EQ(snapshot(dir.path()), (Tree{{"icons/", ""}, {"icons/res/", ""}, {"icons/res/a.png", "A"}}));

    // An existing archive name is never overwritten.
    ASSERT_TRUE(zth::test::writeZip(dir / "mms", {{"a.png", "A"}}));
    dir.write("mms.zip", "keep");
    // The refusal must come before anything is moved: the file under the archive name keeps its
    // contents and "mms" is still a file, not a folder.
    EXPECT_FALSE(expandNestedZip(dir / "mms.zip", dir / "mms"));
    EXPECT_EQ(TempDir::read(dir / "mms.zip"), "keep");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "mms"));

    // A file that is no archive fails.
    dir.write("contacts", "plain text");
    EXPECT_FALSE(expandNestedZip(dir / "contacts.zip", dir / "contacts"));
}

// A refusal inside a nested archive names the archive and its entry.
TEST(ThemePackage, RefusedNestedEntryIsNamedWithItsArchive) {
    TempDir dir;
    // Zeros compress to almost nothing, so the entry unpacks to far more than its packed size. Its
    // length is tied to the constant, so it stays above it when the constant changes.
    const std::string bomb = zth::test::zipBytes({{"res/zeros.png", std::string(kRatioCheckBytes * 2, '\0')}});
    ASSERT_TRUE(zth::test::writeZip(dir / "p.zth", {{"description.xml", "<theme/>"}, {"icons", bomb}}));
    const ZipResult result = unpackPackage(dir / "p.zth", dir / "out/", kUnzipLimits);
    EXPECT_EQ(result.code, ZipResultCode::kOverLimits) << result.text();
    // Only this part of the message is fixed; the words around it may change without failing the
    // test.
    EXPECT_NE(result.text().find("nested archive \"icons\": entry \"res/zeros.png\""), std::string::npos)
        << result.text();
}
