// The colour-point file: its reader over bytes it is handed (well-formed, cut short, hostile), the
// appender that cuts a broken tail, the table loaded from the skin folder, recolouring and the
// scan of a new picture, and the kept fuzz inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editkit/simple/imagePointFile.h"
#include "editkit/simple/imagePointRecordWriter.h"
#include "editkit/simple/imagePointTable.h"
#include "fuzz/pointFileTargets.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/gdiplus/pictureScale.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/utf.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

namespace fs = std::filesystem;

namespace {

using zth::test::TempDir;

// A record as the file holds it; `count` stands in for the points' number when given.
std::string record(const std::string& name, const ImagePoints& points, std::optional<std::int32_t> count = {}) {
    std::string out;
    const auto n = static_cast<std::uint32_t>(count.value_or(static_cast<std::int32_t>(points.size())));
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(n >> shift & 0xFF));
    std::string field = name;
    field.resize(kImagePointNameField, '\0');
    out += field;
    for (const ImagePoint& p : points) {
        for (std::int32_t v : {p.x, p.y})
            for (int shift = 0; shift < 32; shift += 8)
                out.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> shift & 0xFF));
        out.push_back(static_cast<char>(p.alpha));
        out.append(3, '\0');
    }
    return out;
}

const ImagePoints kPointsA = {{0, 0, 255}, {-3, 70000, 1}};
const ImagePoints kPointsB = {{5, 6, 7}};

std::vector<std::string> namesOf(const std::vector<ImagePointRecord>& records) {
    std::vector<std::string> names;
    for (const ImagePointRecord& r : records)
        names.push_back(r.name);
    return names;
}

// Everything the reader takes in, and where it stops.
TEST(ImagePointFile, ReadsWholeRecordsOnly) {
    const std::string a = record("skin/a.png", kPointsA);
    const std::string b = record("skin/b.png", kPointsB);
    std::string unterminated = record("skin/c.png", kPointsB);
    std::fill(unterminated.begin() + 4, unterminated.begin() + 4 + kImagePointNameField, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"two records", a + b, {"skin/a.png", "skin/b.png"}},
        {"a record of no points", record("skin/e.png", {}), {"skin/e.png"}},
        {"a tail cut in the points", a + b.substr(0, b.size() - 1), {"skin/a.png"}},
        {"a tail cut in the header", a + b.substr(0, 100), {"skin/a.png"}},
        {"a negative count", a + record("skin/n.png", {}, -1) + b, {"skin/a.png"}},
        {"a count of 2^31 - 1", a + record("skin/h.png", {}, 0x7FFFFFFF), {"skin/a.png"}},
        {"a name without its zero", a + unterminated + b, {"skin/a.png"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesOf(ReadImagePointRecords(c.bytes)), c.names) << c.what;
    EXPECT_EQ(ReadImagePointRecords(a + b)[0].points, kPointsA);
}

TEST(ImagePointFile, EncodesWhatItReads) {
    const std::string bytes = EncodeImagePointRecord("skin/ZRThemeDesign/a.png", kPointsA);
    EXPECT_EQ(bytes, record("skin/ZRThemeDesign/a.png", kPointsA));
    EXPECT_EQ(ReadImagePointRecords(bytes), (std::vector<ImagePointRecord>{{"skin/ZRThemeDesign/a.png", kPointsA}}));
}

// The name field holds 259 bytes and the zero; an empty name or no points is no record.
TEST(ImagePointFile, EncodesNothingForANameThatDoesNotFitOrNoPoints) {
    EXPECT_FALSE(EncodeImagePointRecord(std::string(259, 'n'), kPointsB).empty());
    EXPECT_TRUE(EncodeImagePointRecord(std::string(260, 'n'), kPointsB).empty());
    EXPECT_TRUE(EncodeImagePointRecord("", kPointsB).empty());
    EXPECT_TRUE(EncodeImagePointRecord("skin/a.png", {}).empty());
}

TEST(ImagePointFile, AppendingCutsABrokenTailFirst) {
    TempDir folder;
    const std::string a = record("skin/a.png", kPointsA);
    const std::string path = folder.write("ImageInfo.desc", a + record("skin/b.png", kPointsB).substr(0, 270));
    ImagePointFileAppender appender;
    ASSERT_TRUE(appender.append(path, record("skin/c.png", kPointsB)));
    ASSERT_TRUE(appender.append(path, record("skin/d.png", kPointsA)));
    appender.close();
    EXPECT_EQ(namesOf(ReadImagePointRecords(TempDir::read(path))),
              (std::vector<std::string>{"skin/a.png", "skin/c.png", "skin/d.png"}));
}

TEST(ImagePointFile, AppendingCreatesAMissingFile) {
    TempDir folder;
    const std::string path = folder / "ImageInfo.desc";
    ImagePointFileAppender appender;
    ASSERT_TRUE(appender.append(path, record("skin/a.png", kPointsA)));
    EXPECT_TRUE(appender.isOpen());
    appender.close();
    EXPECT_EQ(TempDir::read(path), record("skin/a.png", kPointsA));
}

// The writer's records land in the order they were handed over, in a folder it makes, once it
// finishes; after that it takes records again.
TEST(ImagePointFile, TheWriterWritesEveryRecordInOrderByTheTimeItFinishes) {
    TempDir folder;
    const std::string path = folder / "new/ImageInfo.desc";
    ImagePointRecordWriter writer;
    std::vector<std::string> names;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 20; ++i) {
            names.push_back("skin/" + std::to_string(round) + "/" + std::to_string(i) + ".png");
            writer.write(path, names.back(), i % 2 == 0 ? kPointsA : kPointsB);
        }
        writer.finish();
        const std::vector<ImagePointRecord> records = ReadImagePointRecords(TempDir::read(path));
        EXPECT_EQ(namesOf(records), names);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().points, kPointsB);
    }
}

