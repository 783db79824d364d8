// Judging batches of picture files against their targets, with pictures written by the test:
// whole pictures of a size, padded to an exact file size, and damaged ones.
#include "editkit/pictures/pictureBatchImporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/utils/textUtils.h"
#include "platform/gdiplus/pictureCache.h"
#include "support/pageFixture.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "support/tempDir.h"

namespace zth::test {
namespace {

using Counts = std::vector<int32_t>;

// GoogleTest builds a new fixture for each test, so each starts with its own folder. Within one
// test, writing a name again replaces the file, which the size rule test relies on.
class PictureBatchImporterTest : public ::testing::Test {
protected:
    // A PNG of the size in a file of `bytes` bytes (at least its header); its full path.
    std::wstring png(const std::string& name, int width = 10, int height = 10, std::size_t bytes = 0) {
        return Utf8ToWstring(_folder.write(name, paddedTo(wholePng(width, height), bytes)));
    }
    std::wstring jpeg(const std::string& name, int width, int height, std::size_t bytes = 0) {
        return Utf8ToWstring(_folder.write(name, paddedTo(wholeJpeg(width, height), bytes)));
    }

    // With the defaults a target sets no size and no rule, so a file is judged by its name, its
    // file size and whether it can be read. limitKB keeps whatever a new record holds.
    static PictureImportInfo target(int32_t width = 0, int32_t height = 0, int32_t sizeRule = kSizeRuleNone) {
        PictureImportInfo info;
        info.width = width;
        info.height = height;
        info.sizeRule = sizeRule;
        return info;
    }

