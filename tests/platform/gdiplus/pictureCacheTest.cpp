// The cache of decoded pictures: loads that decode and loads that do not, files changed on disk,
// the byte budget, scaled copies, and threads loading the same files at once.
#include "platform/gdiplus/pictureCache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/decodedPicture.h"
#include "platform/gdiplus/sharedPixels.h"
#include "platform/sys/atomicFile.h"
#include "platform/sys/timeSource.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"

namespace zth::gdiplus::test {
namespace {

using zth::test::makeBitmap;
using zth::test::TempDir;

// A width x height PNG of one colour in the test's folder.
std::string writePng(const TempDir& dir, const std::string& name, int width, int height, std::uint32_t argb) {
    auto bitmap = makeBitmap(width, height, [argb](int, int) { return argb; });
    const std::string path = dir / name;
    EXPECT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/png")), Ok);
    return path;
}

std::uint32_t firstPixel(const std::shared_ptr<const SharedPixels>& pixels) {
    return pixels != nullptr ? pixels->straight()[0] : 0;
}

// The program's clock, moved only by the test.
struct ScopedClock {
    sys::ManualTimeSource clock;
    ScopedClock() { sys::setTimeSource(&clock); }
    ~ScopedClock() { sys::setTimeSource(nullptr); }
};

TEST(PictureCache, ASecondLoadOfTheSameFileDoesNotDecode) {
    const TempDir dir;
    const std::string path = writePng(dir, "a.png", 8, 4, 0xFF112233);
    PictureCache& cache = PictureCache::instance();
    const std::uint64_t before = cache.decodeCount();
    const Image first(path);
    const Bitmap second(path);
    Status status = GenericError;
    const auto third = cache.picture(path, status);
    EXPECT_EQ(cache.decodeCount() - before, 1u);
    EXPECT_EQ(status, Ok);
    EXPECT_EQ(second.GetWidth(), 8u);
    Color colour;
    second.GetPixel(7, 3, &colour);
    EXPECT_EQ(colour.GetValue(), 0xFF112233u);
    cache.remove(path);
}

TEST(PictureCache, AFileChangedOnDiskIsDecodedAgain) {
    const TempDir dir;
    ScopedClock time;
    PictureCache cache;
    const std::string path = writePng(dir, "a.png", 4, 4, 0xFF0000FF);
    Status status = Ok;
    EXPECT_EQ(firstPixel(cache.picture(path, status)), 0xFF0000FFu);

    struct Change {
        const char* name;
        std::function<void()> apply;
        std::uint32_t pixel;
    };
    const Change changes[] = {
        // Saving writes a new file in the old one's place.
        {"replaced", [&] { writePng(dir, "a.png", 4, 4, 0xFF00FF00); }, 0xFF00FF00},
        {"touched", [&] { ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0); }, 0xFF00FF00},
    };
    for (const Change& c : changes) {
        const std::uint64_t before = cache.decodeCount();
        c.apply();
        time.clock.advance(PictureCache::kRecheckMs);
        EXPECT_EQ(firstPixel(cache.picture(path, status)), c.pixel) << c.name;
        EXPECT_EQ(cache.decodeCount() - before, 1u) << c.name;
    }
    // A file that is gone is not found, whatever was kept of it.
    std::remove(path.c_str());
    time.clock.advance(PictureCache::kRecheckMs);
    EXPECT_EQ(cache.picture(path, status), nullptr);
    EXPECT_EQ(status, FileNotFound);
}

TEST(PictureCache, AChangedFileIsLookedAtOnlyOnceTheRecheckTimeHasPassedSinceTheLastLook) {
    const TempDir dir;
    ScopedClock time;
    PictureCache cache;
    const std::string path = writePng(dir, "a.png", 4, 4, 0xFF0000FF);
    Status status = Ok;
    cache.picture(path, status);
    const auto scaled = cache.scaled(path, 2, 2, status);
    // Looked at again, and found as it was: the time counts from this look.
    time.clock.advance(PictureCache::kRecheckMs + 100);
    cache.picture(path, status);
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
    const std::uint64_t before = cache.decodeCount();

    time.clock.advance(PictureCache::kRecheckMs - 1);
    cache.picture(path, status);
    EXPECT_EQ(cache.scaled(path, 2, 2, status), scaled);
    EXPECT_EQ(cache.decodeCount(), before) << "trusted until the time has passed";

    time.clock.advance(1);
    cache.picture(path, status);
    EXPECT_EQ(cache.decodeCount(), before + 1);
    EXPECT_NE(cache.scaled(path, 2, 2, status), scaled) << "what was made of the old file goes with it";
}

TEST(PictureCache, APictureTheProgramSavesIsLoadedAnewAtOnce) {
    const TempDir dir;
    ScopedClock time;
    const std::string path = writePng(dir, "a.png", 4, 4, 0xFF0000FF);
    EXPECT_EQ(zth::test::pixelsOf(Bitmap(path))[0], 0xFF0000FFu);
    writePng(dir, "a.png", 4, 4, 0xFF00FF00);
    EXPECT_EQ(zth::test::pixelsOf(Bitmap(path))[0], 0xFF00FF00u);
    PictureCache::instance().remove(path);
}

TEST(PictureCache, APictureTheModelReplacesIsLookedAtAgainAtTheNextLoad) {
    const TempDir dir;
    ScopedClock time;
    PictureCache cache;
    const std::string path = writePng(dir, "a.png", 4, 4, 0xFF0000FF);
    const std::string green = writePng(dir, "green.png", 4, 4, 0xFF00FF00);
    Status status = Ok;
    EXPECT_EQ(firstPixel(cache.picture(path, status)), 0xFF0000FFu);
    // The clock stands still: only the noted file change makes the cache look again.
    ASSERT_TRUE(sys::copyFileAtomically(green, path));
    EXPECT_EQ(firstPixel(cache.picture(path, status)), 0xFF00FF00u);
    const std::uint64_t decodes = cache.decodeCount();
    cache.picture(green, status);
    cache.picture(path, status);
    EXPECT_EQ(cache.decodeCount(), decodes + 1) << "an unchanged file is not decoded again";
}

TEST(PictureCache, TheByteBudgetDropsTheCopyLeastRecentlyUsed) {
    const TempDir dir;
    PictureCache cache;
    // Copies of opaque 16 x 16 pictures at their own size: 1 KiB each.
    const std::string a = writePng(dir, "a.png", 16, 16, 0xFFFF0000);
    const std::string b = writePng(dir, "b.png", 16, 16, 0xFF00FF00);
    const std::string c = writePng(dir, "c.png", 16, 16, 0xFF0000FF);
    cache.setBudget(2 * 1024);
    Status status = Ok;
    cache.scaled(a, 16, 16, status);
    cache.scaled(b, 16, 16, status);
    cache.scaled(a, 16, 16, status);
    cache.scaled(c, 16, 16, status);
    EXPECT_EQ(cache.usedBytes(), 2u * 1024);
    const std::uint64_t before = cache.decodeCount();
    cache.scaled(a, 16, 16, status);
    cache.scaled(c, 16, 16, status);
    EXPECT_EQ(cache.decodeCount(), before) << "a and c were kept";
    cache.scaled(b, 16, 16, status);
    EXPECT_EQ(cache.decodeCount(), before + 1) << "b was dropped";
}

// A picture a caller still holds (one being drawn) is passed over: the next one least recently
// used goes instead.
TEST(PictureCache, TheByteBudgetPassesOverAPictureStillHeld) {
    const TempDir dir;
    PictureCache cache;
    const std::string a = writePng(dir, "a.png", 16, 16, 0xFFFF0000);
    const std::string b = writePng(dir, "b.png", 16, 16, 0xFF00FF00);
    const std::string c = writePng(dir, "c.png", 16, 16, 0xFF0000FF);
    cache.setBudget(2 * 1024);
    Status status = Ok;
    const std::shared_ptr<const SharedPixels> heldA = cache.picture(a, status);
    cache.picture(b, status);
    cache.picture(c, status);
    EXPECT_EQ(cache.usedBytes(), 2u * 1024);
    const std::uint64_t before = cache.decodeCount();
    EXPECT_EQ(cache.picture(a, status), heldA);
    cache.picture(c, status);
    EXPECT_EQ(cache.decodeCount(), before) << "a (held) and c were kept";
    cache.picture(b, status);
    EXPECT_EQ(cache.decodeCount(), before + 1) << "b was dropped";
}

TEST(PictureCache, ReleasingKeepsOnlyThePicturesAndCopiesStillHeld) {
    const TempDir dir;
    PictureCache cache;
    const std::string a = writePng(dir, "a.png", 16, 16, 0xFFFF0000);
    const std::string b = writePng(dir, "b.png", 16, 16, 0xFF00FF00);
    const std::string c = writePng(dir, "c.png", 16, 16, 0xFF0000FF);
    Status status = Ok;
    const std::shared_ptr<const SharedPixels> heldA = cache.picture(a, status);
    cache.picture(b, status);
    cache.scaled(b, 4, 4, status);
    cache.picture(c, status);
    const std::shared_ptr<const SharedPixels> heldCopyOfC = cache.scaled(c, 4, 4, status);
    cache.releaseUnheld();
    EXPECT_EQ(cache.usedBytes(), 16u * 16 * 4 + 4 * 4 * 4) << "a and the copy of c are kept";
    const std::uint64_t before = cache.decodeCount();
    EXPECT_EQ(cache.picture(a, status), heldA);
    EXPECT_EQ(cache.scaled(c, 4, 4, status), heldCopyOfC);
    EXPECT_EQ(cache.decodeCount(), before);
    cache.picture(b, status);
    EXPECT_EQ(cache.decodeCount(), before + 1) << "b was dropped with its scaled copy";
    cache.picture(c, status);
    EXPECT_EQ(cache.decodeCount(), before + 2) << "c's whole picture was dropped, its held copy kept";
}

// The size comes from the header, once, with nothing decoded; a file that is no whole picture
// has none.
TEST(PictureCache, ThePictureSizeIsReadFromTheHeaderWithoutDecoding) {
    const TempDir dir;
    PictureCache cache;
    const std::string a = writePng(dir, "a.png", 30, 20, 0xFFFF0000);
    const std::string cut = dir.write("cut.png", TempDir::read(a).substr(0, 40));
    const std::string text = dir.write("text.png", "not a picture");
    struct Case {
        std::string path;
        std::uint32_t width;
        std::uint32_t height;
    };
    for (const Case& c : {Case{a, 30, 20}, Case{cut, 0, 0}, Case{text, 0, 0}, Case{dir / "missing.png", 0, 0}}) {
        const sys::PixelSize size = cache.pictureSize(c.path);
        EXPECT_EQ(size.width, c.width) << c.path;
        EXPECT_EQ(size.height, c.height) << c.path;
    }
    EXPECT_EQ(cache.decodeCount(), 0u);
}

TEST(PictureCache, EightThreadsLoadingTheSameFilesDecodeEachOnce) {
    const TempDir dir;
    PictureCache cache;
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i)
        paths.push_back(writePng(dir, "p" + std::to_string(i) + ".png", 64, 64, 0xFF000000u | i));
    std::atomic<int> ready{0};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < 8) {
            }
            for (int i = 0; i < 4; ++i) {
                const std::size_t index = static_cast<std::size_t>((i + t) % 4);
                Status status = GenericError;
                if (firstPixel(cache.picture(paths[index], status)) != (0xFF000000u | index) || status != Ok)
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(cache.decodeCount(), 4u);
}

