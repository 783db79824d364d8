// What the picture grid takes from the skin folder of the build: its texts in both languages,
// through the language files and the key map, and its pictures at the sizes the cells draw them.
#include <gtest/gtest.h>

#include <string>

#include "model/utils/textUtils.h"
#include "support/pageFixture.h"
#include "support/savedPicture.h"
#include "ui/languageTables.h"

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

}  // namespace
}  // namespace zth::test