    TempDir _folder;
};

// An empty batch is reported through the map itself: one entry under the empty name carries the
// code. The targets are not handed back, unlike an import with files, which returns the ones no
// file matched as kImportUntouched.
TEST_F(PictureBatchImporterTest, AnEmptyBatchGivesOneEntryUnderTheEmptyNameAndNoCounts) {
    for (const bool withTargets : {false, true}) {
        PictureBatchImporter importer;
        PictureImportMap targets;
        if (withTargets)
            targets[L"a.png"] = target();
        const PictureImportMap results = importer.importFiles(targets, {});
        ASSERT_EQ(results.size(), 1u) << withTargets;
        EXPECT_EQ(results.begin()->first, L"");
        EXPECT_EQ(results.begin()->second.code, kImportEmptyBatch);
        // The parentheses matter: Counts(7, 0) is seven zeros, while Counts{7, 0} would be the two
        // numbers 7 and 0.
        EXPECT_EQ(importer.summary(), Counts(7, 0)) << withTargets;
    }
    PictureBatchImporter sized;
    const PictureImportMap results = sized.importSizedFiles(1080, 1920, 300, {});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.at(L"").code, kImportEmptyBatch);
    EXPECT_EQ(sized.summary(), Counts(7, 0));
}

TEST_F(PictureBatchImporterTest, WithoutTargetsOnlyTheFirstTenFilesAreJudged) {
    std::vector<std::wstring> files;
    // The names run backwards, from pl.png for file 0 to pa.png for file 11, so batch order and
    // alphabetical order differ. Taking the first ten by sorted name would keep pa.png and pb.png
    // and fail below. The widths 20 to 31 tell the files apart.
    for (int i = 0; i < 12; ++i)
        files.push_back(png("p" + std::string(1, static_cast<char>('a' + 11 - i)) + ".png", 20 + i, 30));
    PictureBatchImporter importer;
    const PictureImportMap results = importer.importFiles({}, files);
    ASSERT_EQ(results.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const std::wstring name = PictureBatchImporter::pathFileName(files[i]);
        ASSERT_EQ(results.count(name), 1u) << WstringToUtf8(name);
        EXPECT_EQ(results.at(name).code, kImportAccepted);
        EXPECT_EQ(results.at(name).width, 20 + i);
        EXPECT_EQ(results.at(name).path, files[i]);
    }
    // The counts are files given, accepted and not accepted, then wrong names, wrong sizes, too
    // large, and files left without a judgement. Here 12 = 10 + 2, and the two files past the
    // tenth appear both as not accepted and in the last place.
    EXPECT_EQ(importer.summary(), (Counts{12, 10, 2, 0, 0, 0, 2}));
}

TEST_F(PictureBatchImporterTest, AFileMatchesItsTargetByLowerCaseNameAndOthersAreUnmatched) {
    const std::wstring icon = png("Icon_bg.png", 48, 40);
    const std::wstring photo = png("photo.png");
    // Only the last piece of the path is compared with the target's name, so the subfolder does
    // not stop the match.
    const std::wstring exact = png("sub/icon_fg.png", 48, 40);
    PictureImportMap targets = {{L"icon_bg.png", target(48, 48)}, {L"icon_fg.png", target(48, 48)},
                                {L"untouched.png", target(48, 48)}};
    PictureBatchImporter importer;
    // Results are keyed by the target's name, not the file's. The 48 x 40 pictures miss the 48 x
    // 48 targets, yet that alone refuses nothing, because these targets have no size rule.
    PictureImportMap results = importer.importFiles(targets, {icon, photo, exact});
    EXPECT_EQ(results.at(L"icon_bg.png").code, kImportWrongName) << "the name differs in case";
    EXPECT_EQ(results.at(L"icon_bg.png").path, icon);
    EXPECT_EQ(results.at(L"icon_bg.png").height, 40) << "the file's measures are kept";
    EXPECT_EQ(results.at(L"icon_fg.png").code, kImportAccepted);
    EXPECT_EQ(results.at(L"untouched.png").code, kImportUntouched);
    // The three entries are the three targets; photo.png gets no entry and is found only in
    // unmatchedFiles().
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(importer.unmatchedFiles(), std::vector<std::wstring>{photo});
    // Three files: one accepted and two not, of which one has a wrong name and one is unmatched.
    // The untouched target is not counted, since the counts are about files.
    EXPECT_EQ(importer.summary(), (Counts{3, 1, 2, 1, 0, 0, 1}));

    // The unmatched files of every import on one importer add up; the counts are the last import's.
    results = importer.importFiles(targets, {photo});
    EXPECT_EQ(importer.unmatchedFiles(), (std::vector<std::wstring>{photo, photo}));
    // The unmatched list now holds two paths, but the last count is 1, so the length of that list
    // cannot stand in for the count after a second import.
    EXPECT_EQ(importer.summary(), (Counts{1, 0, 1, 0, 0, 0, 1}));
}

TEST_F(PictureBatchImporterTest, FilesThatCannotBeTakenGetTheirCode) {
    PictureImportInfo limited = target();
    // One KB below the general limit of 1024 KB, so a file of exactly 1023 KB passes the general
    // check and can be refused only by the target's own limit.
    limited.limitKB = 1023;
    PictureImportInfo zeroLimit = target();
    // Zero is a real limit, not a sign for none: even the tiny e.png is over it.
    zeroLimit.limitKB = 0;
    struct Case {
        const char* name;
        std::wstring file;
        PictureImportInfo target;
        int32_t code;
    };
    // Both limits refuse a file that just reaches them. 1024 * 1024 bytes is too large and one
    // byte less is accepted; with limitKB at 1023, 1023 * 1024 bytes is refused and 1022 * 1024 +
    // 1023, again one byte less, is accepted. The row with an empty path is still a batch of one
    // file, so it gives kImportUnreadable and not kImportEmptyBatch.
    const Case cases[] = {
        {"a.png", png("a.png", 10, 10, 1024 * 1024), target(), kImportTooLarge},
        {"b.png", png("b.png", 10, 10, 1024 * 1024 - 1), target(), kImportAccepted},
        {"c.png", png("c.png", 10, 10, 1023 * 1024), limited, kImportOverTargetLimit},
        {"d.png", png("d.png", 10, 10, 1022 * 1024 + 1023), limited, kImportAccepted},
        {"e.png", png("e.png"), zeroLimit, kImportOverTargetLimit},
        // A double-byte name is refused before the file is opened: this one does not exist.
        {"\xE5\x9B\xBE.png", Utf8ToWstring(_folder / "\xE5\x9B\xBE.png"), target(), kImportDoubleByteName},
        {"missing.png", Utf8ToWstring(_folder / "missing.png"), target(), kImportUnreadable},
        {"", L"", target(), kImportUnreadable},
        // Refused even by a target without a size rule, which a 0 x 0 measure used to pass.
        {"text.png", Utf8ToWstring(_folder.write("text.png", "no picture")), target(), kImportUnreadable},
        {"cut.png", Utf8ToWstring(_folder.write("cut.png", damagedPicture(Damage::PngCutInImageData, 10, 10))),
         target(), kImportUnreadable},
        {"crc.png", Utf8ToWstring(_folder.write("crc.png", damagedPicture(Damage::PngBadCrc, 10, 10))), target(),
         kImportUnreadable},
        {"cut.jpg", Utf8ToWstring(_folder.write("cut.jpg", damagedPicture(Damage::JpegCutWithEndMarker, 64, 48))),
         target(), kImportUnreadable},
        {"empty.png", Utf8ToWstring(_folder.write("empty.png", "")), target(), kImportUnreadable},
    };
    for (const Case& c : cases) {
        PictureBatchImporter importer;
        // The target has the same name as the file, so the match by name succeeds and the code
        // comes from the other checks.
        const PictureImportMap results = importer.importFiles({{Utf8ToWstring(c.name), c.target}}, {c.file});
        EXPECT_EQ(results.at(Utf8ToWstring(c.name)).code, c.code) << c.name;
    }
}

// A damaged picture that a page already drew small (decoded shrunk, or found wanting) is still
// read whole by the import and refused: a copy kept at a size shown vouches for nothing.
TEST_F(PictureBatchImporterTest, ADamagedPictureDrawnSmallIsStillRefused) {
    for (const Damage damage : {Damage::PngCutInImageData, Damage::PngBadCrc, Damage::JpegCutWithEndMarker}) {
        const std::string name = damage == Damage::JpegCutWithEndMarker ? "damaged.jpg" : "damaged.png";
        const std::string path = _folder.write(name, damagedPicture(damage, 640, 480));
        gdiplus::Status status = gdiplus::Ok;
        // Called only for what it may leave in the shared cache, so neither the picture nor the
        // status is looked at. It must run before the import to set up the case.
        gdiplus::PictureCache::instance().scaled(path, 80, 60, status);
        PictureBatchImporter importer;
        const PictureImportMap results = importer.importFiles({{Utf8ToWstring(name), target()}}, {Utf8ToWstring(path)});
        EXPECT_EQ(results.at(Utf8ToWstring(name)).code, kImportUnreadable) << damageName(damage);
        // Size and limit suit the files, so neither hides the damage. The sized import takes only
        // names ending in .jpg, which refuses the two PNGs anyway; hence the check is for any
        // refusal, not one code.
        const PictureImportMap sized = importer.importSizedFiles(640, 480, 4096, {Utf8ToWstring(path)});
        EXPECT_NE(sized.at(Utf8ToWstring(path)).code, kImportAccepted) << damageName(damage);
    }
}

TEST_F(PictureBatchImporterTest, ASizeRuleComparesWithTheTargetsSizeAndDecidesAlone) {
    struct Case {
        int32_t rule;
        int32_t targetSide;  // the target is square
        int width;
        int height;
        bool iconMode;
        int32_t code;
    };
    // Both sides must satisfy the rule: at 100, not larger accepts 100 x 100 but refuses 101 x 50,
    // and smaller refuses 100 x 99. Icon mode lifts the exact rule for the 256 target, which then
    // takes 30 x 500, but not for the 192 target, which still refuses 256 x 256.
    const Case cases[] = {
        {kSizeRuleNotLarger, 100, 100, 100, false, kImportAccepted},
        {kSizeRuleNotLarger, 100, 101, 50, false, kImportWrongSize},
        {kSizeRuleNotLarger, 100, 50, 101, false, kImportWrongSize},
        {kSizeRuleSmaller, 100, 99, 99, false, kImportAccepted},
        {kSizeRuleSmaller, 100, 100, 99, false, kImportWrongSize},
        {kSizeRuleSmaller, 100, 99, 100, false, kImportWrongSize},
        {kSizeRuleExact, 192, 192, 192, false, kImportAccepted},
        {kSizeRuleExact, 192, 192, 191, false, kImportWrongSize},
        {kSizeRuleExact, 256, 30, 500, true, kImportAccepted},
        {kSizeRuleExact, 256, 30, 500, false, kImportWrongSize},
        {kSizeRuleExact, 192, 256, 256, true, kImportWrongSize},
    };
    const std::wstring square = L"rule.png";
    for (const Case& c : cases) {
        // Each row writes the same path again with other measures, so the importer has to measure
        // the file as it is now.
        const std::wstring file = png("rule.png", c.width, c.height);
        PictureImportInfo ruled = target(c.targetSide, c.targetSide, c.rule);
        // Neither the size limit nor the big-theme mark counts beside a rule.
        ruled.limitKB = 0;
        ruled.bigThemeOnly = true;
        PictureBatchImporter importer;
        importer.setIconMode(c.iconMode);
        const PictureImportMap results = importer.importFiles({{square, ruled}}, {file});
        const PictureImportInfo& judged = results.at(square);
        EXPECT_EQ(judged.code, c.code) << c.rule << " " << c.targetSide << ": " << c.width << "x" << c.height
                                       << (c.iconMode ? " icon mode" : "");
        // This holds for refused files as well: after the 101 x 50 row the entry says 101 x 50, no
        // longer the target's 100 x 100.
        EXPECT_EQ(judged.width, c.width) << "the file's measures replace the target's";
        EXPECT_EQ(judged.height, c.height);
    }
}

TEST_F(PictureBatchImporterTest, SizedFilesNeedTheSizeAJpgEndingAndToStayBelowTheLimit) {
    struct Case {
        std::wstring file;
        int32_t code;
    };
    // The ending is compared with its case, so a.JPG fails despite the right size. The limit is
    // again strict: 300 * 1024 bytes is too large, one byte less passes. A file that is missing or
    // no picture is reported as a wrong size here, not as kImportUnreadable.
    const Case cases[] = {
        {jpeg("a.JPG", 1080, 1920), kImportWrongName},
        {jpeg("a.jpg", 1080, 1920, 300 * 1024), kImportTooLarge},
        {jpeg("b.jpg", 1080, 1920, 299 * 1024 + 1023), kImportAccepted},
        {jpeg("c.jpg", 1080, 2160), kImportWrongSize},
        {png("d.png", 1080, 1920), kImportWrongName},
        {Utf8ToWstring(_folder.write("text.jpg", "no picture")), kImportWrongSize},
        {Utf8ToWstring(_folder / "missing.jpg"), kImportWrongSize},
        // Its header gives the size asked for; its image data is cut short.
        {Utf8ToWstring(_folder.write("cut.jpg", damagedPicture(Damage::JpegCutWithEndMarker, 1080, 1920))),
         kImportWrongSize},
    };
    std::vector<std::wstring> files;
    for (const Case& c : cases)
        files.push_back(c.file);
    PictureBatchImporter importer;
    const PictureImportMap results = importer.importSizedFiles(1080, 1920, 300, files);
    ASSERT_EQ(results.size(), std::size(cases));
    // A sized import has no targets, so its results are keyed by the full path given.
    for (const Case& c : cases)
        EXPECT_EQ(results.at(c.file).code, c.code) << WstringToUtf8(c.file);
    // Eight files, one accepted and seven refused: two wrong names (a.JPG, d.png), four wrong
    // sizes (c.jpg, text.jpg, missing.jpg, cut.jpg) and one too large.
    EXPECT_EQ(importer.summary(), (Counts{8, 1, 7, 2, 4, 1, 0}));
}

TEST(PicturePathFileName, TheLastPieceAfterSlashesOrElseBackslashes) {
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
    };
    // Backslashes split a path only if it has no slash, so C:\x/y\b.png gives y\b.png. Empty
    // pieces are skipped: a/ gives a, and a path of slashes alone gives an empty name.
    const Case cases[] = {
        {L"C:\\a\\b.png", L"b.png"}, {L"C:/a/b.png", L"b.png"}, {L"C:\\x/y\\b.png", L"y\\b.png"},
        {L"b.png", L"b.png"},        {L"/a//b.png", L"b.png"},  {L"/b.png", L"b.png"},
        {L"a/", L"a"},               {L"a\\", L"a"},          {L"", L""},
        {L"///", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureBatchImporter::pathFileName(c.path), c.name) << WstringToUtf8(c.path);
}

// Whether the open theme is big decides only for targets marked for big themes without a size rule.
class BigThemeTargetsTest : public PageTest {};

TEST_F(BigThemeTargetsTest, ABigThemeOnlyTargetIsRefusedOnASmallTheme) {
    TempDir folder;
    const std::wstring file = Utf8ToWstring(folder.write("big.png", wholePng(10, 10)));
    struct Case {
        const char* theme;  // "none", "small" or "big"
        bool bigThemeOnly;
        int32_t sizeRule;
        int32_t code;
    };
    // Only the first row is refused. Each other row changes what matters: a size rule is set, the
    // mark is off, the theme is big, or no theme is open.
    const Case cases[] = {
        {"small", true, kSizeRuleNone, kImportBigThemeOnly},
        {"small", true, kSizeRuleNotLarger, kImportAccepted},
        {"small", false, kSizeRuleNone, kImportAccepted},
        {"big", true, kSizeRuleNone, kImportAccepted},
        {"none", true, kSizeRuleNone, kImportAccepted},
    };
    for (const Case& c : cases) {
        const std::string theme = c.theme;
        if (theme == "none") {
            delete g_currentTheme;
            // The global must not keep pointing at the deleted theme, and null is how the importer
            // finds that no theme is open.
            g_currentTheme = nullptr;
        } else {
            ASSERT_NE(openTemplateTheme(kVersionVexo80, theme == "small", true, theme), nullptr);
        }
        PictureImportInfo info;
        // The target has the file's own 10 x 10, so the row with kSizeRuleNotLarger passes its
        // rule.
        info.width = 10;
        info.height = 10;
        info.bigThemeOnly = c.bigThemeOnly;
        info.sizeRule = c.sizeRule;
        PictureBatchImporter importer;
        const PictureImportMap results = importer.importFiles({{L"big.png", info}}, {file});
        EXPECT_EQ(results.at(L"big.png").code, c.code) << c.theme << " " << c.bigThemeOnly << " " << c.sizeRule;
    }
}

}  // namespace
}  // namespace zth::test