TEST(PictureCache, ScaledCopiesAreKeptBesideThePicture) {
    const TempDir dir;
    PictureCache cache;
    // Left half red, right half blue.
    auto bitmap = makeBitmap(8, 4, [](int x, int) { return x < 4 ? 0xFFFF0000u : 0xFF0000FFu; });
    const std::string path = dir / "halves.png";
    ASSERT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/png")), Ok);

    Status status = GenericError;
    const auto small = cache.scaled(path, 2, 1, status);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(status, Ok);
    EXPECT_EQ(small->straight()[0], 0xFFFF0000u);
    EXPECT_EQ(small->straight()[1], 0xFF0000FFu);
    EXPECT_EQ(cache.decodeCount(), 1u);
    EXPECT_EQ(cache.scaled(path, 2, 1, status), small);
    EXPECT_EQ(cache.decodeCount(), 1u);

    // With the whole picture kept, a new size is made from it.
    cache.picture(path, status);
    EXPECT_EQ(cache.decodeCount(), 2u);
    const auto tall = cache.scaled(path, 2, 8, status);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->height(), 8);
    EXPECT_EQ(cache.decodeCount(), 2u);
    EXPECT_EQ(cache.scaled(path, 0, 8, status), nullptr);
    EXPECT_EQ(status, InvalidParameter);
}

