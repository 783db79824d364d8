// What the picture grid takes from the skin folder of the build: its texts in both languages,
// through the language files and the key map, its pictures at the sizes the cells draw them, and
// the two fixed pictures of the program folder's root.
#include <gtest/gtest.h>

#include <string>

#include "model/utils/textUtils.h"
#include "support/pageFixture.h"
#include "support/savedPicture.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/themePicturePaths.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

using PictureGridSkinTest = PageTest;

TEST_F(PictureGridSkinTest, TheGridsTextsExistInBothLanguages) {
    const wchar_t* keys[] = {L"file_load", L"kTransformation_icon_static_special", L"kIcon_systemIcon_static_format",
                             L"kIcon_systemIcon_static_size", L"kIcon_no_size"};
    std::wstring replace[2];
    for (int language : {0, 1}) {
        useLanguage(language);
        for (const wchar_t* key : keys)
            EXPECT_FALSE(GetLanguageText(key).empty()) << sys::wideToUtf8(key) << " in language " << language;
        replace[language] = GetKeyMapText("replace_file");
        EXPECT_FALSE(replace[language].empty()) << "replace_file in language " << language;
    }
    EXPECT_NE(replace[0], replace[1]) << "the key map leads to each language's own text";
}

TEST_F(PictureGridSkinTest, TheCellPicturesAreRenderedAtTheirSizes) {
    struct Case {
        const char* file;
        unsigned side;
    };
    const Case cases[] = {{"reducesmall.png", 21}, {"ryx.png", 15}, {"ryx-x.png", 15}, {"add-new.png", 80}};
    for (const Case& c : cases) {
        const SavedPicture picture(programFolder() + "skin/ZRThemeDesign/png/" + c.file);
        EXPECT_EQ(picture.width(), c.side) << c.file;
        EXPECT_EQ(picture.height(), c.side) << c.file;
    }
}

TEST_F(PictureGridSkinTest, TheGridsWarningsExistInBothLanguages) {
    const wchar_t* keys[] = {L"kWarn_frame_upload_gifonlyone", L"kWarn_frame_upload_hundred",
                             L"kWarn_frame_upload_tenpicture", L"kWarn_upload_systemui_pic", L"KWarn_upload_JPGPNG",
                             L"kWarn_ninepatch_crunch_fail",  L"kWarn_save_picture_fail"};
    for (int language : {0, 1}) {
        useLanguage(language);
        for (const wchar_t* key : keys)
            EXPECT_FALSE(GetLanguageText(key).empty()) << sys::wideToUtf8(key) << " in language " << language;
    }
}

// The picture-path functions name these files; the build makes them in the program folder.
TEST_F(PictureGridSkinTest, TheProgramFoldersDefaultPicturesAreBuilt) {
    const std::string built = zth::test::ProgramFolder() + "/";
    for (const char* name : {"default.png", "missdefault.png"}) {
        const SavedPicture picture(built + name);
        EXPECT_EQ(picture.width(), 80u) << name;
        EXPECT_EQ(picture.height(), 80u) << name;
    }
    EXPECT_EQ(sys::wideToUtf8(GetDefaultPicturePath()), programFolder() + "default.png");
    EXPECT_EQ(sys::wideToUtf8(GetMissingPicturePath()), programFolder() + "missdefault.png");
}

}  // namespace
}  // namespace zth::test
