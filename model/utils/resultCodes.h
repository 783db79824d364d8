// The model's result codes: 0 for success, a negative value naming what failed. A page turns a code
// into a message box by the language key the code is shown with.
#pragma once

#include <cstdint>

enum ResultCode : int32_t {
    kResultOk = 0,
    // Nothing to act on, or the step did not complete.
    kResultNotDone = -1,
    // A file missing, an empty path, a file not readable and writable; a layout picture missing.
    kResultFileMissing = -2,
    // A file was not copied into the theme.
    kResultCopyFailed = -3,
    // A check failed: source equals target, an unlocker group or the music control incomplete, an
    // index out of range.
    kResultCheckFailed = -4,
    // A file name with a character outside printable ASCII (32 to 126).
    kResultNameNotAscii = -5,
    // A node or child that the operation needs is missing.
    kResultRequiredNodeMissing = -6,
    // A smart-icon change on a theme that is not VEXO9.1.
    kResultNotVexo91 = -7,
    // A reserved name, an index or prefix out of its form, a name or value not accepted.
    kResultNotAccepted = -9,
    // A file was not deleted.
    kResultDeleteFailed = -10,
    // A music toggle button's new attributes lack one of "x", "y", "w", "h".
    kResultAttributesIncomplete = -11,
    // A display index beyond the pendant display order.
    kResultBeyondDisplayOrder = -13,
    // No node or element of that name at that place.
    kResultNoSuchNode = -14,
    // A folder was not created.
    kResultFolderNotCreated = -17,
    // An empty text where a pattern is required.
    kResultTextEmpty = -18,
    // A text that does not match its pattern as a whole.
    kResultTextMismatch = -19,
    // A file empty or larger than its limit.
    kResultFileSize = -20,
    // A file type not accepted.
    kResultFileType = -21,
    // A pixel size not accepted.
    kResultPixelSize = -22,
    // A pixel size that cannot be read.
    kResultPixelSizeUnreadable = -23,
    // Parts of the lock screen's music control missing, recorded by the amazing layout's check.
    kResultMusicPrevButtonMissing = -24,
    kResultMusicNextButtonMissing = -25,
    kResultMusicPauseButtonMissing = -26,
    kResultMusicPlayButtonMissing = -27,
    kResultMusicPrevPictureMissing = -28,
    kResultMusicPrevPressedPictureMissing = -29,
    kResultMusicNextPictureMissing = -30,
    kResultMusicNextPressedPictureMissing = -31,
    kResultMusicPausePictureMissing = -32,
    kResultMusicPlayPictureMissing = -33,
    // A music toggle button lying over every reserved area of the phone's screen.
    kResultShowButtonOverReservedAreas = -36,
    kResultHideButtonOverReservedAreas = -37,
    // The lock screen's layout file was refused or cut when it was read (too large, not XML, nested
    // too deep); it is kept as it is and not saved over.
    kResultLayoutNotRead = -38,
    // A PNG or JPEG picture whose image data is cut short or corrupt.
    kResultPictureDamaged = -39,
    // A video file that is not MP4 (its first box is not "ftyp").
    kResultNotMp4 = -40,
    // A symbolic link in the theme folder: only regular files inside the folder are read.
    kResultLinkInTheme = -41,
    // An XML file of the theme that is not well-formed; it is kept as it is and not saved over.
    kResultXmlMalformed = -42,
    // An XML file of the theme above the size read (16 MiB); kept as it is and not saved over.
    kResultXmlTooLarge = -43,
    // The lock screen's layout nested deeper than its elements may be (32 levels).
    kResultLayoutTooDeep = -44,
    // A file of the theme that is there but may not be written (read-only).
    kResultFileNotWritable = -45,
    // The lock screen's layout file larger than the 4 MiB it may have.
    kResultLayoutTooLarge = -46,
    // The theme's folder may not be written (read-only).
    kResultThemeFolderNotWritable = -47,
    // An XML file nested deeper than the XML reader goes (100 levels); kept as it is and not saved
    // over.
    kResultXmlTooDeep = -48,
    // A picture path of the lock screen's layout that leads out of its picture folder ("../", an
    // absolute path, a folder in the name): never read, copied or written.
    kResultPictureOutsideTheme = -49,
    // Values of the lock screen's layout that the phone cannot use, named by the theme check with
    // their element and attribute: a geometry value that divides by zero; a value that is no
    // number (a geometry value without one, "NaN", a timing in another form than whole
    // milliseconds); a width or height of zero or less; a place or size beyond what a phone's
    // screen shows (kMaxLayoutPlace, kMaxLayoutSize); a negative timing or one beyond
    // kMaxAnimationMillis; a "src" longer than any file name.
    kResultDividesByZero = -50,
    kResultNotANumber = -51,
    kResultSizeNotPositive = -52,
    kResultBeyondScreen = -53,
    kResultTimingUnusable = -54,
    kResultSrcTooLong = -55,
    // A save of the lock screen's layout that would write a file larger than the 4 MiB that the
    // layout is read back with: nothing is written. The theme check names such a layout too.
    kResultLayoutWouldBeTooLarge = -56,
    // A geometry value of the lock screen's layout whose quotient leaves the phone's 32-bit
    // numbers (-2147483648 divided by -1), named by the theme check.
    kResultOverflows = -57,
};

// The code's name as written above ("kResultNoSuchNode"), for messages and test output; the empty
// text for a value without a name.
const char* ResultCodeName(int32_t code);

// The language key of the warning that every picture page shows for the code; the empty text for a
// code that has none, for which each page shows its own general warning.
const char* ResultCodeLanguageKey(int32_t code);