// What the cache keeps is listed as the whole pictures and the scaled copies; what callers make of
// them (sizes read from headers, their own items) is left out.
TEST(PictureCache, TheKeptPicturesListWholePicturesAndScaledCopiesOnly) {
    const TempDir dir;
    PictureCache cache;
    const std::string a = writePng(dir, "a.png", 8, 4, 0xFF112233);
    const std::string b = writePng(dir, "b.png", 6, 6, 0xFF445566);
    Status status = GenericError;
    cache.scaled(b, 3, 2, status);
    cache.picture(a, status);
    cache.scaled(a, 2, 1, status);
    cache.pictureSize(b);
    cache.derived(a, "12x12", [] { return PictureCache::Made{std::make_shared<int>(1), sizeof(int), Ok}; }, status);
    const std::vector<PictureCache::KeptPicture> kept = cache.keptPictures();
    ASSERT_EQ(kept.size(), 3u);
    const std::pair<std::string, std::pair<unsigned, unsigned>> expected[] = {{a, {0, 0}}, {a, {2, 1}}, {b, {3, 2}}};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].path, expected[i].first) << i;
        EXPECT_EQ(kept[i].size.width, expected[i].second.first) << i;
        EXPECT_EQ(kept[i].size.height, expected[i].second.second) << i;
    }
}