TEST(ImagePointFile, KeptFuzzInputsKeepTheirInvariants) {
    const fs::path corpus = fs::path(zth::test::SourceFolder()) / "tests" / "fuzz" / "corpus" / "imagePoint";
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
        const std::string bytes = TempDir::read(entry.path().string());
        EXPECT_TRUE(zth::fuzz::runImagePointInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
            << entry.path();
        ++count;
    }
    EXPECT_GT(count, 0);
}

// The table and the file in a program folder of the test's own; the table and the append handle
// are put back afterwards.
class PointTableTest : public ::testing::Test {
protected:
    // The program folder has its skin folder, as the program's has; the table starts empty, whatever
    // the pages tested before left in it.
    PointTableTest() : _programFolder(_folder.path()) {
        fs::create_directories(_folder / "skin/ZRThemeDesign");
        g_imagePointTable.clear();
    }
    ~PointTableTest() override {
        CloseLogFile();
        g_imagePointTable.clear();
    }

    void writeDesc(const std::string& bytes) { _folder.write("skin/ZRThemeDesign/ImageInfo.desc", bytes); }
    std::string descBytes() const { return TempDir::read(_folder / "skin/ZRThemeDesign/ImageInfo.desc"); }
    std::wstring full(const std::string& relative) const { return zth::sys::utf8ToWide(_folder / relative); }

    TempDir _folder;

private:
    zth::test::ScopedProgramFolder _programFolder;
};

TEST_F(PointTableTest, ARecordOfNoPointsGivesAnEmptyEntry) {
    writeDesc(record("skin/e.png", {}));
    LoadImageInfoDesc();
    ASSERT_EQ(g_imagePointTable.size(), 1u);
    EXPECT_TRUE(g_imagePointTable.at(full("skin/e.png")).empty());
}

TEST_F(PointTableTest, TheFirstOfTwoRecordsOfOneNameStays) {
    writeDesc(record("skin/a.png", kPointsA) + record("skin/a.png", kPointsB));
    LoadImageInfoDesc();
    ASSERT_EQ(g_imagePointTable.size(), 1u);
    EXPECT_EQ(g_imagePointTable.at(full("skin/a.png")), ImagePointRuns(kPointsA));
}

