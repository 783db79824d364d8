// Packing a folder into a zip archive and extracting archives, hostile ones included.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <system_error>

#include "model/utils/fileUtils.h"
#include "support/tempDir.h"
#include "model/zipFixtures.h"

namespace fs = std::filesystem;
using zth::test::snapshot;
using zth::test::TempDir;

namespace {

// The entry names zipFolder gives, in its order: the folder's entries as the file system lists
// them, each sub-folder's own entry after its contents, none for the top folder.
void expectedEntries(const std::string& base, const std::string& relative, std::vector<std::string>& names) {
    // The order of a directory listing is unspecified, so the test cannot name a fixed one. It
    // relies on a second walk of the unchanged folder giving the same order. `base` must end with
    // a separator, because the paths are simply joined.
    for (const auto& entry : fs::directory_iterator(base + relative)) {
        const std::string name = relative + entry.path().filename().string();
        if (entry.is_directory()) {
            // The recursion comes before the folder's own name, so a file icons/a.png gives
            // "icons/a.png" and then "icons/".
            expectedEntries(base, name + "/", names);
            names.push_back(name + "/");
        } else {
            names.push_back(name);
        }
    }
}

struct StoredEntry {
    std::string name;
    // The zip library's method code, such as ZIP_CM_STORE or ZIP_CM_DEFLATE.
    int32_t method;
};

std::vector<StoredEntry> entriesOf(const std::string& archivePath) {
    std::vector<StoredEntry> entries;
    int error = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        // An ASSERT needs a function that returns void, so a failed open is recorded here and an
        // empty list goes back. The test fails even if it expected no entries.
        ADD_FAILURE() << "cannot open " << archivePath;
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        // The name belongs to the open archive, so it is copied into a string before the archive
        // is discarded.
        entries.push_back({st.name, st.comp_method});
    }
    // Discarding frees the archive without writing anything back, which is enough after reading.
    zip_discard(archive);
    return entries;
}

// One entry of an archive built by a test: a folder when the name ends with '/', else a file;
// `unixMode` (when not 0) is recorded as the entry's Unix type and permissions.
struct FixtureEntry {
    std::string name;
    std::string contents;
    uint32_t unixMode = 0;
};

void writeArchive(const std::string& path, const std::vector<FixtureEntry>& entries) {
    int error = 0;
    // An archive already at the path is replaced, not extended.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const FixtureEntry& entry : entries) {
        zip_int64_t index;
        // The check for an empty name comes first because back() on an empty string is undefined,
        // and one test does add an entry without a name. A name that ends with a backslash goes
        // through the file branch, so only its recorded mode can mark it as a folder.
        if (!entry.name.empty() && entry.name.back() == '/') {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            // The last argument 0 leaves the buffer with the caller. The library reads it only
            // when the archive is closed, so `entries` must stay alive and unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, entry.contents.data(), entry.contents.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        }
        ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
        // For Unix entries the mode sits in the upper 16 bits of the attributes: a link with 0777
        // is 0xA1FF and is stored as 0xA1FF0000. A mode of 0 skips the call, leaving the entry
        // with the library's defaults.
        if (entry.unixMode != 0)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             entry.unixMode << 16);
    }
    // The archive file is written here, so errors in creating or writing it surface only now.
    ASSERT_EQ(zip_close(archive), 0);
}

// The size includes the eight signature bytes. The rest is one repeated letter, which deflate
// would shrink well, so a stored entry shows that the method was chosen by name or kind.
std::string pngLike(size_t size) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes.resize(size, 'p');
    return bytes;
}

// The archive with every entry claiming `size` unpacked bytes, in the central directory and the
// local headers alike.
std::string withDeclaredSize(std::string bytes, uint32_t size) {
    // Zip numbers are little-endian: a size of 10 becomes the bytes 0A 00 00 00.
    std::string field;
    for (int shift = 0; shift < 32; shift += 8)
        field += static_cast<char>((size >> shift) & 0xFF);
    // The unpacked size is at offset 24 of a central directory record and at offset 22 of a local
    // header. Overwriting four bytes with four keeps all offsets in the archive valid. The search
    // also looks through entry data, so contents that hold these signatures would be damaged.
    for (size_t at = bytes.find("PK\x01\x02"); at != std::string::npos; at = bytes.find("PK\x01\x02", at + 4))
        bytes.replace(at + 24, 4, field);
    for (size_t at = bytes.find("PK\x03\x04"); at != std::string::npos; at = bytes.find("PK\x03\x04", at + 4))
        bytes.replace(at + 22, 4, field);
    return bytes;
}