// What is made of a file's whole picture comes from the kept picture without decoding it again;
// without one, from a picture decoded for it alone and not kept; of an animated picture, from its
// first frame.
TEST(PictureCache, WhatIsMadeOfThePictureUsesTheKeptOneOrDecodesOneNotKept) {
    const TempDir dir;
    PictureCache cache;
    const std::string a = writePng(dir, "a.png", 8, 4, 0xFF112233);
    const zth::test::GifFrame red{0, 0, 2, 2, 10, {0, 0, 0, 0}};
    const zth::test::GifFrame green{0, 0, 2, 2, 10, {1, 1, 1, 1}};
    const std::string gif = dir.write("a.gif", zth::test::gifBytes(2, 2, {red, green}));
    std::vector<std::uint32_t> seen;
    const auto firstPixelOf = [&](const SharedPixels& picture) {
        seen.push_back(picture.straight()[0]);
        return PictureCache::Made{std::make_shared<int>(picture.width()), sizeof(int), Ok};
    };
    Status status = GenericError;
    const auto width = std::static_pointer_cast<const int>(cache.derivedFromPicture(a, "width", firstPixelOf, status));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(*width, 8);
    EXPECT_EQ(status, Ok);
    EXPECT_EQ(cache.decodeCount(), 1u);
    EXPECT_TRUE(cache.keptPictures().empty()) << "the picture decoded for it is not kept";
    EXPECT_EQ(cache.derivedFromPicture(a, "width", firstPixelOf, status), width);

    cache.picture(a, status);
    EXPECT_EQ(cache.decodeCount(), 2u);
    ASSERT_NE(cache.derivedFromPicture(a, "width again", firstPixelOf, status), nullptr);
    EXPECT_EQ(cache.decodeCount(), 2u);

    ASSERT_NE(cache.derivedFromPicture(gif, "width", firstPixelOf, status), nullptr);
    const std::unique_ptr<DecodedPicture> frames = DecodedPicture::fromFile(gif, status);
    ASSERT_NE(frames, nullptr);
    std::uint32_t redFrame[4] = {};
    ASSERT_TRUE(frames->copyFrame(0, redFrame));
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0xFF112233u, 0xFF112233u, redFrame[0]}));
    EXPECT_EQ(cache.derivedFromPicture(dir / "none.png", "width", firstPixelOf, status), nullptr);
    EXPECT_NE(status, Ok);
}

