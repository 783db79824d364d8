// The icons module in the started program on the headless backend: the editing page's module
// button shows the system icons with the capture button, and the capture button stores the icons
// screen as the theme's preview picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/theme/themeResource.h"
#include "platform/duilib/tabLayoutUI.h"
#include "startedProgram.h"
#include "support/messageBoxScript.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

class IconsModuleInProgramTest : public StartedProgramTest {};

TEST_F(IconsModuleInProgramTest, CaptureButtonOfTheIconsModuleStoresThePreviewPictures) {
    writeLanguageChoice("2");
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, false, "Ocean"), nullptr);
    ASSERT_NE(start(), nullptr);
    static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
    mainManager().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    clickNamed(L"ResEditIconBtn");
    backend->pumpUntilIdle();
    ASSERT_TRUE(named(L"ScreenCaptureBtn")->IsVisible());
    std::vector<std::wstring> boxes;
    backend->expectModal([this, &boxes](HWND box) {
        ShownMessageBox shown;
        EXPECT_TRUE(readMessageBox(box, shown));
        boxes.push_back(shown.text);
        pressMessageBoxOk(*backend, box);
    });
    clickNamed(L"ScreenCaptureBtn");
    backend->pumpUntilIdle();
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kScreen_Capture_remind")});
    EXPECT_TRUE(fs::is_regular_file(programFolder() + "screencapture/preview_icons_0.jpg"));
    EXPECT_TRUE(fs::is_regular_file(programFolder() + "screencapture/icon_small_1.jpg"));
    clickNamed(L"ResEditIconOtherBtn");
    backend->pumpUntilIdle();
    EXPECT_FALSE(named(L"ScreenCaptureBtn")->IsVisible());
}

}  // namespace
}  // namespace zth::test
