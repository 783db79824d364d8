// The checks every picture the designer brings into the theme passes first: a file name without
// double-byte characters, a size limit in KB, the picture's ending and its case, and the pixel size
// read from the picture's header. A refusal is shown in a warning box by language key.
#pragma once

#include <string>

// 1 when the text holds two consecutive bytes of 0x80 or more (a double-byte character such as a
// Chinese one; in UTF-8 any character beyond ASCII), else 0.
int HasDoubleByteChar(const char* text);

// The size a picture file's header declares, when the file is a whole picture of a format the
// imaging layer decodes, within its bounds; 0 x 0 otherwise, as for a picture that cannot be decoded.
void ReadPictureFileSize(const std::wstring& path, int& width, int& height);

// In order, the first failing step ending the check: unless `skipNameCheck`, a file name (after
// the last '/' or '\') with a double-byte character is refused with "kWarn_upload_include_ch"; a
// path that is no readable regular file is refused without a message; a size in whole KB above
// `maxKB` is refused with `sizeKey`; a path ending in "jpg" or "png" passes, with `width` and
// `height` set to the size its header declares (0 and 0 for a picture that cannot be decoded);
// any other ending is refused with "kWarn_upload_pic_lower" when it is "JPG" or "PNG", else with
// "kWarn_upload_jpgorpng_pic". Warnings have the title "kDialog_Title_Waning_Info", an OK button
// only and the main window as owner.
bool CheckUploadImage(const std::wstring& path, int& width, int& height, bool skipNameCheck, int maxKB,
                      const std::wstring& sizeKey);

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
