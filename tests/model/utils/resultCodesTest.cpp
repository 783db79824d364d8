// The result codes' values, names and the warnings the picture pages show for them.
#include <gtest/gtest.h>

#include <set>

#include "model/utils/resultCodes.h"

namespace {

struct Case {
    int32_t code;
    const char* name;  // the enumerator's own spelling
    int32_t value;     // the value the pages and the error list texts rely on
    const char* languageKey;
};

#define CODE(name) name, #name

// Every named code; only an oversized file, an unreadable pixel size and a damaged picture have a
// warning of their own, every other refusal gets the page's general one.
const Case kCases[] = {
    {CODE(kResultOk), 0, ""},
    {CODE(kResultNotDone), -1, ""},
    {CODE(kResultFileMissing), -2, ""},
    {CODE(kResultCopyFailed), -3, ""},
    {CODE(kResultCheckFailed), -4, ""},
    {CODE(kResultNameNotAscii), -5, ""},
    {CODE(kResultRequiredNodeMissing), -6, ""},
    {CODE(kResultNotVexo91), -7, ""},
    {CODE(kResultNotAccepted), -9, ""},
    {CODE(kResultDeleteFailed), -10, ""},
    {CODE(kResultAttributesIncomplete), -11, ""},
    {CODE(kResultBeyondDisplayOrder), -13, ""},
    {CODE(kResultNoSuchNode), -14, ""},
    {CODE(kResultFolderNotCreated), -17, ""},
    {CODE(kResultTextEmpty), -18, ""},
    {CODE(kResultTextMismatch), -19, ""},
    {CODE(kResultFileSize), -20, "kWarn_upload_lessthenoneM_png_pic"},
    {CODE(kResultFileType), -21, ""},
    {CODE(kResultPixelSize), -22, ""},
    {CODE(kResultPixelSizeUnreadable), -23, "KWarn_upload_JPGPNG"},
    {CODE(kResultMusicPrevButtonMissing), -24, ""},
    {CODE(kResultMusicNextButtonMissing), -25, ""},
    {CODE(kResultMusicPauseButtonMissing), -26, ""},
    {CODE(kResultMusicPlayButtonMissing), -27, ""},
    {CODE(kResultMusicPrevPictureMissing), -28, ""},
    {CODE(kResultMusicPrevPressedPictureMissing), -29, ""},
    {CODE(kResultMusicNextPictureMissing), -30, ""},
    {CODE(kResultMusicNextPressedPictureMissing), -31, ""},
    {CODE(kResultMusicPausePictureMissing), -32, ""},
    {CODE(kResultMusicPlayPictureMissing), -33, ""},
    {CODE(kResultShowButtonOverReservedAreas), -36, ""},
    {CODE(kResultHideButtonOverReservedAreas), -37, ""},
    {CODE(kResultLayoutNotRead), -38, ""},
    {CODE(kResultPictureDamaged), -39, "kWarn_upload_damaged_pic"},
    {CODE(kResultNotMp4), -40, ""},
    {CODE(kResultLinkInTheme), -41, ""},
    {CODE(kResultXmlMalformed), -42, ""},
    {CODE(kResultXmlTooLarge), -43, ""},
    {CODE(kResultLayoutTooDeep), -44, ""},
    {CODE(kResultFileNotWritable), -45, ""},
    {CODE(kResultLayoutTooLarge), -46, ""},
    {CODE(kResultThemeFolderNotWritable), -47, ""},
    {CODE(kResultXmlTooDeep), -48, ""},
    {CODE(kResultPictureOutsideTheme), -49, ""},
    {CODE(kResultDividesByZero), -50, ""},
    {CODE(kResultNotANumber), -51, ""},
    {CODE(kResultSizeNotPositive), -52, ""},
    {CODE(kResultBeyondScreen), -53, ""},
    {CODE(kResultTimingUnusable), -54, ""},
    {CODE(kResultSrcTooLong), -55, ""},
    {CODE(kResultLayoutWouldBeTooLarge), -56, ""},
    {CODE(kResultOverflows), -57, ""},
};

#undef CODE

}  // namespace

TEST(ResultCodes, EveryCodeHasItsValueNameAndWarningKey) {
    for (const Case& c : kCases) {
        EXPECT_EQ(c.code, c.value) << c.name;
        EXPECT_STREQ(ResultCodeName(c.code), c.name) << c.value;
        EXPECT_STREQ(ResultCodeLanguageKey(c.code), c.languageKey) << c.name;
    }
}

// The table above holds every value that has a name: no other value in the range is named.
TEST(ResultCodes, ValuesWithoutANameGiveEmptyTexts) {
    std::set<int32_t> named;
    for (const Case& c : kCases)
        named.insert(c.value);
    for (int32_t value = -60; value <= 1; ++value) {
        if (named.count(value) != 0)
            continue;
        EXPECT_STREQ(ResultCodeName(value), "") << value;
        EXPECT_STREQ(ResultCodeLanguageKey(value), "") << value;
    }
}
