// The checks every picture the designer brings into the theme passes first: a file name without
// double-byte characters, a size limit in KB, the picture's ending and its case, and the pixel size
// read from the picture's header. A refusal is shown in a warning box by language key. The intake
// check of the lock-screen pages adds the picture's content: its kind, wholeness and pixel size.
#pragma once

#include <string>

// 1 when the text holds two consecutive bytes of 0x80 or more (a double-byte character such as a
// Chinese one; in UTF-8 any character beyond ASCII), else 0.
int HasDoubleByteChar(const char* text);

// How a check looks at a file: as it is now (a file the designer or a tool just gave), or as the
// picture cache last looked at it (a picture a page shows again on a reload, which then agrees
// with the pixels the page draws; see RecentFileStamp).
enum class FileLook { Now, AsShown };

// The size a picture file's header declares, when the file is a whole picture of a format the
// imaging layer decodes, within its bounds; 0 x 0 otherwise, as for a picture that cannot be decoded.
void ReadPictureFileSize(const std::wstring& path, int& width, int& height, FileLook look = FileLook::Now);

// In order, the first failing step ending the check: unless `skipNameCheck`, a file name (after
// the last '/' or '\') with a double-byte character is refused with "kWarn_upload_include_ch"; a
// path that is no readable regular file is refused without a message; a size in whole KB above
// `maxKB` is refused with `sizeKey`; a path ending in "jpg" or "png" passes, with `width` and
// `height` set to the size its header declares (0 and 0 for a picture that cannot be decoded);
// any other ending is refused with "kWarn_upload_pic_lower" when it is "JPG" or "PNG", else with
// "kWarn_upload_jpgorpng_pic". Warnings have the title "kDialog_Title_Waning_Info", an OK button
// only and the main window as owner.
bool CheckUploadImage(const std::wstring& path, int& width, int& height, bool skipNameCheck, int maxKB,
                      const std::wstring& sizeKey, FileLook look = FileLook::Now);

// The same check for pictures that may be GIF animations; the ending decides first and its case
// does not matter. After the name step: a path whose last three characters are not "jpg", "png"
// or "gif" in any case (a path shorter than three characters included) is refused with
// "kWarn_upload_jpgorpngorgif_pic"; a file that cannot be opened is refused without a message; a
// JPEG or PNG above `maxKB` is refused with `sizeKey`, a GIF above 10 x `maxKB` with
// "kWarn_upload_lessthenoneM_gif"; otherwise it passes with the size its header declares.
bool CheckUploadImageGif(const std::wstring& path, int& width, int& height, bool skipNameCheck, int maxKB,
                         const std::wstring& sizeKey);

// False, with the warning "kWarn_upload_pic_lower", for a path ending in "jpg" or "png" with any
// upper-case letter; every other path passes. Pages call it on a dropped or chosen file first.
bool CheckLowerCaseExtension(const std::wstring& path);

// The kinds of picture a page takes, by content and by the file's ending.
enum class PictureKinds { PngOrJpeg, Jpeg };

// What a page takes of a picture: its kinds, the file size limit with the key of its warning, the
// largest pixel size it draws, and whether the file's own name is tested.
struct PictureIntakeRule {
    PictureKinds kinds = PictureKinds::PngOrJpeg;
    int maxKB = 1024;
    const wchar_t* sizeKey = L"kWarn_upload_lessthenoneM_pic";
    int maxWidth = 0;
    int maxHeight = 0;
    bool nameCheck = false;
};

// Pictures drawn on the lock screen: PNG or JPEG of at most 1 MB and no larger than the tallest
// lock screen of the versions, 1080 x 2160. The pendant pages (pendants and their frames) test the
// file's own name too; the clock and reminder pictures warn of a PNG that is too large.
inline constexpr PictureIntakeRule kPendantPictureRule{PictureKinds::PngOrJpeg, 1024,
                                                       L"kWarn_upload_lessthenoneM_pic", 1080, 2160, true};
inline constexpr PictureIntakeRule kClockAndReminderPictureRule{
    PictureKinds::PngOrJpeg, 1024, L"kWarn_upload_lessthenoneM_png_pic", 1080, 2160, false};
// Lock wallpapers: JPEG of at most 1 MB, no larger than the tallest lock screen.
inline constexpr PictureIntakeRule kLockWallpaperRule{PictureKinds::Jpeg, 1024, L"kWarn_upload_lessthenoneM_pic",
                                                      1080, 2160, false};

// The text of the refusal of the file by the rule, empty when the file is taken (`width` and
// `height` then hold its size). In order, the first failing step deciding: the name (as
// CheckUploadImage), a readable regular file, the size in KB, a lower-case ending of a kind the
// rule takes, a file that is not empty, a content of such a kind, a size within the rule's pixel
// bound, and a whole picture (every pixel its header promises is in the file). The text names the
// file and the cause in the UI language.
std::wstring PictureIntakeRefusal(const std::wstring& path, const PictureIntakeRule& rule, int& width, int& height);

// The language key of why the file holds no whole picture of the kinds, the first that applies:
// it cannot be read, it is empty, its content is of no such kind, or it is damaged (its header or
// image data cut short or corrupt); null when it holds one. A picture beyond the imaging layer's
// bounds is not read whole: its size is the cause the caller names. The checks that go by the
// file's ending and its pixel size name this cause first, which a picture that cannot be read
// would fail as measuring 0 x 0.
const wchar_t* PictureContentRefusalKey(const std::wstring& path, PictureKinds kinds);
// False, with the refusal that names that cause (FileRefusalText) in the warning box, for a file
// that holds no whole picture of the kinds; true otherwise. The pages that go by CheckUploadImage
// call it before they compare the picture's size with the one they take.
bool CheckPictureContent(const std::wstring& path, PictureKinds kinds);

// The refusal of the file with the cause: "The file "[name]" was not taken: [cause]" for a cause
// in lower case, "... was not taken. [Cause]" for one written as a sentence, in the UI language.
std::wstring FileRefusalText(const std::wstring& path, const std::wstring& cause);

// The same check at the moment a file is chosen: a refusal is shown in the warning box, before the
// page writes anything.
bool CheckPictureIntake(const std::wstring& path, const PictureIntakeRule& rule, int& width, int& height);