TEST(PictureCache, AJpegAskedForAtASizeIsDecodedReducedAndScaledTheRestOfTheWay) {
    const TempDir dir;
    PictureCache cache;
    // Left half red, right half blue.
    auto bitmap = makeBitmap(64, 32, [](int x, int) { return x < 32 ? 0xFFFF0000u : 0xFF0000FFu; });
    const std::string path = dir / "halves.jpg";
    ASSERT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/jpeg")), Ok);
    struct Case {
        int width, height;
        // What the decoder itself gives: shrunk by a half, a quarter or an eighth at most.
        int decodedWidth, decodedHeight;
    };
    const Case cases[] = {{16, 8, 16, 8}, {20, 10, 32, 16}, {8, 4, 8, 4}, {5, 3, 8, 4}, {64, 32, 64, 32}, {100, 40, 64, 32}};
    const auto near = [](std::uint32_t pixel, std::uint32_t expected) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 24)
                return false;
        return true;
    };
    const std::string bytes = TempDir::read(path);
    for (const Case& c : cases) {
        Status status = GenericError;
        const auto decoded = DecodedPicture::fromBytes(bytes, status, c.width, c.height);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->width(), c.decodedWidth) << c.width << 'x' << c.height;
        EXPECT_EQ(decoded->height(), c.decodedHeight) << c.width << 'x' << c.height;

        const auto pixels = cache.scaled(path, c.width, c.height, status);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->width(), c.width);
        EXPECT_EQ(pixels->height(), c.height);
        const std::uint32_t* lastRow = pixels->straight() + static_cast<std::size_t>(c.height - 1) * c.width;
        EXPECT_TRUE(near(lastRow[0], 0xFFFF0000u)) << std::hex << lastRow[0];
        EXPECT_TRUE(near(lastRow[c.width - 1], 0xFF0000FFu)) << std::hex << lastRow[c.width - 1];
    }
}

TEST(PictureCache, ABitmapChangedAfterLoadingLeavesTheKeptPictureAlone) {
    const TempDir dir;
    const std::string path = writePng(dir, "a.png", 4, 4, 0xFF123456);
    Bitmap changed(path);
    ASSERT_EQ(changed.SetPixel(0, 0, Color(0xFFFFFFFF)), Ok);
    const Bitmap again(path);
    Color colour;
    again.GetPixel(0, 0, &colour);
    EXPECT_EQ(colour.GetValue(), 0xFF123456u);
    changed.GetPixel(0, 0, &colour);
    EXPECT_EQ(colour.GetValue(), 0xFFFFFFFFu);
    PictureCache::instance().remove(path);
}

TEST(PictureCache, AnAnimatedPictureIsHandedOverNotKept) {
    const TempDir dir;
    const zth::test::GifFrame red{0, 0, 2, 2, 10, {0, 0, 0, 0}};
    const zth::test::GifFrame green{0, 0, 2, 2, 10, {1, 1, 1, 1}};
    const std::string path = dir.write("a.gif", zth::test::gifBytes(2, 2, {red, green}));
    PictureCache& cache = PictureCache::instance();
    const std::uint64_t before = cache.decodeCount();
    Image first(path);
    Image second(path);
    EXPECT_EQ(cache.decodeCount() - before, 2u);
    EXPECT_EQ(second.GetFrameCount(), 2u);
    EXPECT_EQ(second.SelectActiveFrame(1), Ok);
}

// A width x height PNG whose pixels differ from place to place and from picture to picture.
std::string writeGradient(const TempDir& dir, const std::string& name, int width, int height, std::uint32_t seed) {
    auto bitmap = makeBitmap(width, height, [seed](int x, int y) {
        return 0xFF000000u | (seed * 0x2F1B3Du + static_cast<std::uint32_t>(x) * 0x0405u + static_cast<std::uint32_t>(y) * 0x090000u) % 0x1000000u;
    });
    const std::string path = dir / name;
    EXPECT_EQ(bitmap->Save(path, zth::test::encoderFor(L"image/png")), Ok);
    return path;
}

std::vector<std::uint32_t> copyOf(const std::shared_ptr<const SharedPixels>& pixels) {
    if (pixels == nullptr)
        return {};
    return {pixels->straight(), pixels->straight() + static_cast<std::size_t>(pixels->width()) * pixels->height()};
}

// A copy at the size a page shows is there to be drawn: with transparency it holds its
// premultiplied pixels alone, half of what a picture holding both forms takes.
TEST(PictureCache, ACopyWithTransparencyHoldsItsPremultipliedPixelsAlone) {
    const TempDir dir;
    PictureCache cache;
    const std::string path = writePng(dir, "a.png", 16, 16, 0x80FF0000);
    Status status = GenericError;
    const auto copy = cache.scaled(path, 8, 8, status);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(cache.usedBytes(), 8u * 8 * 4);
    EXPECT_EQ(copy->premultiplied()[0], 0x80800000u);
    EXPECT_EQ(copy->straight()[0], 0x80FF0000u);
    const auto whole = cache.picture(path, status);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->bytes(), 16u * 16 * 4 * 2) << "a whole picture is read as stored and drawn";
}