// Bytes that deflate cannot shrink.
std::string randomBytes(size_t size) {
    std::string bytes(size, '\0');
    // A fixed start value gives the same bytes in each run. It must not be 0, since shifting and
    // xoring zero yields zero for ever.
    uint32_t state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = static_cast<char>(state & 0xFF);
    }
    return bytes;
}

}  // namespace

TEST(Zip, FolderRoundTripKeepsTreeAndEmptyFolders) {
    TempDir dir;
    // Every file compresses well, so only the choice of method can store it.
    const std::string text(5000, 'm');
    dir.write("theme/description.xml", text);
    dir.write("theme/icons/res/drawable-xxhdpi/phone.png", pngLike(3000));
    // The name says JPEG but the bytes do not, so no coded data can be sampled and the file is
    // stored, although its contents would shrink.
    dir.write("theme/icons/res/drawable-xxhdpi/PHOTO.JPG", pngLike(3000));
    dir.write("theme/unlock/manifest.xml", text);
    dir.write("theme/preview/cover.webp", text);
    dir.write("theme/\xE4\xB8\xBB\xE9\xA2\x98.txt", text);
    // Both folders hold no file, so only entries of their own can bring them back after unpacking.
    fs::create_directories(dir / "theme/empty/emptier");

    // The archive lies beside the packed folder, so it does not become part of its own contents.
    const std::string archive = dir / "theme.zth";
    ASSERT_TRUE(zipFolder(dir / "theme/", archive));

    std::vector<std::string> expected;
    expectedEntries(dir / "theme/", "", expected);
    const std::vector<StoredEntry> entries = entriesOf(archive);
    std::vector<std::string> names;
    for (const StoredEntry& entry : entries) {
        names.push_back(entry.name);
        const std::string extension = fileExtension(entry.name);
        // The extension keeps its dot and its case, hence ".JPG" in capitals. Folder entries have
        // no data and count as stored.
        const bool stored = extension == ".png" || extension == ".JPG" || entry.name.back() == '/';
        EXPECT_EQ(entry.method, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE) << entry.name;
    }
    EXPECT_EQ(names, expected);
    // Checked separately because the expected list comes from a walk much like the one under test;
    // this name is known without it.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).count("empty/emptier/"), 1u);

    ASSERT_TRUE(unzipFile(archive, dir / "out/"));
    EXPECT_EQ(snapshot(dir / "out/"), snapshot(dir / "theme/"));
}

TEST(Zip, EmptyFolderGivesArchiveWithoutEntries) {
    TempDir dir;
    fs::create_directories(dir / "empty");
    ASSERT_TRUE(zipFolder(dir / "empty/", dir / "empty.zip"));
    // The archive must exist as well, since entriesOf reports a failure when it cannot open one.
    EXPECT_TRUE(entriesOf(dir / "empty.zip").empty());
    EXPECT_TRUE(unzipFile(dir / "empty.zip", dir / "out/"));
}

// A failed packing writes nothing: an archive already at the path stays as it was.
TEST(Zip, FailedZipKeepsOldArchive) {
    TempDir dir;
    dir.write("theme/a.txt", "a");
    const std::string archive = dir / "theme.zth";
    ASSERT_TRUE(zipFolder(dir / "theme/", archive));
    const std::string before = TempDir::read(archive);

    EXPECT_FALSE(zipFolder(dir / "missing/", archive));
    EXPECT_FALSE(zipFolder("", archive));
    EXPECT_FALSE(zipFolder(dir / "theme/", ""));
    EXPECT_FALSE(zipFolder(dir / "theme/", dir / "no/folder.zth"));
    EXPECT_EQ(TempDir::read(archive), before);
    // The three are the folder, its file and the archive, so no temporary file of a failed attempt
    // was left behind.
    EXPECT_EQ(snapshot(dir.path()).size(), 3u);
}

