// The MP4 reader over files built box by box: the brand search, the track values, the rounding
// of time and frame rate, and malformed files that must end the walk without a hang or a crash.
#include "editkit/video/mp4Reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/mp4Targets.h"
#include "support/mp4Boxes.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

using namespace mp4;

// Members stand in the order that the tables of expected values list them in braces, so a new or
// moved member changes the meaning of those rows. The zero defaults let a result the reader left
// unwritten compare equal to 0.
struct Mp4Info {
    bool ok = false;
    std::string brand;
    std::uint32_t fileBytes = 0;
    std::uint32_t seconds = 0;
    std::uint32_t framesPerSecond = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

Mp4Info readPath(const std::string& path) {
    Mp4Info info;
    // Zeroed, so a call that writes no brand gives an empty string. The size matters to the case
    // with brands too long for the buffer: major brand, minor version and six compatible brands of
    // four bytes each make 4 + 4 + 24 = 32 bytes.
    char brand[32] = {};
    info.ok = ReadMp4VideoInfo(path.c_str(), brand, sizeof brand, &info.fileBytes, &info.seconds,
                               &info.framesPerSecond, &info.width, &info.height);
    info.brand = brand;
    return info;
}

Mp4Info readBytes(const std::string& bytes) {
    // One folder serves all calls, and each call writes the same file name, so calls must not
    // overlap.
    static const TempDir dir;
    return readPath(dir.write("video.mp4", bytes));
}

std::string movie(const std::string& children) { return box("moov", children); }

// The major brand already begins with mp4, so the cases built on this expect "mp42" although
// "isom" follows it: the search stops at its first hit.
const std::string kBrands = ftyp("mp42", 0, {"isom"});

TEST(Mp4Reader, ReadsBrandTrackTimeAndFrameRate) {
    struct Case {
        const char* what;
        std::string file;
        Mp4Info expected;
    };
    // 300 samples over the 10 s of mvhd(1000, 10000), which is 10000 units at 1000 a second, give
    // 30 frames per second.
    const std::string track1080 = trak(pixels(1080), pixels(2340), "vide", 300);
    // Odd sizes go down to the next even number: 1079 gives 1078 and 1081 gives 1080. Widths are
    // 16.16 fixed point, so adding 0x8000 is half a pixel, which is dropped. Time goes to the
    // nearest second: 30.03 gives 30 and 60.6 gives 61. The rate is rounded too, as 1800 samples
    // in 60.6 s are about 29.7 and give 30. With timescale 0 the call fails, yet the width and
    // height already read stay written.
    const Case cases[] = {
        {"major brand not mp4, zero bytes in the minor version, last compatible brand mp42",
         ftyp("qt  ", 512, {"isom", "mp42"}) + movie(mvhd(1000, 10000) + track1080),
         {true, "mp42", 0, 10, 30, 1080, 2340}},
        {"no brand beginning mp4", ftyp("qt  ", 0, {"qt  ", "isom"}) + movie(mvhd(1000, 10000) + track1080),
         {false, "isom", 0, 0, 0, 0, 0}},
        {"width 1080.5 x 1081 made even", kBrands + movie(mvhd(1000, 10000) + trak(pixels(1080) + 0x8000, pixels(1081), "vide", 300)),
         {true, "mp42", 0, 10, 30, 1080, 1080}},
        {"width 1079 made even", kBrands + movie(mvhd(1000, 10000) + trak(pixels(1079), pixels(1920), "vide", 300)),
         {true, "mp42", 0, 10, 30, 1078, 1920}},
        {"30.03 s with 900 samples", kBrands + movie(mvhd(1000, 30030) + trak(pixels(1080), pixels(1920), "vide", 900)),
         {true, "mp42", 0, 30, 30, 1080, 1920}},
        {"60.6 s rounds up", kBrands + movie(mvhd(1000, 60600) + trak(pixels(1080), pixels(1920), "vide", 1800)),
         {true, "mp42", 0, 61, 30, 1080, 1920}},
        {"two video tracks: the later one's values",
         kBrands + movie(mvhd(1000, 10000) + trak(pixels(720), pixels(1280), "vide", 250) +
                         trak(pixels(1080), pixels(2340), "vide", 600)),
         {true, "mp42", 0, 10, 60, 1080, 2340}},
        {"a sound track after the video track leaves it alone",
         kBrands + movie(mvhd(1000, 10000) + track1080 + trak(0, 0, "soun", 430)),
         {true, "mp42", 0, 10, 30, 1080, 2340}},
        {"no video track", kBrands + movie(mvhd(1000, 10000) + trak(0, 0, "soun", 430)), {false, "mp42", 0, 0, 0, 0, 0}},
        {"timescale 0", kBrands + movie(mvhd(0, 10000) + track1080), {false, "mp42", 0, 0, 0, 1080, 2340}},
        {"the movie before the brands", movie(mvhd(1000, 10000) + track1080) + kBrands,
         {true, "mp42", 0, 10, 30, 1080, 2340}},
        {"brands too long for the buffer are not looked at",
         ftyp("mp42", 0, {"isom", "iso2", "avc1", "mp41", "mp42", "dash"}) + movie(mvhd(1000, 10000) + track1080),
         {false, "", 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Mp4Info info = readBytes(c.file);
        // rfind with position 0 tests only the start of the string. The size is expected even in
        // rows that fail later, such as the one without a video track, so it depends on the brand
        // and not on ok. The 0 in the rows' size column is never compared.
        const std::uint32_t size = c.expected.brand.rfind("mp4", 0) == 0 ? static_cast<std::uint32_t>(c.file.size()) : 0;
        EXPECT_EQ(info.ok, c.expected.ok) << c.what;
        EXPECT_EQ(info.brand, c.expected.brand) << c.what;
        EXPECT_EQ(info.fileBytes, size) << c.what << ": written once the brand is found";
        EXPECT_EQ(info.seconds, c.expected.seconds) << c.what;
        EXPECT_EQ(info.framesPerSecond, c.expected.framesPerSecond) << c.what;
        EXPECT_EQ(info.width, c.expected.width) << c.what;
        EXPECT_EQ(info.height, c.expected.height) << c.what;
    }
}

TEST(Mp4Reader, ResultsNotWrittenKeepTheCallersValues) {
    TempDir dir;
    const std::string path = dir.write("v.mp4", ftyp("qt  ", 0, {"M4V "}) + movie(mvhd(1000, 10000)));
    // The brand buffer is the exception to the rule tested here: the search works in it, so "kept"
    // is overwritten even though the call fails.
    char brand[32] = "kept";
    // The starting values are not zero, so that a result reset to 0 would show as well.
    std::uint32_t values[5] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(ReadMp4VideoInfo(path.c_str(), brand, sizeof brand, &values[0], &values[1], &values[2], &values[3],
                                  &values[4]));
    EXPECT_EQ(std::string(brand), "M4V ") << "the last group looked at";
    EXPECT_EQ(values[0], 1u);
    EXPECT_EQ(values[4], 5u);
    // One variable can stand for all five results because these calls are checked for their return
    // value only.
    std::uint32_t any = 0;
    EXPECT_FALSE(ReadMp4VideoInfo(nullptr, brand, sizeof brand, &any, &any, &any, &any, &any));
    // Four bytes would hold a brand's letters but not the zero that ends the string.
    EXPECT_FALSE(ReadMp4VideoInfo(path.c_str(), brand, 4, &any, &any, &any, &any, &any)) << "no room for a brand";
    EXPECT_FALSE(ReadMp4VideoInfo((dir / "missing.mp4").c_str(), brand, sizeof brand, &any, &any, &any, &any, &any));
}

// Every malformed file ends the walk (the test would hang or crash otherwise); whatever was read
// before still counts.
TEST(Mp4Reader, MalformedBoxesEndTheWalk) {
    const std::string track = trak(pixels(1080), pixels(1920), "vide", 300);
    const std::string good = kBrands + movie(mvhd(1000, 10000) + track);
    struct Case {
        const char* what;
        std::string file;
        bool ok;
    };
    // boxSized declares a size that need not match its content. A row passes only if the movie was
    // read before the bad box, as in the first one. The 200-byte track header sits in a track of 8
    // + 8 + 84 = 100 bytes. The 12-byte movie header ends just before the timescale. The box with
    // the empty type has a correct size, 8 + 8 = 16, so only its type can end the walk.
    const Case cases[] = {
        {"top-level box of size 0 after the movie", good + boxSized(0, "free", std::string(16, 'x')), true},
        {"top-level box of size 1 before the movie", kBrands + boxSized(1, "mdat", std::string(64, 'x')) +
                                                         movie(mvhd(1000, 10000) + track), false},
        {"child of size 0 in the movie", kBrands + movie(mvhd(1000, 10000) + boxSized(0, "trak", "") + track), false},
        {"child of size 1 in the movie", kBrands + movie(mvhd(1000, 10000) + boxSized(1, "udta", "") + track), false},
        {"child larger than its parent", kBrands + box("moov", mvhd(1000, 10000) + boxSized(4000, "trak", track)),
         false},
        {"track header larger than its track",
         kBrands + movie(mvhd(1000, 10000) + box("trak", boxSized(200, "tkhd", std::string(84, '\0')))), false},
        {"box running past the file", kBrands + boxSized(0x7FFFFFFF, "moov", mvhd(1000, 10000) + track), false},
        {"empty type", kBrands + boxSized(16, std::string(4, '\0'), "12345678") + movie(mvhd(1000, 10000) + track), false},
        {"movie header too short for its fields", kBrands + movie(box("mvhd", std::string(12, '\0')) + track), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBytes(c.file).ok, c.ok) << c.what;
    // Every truncation of a good file.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(readBytes(good.substr(0, length)).ok) << "cut at " << length;
    // The loop above stops one byte short of the whole file, so this shows that its failures came
    // from the cuts alone.
    EXPECT_TRUE(readBytes(good).ok);
}

// A sparse file: the movie lies past 4 GiB behind one large "free" box, so offsets must not wrap,
// and the size, too large for 32 bits, is given as 0xFFFFFFFF for the callers to refuse.
TEST(Mp4Reader, OffsetsPastFourGibibytesAndTheSizeOfSuchAFile) {
    TempDir dir;
    const std::string path = dir / "large.mp4";
    // Only the box's 8-byte header is written; the rest of its declared size stays a hole in the
    // file.
    const std::string head = kBrands + boxSized(0xFFFFFFF0u, "free", "");
    // 6000 units at 600 a second are 10 s, and 250 samples in that time give 25 frames per second.
    const std::string tail = movie(mvhd(600, 6000) + trak(pixels(1080), pixels(2340), "vide", 250));
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Must be 64-bit arithmetic: a brand box of 20 bytes puts the movie at 0x100000004, which
    // would wrap to 4 in 32 bits.
    const off_t movieOffset = static_cast<off_t>(kBrands.size()) + 0xFFFFFFF0LL;
    // The outcome is kept rather than asserted here, because a failed ASSERT leaves the test at
    // once and would skip the close.
    const bool written = ::pwrite(fd, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size()) &&
                         ::pwrite(fd, tail.data(), tail.size(), movieOffset) == static_cast<ssize_t>(tail.size());
    ::close(fd);
    ASSERT_TRUE(written) << "the file system holds no sparse file of this size";
    const Mp4Info info = readPath(path);
    EXPECT_TRUE(info.ok);
    EXPECT_EQ(info.fileBytes, kMp4FileTooLarge);
    EXPECT_EQ(info.seconds, 10u);
    EXPECT_EQ(info.framesPerSecond, 25u);
    EXPECT_EQ(info.width, 1080u);
}

// Every kept input of the reader's fuzz target (seeds and crash inputs found) keeps its promises.
TEST(Mp4Reader, KeptFuzzInputsKeepTheReadersPromises) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    // With an error code the iterator's constructor does not throw on a missing folder but yields
    // no entries, which the check for an empty list then reports.
    std::error_code ec;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(zth::test::SourceFolder()) / "tests/fuzz/corpus/mp4Reader", ec))
        inputs.push_back(entry.path());
    // Directory order is unspecified; sorting makes every run take the inputs in the same order.
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        const std::string bytes = TempDir::read(input.string());
        EXPECT_TRUE(fuzz::runMp4Input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << input;
    }
}

}  // namespace
}  // namespace zth::test