// The pages of a theme, each drawing its pictures at the size it shows them, and whole pictures
// for a few: once the others have gone past the full-size share, the first page shown again
// decodes nothing and shows what it showed.
TEST(PictureCache, APageShownAgainAfterTheOthersDecodesNothingAndShowsTheSamePixels) {
    const TempDir dir;
    PictureCache cache;
    // Full-size pictures get 64 KiB: four 64 x 64 opaque pictures of 16 KiB.
    cache.setBudget(256 * 1024);
    Status status = GenericError;
    const auto showPage = [&](const std::vector<std::string>& pictures, bool whole) {
        std::vector<std::vector<std::uint32_t>> shown;
        for (const std::string& path : pictures) {
            if (whole)
                cache.picture(path, status);
            shown.push_back(copyOf(cache.scaled(path, 16, 16, status)));
            const auto corner = cache.derivedFromPicture(path, "corner", [](const SharedPixels& pixels) {
                return PictureCache::Made{std::make_shared<std::uint32_t>(pixels.straight()[0]), sizeof(std::uint32_t), Ok};
            }, status, 8, 8);
            shown.back().push_back(corner != nullptr ? *std::static_pointer_cast<const std::uint32_t>(corner) : 0);
        }
        return shown;
    };
    std::vector<std::vector<std::string>> pages(5);
    for (std::size_t page = 0; page < pages.size(); ++page)
        for (int i = 0; i < 4; ++i)
            pages[page].push_back(writeGradient(dir, std::to_string(page) + '-' + std::to_string(i) + ".png", 64, 64,
                                                static_cast<std::uint32_t>(page * 4 + i)));
    const auto first = showPage(pages[0], true);
    // Four more pages, each with its pictures whole: 256 KiB of full-size pictures in all.
    for (std::size_t page = 1; page < pages.size(); ++page)
        showPage(pages[page], true);
    EXPECT_LE(cache.fullSizeBytes(), cache.budget() / PictureCache::kFullSizeShare);

    const std::uint64_t before = cache.decodeCount();
    EXPECT_EQ(showPage(pages[0], false), first);
    EXPECT_EQ(cache.decodeCount(), before);
}

// A file changed on disk shows at the first load after the recheck time, though copies of the old
// one were kept and its whole picture was not.
TEST(PictureCache, AFileChangedOnDiskShowsAfterTheRecheckWhileItsCopiesAreKept) {
    const TempDir dir;
    ScopedClock time;
    PictureCache cache;
    const std::string path = writePng(dir, "a.png", 32, 32, 0xFFFF0000);
    Status status = GenericError;
    const auto cornerOf = [&] {
        const auto corner = cache.derivedFromPicture(path, "corner", [](const SharedPixels& pixels) {
            return PictureCache::Made{std::make_shared<std::uint32_t>(pixels.straight()[0]), sizeof(std::uint32_t), Ok};
        }, status, 8, 8);
        return corner != nullptr ? *std::static_pointer_cast<const std::uint32_t>(corner) : 0;
    };
    cache.picture(path, status);
    EXPECT_EQ(firstPixel(cache.scaled(path, 8, 8, status)), 0xFFFF0000u);
    EXPECT_EQ(cornerOf(), 0xFFFF0000u);
    cache.releaseFullSize();
    EXPECT_EQ(cache.fullSizeBytes(), 0u);
    ASSERT_EQ(cache.keptPictures().size(), 1u) << "the copy is kept";

    writePng(dir, "a.png", 32, 32, 0xFF00FF00);
    time.clock.advance(PictureCache::kRecheckMs);
    EXPECT_EQ(firstPixel(cache.scaled(path, 8, 8, status)), 0xFF00FF00u);
    EXPECT_EQ(cornerOf(), 0xFF00FF00u);
}