TEST(Zip, UnzipRefusesHostileArchivesBeforeWritingAnything) {
    // The process id keeps test runs at the same time from sharing this path, which lies outside
    // the temporary folder.
    const std::string absolute = "/tmp/zth-unzip-absolute-" + std::to_string(::getpid());
    struct Case {
        const char* what;
        std::vector<FixtureEntry> entries;
    };
    // Nearly all rows begin with a harmless entry, which would be on disk if names were checked
    // only as each entry is written. In the link row the second entry would be written through the
    // link, out of the target. "dir/" has a folder's name but a link's mode, so the mode has to be
    // checked for folder names too.
    const std::vector<Case> cases = {
        {"parent", {{"ok.txt", "ok"}, {"../x", "evil"}}},
        {"absolute", {{"ok.txt", "ok"}, {absolute, "evil"}}},
        {"parent after a folder", {{"ok.txt", "ok"}, {"a/../../x", "evil"}}},
        {"parent folder entry", {{"ok.txt", "ok"}, {"a/../../d/", ""}}},
        {"trailing parent", {{"ok.txt", "ok"}, {"a/..", "evil"}}},
        {"backslash", {{"ok.txt", "ok"}, {"\\x", "evil"}}},
        {"parent with backslashes", {{"ok.txt", "ok"}, {"a\\..\\..\\x", "evil"}}},
        {"parent folder entry with backslashes", {{"ok.txt", "ok"}, {"..\\d\\", ""}}},
        {"drive", {{"ok.txt", "ok"}, {"C:x", "evil"}}},
        {"drive and slash", {{"ok.txt", "ok"}, {"c:/x", "evil"}}},
        {"empty name first", {{"", "evil"}, {"ok.txt", "ok"}}},
        {"symbolic link", {{"ok.txt", "ok"}, {"link", "/etc", S_IFLNK | 0777}, {"link/passwd", "evil"}}},
        {"link as folder", {{"ok.txt", "ok"}, {"dir/", "", S_IFLNK | 0777}}},
        {"device", {{"ok.txt", "ok"}, {"null", "", S_IFCHR | 0666}}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string archive = dir / "hostile.zip";
        writeArchive(archive, c.entries);
        // The target lies two levels down, so an entry that climbs one level, such as "../x",
        // would land in "jail" and be seen by the count below.
        EXPECT_FALSE(unzipFile(archive, dir / "jail/target/")) << c.what;
        // Only the archive itself is left: not even the target folder or its parent may have been
        // created.
        EXPECT_EQ(snapshot(dir.path()).size(), 1u) << c.what;
        // symlink_status does not follow links, so a link left at this path would be noticed even
        // if it pointed nowhere.
        EXPECT_FALSE(fs::exists(fs::symlink_status(absolute))) << c.what;
    }
}

// A target named without its trailing separator still receives the entries inside it, never beside it.
TEST(Zip, UnzipIntoATargetNamedWithoutSeparatorWritesInsideIt) {
    TempDir dir;
    writeArchive(dir / "plain.zip", {{"description.xml", "d"}, {"unlock/theme.xml", "t"}});
    ASSERT_TRUE(unzipFile(dir / "plain.zip", dir / "out"));
    const std::map<std::string, std::string> expected = {
        {"description.xml", "d"}, {"unlock/", ""}, {"unlock/theme.xml", "t"}};
    EXPECT_EQ(snapshot(dir / "out/"), expected);
    // This is the name that results when "out" and the entry name are joined without a separator.
    EXPECT_FALSE(fs::exists(dir / "outdescription.xml"));
}

TEST(Zip, UnzipAcceptsPlainUnixEntries) {
    TempDir dir;
    // Two dots inside a name are not a parent step, and a "." step is dropped, so "a/./b.txt"
    // lands in a/b.txt. The folder "a/" has no entry of its own and is created for its file.
    writeArchive(dir / "plain.zip", {{"bin/", "", S_IFDIR | 0755}, {"bin/run", "#!", S_IFREG | 0755},
                                     {"notes..txt", "dots"}, {"a/./b.txt", "b"}});
    ASSERT_TRUE(unzipFile(dir / "plain.zip", dir / "out/"));
    const std::map<std::string, std::string> expected = {
        {"bin/", ""}, {"bin/run", "#!"}, {"notes..txt", "dots"}, {"a/", ""}, {"a/b.txt", "b"}};
    EXPECT_EQ(snapshot(dir / "out/"), expected);
}

TEST(Zip, UnzipEnforcesEntryAndSizeLimits) {
    TempDir dir;
    const std::string archive = dir / "limits.zip";
    // Three entries, as the folder counts too, and 1200 bytes in total. The rows below allow
    // exactly that and then one less of each, which shows that both limits are inclusive.
    writeArchive(archive, {{"a/", ""}, {"a/one.txt", std::string(600, '1')}, {"two.txt", std::string(600, '2')}});

    struct Case { UnzipLimits limits; bool result; };
    const Case cases[] = {
        {{3, 1200}, true},
        {{2, 1200}, false},
        {{3, 1199}, false},
    };
    for (const Case& c : cases) {
        const std::string target = dir / "out/";
        EXPECT_EQ(unzipFile(archive, target, c.limits).ok(), c.result)
            << c.limits.maxEntries << " entries, " << c.limits.maxTotalBytes << " bytes";
        if (!c.result) {
            // Both limits are checked before anything is created, so a refused archive leaves no
            // target folder.
            EXPECT_FALSE(fs::exists(target));
        }
        // The next row must start without a target, or the check above would see what this one
        // left. Removing a folder that does not exist is no error.
        fs::remove_all(target);
    }
}

// The byte limit counts what is actually read, so an archive that understates an entry's size
// is stopped as well.
TEST(Zip, UnzipCountsBytesActuallyRead) {
    TempDir dir;
    const std::string archive = dir / "liar.zip";
    writeArchive(archive, {{"big.bin", std::string(4000, 'x')}});
    // The declared 10 bytes fit the limit of 100 used below, so only counting during extraction
    // can notice the real 4000.
    dir.write("liar.zip", withDeclaredSize(TempDir::read(archive), 10));
    EXPECT_FALSE(unzipFile(archive, dir / "out/", {10, 100}));
    // What was written of the entry before the stop must be gone again.
    EXPECT_TRUE(snapshot(dir / "out/").empty());
}

// An entry that cannot be written fails the whole call, and no partial file remains.
TEST(Zip, UnzipFailsWhenAnEntryCannotBeWritten) {
    TempDir dir;
    const std::string archive = dir / "blocked.zip";
    writeArchive(archive, {{"first.txt", "1"}, {"blocked", "x"}, {"after.txt", "2"}});
    // A folder already has the name of the second entry, so that file cannot be created.
    fs::create_directories(dir / "out/blocked");
    EXPECT_FALSE(unzipFile(archive, dir / "out/"));
    // Extraction stops at the first failure: the entry before it stays, and the one after it is
    // not written.
    const std::map<std::string, std::string> expected = {{"first.txt", "1"}, {"blocked/", ""}};
    EXPECT_EQ(snapshot(dir / "out/"), expected);

    EXPECT_FALSE(unzipFile(dir / "missing.zip", dir / "out/"));
    EXPECT_FALSE(unzipFile("", dir / "out/"));
    EXPECT_FALSE(unzipFile(dir.write("notZip.zip", "plain text"), dir / "out/"));
}

// A failed packing or unpacking names its step and keeps the zip library's code and the errno
// behind it, and its text carries the cause. Every cause here fails for the superuser as well.
TEST(Zip, FailureKeepsItsCause) {
    TempDir dir;
    dir.write("theme/a.txt", "a");
    // A plain file used as a folder in a path makes the system report ENOTDIR, whatever rights the
    // user has.
    dir.write("file", "not a folder");
    const std::string notZip = dir.write("notZip.zip", "plain text");
    const std::string archive = dir / "theme.zip";
    ASSERT_TRUE(zipFolder(dir / "theme/", archive));
    writeArchive(dir / "escape.zip", {{"../outside.txt", "x"}});
    constexpr int kAnyLibraryCode = -1;
    struct Case {
        const char* what;
        // The call is stored, not made, while the table is built, so each runs inside the loop.
        // The lambdas refer to the locals above, which outlive the table.
        std::function<ZipResult()> run;
        ZipResultCode code;
        int zipError;  // kAnyLibraryCode: one that is not 0
        int sysError;
    };
    // An output path below a file already fails when the archive is opened, but a missing output
    // folder shows only at the write, when the temporary file cannot be created. The last row
    // allows 0 entries, so the single file in the archive is one too many.
    const Case cases[] = {
        {"pack a missing folder", [&] { return zipFolder(dir / "missing/", dir / "out.zip"); },
         ZipResultCode::kReadFolder, 0, ENOENT},
        {"pack below a file", [&] { return zipFolder(dir / "theme/", dir / "file/out.zip"); },
         ZipResultCode::kOpenArchive, kAnyLibraryCode, ENOTDIR},
        {"pack into a missing folder", [&] { return zipFolder(dir / "theme/", dir / "no/out.zip"); },
         ZipResultCode::kWriteArchive, ZIP_ER_TMPOPEN, ENOENT},
        {"pack without a path", [&] { return zipFolder(dir / "theme/", ""); }, ZipResultCode::kBadPath, 0, 0},
        {"unpack a missing archive", [&] { return unzipFile(dir / "missing.zip", dir / "out/"); },
         ZipResultCode::kOpenArchive, ZIP_ER_NOENT, 0},
        {"unpack a text file", [&] { return unzipFile(notZip, dir / "out/"); }, ZipResultCode::kOpenArchive,
         ZIP_ER_NOZIP, 0},
        {"unpack below a file", [&] { return unzipFile(archive, dir / "file/out/"); }, ZipResultCode::kWriteFile, 0,
         ENOTDIR},
        {"unpack a parent entry", [&] { return unzipFile(dir / "escape.zip", dir / "out/"); },
         ZipResultCode::kUnsafeEntry, 0, 0},
        {"unpack beyond the limits", [&] { return unzipFile(archive, dir / "out/", {0, 100}); },
         ZipResultCode::kOverLimits, 0, 0},
    };
    for (const Case& c : cases) {
        const ZipResult result = c.run();
        EXPECT_FALSE(result) << c.what;
        EXPECT_EQ(result.code, c.code) << c.what << ": " << result.text();
        if (c.zipError == kAnyLibraryCode) {
            EXPECT_NE(result.zipError, 0) << c.what << ": " << result.text();
        } else {
            EXPECT_EQ(result.zipError, c.zipError) << c.what << ": " << result.text();
        }
        EXPECT_EQ(result.sysError, c.sysError) << c.what << ": " << result.text();
        if (c.sysError != 0) {
            // The expected words come from the system's own message for the errno, so the check
            // holds no fixed text.
            EXPECT_NE(result.text().find(std::generic_category().message(c.sysError)), std::string::npos)
                << c.what << ": " << result.text();
        }
    }
    // None of the failed calls that unpack to this folder may have written into it.
    EXPECT_TRUE(snapshot(dir / "out/").empty());
}

// Archivers on Windows separate folders with backslashes; such entries land in folders.
TEST(Zip, BackslashesInEntryNamesSeparateFolders) {
    TempDir dir;
    // The second name ends with a backslash, so the fixture adds it as an empty file whose mode
    // says folder; it must come out as a folder. The last name mixes both separators and still
    // gives one path, wallpaper/image/b.jpg.
    writeArchive(dir / "windows.zip", {{"unlock\\theme.xml", "<theme/>"},
                                       {"icons\\res\\", "", S_IFDIR | 0755},
                                       {"icons\\res\\a.png", "A"},
                                       {"wallpaper/image\\b.jpg", "B"}});
    const ZipResult result = unzipFile(dir / "windows.zip", dir / "out/");
    ASSERT_TRUE(result) << result.text();
    const std::map<std::string, std::string> expected = {
        {"unlock/", ""},    {"unlock/theme.xml", "<theme/>"}, {"icons/", ""},       {"icons/res/", ""},
        {"icons/res/a.png", "A"}, {"wallpaper/", ""},         {"wallpaper/image/", ""}, {"wallpaper/image/b.jpg", "B"}};
    EXPECT_EQ(snapshot(dir / "out/"), expected);
}

// An archive that expands beyond what a theme can hold is refused, and the refusal names the entry
// and the limit it broke; a large entry that does not shrink passes.
TEST(Zip, ExpansionBeyondTheLimitsIsRefusedWithTheEntryName) {
    TempDir dir;
    // Twice kRatioCheckBytes, so that both large entries are big enough for the ratio to matter.
    const uint64_t bigSize = kRatioCheckBytes * 2;
    struct Case {
        const char* what;
        // Rows hold bytes and not a path, because one archive is altered in memory. Each is
        // written to the same file just before use.
        std::string archive;  // its bytes
        UnzipLimits limits;
        bool ok;
        std::vector<std::string> textHolds;
    };
    writeArchive(dir / "zeros.zip", {{"small.txt", "s"}, {"bomb/zeros.bin", std::string(bigSize, '\0')}});
    writeArchive(dir / "random.zip", {{"video/clip.mp4", randomBytes(bigSize)}});
    // The first 600 bytes fit the limit of 1000 and the second 600 bring the sum to 1200, so the
    // message must name the second entry.
    writeArchive(dir / "small.zip", {{"a.txt", std::string(600, 'a')}, {"b/big.txt", std::string(600, 'b')}});
    // Unpacks to 1000 bytes but is made to declare 100 in its row, so it is refused for exceeding
    // its own statement while far below the general limits.
    writeArchive(dir / "under.zip", {{"under/stated.txt", std::string(1000, 'u')}});
    const Case cases[] = {
        {"large entry over the ratio", TempDir::read(dir / "zeros.zip"), kUnzipLimits, false,
         {"bomb/zeros.bin", std::to_string(kMaxEntryRatio) + " times"}},
        {"large entry that does not shrink", TempDir::read(dir / "random.zip"), kUnzipLimits, true, {}},
        {"total over the limit", TempDir::read(dir / "small.zip"), {10, 1000}, false, {"b/big.txt", "1000 bytes"}},
        {"more bytes than declared", withDeclaredSize(TempDir::read(dir / "under.zip"), 100), kUnzipLimits, false,
         {"under/stated.txt", "100 bytes it declares"}},
        {"more entries than allowed", TempDir::read(dir / "small.zip"), {1, 100000}, false, {"2 entries", "limit of 1"}},
    };
    for (const Case& c : cases) {
        const std::string archive = dir.write("case.zip", c.archive);
        const ZipResult result = unzipFile(archive, dir / "out/", c.limits);
        EXPECT_EQ(result.ok(), c.ok) << c.what << ": " << result.text();
        if (!c.ok) {
            EXPECT_EQ(result.code, ZipResultCode::kOverLimits) << c.what;
        }
        // The accepted row lists no parts, so this loop does nothing for it.
        for (const std::string& part : c.textHolds)
            EXPECT_NE(result.text().find(part), std::string::npos) << c.what << ": " << result.text();
        fs::remove_all(dir / "out");
    }
}

// Files named as nested archives are stored at the top level only; another file without an
// extension is text to deflate.
TEST(Zip, NestedArchivesAreStored) {
    TempDir dir;
    // Repeated letters shrink well, so an entry is stored only if its name was on the list.
    const std::string text(5000, 'n');
    dir.write("theme/icons", text);
    dir.write("theme/notes", text);
    // Has a listed name but lies in a sub-folder, so it is treated like other files without an
    // extension.
    dir.write("theme/sub/icons", text);
    const std::string archive = dir / "theme.zth";
    ASSERT_TRUE(zipFolder(dir / "theme/", archive, {"icons"}));
    std::map<std::string, int32_t> methods;
    for (const StoredEntry& entry : entriesOf(archive))
        methods[entry.name] = entry.method;
    EXPECT_EQ(methods["icons"], ZIP_CM_STORE);
    EXPECT_EQ(methods["notes"], ZIP_CM_DEFLATE);
    EXPECT_EQ(methods["sub/icons"], ZIP_CM_DEFLATE);
}