// The file is taken in as it is read, a piece at a time: records that span the pieces load as
// they would from the whole file, and what is dropped (a second record of a name, a tail cut
// short) is still written away.
TEST_F(PointTableTest, AFileReadInPiecesLoadsAsAWhole) {
    ImagePoints many;
    for (int i = 0; i < 40000; ++i)
        many.push_back({i / 7, i % 7, static_cast<std::uint8_t>(1 + i % 3 / 2 * 100)});
    const std::string a = record("skin/a.png", many);
    const std::string c = record("skin/c.png", kPointsB);
    writeDesc(a + record("skin/b.png", many) + record("skin/a.png", kPointsA) + c + a.substr(0, 5000));
    LoadImageInfoDesc();
    ASSERT_EQ(g_imagePointTable.size(), 3u);
    EXPECT_EQ(g_imagePointTable.at(full("skin/a.png")), ImagePointRuns(many));
    EXPECT_EQ(g_imagePointTable.at(full("skin/b.png")), ImagePointRuns(many));
    EXPECT_EQ(g_imagePointTable.at(full("skin/c.png")), ImagePointRuns(kPointsB));
    EXPECT_EQ(descBytes(), a + record("skin/b.png", many) + c);
}

TEST_F(PointTableTest, AMissingOrEmptyFileLeavesTheTable) {
    g_imagePointTable[L"kept"] = ImagePointRuns(kPointsB);
    LoadImageInfoDesc();
    writeDesc("");
    LoadImageInfoDesc();
    EXPECT_EQ(g_imagePointTable.size(), 1u);
    EXPECT_EQ(g_imagePointTable.count(L"kept"), 1u);
}

// A 4 x 3 picture every pixel of which is 0x80102030.
class GreyPicture : public zth::gdiplus::Bitmap {
public:
    GreyPicture() : Bitmap(4, 3) {
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y)
                SetPixel(x, y, zth::gdiplus::Color(0x80102030));
    }
};

zth::gdiplus::ARGB pixel(const zth::gdiplus::Bitmap& picture, int x, int y) {
    zth::gdiplus::Color colour;
    picture.GetPixel(x, y, &colour);
    return colour.GetValue();
}

// Points off the picture or of alpha 0 (the file is outside input) are passed over.
TEST_F(PointTableTest, RecolouringChangesExactlyTheRecordedPixels) {
    ImagePointTable table{
        {L"/p/x.png", ImagePointRuns({{1, 1, 200}, {2, 0, 255}, {0, 2, 0}, {4, 0, 9}, {-1, 1, 9}, {1, 3, 9}})}};
    GreyPicture picture;
    ASSERT_TRUE(SetPictureColor(&table, L"/p/x.png", &picture, 0x80FF0000, 4, 3));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) {
            zth::gdiplus::ARGB expected = 0x80102030;
            if (x == 1 && y == 1)
                expected = 0x64FF0000;  // trunc(200 * 128 / 255) = 100
            if (x == 2 && y == 0)
                expected = 0x80FF0000;
            EXPECT_EQ(pixel(picture, x, y), expected) << x << "," << y;
        }
}

TEST_F(PointTableTest, RecolouringAsksForAPathAPictureAndATable) {
    ImagePointTable table;
    GreyPicture picture;
    EXPECT_FALSE(SetPictureColor(&table, L"", &picture, 0xFFFF0000, 4, 3));
    EXPECT_FALSE(SetPictureColor(&table, L"/p/x.png", nullptr, 0xFFFF0000, 4, 3));
    EXPECT_FALSE(SetPictureColor(nullptr, L"/p/x.png", &picture, 0xFFFF0000, 4, 3));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(pixel(picture, 0, 0), 0x80102030u);
}