// What is made of a file's stamp is made of the stamp the file has: none while it is missing (a
// file that appears is found at once), the file's own while it stays, and the new one once the
// file changed outside the program and the recheck time has passed.
TEST(PictureCache, WhatIsMadeOfTheStampFollowsTheFile) {
    const TempDir dir;
    ScopedClock time;
    PictureCache cache;
    const std::string path = dir / "a.png";
    int makes = 0;
    const auto stampOf = [&] {
        Status status = GenericError;
        const auto kept = cache.derivedFromStamp(path, "stamp", [&makes](const std::optional<sys::FileStamp>& stamp) {
            ++makes;
            return PictureCache::Made{std::make_shared<std::optional<sys::FileStamp>>(stamp), sizeof stamp, Ok};
        }, status);
        EXPECT_EQ(status, Ok);
        return kept != nullptr ? *std::static_pointer_cast<const std::optional<sys::FileStamp>>(kept) : std::optional<sys::FileStamp>();
    };
    EXPECT_EQ(stampOf(), std::nullopt);
    writePng(dir, "a.png", 4, 4, 0xFF0000FF);
    EXPECT_EQ(stampOf(), sys::StampOfFile(path)) << "a file that appears is looked at";
    const int made = makes;
    EXPECT_EQ(stampOf(), sys::StampOfFile(path));
    EXPECT_EQ(makes, made) << "made once while the file stays";

    // Written in place outside the program: another size and modification time.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    ASSERT_NE(file, nullptr);
    std::fputs("tail", file);
    std::fclose(file);
    time.clock.advance(PictureCache::kRecheckMs);
    ASSERT_TRUE(sys::StampOfFile(path).has_value());
    EXPECT_EQ(stampOf(), sys::StampOfFile(path)) << "the file's new stamp";

    std::remove(path.c_str());
    time.clock.advance(PictureCache::kRecheckMs);
    EXPECT_EQ(stampOf(), std::nullopt) << "a file that is gone has no stamp";
}

// A file found missing is trusted missing as a found file is trusted unchanged: a file another
// program puts there shows after the recheck time, one the program writes itself at once.
TEST(PictureCache, AMissingFileIsLookedForAgainAfterTheRecheckTimeOrAProgramFileChange) {
    const TempDir dir;
    ScopedClock time;
    PictureCache cache;
    const auto found = [&](const std::string& path) {
        Status status = GenericError;
        const auto kept = cache.derivedFromStamp(path, "found", [](const std::optional<sys::FileStamp>& stamp) {
            return PictureCache::Made{std::make_shared<bool>(stamp.has_value()), sizeof(bool), Ok};
        }, status);
        return kept != nullptr && *std::static_pointer_cast<const bool>(kept);
    };
    const std::string outside = dir / "outside.png";
    const std::string own = dir / "own.png";
    writePng(dir, "made.png", 4, 4, 0xFF0000FF);
    EXPECT_FALSE(found(outside));
    EXPECT_FALSE(found(own));
    // Moved in place the way another program would, without the program's note of a change.
    ASSERT_EQ(::rename((dir / "made.png").c_str(), outside.c_str()), 0);

    time.clock.advance(PictureCache::kRecheckMs - 1);
    EXPECT_FALSE(found(outside)) << "trusted missing until the time has passed";
    time.clock.advance(1);
    EXPECT_TRUE(found(outside));

    EXPECT_FALSE(found(own));
    ASSERT_TRUE(sys::copyFileAtomically(outside, own));
    EXPECT_TRUE(found(own)) << "the program's own file change makes the cache look at once";

    std::remove(outside.c_str());
    time.clock.advance(PictureCache::kRecheckMs);
    EXPECT_FALSE(found(outside));
    ASSERT_TRUE(sys::copyFileAtomically(own, outside));
    EXPECT_TRUE(found(outside)) << "a file missing again is looked for again after a change";
}

// A budget of 64 KiB for the cache (16 KiB of it for full-size pictures), and `count` 64 x 64
// pictures of the folder, each kept by it as a 32 x 32 copy (4 KiB).
std::vector<std::string> keepCopiesWithin64KiB(const TempDir& dir, PictureCache& cache, int count) {
    cache.setBudget(64 * 1024);
    std::vector<std::string> copied;
    Status status = Ok;
    for (int i = 0; i < count; ++i) {
        copied.push_back(writePng(dir, "copied" + std::to_string(i) + ".png", 64, 64, 0xFF000000u + i));
        cache.scaled(copied.back(), 32, 32, status);
    }
    return copied;
}

