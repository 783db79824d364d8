// The file-name rule of pendant pictures: which paths it refuses, with which warning.
#include "lockscreen/pendants/pendantFileName.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

// Each path goes through CheckPendantFileName, and both its answer and the message box it raises
// are compared. For a refused path the modal action is set up before the call, as it has to read
// the box and press OK while the call runs; the copy it keeps in shown is checked afterwards.
class PendantFileNameTest : public PageTest {};

TEST_F(PendantFileNameTest, TitlesHoldingNumberUnderscoreAreRefusedWithAWarning) {
    struct Case {
        const wchar_t* path;
        bool accepted;
    };
    // Only the part after the last slash or backslash counts, and case matters: mynumber_3.png is
    // refused, while number_pics\a.png, Number_3.png and number.png pass.
    const Case cases[] = {
        {L"C:\\pics\\number_3.png", false}, {L"C:\\pics\\mynumber_3.png", false}, {L"C:\\pics\\my number_x.png", false},
        {L"/a/mynumber_3.png", false},      {L"C:\\number_pics\\a.png", true},    {L"C:\\pics\\Number_3.png", true},
        {L"/number_pics/a.png", true},      {L"/a/number.png", true},
    };
    for (const Case& c : cases) {
        std::vector<ShownMessageBox> shown;
        if (!c.accepted) {
            backend->expectModal([&](HWND hwnd) {
                ShownMessageBox box;
                ASSERT_TRUE(readMessageBox(hwnd, box));
                shown.push_back(box);
                pressMessageBoxOk(*backend, hwnd);
            });
        }
        EXPECT_EQ(CheckPendantFileName(c.path), c.accepted) << sys::wideToUtf8(c.path);
        // An assert, since the checks below read shown[0].
        ASSERT_EQ(shown.size(), c.accepted ? 0u : 1u) << sys::wideToUtf8(c.path);
        if (!c.accepted) {
            EXPECT_EQ(shown[0].title, GetLanguageText(L"kDialog_Title_Waning_Info"));
            EXPECT_EQ(shown[0].text, GetLanguageText(L"kWarn_without_music_number"));
            EXPECT_FALSE(shown[0].cancelShown);
        }
    }
}

}  // namespace
}  // namespace zth::test
