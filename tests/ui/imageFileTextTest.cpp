// Image texts for pictures named by their full path: the control library reads back the very file,
// with the attributes that follow it, whatever quotes or '=' the program folder's name holds.
#include "ui/imageFileText.h"

#include <gtest/gtest.h>

#include "platform/sys/utf.h"
#include "ui/duiNames.h"

namespace {

TEST(ImageFileText, TheLibraryReadsBackTheFileAndItsAttributes) {
    struct Case {
        const wchar_t* path;
        const wchar_t* attributes;
        bool plain;
    };
    const Case cases[] = {
        {L"/opt/zth/skin/png/gb.png", L"", true},
        {L"/opt/o'brien/skin/png/gb.png", L"", true},
        {L"/opt/a='b'/skin/png/gb.png", L"", false},
        {L"/opt/a=\"b\"/skin/png/gb.png", L"", false},
        {L"/opt/a='b\"/skin/png/gb.png", L"", true},
        {L"/opt/zth/skin/png/gb.png", L"source='0, 0, 17, 17'", false},
        {L"/opt/o'brien/skin/scroll.png", L"source='0, 0, 6, 72' corner='0, 10, 4, 10'", false},
    };
    for (const Case& c : cases) {
        const std::string what = zth::sys::wideToUtf8(c.path);
        const std::wstring text = ImageFileText(c.path, c.attributes);
        ASSERT_FALSE(text.empty()) << what;
        EXPECT_EQ(text == c.path, c.plain) << what;
        TDrawInfo info;
        ASSERT_TRUE(CRenderEngine::ParseImageString(text.c_str(), info)) << what;
        EXPECT_EQ(info.sImageName.str(), c.path) << what;
        if (c.attributes[0] != L'\0') {
            EXPECT_NE(info.rcSource.right, 0) << what << ": the source rectangle was read";
        }
    }
}

TEST(ImageFileText, APathThatMustBeQuotedButHoldsBothQuotesNamesNoPicture) {
    EXPECT_EQ(ImageFileText(L"/opt/a='b'\"/gb.png"), L"");
    EXPECT_EQ(ImageFileText(L"/opt/o'brien\"/gb.png", L"source='0, 0, 17, 17'"), L"");
}

}  // namespace
