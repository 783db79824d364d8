// Names and warning keys of the model's result codes.
#include "model/utils/resultCodes.h"

namespace {

// Maps a numeric result code to its printable name and to the language key of its warning. Both
// public functions go through one linear search over a constant table and differ only in the
// column they return. A code without a row gives the empty text and never a null pointer, so
// callers can use the result directly. Nothing is allocated or changed, and the returned pointers
// refer to string literals that last as long as the program.
struct CodeText {
    int32_t code;
    const char* name;
    // The warning every picture page shows for the code; pages pick their own for the others.
    const char* languageKey;
};

// A code needs a row here to have a name, since the enum alone gives none. The search compares
// each row's code, so neither the order of the rows nor gaps in the numbering matter. An empty
// third column means that the code has no shared warning.
constexpr CodeText kCodeTexts[] = {
    {kResultOk, "kResultOk", ""},
    {kResultNotDone, "kResultNotDone", ""},
    {kResultFileMissing, "kResultFileMissing", ""},
    {kResultCopyFailed, "kResultCopyFailed", ""},
    {kResultCheckFailed, "kResultCheckFailed", ""},
    {kResultNameNotAscii, "kResultNameNotAscii", ""},
    {kResultRequiredNodeMissing, "kResultRequiredNodeMissing", ""},
    {kResultNotVexo91, "kResultNotVexo91", ""},
    {kResultNotAccepted, "kResultNotAccepted", ""},
    {kResultDeleteFailed, "kResultDeleteFailed", ""},
    {kResultAttributesIncomplete, "kResultAttributesIncomplete", ""},
    {kResultBeyondDisplayOrder, "kResultBeyondDisplayOrder", ""},
    {kResultNoSuchNode, "kResultNoSuchNode", ""},
    {kResultFolderNotCreated, "kResultFolderNotCreated", ""},
    {kResultTextEmpty, "kResultTextEmpty", ""},
    {kResultTextMismatch, "kResultTextMismatch", ""},
    {kResultFileSize, "kResultFileSize", "kWarn_upload_lessthenoneM_png_pic"},
    {kResultFileType, "kResultFileType", ""},
    {kResultPixelSize, "kResultPixelSize", ""},
    {kResultPixelSizeUnreadable, "kResultPixelSizeUnreadable", "KWarn_upload_JPGPNG"},
    {kResultMusicPrevButtonMissing, "kResultMusicPrevButtonMissing", ""},
    {kResultMusicNextButtonMissing, "kResultMusicNextButtonMissing", ""},
    {kResultMusicPauseButtonMissing, "kResultMusicPauseButtonMissing", ""},
    {kResultMusicPlayButtonMissing, "kResultMusicPlayButtonMissing", ""},
    {kResultMusicPrevPictureMissing, "kResultMusicPrevPictureMissing", ""},
    {kResultMusicPrevPressedPictureMissing, "kResultMusicPrevPressedPictureMissing", ""},
    {kResultMusicNextPictureMissing, "kResultMusicNextPictureMissing", ""},
    {kResultMusicNextPressedPictureMissing, "kResultMusicNextPressedPictureMissing", ""},
    {kResultMusicPausePictureMissing, "kResultMusicPausePictureMissing", ""},
    {kResultMusicPlayPictureMissing, "kResultMusicPlayPictureMissing", ""},
    {kResultShowButtonOverReservedAreas, "kResultShowButtonOverReservedAreas", ""},
    {kResultHideButtonOverReservedAreas, "kResultHideButtonOverReservedAreas", ""},
    {kResultLayoutNotRead, "kResultLayoutNotRead", ""},
    {kResultPictureDamaged, "kResultPictureDamaged", "kWarn_upload_damaged_pic"},
    {kResultNotMp4, "kResultNotMp4", ""},
    {kResultLinkInTheme, "kResultLinkInTheme", ""},
    {kResultXmlMalformed, "kResultXmlMalformed", ""},
    {kResultXmlTooLarge, "kResultXmlTooLarge", ""},
    {kResultLayoutTooDeep, "kResultLayoutTooDeep", ""},
    {kResultFileNotWritable, "kResultFileNotWritable", ""},
    {kResultLayoutTooLarge, "kResultLayoutTooLarge", ""},
    {kResultThemeFolderNotWritable, "kResultThemeFolderNotWritable", ""},
    {kResultXmlTooDeep, "kResultXmlTooDeep", ""},
    {kResultPictureOutsideTheme, "kResultPictureOutsideTheme", ""},
    {kResultDividesByZero, "kResultDividesByZero", ""},
    {kResultNotANumber, "kResultNotANumber", ""},
    {kResultSizeNotPositive, "kResultSizeNotPositive", ""},
    {kResultBeyondScreen, "kResultBeyondScreen", ""},
    {kResultTimingUnusable, "kResultTimingUnusable", ""},
    {kResultSrcTooLong, "kResultSrcTooLong", ""},
    {kResultLayoutWouldBeTooLarge, "kResultLayoutWouldBeTooLarge", ""},
    {kResultOverflows, "kResultOverflows", ""},
};

// Returns the row itself, or null for a code without one: -9 finds a row, while -8 runs through
// the whole table and finds none. Both callers must test for null before reading a column.
const CodeText* find(int32_t code) {
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

}  // namespace

// -14 gives "kResultNoSuchNode"; -8 gives the empty text.
const char* ResultCodeName(int32_t code) {
    const CodeText* entry = find(code);
    return entry != nullptr ? entry->name : "";
}

// The empty text has two causes that the caller cannot tell apart: -14 has a row with an empty
// key, and -8 has no row at all. ResultCodeName separates them when that matters.
const char* ResultCodeLanguageKey(int32_t code) {
    const CodeText* entry = find(code);
    return entry != nullptr ? entry->languageKey : "";
}