// The kept recoloured picture has exactly the pixels SetPictureColor gives the file's picture; it
// is kept per colour, and a picture with no points in the table or no file gives none.
TEST_F(PointTableTest, ARecolouredPictureIsKeptWithTheSetPictureColorPixels) {
    const std::wstring path = full("grey.png");
    ASSERT_EQ(GreyPicture().Save(path, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    const ImagePointTable table{
        {path, ImagePointRuns({{1, 1, 200}, {2, 0, 255}, {0, 2, 0}, {4, 0, 9}, {-1, 1, 9}, {3, 2, 1}})},
        {full("none.png"), ImagePointRuns({{0, 0, 255}})}};
    for (const zth::gdiplus::ARGB colour : {0x80FF0000u, 0xFF00FF00u}) {
        const auto recoloured = RecolouredPicture(&table, path, colour);
        ASSERT_NE(recoloured, nullptr);
        EXPECT_EQ(RecolouredPicture(&table, path, colour), recoloured);
        zth::gdiplus::Bitmap expected(path);
        ASSERT_TRUE(SetPictureColor(const_cast<ImagePointTable*>(&table), path, &expected, colour, 4, 3));
        const zth::gdiplus::Bitmap drawn(recoloured);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y)
                EXPECT_EQ(pixel(drawn, x, y), pixel(expected, x, y)) << std::hex << colour << " " << x << "," << y;
    }
    EXPECT_NE(RecolouredPicture(&table, path, 0x80FF0000), RecolouredPicture(&table, path, 0xFF00FF00));
    // At a size of its own: the recoloured picture scaled, kept apart from the one of its own size.
    const auto whole = RecolouredPicture(&table, path, 0xFF00FF00);
    const auto half = RecolouredPicture(&table, path, 0xFF00FF00, 2, 2);
    ASSERT_NE(half, nullptr);
    ASSERT_EQ(half->width(), 2);
    ASSERT_EQ(half->height(), 2);
    const auto expected = zth::gdiplus::ScalePixels(whole->straight(), 4, 3, 2, 2);
    EXPECT_TRUE(std::equal(half->straight(), half->straight() + 4, expected->straight()));
    EXPECT_EQ(RecolouredPicture(&table, path, 0xFF00FF00, 2, 2), half);
    EXPECT_EQ(RecolouredPicture(&table, full("other.png"), 0xFF00FF00), nullptr);
    EXPECT_EQ(RecolouredPicture(&table, full("none.png"), 0xFF00FF00), nullptr);
    EXPECT_EQ(RecolouredPicture(nullptr, path, 0xFF00FF00), nullptr);
}

// A new picture is scanned column by column, recoloured and recorded by its path from "skin" on;
// read back in a later run it recolours the same.
TEST_F(PointTableTest, AScannedPictureIsWrittenAndReadBack) {
    const std::wstring path = full("skin/ZRThemeDesign/simplepic/x.png");
    zth::gdiplus::Bitmap picture(3, 2);
    picture.SetPixel(2, 0, zth::gdiplus::Color(0xFF000000));
    picture.SetPixel(0, 1, zth::gdiplus::Color(0x40000000));
    ASSERT_TRUE(SetPictureColor(&g_imagePointTable, path, &picture, 0xFF00FF00, 3, 2));
    const ImagePoints expected = {{0, 1, 0x40}, {2, 0, 0xFF}};
    EXPECT_EQ(g_imagePointTable.at(path), ImagePointRuns(expected));
    EXPECT_EQ(pixel(picture, 0, 1), 0x4000FF00u);
    EXPECT_EQ(pixel(picture, 2, 0), 0xFF00FF00u);
    EXPECT_EQ(pixel(picture, 1, 1), 0u);

    CloseLogFile();
    g_imagePointTable.clear();
    LoadImageInfoDesc();
    EXPECT_EQ(g_imagePointTable.at(path), ImagePointRuns(expected));
}

// Recording alone gives the points SetPictureColor records, and reads a picture loaded from a
// file where the picture cache keeps it: no copy is made and nothing is recoloured.
TEST_F(PointTableTest, RecordingPointsReadsThePictureWithoutCopyingOrRecolouringIt) {
    const std::wstring path = full("skin/ZRThemeDesign/simplepic/grey.png");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    GreyPicture grey;
    grey.SetPixel(3, 0, zth::gdiplus::Color(0));
    ASSERT_EQ(grey.Save(path, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    const zth::gdiplus::Bitmap loaded(path);
    const zth::gdiplus::ARGB* before = loaded.ReadablePixels();
    ImagePointTable recorded;
    ASSERT_TRUE(RecordPicturePoints(&recorded, path, &loaded, 4, 3));
    EXPECT_EQ(loaded.ReadablePixels(), before);
    EXPECT_EQ(pixel(loaded, 1, 1), 0x80102030u);
    zth::gdiplus::Bitmap scanned(path);
    ImagePointTable set;
    ASSERT_TRUE(SetPictureColor(&set, path, &scanned, 0xFFFF0000, 4, 3));
    ASSERT_EQ(recorded.count(path), 1u);
    EXPECT_EQ(recorded.at(path), set.at(path));
    EXPECT_EQ(recorded.at(path).size(), 11u);
    // Already in the table, or nothing to record: false, and the table as it was.
    EXPECT_FALSE(RecordPicturePoints(&recorded, path, &loaded, 4, 3));
    const zth::gdiplus::Bitmap clear(2, 2);
    EXPECT_FALSE(RecordPicturePoints(&recorded, L"/p/clear.png", &clear, 2, 2));
    EXPECT_FALSE(RecordPicturePoints(&recorded, L"/p/small.png", &clear, 3, 3));
    EXPECT_EQ(recorded.size(), 1u);
}

// Points scanned from the whole picture in this run are all its non-transparent pixels: its
// recoloured copy at a size is made from the picture decoded at that size, the same as one made
// from the whole picture, and the whole picture, once let go, is not kept again for it.
TEST_F(PointTableTest, ACoveredPictureIsRecolouredAtASizeWithoutItsWholePicture) {
    std::filesystem::create_directories(_folder / "skin/ZRThemeDesign/simplepic");
    const auto soft = zth::test::makeBitmap(40, 30, [](int x, int y) {
        return static_cast<zth::gdiplus::ARGB>((x + y) % 7 == 0 ? 0 : (60 + x * 4 + y) << 24 | 0x123456);
    });
    const std::wstring scanned = full("skin/ZRThemeDesign/simplepic/soft.png");
    const std::wstring unknown = full("skin/ZRThemeDesign/simplepic/soft-copy.png");
    for (const std::wstring& path : {scanned, unknown})
        ASSERT_EQ(soft->Save(path, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    ImagePointTable table;
    {
        const zth::gdiplus::Bitmap loaded(scanned);
        ASSERT_TRUE(RecordPicturePoints(&table, scanned, &loaded, 40, 30));
    }
    // The same points for a file of the same pixels whose coverage this run does not know.
    table.emplace(unknown, table.at(scanned));
    auto& cache = zth::gdiplus::PictureCache::instance();
    cache.releaseFullSize();
    const std::uint64_t decodes = cache.decodeCount();
    const auto fromCopy = RecolouredPicture(&table, scanned, 0xC0FF8000, 13, 9);
    ASSERT_NE(fromCopy, nullptr);
    // One decode, and neither the whole picture nor a plain copy beside the recoloured one is kept.
    EXPECT_EQ(cache.decodeCount() - decodes, 1u);
    for (const auto& kept : cache.keptPictures())
        EXPECT_NE(kept.path, zth::sys::wideToUtf8(scanned)) << kept.size.width << " x " << kept.size.height;
    const auto fromWhole = RecolouredPicture(&table, unknown, 0xC0FF8000, 13, 9);
    ASSERT_NE(fromWhole, nullptr);
    ASSERT_EQ(fromCopy->width(), 13);
    ASSERT_EQ(fromCopy->height(), 9);
    EXPECT_TRUE(std::equal(fromCopy->straight(), fromCopy->straight() + 13 * 9, fromWhole->straight()));
    EXPECT_EQ(RecolouredPicture(&table, scanned, 0xC0FF8000, 13, 9), fromCopy);
}

TEST_F(PointTableTest, PicturesOutsideTheSkinFolderOrWithLongNamesStayInMemory) {
    const std::wstring outside = L"/elsewhere/x.png";
    const std::wstring longName = full("skin/" + std::string(300, 'n') + ".png");
    for (const std::wstring& path : {outside, longName}) {
        zth::gdiplus::Bitmap picture(1, 1);
        picture.SetPixel(0, 0, zth::gdiplus::Color(0xFF000000));
        ASSERT_TRUE(SetPictureColor(&g_imagePointTable, path, &picture, 0xFF00FF00, 1, 1));
        EXPECT_EQ(g_imagePointTable.count(path), 1u);
    }
    CloseLogFile();
    EXPECT_TRUE(descBytes().empty());
}

// A region larger than the picture or than the sample screen gives no points.
// A picture scanned whole without a visible pixel is known clear, so that a page drawing it again
// need not load it; not one scanned in part, one with a visible pixel, or one whose file changed.
TEST_F(PointTableTest, APictureScannedWholeWithoutAVisiblePixelIsKnownClearWhileItsFileStays) {
    const std::wstring clear = full("skin/ZRThemeDesign/simplepic/clear.png");
    const std::wstring part = full("skin/ZRThemeDesign/simplepic/part.png");
    const std::wstring grey = full("skin/ZRThemeDesign/simplepic/grey.png");
    std::filesystem::create_directories(std::filesystem::path(clear).parent_path());
    zth::gdiplus::Bitmap transparent(4, 3);
    for (const std::wstring& path : {clear, part})
        ASSERT_EQ(transparent.Save(path, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    GreyPicture visible;
    ASSERT_EQ(visible.Save(grey, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    ImagePointTable table;
    EXPECT_FALSE(ScannedClear(clear));
    EXPECT_FALSE(RecordPicturePoints(&table, clear, &transparent, 4, 3));
    EXPECT_FALSE(RecordPicturePoints(&table, part, &transparent, 2, 3));
    EXPECT_TRUE(RecordPicturePoints(&table, grey, &visible, 4, 3));
    EXPECT_TRUE(ScannedClear(clear));
    EXPECT_FALSE(ScannedClear(part));
    EXPECT_FALSE(ScannedClear(grey));
    ASSERT_EQ(visible.Save(clear, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    EXPECT_FALSE(ScannedClear(clear));
}

TEST_F(PointTableTest, ARegionThePictureDoesNotCoverIsNotScanned) {
    struct Case {
        int width;
        int height;
    };
    for (const Case& c : {Case{5, 3}, Case{4, 4}, Case{1081, 1}, Case{1, 2161}, Case{-1, 1}}) {
        GreyPicture picture;
        ImagePointTable table;
        EXPECT_TRUE(SetPictureColor(&table, L"/p/x.png", &picture, 0xFFFF0000, c.width, c.height));
        EXPECT_TRUE(table.empty()) << c.width << " x " << c.height;
        EXPECT_EQ(pixel(picture, 0, 0), 0x80102030u);
    }
}

}  // namespace

namespace {

// Sample-like pictures under the skin folder: rings of soft edges on transparency.
std::vector<std::wstring> writeSamplePictures(TempDir& folder, int count) {
    std::vector<std::wstring> paths;
    for (int i = 0; i < count; ++i) {
        zth::gdiplus::Bitmap picture(12, 10);
        for (int x = 0; x < 12; ++x)
            for (int y = 0; y < 10; ++y)
                if ((x + y + i) % 3 != 0)
                    picture.SetPixel(x, y, zth::gdiplus::Color(static_cast<zth::gdiplus::ARGB>((40 + x * 10) << 24)));
        const std::string path = folder / ("skin/ZRThemeDesign/simplepic/s" + std::to_string(i) + ".png");
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_EQ(picture.Save(path, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok) << path;
        paths.push_back(zth::sys::utf8ToWide(path));
    }
    return paths;
}

void scanAll(ImagePointTable& table, const std::vector<std::wstring>& paths) {
    for (const std::wstring& path : paths) {
        zth::gdiplus::Bitmap picture(path);
        EXPECT_TRUE(SetPictureColor(&table, path, &picture, 0xFF2D8CFF, 12, 10));
    }
}

}  // namespace

// Scanning the same pictures again, in a later run or through another table, writes nothing more.
TEST_F(PointTableTest, ThePointFileHoldsOneRecordOfEachPictureHoweverOftenItIsScanned) {
    const std::vector<std::wstring> paths = writeSamplePictures(_folder, 5);
    EnsureImageInfoDescLoaded();
    scanAll(g_imagePointTable, paths);
    CloseLogFile();
    const std::string first = descBytes();
    ASSERT_EQ(ReadImagePointRecords(first).size(), paths.size());

    g_imagePointTable.clear();
    LoadImageInfoDesc();
    scanAll(g_imagePointTable, paths);
    ImagePointTable another;
    scanAll(another, paths);
    CloseLogFile();
    EXPECT_EQ(descBytes(), first);
}

// A picture changed after the file was written is scanned anew; the file keeps one record of each
// name, so a file that holds more is written again without them.
TEST_F(PointTableTest, ARecordOfAChangedPictureOrASecondRecordOfANameIsDropped) {
    const std::vector<std::wstring> paths = writeSamplePictures(_folder, 2);
    scanAll(g_imagePointTable, paths);
    CloseLogFile();
    const std::vector<ImagePointRecord> records = ReadImagePointRecords(descBytes());
    ASSERT_EQ(records.size(), 2u);
    writeDesc(descBytes() + EncodeImagePointRecord(records[0].name, kPointsB));
    fs::last_write_time(zth::sys::wideToUtf8(paths[1]), fs::last_write_time(_folder / "skin/ZRThemeDesign/ImageInfo.desc") +
                                                             std::chrono::seconds(10));
    g_imagePointTable.clear();
    LoadImageInfoDesc();
    EXPECT_EQ(g_imagePointTable.count(paths[0]), 1u);
    EXPECT_EQ(g_imagePointTable.count(paths[1]), 0u) << "the changed picture is scanned anew";
    EXPECT_EQ(descBytes(), EncodeImagePointRecord(records[0].name, records[0].points));

    scanAll(g_imagePointTable, paths);
    CloseLogFile();
    EXPECT_EQ(ReadImagePointRecords(descBytes()), records);
}

namespace {

// A 48 x 36 picture with alpha edges: a disc whose alpha falls off over a few pixels, a
// half-transparent band across it, a speckle of low alphas, and transparent pixels that keep a
// colour of their own.
std::unique_ptr<zth::gdiplus::Bitmap> edgePicture() {
    return zth::test::makeBitmap(48, 36, [](int x, int y) -> zth::gdiplus::ARGB {
        const double distance = std::hypot(x - 23.5, y - 17.5);
        int alpha = static_cast<int>(std::clamp((16.0 - distance) * 64.0, 0.0, 255.0));
        if (alpha > 0 && y >= 14 && y < 20)
            alpha = alpha * 3 / 5;
        if (alpha == 0 && (x * 7 + y * 13) % 11 == 0)
            alpha = (x * 31 + y * 17) % 9;
        const zth::gdiplus::ARGB colour = 0x102030 + static_cast<zth::gdiplus::ARGB>(x * 0x050301 + y * 0x000507);
        return static_cast<zth::gdiplus::ARGB>(alpha) << 24 | (colour & 0xFFFFFF);
    });
}

// The picture of the file recoloured from the table's points, then scaled: a page's drawing of
// it at that size, made the way that needs no knowledge of the points.
std::vector<std::uint32_t> recolouredThenScaled(ImagePointTable& table, const std::wstring& path,
                                                zth::gdiplus::ARGB colour, int width, int height) {
    zth::gdiplus::Bitmap picture(path);
    EXPECT_TRUE(SetPictureColor(&table, path, &picture, colour, static_cast<int>(picture.GetWidth()),
                                static_cast<int>(picture.GetHeight())));
    const std::vector<std::uint32_t> pixels = zth::test::pixelsOf(picture);
    const auto scaled = zth::gdiplus::ScalePixels(pixels.data(), static_cast<int>(picture.GetWidth()),
                                                  static_cast<int>(picture.GetHeight()), width, height);
    return std::vector<std::uint32_t>(scaled->straight(), scaled->straight() + width * height);
}

// The largest difference of a channel of two pictures as they are drawn (premultiplied).
int largestDifference(const std::vector<std::uint32_t>& a, const zth::gdiplus::SharedPixels& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint32_t p = zth::gdiplus::Premultiply(a[i]);
        const std::uint32_t q = zth::gdiplus::Premultiply(b.straight()[i]);
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>(p >> shift & 0xFF) - static_cast<int>(q >> shift & 0xFF)));
    }
    return largest;
}

// Sizes a 48 x 36 picture is drawn at: to a sixth as the simple pages draw, with parts of pixels
// at the borders, shrunk along one side only, and shrunk by less than half (sampled, not averaged).
struct Size {
    int width;
    int height;
};
constexpr Size kDrawnSizes[] = {{8, 6}, {11, 7}, {24, 36}, {48, 12}, {1, 1}, {40, 30}};
constexpr zth::gdiplus::ARGB kColours[] = {0xFF2D8CFF, 0x80FF0000, 0x3300FF00, 0x01FFFFFF};

}  // namespace

// Recolouring the copy at the size drawn gives what scaling the recoloured picture gives, within
// 1 per channel as drawn: for points scanned in this run and for points read from the file.
TEST_F(PointTableTest, ARecolouredPictureAtTheSizeDrawnIsTheScaledRecolouredPictureWithinOne) {
    const std::wstring scanned = full("skin/ZRThemeDesign/simplepic/scanned.png");
    const std::wstring read = full("skin/ZRThemeDesign/simplepic/read.png");
    fs::create_directories(fs::path(zth::sys::wideToUtf8(scanned)).parent_path());
    const auto picture = edgePicture();
    for (const std::wstring& path : {scanned, read})
        ASSERT_EQ(picture->Save(path, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    // The read picture's points, as a scan records them, come from the file alone.
    ImagePoints points;
    const std::vector<std::uint32_t> pixels = zth::test::pixelsOf(*picture);
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 36; ++y)
            if (const auto alpha = static_cast<std::uint8_t>(pixels[static_cast<std::size_t>(y) * 48 + x] >> 24))
                points.push_back({x, y, alpha});
    writeDesc(EncodeImagePointRecord("skin/ZRThemeDesign/simplepic/read.png", points));
    LoadImageInfoDesc();
    ASSERT_EQ(g_imagePointTable.count(read), 1u);
    zth::gdiplus::Bitmap first(scanned);
    ASSERT_TRUE(SetPictureColor(&g_imagePointTable, scanned, &first, 0xFF000000, 48, 36));
    for (const std::wstring& path : {scanned, read})
        for (const zth::gdiplus::ARGB colour : kColours)
            for (const Size& size : kDrawnSizes) {
                const auto drawn = RecolouredPicture(&g_imagePointTable, path, colour, size.width, size.height);
                ASSERT_NE(drawn, nullptr);
                ASSERT_EQ(drawn->width(), size.width);
                EXPECT_LE(largestDifference(recolouredThenScaled(g_imagePointTable, path, colour, size.width,
                                                                 size.height),
                                            *drawn),
                          1)
                    << zth::sys::wideToUtf8(path) << " " << std::hex << colour << std::dec << " at " << size.width
                    << " x " << size.height;
            }
}

// Points that are not every non-transparent pixel of the picture (a region of it scanned, or a
// picture changed since its scan) recolour only their pixels at the size drawn too.
TEST_F(PointTableTest, PointsThatDoNotCoverThePictureRecolourOnlyTheirPixelsAtTheSizeDrawn) {
    const std::wstring part = full("skin/part.png");
    const std::wstring changed = full("skin/changed.png");
    const auto grey = zth::test::makeBitmap(48, 36, [](int, int) { return 0xFF808080u; });
    ASSERT_EQ(grey->Save(part, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    ASSERT_EQ(edgePicture()->Save(changed, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    {
        zth::gdiplus::Bitmap left(part);
        ASSERT_TRUE(SetPictureColor(&g_imagePointTable, part, &left, 0xFF000000, 24, 36));
        zth::gdiplus::Bitmap whole(changed);
        ASSERT_TRUE(SetPictureColor(&g_imagePointTable, changed, &whole, 0xFF000000, 48, 36));
    }
    ASSERT_EQ(grey->Save(changed, zth::test::encoderFor(L"image/png")), zth::gdiplus::Ok);
    for (const std::wstring& path : {part, changed}) {
        const auto drawn = RecolouredPicture(&g_imagePointTable, path, 0xFF2D8CFF, 8, 6);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(std::vector<std::uint32_t>(drawn->straight(), drawn->straight() + 48),
                  recolouredThenScaled(g_imagePointTable, path, 0xFF2D8CFF, 8, 6))
            << zth::sys::wideToUtf8(path);
    }
}

// Without a skin folder the program may write in, the file lies in the user's cache folder.
TEST(ImagePointFilePlace, TheFileFallsBackToTheUsersCacheFolder) {
    TempDir program;
    TempDir cache;
    const zth::test::ScopedProgramFolder programFolder(program.path());
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    const std::wstring fallback = ImageInfoDescPath();
    fs::create_directories(program / "skin/ZRThemeDesign");
    const std::wstring inSkin = ImageInfoDescPath();
    if (old != nullptr)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(fallback, zth::sys::utf8ToWide(cache / "zthTool/ImageInfo.desc"));
    EXPECT_EQ(inSkin, zth::sys::utf8ToWide(program / "skin/ZRThemeDesign/ImageInfo.desc"));
}