// The decodes it takes to have the copies of keepCopiesWithin64KiB again.
std::uint64_t decodesToHaveAgain(PictureCache& cache, const std::vector<std::string>& copied) {
    const std::uint64_t before = cache.decodeCount();
    Status status = Ok;
    for (const std::string& path : copied)
        cache.scaled(path, 32, 32, status);
    return cache.decodeCount() - before;
}

// Over the budget, every full-size picture no caller holds goes before any copy at the size a page
// shows, even when the copies were used less recently; a hidden page's full-size pictures go
// at once.
TEST(PictureCache, TheBudgetDropsFullSizePicturesBeforeRetainedCopies) {
    const TempDir dir;
    PictureCache cache;
    // 56 KiB of copies first.
    const std::vector<std::string> copied = keepCopiesWithin64KiB(dir, cache, 14);
    Status status = GenericError;
    // Then three whole pictures of 4 KiB, within the full-size share: the third passes the budget.
    std::vector<std::string> whole;
    for (int i = 0; i < 3; ++i) {
        whole.push_back(writePng(dir, "whole" + std::to_string(i) + ".png", 32, 32, 0xFF000000u + i));
        cache.picture(whole.back(), status);
    }
    EXPECT_EQ(cache.usedBytes(), 64u * 1024);
    EXPECT_EQ(cache.fullSizeBytes(), 8u * 1024);
    EXPECT_EQ(decodesToHaveAgain(cache, copied), 0u) << "every copy was kept";
    std::uint64_t before = cache.decodeCount();
    cache.picture(whole[2], status);
    cache.picture(whole[1], status);
    EXPECT_EQ(cache.decodeCount(), before) << "the two newest whole pictures were kept";
    cache.picture(whole[0], status);
    EXPECT_EQ(cache.decodeCount(), before + 1) << "the oldest whole picture went";

    // Hidden, the page keeps its copies and the whole picture still held.
    const std::shared_ptr<const SharedPixels> held = cache.picture(whole[1], status);
    cache.releaseFullSize();
    EXPECT_EQ(cache.fullSizeBytes(), 4u * 1024);
    before = cache.decodeCount();
    EXPECT_EQ(cache.picture(whole[1], status), held);
    cache.scaled(copied.front(), 32, 32, status);
    EXPECT_EQ(cache.decodeCount(), before);
    cache.picture(whole[2], status);
    EXPECT_EQ(cache.decodeCount(), before + 1);
}

// A page that draws phone-size pictures whole holds them while it draws: those stay in memory
// whatever the cache drops, so the copies the other pages show are kept for their next show. The
// copies themselves still keep to the budget, and the held pictures go once their page is hidden.
TEST(PictureCache, FullSizePicturesHeldWhileDrawnPushOutNoCopyOfAnotherPage) {
    const TempDir dir;
    PictureCache cache;
    // 48 KiB of copies of another page.
    const std::vector<std::string> copied = keepCopiesWithin64KiB(dir, cache, 12);
    Status status = GenericError;
    // The drawing page holds 32 KiB of whole pictures: the kept bytes pass the budget by 16 KiB.
    std::vector<std::shared_ptr<const SharedPixels>> held;
    for (int i = 0; i < 2; ++i)
        held.push_back(cache.picture(writePng(dir, "whole" + std::to_string(i) + ".png", 64, 64, 0xFF0000FFu + i),
                                     status));
    EXPECT_EQ(cache.usedBytes(), 80u * 1024);
    EXPECT_EQ(decodesToHaveAgain(cache, copied), 0u) << "every copy of the other page was kept";

    // Copies alone past the budget with the pictures still held: the least recently used goes.
    for (int i = 0; i < 5; ++i)
        cache.scaled(writePng(dir, "more" + std::to_string(i) + ".png", 64, 64, 0xFF00FF00u + i), 32, 32, status);
    EXPECT_EQ(cache.usedBytes() - cache.fullSizeBytes(), 64u * 1024);
    const std::uint64_t before = cache.decodeCount();
    cache.scaled(copied.front(), 32, 32, status);
    EXPECT_EQ(cache.decodeCount(), before + 1) << "the oldest copy went";

    // The drawing page hidden: its whole pictures go and the cache is within its budget again.
    held.clear();
    cache.releaseFullSize();
    EXPECT_EQ(cache.fullSizeBytes(), 0u);
    EXPECT_LE(cache.usedBytes(), cache.budget());
}

}  // namespace
}  // namespace zth::gdiplus::test
