// The upload check of picture files generated in a fresh folder: which files pass with which
// pixel size, and which warning box each refusal shows, in the program's own texts.
#include "ui/checkUploadImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "model/utils/textUtils.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/fileChanges.h"
#include "platform/sys/timeSource.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "uploadWarnings.h"
#include "wallpaperFixtures.h"

namespace zth::duilib::test {
namespace {

using namespace zth::test::wallpaper;
using zth::test::TempDir;

// HasDoubleByteChar looks for two neighbouring bytes of 0x80 or above. The result works as a yes
// or no: three high bytes in a row hold two overlapping pairs and still give 1. An accented Latin
// letter is two such bytes in UTF-8, so it counts as well.
TEST(DoubleByteCharacters, TwoHighBytesInARowCount) {
    struct Case {
        const char* text;
        int expected;
    };
    // The literal with the two lone high bytes is split in two because a hex escape takes in every
    // hex digit after it: written in one piece, the b would become part of the escape.
    const Case cases[] = {
        {"wallpaper.jpg", 0}, {"", 0}, {"\xE5\x9B\xBE.png", 1}, {"caf\xC3\xA9.png", 1},
        {"a\x80" "b\x80.png", 0}, {"tail\x80", 0}, {"\x80\x80", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasDoubleByteChar(c.text), c.expected) << c.text;
    EXPECT_EQ(HasDoubleByteChar(nullptr), 0);
}

// The upload tests share this fixture. GoogleTest builds a new object for each test, so every test
// starts with its own folder and no file of one test can be met by another.
class CheckUploadImageTest : public UploadWarningTest {
protected:
    // The check of a file in the folder, with the limit and key the wallpaper pages use.
    bool check(const std::string& file, int& width, int& height, bool skipNameCheck = true, int maxKB = 1024,
               const std::wstring& sizeKey = L"kWarn_upload_lessthenoneM_pic") {
        // Width and height are handed through untouched, so a test that presets them to -1 can
        // tell a written 0 from a value the check left alone.
        return CheckUploadImage(Utf8ToWstring(_folder / file), width, height, skipNameCheck, maxKB, sizeKey);
    }

    TempDir _folder;
};

// The upload check judges the ending and the file size, not whether the content can be used: cut,
// textual and empty files pass too, with 0 x 0 as their size and no warning.
TEST_F(CheckUploadImageTest, LowerCaseJpgAndPngEndingsPassWithTheSizeTheirHeaderDeclares) {
    writePicture(_folder / "a.png", 30, 20, kWhite);
    writePicture(_folder / "a.jpg", 40, 10, kWhite, {}, Encoding::Jpeg);
    // Written without Encoding::Jpeg, just like a.png, so the content does not fit the ending. The
    // size still comes out as 12 x 34, which shows that it is read by content and not by ending.
    writePicture(_folder / "png-inside.jpg", 12, 34, kBlack);
    // Only the last letters of the name count as its ending; no dot has to stand before them.
    writePicture(_folder / "nodotpng", 5, 6, kBlack);
    const std::string whole = TempDir::read(_folder / "a.png");
    // The cut takes the last 20 bytes, so the start of the file with the declared 30 x 20 is still
    // there. The expected size is 0 x 0 all the same.
    _folder.write("cut.png", whole.substr(0, whole.size() - 20));
    _folder.write("text.jpg", "no picture");
    _folder.write("empty.png", "");
    struct Case {
        const char* file;
        int width;
        int height;
    };
    const Case cases[] = {
        {"a.png", 30, 20},    {"a.jpg", 40, 10}, {"png-inside.jpg", 12, 34}, {"nodotpng", 5, 6},
        {"cut.png", 0, 0},    {"text.jpg", 0, 0}, {"empty.png", 0, 0},
    };
    for (const Case& c : cases) {
        // Presetting -1 proves that the check itself writes the 0 x 0 of an unreadable picture.
        int width = -1;
        int height = -1;
        EXPECT_TRUE(check(c.file, width, height)) << c.file;
        EXPECT_EQ(width, c.width) << c.file;
        EXPECT_EQ(height, c.height) << c.file;
    }
    EXPECT_TRUE(warnings.empty());
}

// The size read of a picture is remembered by the file's state once the file has settled (after a
// tenth of a second on a file system with times finer than a second); a picture written again
// under its name, in place, shows its new size, whether the old one had settled or not.
TEST_F(CheckUploadImageTest, APictureRewrittenInPlaceShowsItsNewSizeWhetherTheOldOneSettledOrNot) {
    writePicture(_folder / "small.png", 30, 20, kWhite);
    writePicture(_folder / "large.png", 60, 40, kBlack);
    const std::string small = TempDir::read(_folder / "small.png");
    const std::string large = TempDir::read(_folder / "large.png");
    // With 0 ms the file is rewritten before its state has settled; 150 ms lies beyond the tenth
    // of a second after which a size may be remembered. In the second round a.png still holds the
    // large picture of the first, so the small size expected there tests a rewrite as well.
    for (const int settleMs : {0, 150}) {
        _folder.write("a.png", small);
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        int width = 0;
        int height = 0;
        // The second look may be answered from the remembered size and has to agree with the
        // first, which read the file.
        for (int look = 0; look < 2; ++look) {
            ReadPictureFileSize(Utf8ToWstring(_folder / "a.png"), width, height);
            EXPECT_EQ(width, 30) << settleMs;
            EXPECT_EQ(height, 20) << settleMs;
        }
        // The name stays the same and no cache is cleared by hand, so the new size can only show
        // if the change of the file itself is noticed.
        _folder.write("a.png", large);
        ReadPictureFileSize(Utf8ToWstring(_folder / "a.png"), width, height);
        EXPECT_EQ(width, 60) << settleMs;
        EXPECT_EQ(height, 40) << settleMs;
    }
}

// Each refused file gets exactly one box, and its key tells which rule spoke first. Where a file
// breaks two rules, the expected key fixes the order of the checks.
TEST_F(CheckUploadImageTest, RefusalsShowTheirWarningWithAnOkButtonOnly) {
    writePicture(_folder / "a.PNG", 4, 4, kWhite);
    writePicture(_folder / "a.JPG", 4, 4, kWhite, {}, Encoding::Jpeg);
    writePicture(_folder / "a.Jpg", 4, 4, kWhite, {}, Encoding::Jpeg);
    writePicture(_folder / "a.gif", 4, 4, kWhite);
    writePicture(_folder / "a", 4, 4, kWhite);
    writePicture(_folder / "\xE5\x9B\xBE\xE7\x89\x87.png", 4, 4, kWhite);
    // 1025 * 1024 bytes are 1025 whole KB, one more than the default limit of 1024. The content is
    // no picture, which does not matter because the size alone refuses the file.
    _folder.write("big.png", std::string(1025 * 1024, 'x'));
    _folder.write("big.gif", std::string(1025 * 1024, 'x'));
    struct Case {
        const char* file;
        bool skipNameCheck;
        const wchar_t* key;
    };
    // An ending all in capitals gets the advice to use lower case, while a mixed one such as Jpg
    // is treated like a foreign ending. The missing file gets the name warning, so with the name
    // check on, the name is tested before the file is touched.
    const Case cases[] = {
        {"a.PNG", true, L"kWarn_upload_pic_lower"},
        {"a.JPG", true, L"kWarn_upload_pic_lower"},
        {"a.Jpg", true, L"kWarn_upload_jpgorpng_pic"},
        {"a.gif", true, L"kWarn_upload_jpgorpng_pic"},
        {"a", true, L"kWarn_upload_jpgorpng_pic"},
        {"big.png", true, L"kWarn_upload_lessthenoneM_pic"},
        {"big.gif", true, L"kWarn_upload_lessthenoneM_pic"},  // the size is checked before the ending
        {"\xE5\x9B\xBE\xE7\x89\x87.png", false, L"kWarn_upload_include_ch"},
        {"\xE5\x9B\xBE\xE7\x89\x87-missing.png", false, L"kWarn_upload_include_ch"},  // before the file is opened
    };
    for (const Case& c : cases) {
        // The list of shown warnings grows from case to case, so it is emptied first; otherwise
        // the count of one below would fail from the second case on.
        warnings.clear();
        // This queues the answer to one modal box before the check runs. The box uses it up, so a
        // count of pending actions other than 0 afterwards means that no box came.
        expectWarning();
        int width = -1;
        int height = -1;
        EXPECT_FALSE(check(c.file, width, height, c.skipNameCheck)) << c.file;
        EXPECT_EQ(backend->pendingModalActions(), 0u) << c.file << ": no warning shown";
        // An ASSERT is needed here because the next line reads the first element, which an empty
        // list does not have.
        ASSERT_EQ(warnings.size(), 1u) << c.file;
        EXPECT_EQ(warnings[0], warningFor(c.key)) << c.file;
    }
}

// The keys of the plain check and of the GIF check are looked up in both languages, since a key
// without a text would leave its warning box without words.
TEST_F(CheckUploadImageTest, TheProgramHasATextForEveryWarning) {
    for (const wchar_t* key : {L"kWarn_upload_include_ch", L"kWarn_upload_lessthenoneM_pic", L"kWarn_upload_pic_lower",
                               L"kWarn_upload_jpgorpng_pic", L"kWarn_upload_lessthenoneM_png_pic",
                               L"kWarn_upload_lessthenone300_pic", L"kWarn_upload_lessthenoneM_gif",
                               L"kWarn_upload_jpgorpngorgif_pic"}) {
        for (const int language : {0, 1}) {
            SetLanguageIndex(language);
            // The texts are loaded again after each change of the index, and the test stops if
            // that fails, because the lookup below would then say nothing about this language.
            ASSERT_TRUE(LoadLanguageIni());
            EXPECT_FALSE(GetLanguageText(key).empty()) << sys::wideToUtf8(key) << " " << language;
        }
    }
}

// The size is divided by 1024 and rounded down before it is compared, and only a larger number is
// refused. 1024 * 1024 + 1023 bytes count as 1024 KB and pass a limit of 1024, one byte more makes
// 1025 KB and fails. With a limit of 0, files of up to 1023 bytes pass; with -1 even an empty file
// is refused, as 0 is greater than -1.
TEST_F(CheckUploadImageTest, TheSizeLimitCountsWholeKilobytes) {
    struct Case {
        std::size_t bytes;
        int maxKB;
        bool passes;
    };
    const Case cases[] = {
        {1024 * 1024 + 1023, 1024, true}, {1025 * 1024, 1024, false}, {0, 0, true},
        {1023, 0, true},                  {1024, 0, false},           {0, -1, false},
    };
    for (const Case& c : cases) {
        // The cases write over the same name, so they hold only if the check measures the file
        // anew each time: the second case would pass wrongly with the size of the first.
        _folder.write("sized.png", std::string(c.bytes, 'x'));
        warnings.clear();
        // An answer is queued only where a box is due, as an unused one would stay pending and
        // fail the count below.
        if (!c.passes)
            expectWarning();
        int width = -1;
        int height = -1;
        // The caller's key words the warning.
        EXPECT_EQ(check("sized.png", width, height, true, c.maxKB, L"kWarn_upload_jpgorpng_pic"), c.passes)
            << c.bytes << " " << c.maxKB;
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        // Comparing whole lists catches both a missing box and one too many, and a passing case
        // must leave the list empty.
        const std::vector<ShownWarning> expected =
            c.passes ? std::vector<ShownWarning>{} : std::vector<ShownWarning>{warningFor(L"kWarn_upload_jpgorpng_pic")};
        EXPECT_EQ(warnings, expected) << c.bytes << " " << c.maxKB;
    }
}

// A picture a page shows again is measured as the picture cache last looked at the file, so that
// the check agrees with the pixels drawn: a file grown past the limit by the program is refused at
// once, one grown outside the program once the cache's recheck time has passed. A file given now
// is measured as it is.
TEST_F(CheckUploadImageTest, APictureShownAgainIsCheckedAsThePictureCacheLastSawIt) {
    // The clock is moved by hand, so the cache's recheck time can pass without any waiting.
    sys::ManualTimeSource clock;
    sys::setTimeSource(&clock);
    // The limit is 1 KB here: 1023 bytes round down to 0 KB and pass, 2048 bytes are 2 KB and are
    // refused. Only the look differs between the calls.
    const auto passes = [this](FileLook look) {
        int width = 0;
        int height = 0;
        return CheckUploadImage(Utf8ToWstring(_folder / "shown.png"), width, height, true, 1, L"kWarn_upload_lessthenoneM_pic",
                                look);
    };
    _folder.write("shown.png", std::string(1023, 'x'));
    EXPECT_TRUE(passes(FileLook::AsShown));

    // The file is written without a call of sys::noteFileChanged, which makes this a change from
    // outside the program.
    _folder.write("shown.png", std::string(2048, 'x'));
    expectWarning();
    EXPECT_FALSE(passes(FileLook::Now)) << "a file given now is looked at now";
    // Advancing by exactly the recheck time is enough for the cache to look at the file again.
    clock.advance(gdiplus::PictureCache::kRecheckMs);
    expectWarning();
    EXPECT_FALSE(passes(FileLook::AsShown)) << "grown outside the program";

    _folder.write("shown.png", std::string(1023, 'x'));
    // The clock stands still this time, so only this notice can make the cache drop the 2048 bytes
    // it last saw.
    sys::noteFileChanged();
    EXPECT_TRUE(passes(FileLook::AsShown)) << "rewritten by the program";
    // The time source was given the address of a local clock and must let go of it before the
    // clock is destroyed. The checks above are EXPECTs, so a failed one does not skip this line.
    sys::setTimeSource(nullptr);
}

// No answer to a box is queued, because none may appear. A folder whose name ends in .png gets
// past the name and ending rules and is turned away only on opening; the width keeps its -1.
TEST_F(CheckUploadImageTest, WhatCannotBeOpenedIsRefusedSilently) {
    std::filesystem::create_directories(_folder / "folder.png");
    for (const char* file : {"missing.png", "folder.png"}) {
        int width = -1;
        int height = -1;
        EXPECT_FALSE(check(file, width, height, false)) << file;
        EXPECT_EQ(width, -1) << file;
    }
    EXPECT_TRUE(warnings.empty());
}

// The folder's name is made of high bytes while the file's own name is plain, so the picture
// passes although the name check is on.
TEST_F(CheckUploadImageTest, OnlyTheFileNameIsTestedForDoubleByteCharacters) {
    writePicture(_folder / "\xE7\x9B\xAE\xE5\xBD\x95/a.png", 7, 8, kWhite);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(check("\xE7\x9B\xAE\xE5\xBD\x95/a.png", width, height, false));
    EXPECT_EQ(width, 7);
    EXPECT_TRUE(warnings.empty());
}

// CheckLowerCaseExtension works on the path text alone, so no file is written. It only objects to
// jpg and png in other than lower case: a.jpeg and a.GIF pass, as do an empty path and a capital
// ending in a folder's name. Unlike in CheckUploadImage, a mixed ending such as Jpg gets the
// lower-case warning here.
TEST_F(CheckUploadImageTest, TheCaseCheckRefusesJpgAndPngEndingsWithAnyCapital) {
    struct Case {
        const wchar_t* path;
        bool passes;
    };
    const Case cases[] = {
        {L"a.JPG", false}, {L"a.Jpg", false}, {L"a.pnG", false}, {L"/x/a.PNG", false}, {L"a.jpeg", true},
        {L"a.jpg", true},  {L"a.png", true},  {L"a.GIF", true},  {L"/x/B.JPG/a.jpg", true}, {L"", true},
    };
    for (const Case& c : cases) {
        warnings.clear();
        if (!c.passes)
            expectWarning();
        EXPECT_EQ(CheckLowerCaseExtension(c.path), c.passes) << sys::wideToUtf8(c.path);
        EXPECT_EQ(backend->pendingModalActions(), 0u) << sys::wideToUtf8(c.path) << ": no warning shown";
        const std::vector<ShownWarning> expected =
            c.passes ? std::vector<ShownWarning>{} : std::vector<ShownWarning>{warningFor(L"kWarn_upload_pic_lower")};
        EXPECT_EQ(warnings, expected) << sys::wideToUtf8(c.path);
    }
}

// The GIF check, with a limit of 2 KB so that the files stay small: JPEG and PNG files up to
// 2 KB, GIF animations up to 20 KB (whole KB, rounded down).
class CheckUploadImageGifTest : public CheckUploadImageTest {
protected:
    static constexpr int kMaxKB = 2;

    // The key passed in words the size warning for JPEG and PNG files only; a GIF over its limit
    // is reported under a key of its own, as the refusal test below shows.
    bool checkGif(const std::string& file, int& width, int& height, bool skipNameCheck = true) {
        return CheckUploadImageGif(Utf8ToWstring(_folder / file), width, height, skipNameCheck, kMaxKB,
                                   L"kWarn_upload_lessthenoneM_png_pic");
    }

    // The frame entry stays the same whatever width and height are asked for, so the size a test
    // expects has to come from the file's header.
    static std::string gif(int width, int height) {
        return zth::test::gifBytes(width, height, {{0, 0, 1, 1, 0, {3}}});
    }
};

TEST_F(CheckUploadImageGifTest, PicturesWithinTheirLimitPassWithTheSizeTheirHeaderDeclares) {
    using zth::test::paddedTo;
    // The largest GIF that passes: 10 * 2 * 1024 + 1023 = 21503 bytes, still 20 whole KB. The PNG
    // below does the same for the smaller limit with 3071 bytes, which are 2 whole KB.
    _folder.write("limit.gif", paddedTo(gif(3, 2), 10 * kMaxKB * 1024 + 1023));
    // Capital and mixed endings are taken by the GIF check, while CheckUploadImage refuses them.
    _folder.write("a.GIF", gif(5, 4));
    _folder.write("a.PNG", paddedTo(zth::test::pngHeaderOnly(30, 20), kMaxKB * 1024 + 1023));
    _folder.write("a.JpG", zth::test::jpegHeaderOnly(40, 10));
    _folder.write("text.png", "no picture");
    _folder.write("\xE7\x9B\xAE\xE5\xBD\x95/a.png", zth::test::pngHeaderOnly(7, 8));
    struct Case {
        const char* file;
        int width;
        int height;
    };
    const Case cases[] = {
        {"limit.gif", 3, 2}, {"a.GIF", 5, 4}, {"a.PNG", 30, 20}, {"a.JpG", 40, 10}, {"text.png", 0, 0},
        {"\xE7\x9B\xAE\xE5\xBD\x95/a.png", 7, 8},  // only the file's own name is tested
    };
    for (const Case& c : cases) {
        int width = -1;
        int height = -1;
        EXPECT_TRUE(checkGif(c.file, width, height, false)) << c.file;
        EXPECT_EQ(width, c.width) << c.file;
        EXPECT_EQ(height, c.height) << c.file;
    }
    EXPECT_TRUE(warnings.empty());
}

// The order of the rules shows in big.bmp, which is also over 2 KB but gets the warning about its
// ending. Width is never written on a refusal.
TEST_F(CheckUploadImageGifTest, RefusalsShowTheirWarningTheEndingDecidingFirst) {
    using zth::test::paddedTo;
    // 21 * 1024 = 21504 bytes, a single byte more than the largest GIF that passes. The other
    // padded files have 3072 bytes, again one byte over the limit for pictures.
    _folder.write("over.gif", paddedTo(gif(3, 2), (10 * kMaxKB + 1) * 1024));
    _folder.write("big.bmp", std::string((kMaxKB + 1) * 1024, 'x'));
    _folder.write("A.PNG", paddedTo(zth::test::pngHeaderOnly(3, 2), (kMaxKB + 1) * 1024));
    _folder.write("big.jpg", paddedTo(zth::test::jpegHeaderOnly(3, 2), (kMaxKB + 1) * 1024));
    _folder.write("\xE5\x9B\xBE.gif", gif(3, 2));
    _folder.write("a.jpeg", zth::test::jpegHeaderOnly(3, 2));
    struct Case {
        // Full paths are kept here instead of file names, because checkGif would put the folder in
        // front and the too short and the empty path could not be tested.
        std::wstring path;
        const wchar_t* key;
    };
    // File names are appended without a separator, so this relies on the folder's path ending in
    // one. Otherwise the files would not be found and their warnings would not come.
    const std::wstring folder = Utf8ToWstring(_folder.path());
    const Case cases[] = {
        {folder + L"over.gif", L"kWarn_upload_lessthenoneM_gif"},
        {folder + L"big.bmp", L"kWarn_upload_jpgorpngorgif_pic"},
        {folder + L"A.PNG", L"kWarn_upload_lessthenoneM_png_pic"},
        {folder + L"big.jpg", L"kWarn_upload_lessthenoneM_png_pic"},
        {folder + L"a.jpeg", L"kWarn_upload_jpgorpngorgif_pic"},
        {folder + L"\u56FE.gif", L"kWarn_upload_include_ch"},
        {L"ab", L"kWarn_upload_jpgorpngorgif_pic"},  // too short for an ending
        {L"", L"kWarn_upload_jpgorpngorgif_pic"},
    };
    for (const Case& c : cases) {
        warnings.clear();
        expectWarning();
        int width = -1;
        int height = -1;
        EXPECT_FALSE(CheckUploadImageGif(c.path, width, height, false, kMaxKB, L"kWarn_upload_lessthenoneM_png_pic"))
            << sys::wideToUtf8(c.path);
        EXPECT_EQ(backend->pendingModalActions(), 0u) << sys::wideToUtf8(c.path) << ": no warning shown";
        ASSERT_EQ(warnings.size(), 1u) << sys::wideToUtf8(c.path);
        EXPECT_EQ(warnings[0], warningFor(c.key)) << sys::wideToUtf8(c.path);
        EXPECT_EQ(width, -1) << sys::wideToUtf8(c.path);
    }
}

// Both a GIF and a PNG name are missing, so the branches with the large and the small limit are
// each shown to stay silent.
TEST_F(CheckUploadImageGifTest, WhatCannotBeOpenedIsRefusedSilently) {
    std::filesystem::create_directories(_folder / "folder.gif");
    for (const char* file : {"missing.gif", "missing.png", "folder.gif"}) {
        int width = -1;
        int height = -1;
        EXPECT_FALSE(checkGif(file, width, height)) << file;
        EXPECT_EQ(width, -1) << file;
    }
    EXPECT_TRUE(warnings.empty());
}

// The intake check of the lock-screen pages looks at the content too: a file that holds no picture
// of a kind the page takes, a damaged one and one beyond the page's pixel bound are refused (the
// upload check took the first two as 0 x 0 pictures and the third whole), and every refusal names
// the file and its cause, in both languages.
TEST_F(CheckUploadImageTest, IntakeRefusesByContentAndNamesFileAndCause) {
    using zth::test::Damage;
    _folder.write("ok.png", zth::test::wholePng(300, 200));
    _folder.write("ok.jpg", zth::test::wholeJpeg(100, 50));
    // 1080 x 1920 lies within the page's bound of 1080 x 2160.
    _folder.write("wall.jpg", zth::test::wholeJpeg(1080, 1920));
    _folder.write("wall.png", zth::test::wholePng(1080, 1920));
    _folder.write("png-inside.jpg", zth::test::wholePng(1080, 1920));
    _folder.write("text.png", "no picture at all");
    _folder.write("empty.png", "");
    _folder.write("empty.jpg", "");
    _folder.write("cut.png", zth::test::damagedPicture(Damage::PngCutInImageData, 40, 40));
    _folder.write("cut.jpg", zth::test::damagedPicture(Damage::JpegCutWithEndMarker, 40, 40));
    _folder.write("huge.png", zth::test::wholePng(8000, 8000));
    // One pixel wider than the bound and only 16 high, so the width alone has to refuse it.
    _folder.write("wide.jpg", zth::test::wholeJpeg(1081, 16));
    // A complete 8 x 8 picture padded to 1025 KB, so that nothing but the file size can be the
    // cause.
    _folder.write("big.png", zth::test::paddedTo(zth::test::wholePng(8, 8), 1025 * 1024));
    _folder.write("a.PNG", zth::test::wholePng(8, 8));
    _folder.write("anim.gif", zth::test::gifBytes(4, 4, {{0, 0, 4, 4, 10, std::vector<std::uint8_t>(16, 0)}}));
    _folder.write("\xE5\x9B\xBE.png", zth::test::wholePng(8, 8));
    struct Case {
        const char* file;
        // The rule is held by reference, so the table reads the page rules themselves and not
        // copies of them.
        const PictureIntakeRule& rule;
        const wchar_t* causeKey;  // null: taken
        int width;
        int height;
    };
    // The ending is judged before the name and the content: the file with a double-byte name gets
    // the name warning on a page that takes PNG, but the kind warning on the JPEG-only page. A
    // missing file is reported here, where the upload check stays silent. Refusals set the size to
    // 0 x 0, while the GIF check leaves it alone.
    const Case cases[] = {
        {"ok.png", kPendantPictureRule, nullptr, 300, 200},
        {"ok.jpg", kPendantPictureRule, nullptr, 100, 50},
        {"wall.jpg", kLockWallpaperRule, nullptr, 1080, 1920},
        {"wall.png", kLockWallpaperRule, L"kWarn_upload_kind_jpg", 0, 0},
        {"png-inside.jpg", kLockWallpaperRule, L"kWarn_upload_kind_jpg", 0, 0},
        {"text.png", kPendantPictureRule, L"kWarn_upload_kind_png_jpg", 0, 0},
        // An empty file is named as empty, not as a file of another kind.
        {"empty.png", kPendantPictureRule, L"kWarn_upload_empty_cause", 0, 0},
        {"empty.jpg", kLockWallpaperRule, L"kWarn_upload_empty_cause", 0, 0},
        // An ending the page does not take refuses the file before it is read.
        {"empty.png", kLockWallpaperRule, L"kWarn_upload_kind_jpg", 0, 0},
        {"cut.png", kPendantPictureRule, L"kWarn_upload_damaged_pic", 0, 0},
        {"cut.jpg", kClockAndReminderPictureRule, L"kWarn_upload_damaged_pic", 0, 0},
        {"huge.png", kPendantPictureRule, L"kWarn_upload_pixel_bound", 0, 0},
        {"wide.jpg", kClockAndReminderPictureRule, L"kWarn_upload_pixel_bound", 0, 0},
        {"big.png", kClockAndReminderPictureRule, L"kWarn_upload_lessthenoneM_png_pic", 0, 0},
        {"a.PNG", kPendantPictureRule, L"kWarn_upload_pic_lower", 0, 0},
        {"anim.gif", kPendantPictureRule, L"kWarn_upload_kind_png_jpg", 0, 0},
        {"missing.png", kPendantPictureRule, L"kWarn_upload_unreadable_file", 0, 0},
        {"\xE5\x9B\xBE.png", kPendantPictureRule, L"kWarn_upload_include_ch", 0, 0},
        {"\xE5\x9B\xBE.png", kLockWallpaperRule, L"kWarn_upload_kind_jpg", 0, 0},
    };
    for (const int language : {0, 1}) {
        useLanguage(language);
        for (const Case& c : cases) {
            int width = -1;
            int height = -1;
            const std::wstring name = Utf8ToWstring(c.file);
            // An empty text means that the picture was taken. The function only builds the text
            // and shows no box, so no answer is queued.
            const std::wstring refusal = PictureIntakeRefusal(Utf8ToWstring(_folder / c.file), c.rule, width, height);
            const std::string context = std::string(c.file) + " in language " + std::to_string(language);
            EXPECT_EQ(width, c.width) << context;
            EXPECT_EQ(height, c.height) << context;
            if (c.causeKey == nullptr) {
                EXPECT_TRUE(refusal.empty()) << context << ": " << sys::wideToUtf8(refusal);
                continue;
            }
            EXPECT_NE(refusal.find(name), std::wstring::npos) << context << ": " << sys::wideToUtf8(refusal);
            // A percent sign left in the text would be a placeholder that nobody filled in.
            EXPECT_EQ(refusal.find(L'%'), std::wstring::npos) << context << ": " << sys::wideToUtf8(refusal);
            const std::wstring cause = GetLanguageText(c.causeKey);
            // Searching for an empty text succeeds in any string, so without this stop a missing
            // cause would pass the search below.
            ASSERT_FALSE(cause.empty()) << context;
            // The text for the pixel bound has numbers filled in, so its raw form cannot be found
            // in the refusal. The bound and the picture's own size are looked for instead.
            if (std::wstring(c.causeKey) == L"kWarn_upload_pixel_bound") {
                EXPECT_NE(refusal.find(L"1080 x 2160"), std::wstring::npos) << context << ": the bound";
                // The first letter tells huge.png from wide.jpg; another case with this cause
                // needs its own size here.
                EXPECT_NE(refusal.find(c.file[0] == 'h' ? L"8000 x 8000" : L"1081 x 16"), std::wstring::npos)
                    << context << ": the picture's size";
            } else {
                EXPECT_NE(refusal.find(cause), std::wstring::npos) << context << ": " << sys::wideToUtf8(refusal);
            }
        }
    }
}

// A refusal reads as sentences: a cause written as a sentence of its own follows as one, not
// after a colon with its capital ("was not taken: The picture is damaged" read wrongly).
TEST_F(CheckUploadImageTest, ARefusalAndItsCauseReadAsSentences) {
    struct Case {
        const wchar_t* causeKey;
        const wchar_t* joint;  // what stands between the refusal and the cause
    };
    // Causes that are full sentences follow a full stop, mere phrases follow a colon. A reworded
    // text that changes from one form to the other needs its joint changed here.
    const Case cases[] = {
        {L"kWarn_upload_damaged_pic", L". "},       {L"kWarn_upload_include_ch", L". "},
        {L"kWarn_upload_pic_lower", L". "},         {L"kWarn_upload_lessthenoneM_png_pic", L". "},
        {L"kWarn_upload_empty_cause", L": "},       {L"kWarn_upload_unreadable_file", L": "},
        {L"kWarn_upload_kind_jpg", L": "},
    };
    // The expected sentence below is spelled out in English, so the language is fixed to index 1.
    useLanguage(1);
    for (const Case& c : cases) {
        const std::wstring cause = GetLanguageText(c.causeKey);
        // No such file exists: the text is built from the path alone, and only its last part,
        // a.png, appears in it.
        const std::wstring refusal = FileRefusalText(L"/in/a.png", cause);
        const std::string context = sys::wideToUtf8(c.causeKey) + ": " + sys::wideToUtf8(refusal);
        EXPECT_EQ(refusal, L"The file \"a.png\" was not taken" + std::wstring(c.joint) + cause) << context;
    }
}

// At the moment of choice the refusal is one warning box with the file and its cause.
TEST_F(CheckUploadImageTest, IntakeShowsItsRefusalInAWarningBox) {
    _folder.write("text.png", "no picture at all");
    const std::wstring path = Utf8ToWstring(_folder / "text.png");
    int width = -1;
    int height = -1;
    // The text is fetched first, without a box, to serve as the expected message. The answer is
    // queued only afterwards, for the one box of CheckPictureIntake.
    const std::wstring refusal = PictureIntakeRefusal(path, kPendantPictureRule, width, height);
    expectWarning();
    EXPECT_FALSE(CheckPictureIntake(path, kPendantPictureRule, width, height));
    ASSERT_EQ(warnings.size(), 1u);
    // The key is spelled this way in the lookup, so correcting it here alone would break the
    // match.
    EXPECT_EQ(warnings[0], (ShownWarning{GetLanguageText(L"kDialog_Title_Waning_Info"), refusal, false}));
}

}  // namespace
}  // namespace zth::duilib::test
