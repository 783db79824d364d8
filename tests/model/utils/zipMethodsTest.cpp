// What an archive stores and what it deflates.
#include "model/utils/zipMethods.h"

#include <gtest/gtest.h>

#include <random>

#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

using zth::test::TempDir;

namespace {

// A JPEG file whose coded data, behind its start of scan, is `data`.
std::string jpegWithScanData(const std::string& data) {
    return zth::test::jpegFile({zth::test::jpegSegment(0xE0, "JFIF"), zth::test::jpegFrame(0xC0, 64, 64),
                                zth::test::jpegSegment(0xDA, std::string(10, '\x01'))}) +
           data;
}

std::string randomBytes(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

}  // namespace

TEST(ZipMethods, MethodByKindOfFile) {
    struct Case { std::string name; bool nested; ZipMethod method; };
    const Case cases[] = {
        {"theme.xml", false, ZipMethod::deflate},
        {"res/drawable-xxhdpi/icon.png", false, ZipMethod::store},
        {"ICON.PNG", false, ZipMethod::store},
        {"frames.gif", false, ZipMethod::store},
        {"video/lock.mp4", false, ZipMethod::store},
        {"pack.zip", false, ZipMethod::store},
        {"wallpaper/home.jpg", false, ZipMethod::deflateWhenItShrinks},
        {"PHOTO.JPEG", false, ZipMethod::deflateWhenItShrinks},
        {"icons", false, ZipMethod::deflate},
        {"icons", true, ZipMethod::store},
        {"com.android.mms", true, ZipMethod::store},
        {"folder.png/readme", false, ZipMethod::deflate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zipMethodFor(c.name, c.nested), c.method) << c.name << (c.nested ? " (nested)" : "");
}

// A flat picture's coded data repeats and is deflated; a photo's does not and is stored, as is a
// file named as a JPEG that is none.
TEST(ZipMethods, SampleOfTheCodedDataDecides) {
    TempDir dir;
    std::string flat;
    while (flat.size() < 40000)
        flat += "\x28\xA2\x8A\x00";
    struct Case { std::string file; std::string bytes; bool shrinks; };
    const Case cases[] = {
        {"flat.jpg", jpegWithScanData(flat), true},
        {"photo.jpg", jpegWithScanData(randomBytes(40000)), false},
        // Repetitive headers in front of a photo's data do not count.
        {"thumbnail.jpg",
         zth::test::jpegFile({zth::test::jpegSegment(0xE1, std::string(30000, 'x'))}) + jpegWithScanData(randomBytes(40000)).substr(2),
         false},
        {"png.jpg", std::string("\x89PNG\r\n\x1a\n") + flat, false},
        {"empty.jpg", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sampleShrinks(dir.write(c.file, c.bytes)), c.shrinks) << c.file;
    EXPECT_FALSE(sampleShrinks(dir / "missing.jpg"));
}
