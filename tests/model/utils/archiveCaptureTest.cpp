// Folders captured in memory: what the model's writers put there and the archive made of it.
#include "model/utils/archiveCapture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>
#include <zip.h>

#include <map>

#include "model/utils/fileUtils.h"
#include "model/zipFixtures.h"
#include "support/runCommand.h"
#include "support/tempDir.h"

using zth::test::runCommand;
using zth::test::snapshot;
using zth::test::TempDir;

namespace {

struct Entry {
    std::string bytes;
    int32_t method;
    bool operator==(const Entry& other) const { return bytes == other.bytes && method == other.method; }
};

// The archive's entries by name, with their bytes and methods, and their names in archive order.
std::map<std::string, Entry> entriesOf(const std::string& path, std::vector<std::string>& order) {
    std::map<std::string, Entry> entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        ADD_FAILURE() << "cannot open " << path;
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(st.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file != nullptr) {
            zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
        }
        entries[st.name] = {bytes, st.comp_method};
        order.push_back(st.name);
    }
    zip_discard(archive);
    return entries;
}

// What a module node writes of itself: folders, a colour file, copied pictures, a key=value file
// and an empty folder; besides it a plain folder and a file at the top.
void writeTree(const std::string& root, const std::string& picture) {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    document.InsertEndChild(document.NewElement("resources"))->ToElement()->SetText(std::string(400, 'c').c_str());
    ASSERT_TRUE(makeDirs(root + "mod/res/values/"));
    ASSERT_TRUE(saveXml(&document, root + "mod/res/values/theme.xml"));
    ASSERT_TRUE(writeKeyValueFile({{"key", "value"}}, root + "mod/res/values/ext.properties"));
    ASSERT_TRUE(copyFile(picture, root + "mod/icons/a.png"));
    ASSERT_TRUE(copyFile(picture, root + "mod/icons/b.png"));
    ASSERT_TRUE(makeDirs(root + "mod/empty"));
    ASSERT_TRUE(makeDirs(root + "plain/"));
    ASSERT_TRUE(saveXml(&document, root + "plain/theme.xml"));
    ASSERT_TRUE(saveXml(&document, root + "top.xml"));
}

}  // namespace

// Written into a captured folder, a module never reaches the disk, and its archive holds what
// zipFolder packs of the same module written to the disk: names, bytes, methods and folders, each
// folder's entry after its contents.
TEST(ArchiveCapture, PacksWhatTheFolderOnTheDiskWouldHold) {
    TempDir dir;
    const std::string picture = dir.write("source/picture.png", std::string(3000, 'p'));
    writeTree(dir / "disk/", picture);
    ASSERT_TRUE(zipFolder(dir / "disk/mod/", dir / "disk.zip"));
    {
        const ArchiveCapture capture(dir / "captured/", {"plain"});
        writeTree(dir / "captured/", picture);
        ASSERT_EQ(capture.folders().size(), 1u);
        EXPECT_EQ(capture.folders().front().first, "mod");
        ASSERT_TRUE(zipCapturedFolder(capture.folders().front().second, dir / "captured.zip"));
    }
    EXPECT_EQ(snapshot(dir / "captured/"), (std::map<std::string, std::string>{
                                                {"plain/", ""},
                                                {"plain/theme.xml", TempDir::read(dir / "disk/plain/theme.xml")},
                                                {"top.xml", TempDir::read(dir / "disk/top.xml")}}));
    std::vector<std::string> diskOrder;
    std::vector<std::string> order;
    const auto entries = entriesOf(dir / "captured.zip", order);
    EXPECT_EQ(entries, entriesOf(dir / "disk.zip", diskOrder));
    EXPECT_EQ(entries.count("empty/"), 1u);
    for (size_t i = 0; i < order.size(); ++i) {
        for (size_t later = i + 1; later < order.size(); ++later)
            EXPECT_NE(order[later].rfind(order[i], 0), 0u) << order[later] << " after " << order[i];
    }
    EXPECT_EQ(runCommand({"unzip", "-t", "-qq", dir / "captured.zip"}), 0);
}

// Only paths below a captured sub-folder are taken; what the tree cannot hold as the disk would
// is left to the disk.
TEST(ArchiveCapture, TakesOnlyPathsItCanHold) {
    EXPECT_FALSE(ArchiveCapture::takeBytes("/p/m/a.xml", "x"));
    const ArchiveCapture capture("/p/", {"plain"});
    struct Case { const char* path; bool taken; };
    const Case cases[] = {
        {"/p/top.xml", false},   {"/p/plain/a.xml", false}, {"/q/m/a.xml", false},
        {"/p/m/../a.xml", false}, {"/p/m/a.xml", true},     {"/p/m//b/c.xml", true},
        {"/p/m/b", false},       {"/p/m/a.xml/c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArchiveCapture::takeBytes(c.path, "x"), c.taken) << c.path;
    EXPECT_FALSE(ArchiveCapture::takeFolder("/p/m/a.xml/"));
    EXPECT_TRUE(ArchiveCapture::takeFolder("/p/n"));
    ASSERT_EQ(capture.folders().size(), 2u);
    const CapturedFolder& m = capture.folders().front().second;
    EXPECT_EQ(m.files.count("a.xml"), 1u);
    EXPECT_EQ(m.folders.count("b"), 1u);
    EXPECT_EQ(m.folders.at("b").files.at("c.xml").bytes, "x");
    EXPECT_EQ(capture.folders().back().first, "n");
}
