// The shell's part of the skin: every layout builds, the controls the main window, its title bar and
// the start pages find by name are in the layouts that build them, and the pictures the code names
// (not the layouts) are in the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/skinLayoutCheck.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

// Both tests work on the skin's files in the program folder and open no window. One hands a table
// of layouts and control names to the shared layout check, the other looks for single files. The
// closing slash matters, because file names are appended directly: "png/shez1.png" becomes
// ".../skin/ZRThemeDesign/png/shez1.png".
const std::string kSkin = zth::test::ProgramFolder() + "/skin/ZRThemeDesign/";

TEST(ShellSkin, TheLayoutsHoldEveryControlTheShellLooksUp) {
    // Each entry pairs one layout file with the names that have to be found in it. Odd spellings
    // such as L"sotfware_version" are the names themselves, so changing one means changing the
    // layout, the code that looks it up and this table together.
    const std::vector<LayoutNames> lookups = {
        {"skin.xml",
         {L"closebtn", L"maxbtn", L"restorebtn", L"minbtn", L"MainFrameTab", L"aboutbackBtn", L"TOP_TAB_BAR",
          L"ch_btn", L"en_btn", L"ResGlobleErrorBtn", L"ResMainBussinessLayout", L"MainWelecomeTab",
          L"control_history_116", L"ThemesBtn", L"ResPreviewReturn", L"VideoWallBtn", L"aboutbtn",
          L"ThemePreviewBackBtn", L"sotfware_version", L"ResEditErrorHorLayout", L"MainProductName"}},
        {"toptitle.xml", {L"ThemeTitle", L"top_connect_text", L"myphone", L"newcourse"}},
        {"res_edit_page.xml", {L"TabLayoutModule"}},
        {"res_preview_emptytheme_page.xml", {L"ThemeResNewBtn", L"ThemeResLoadBtn", L"ResPreviewEmptyThemeTip"}},
        {"res_preview_page.xml", {L"ResPreviewPageTitle"}},
        {"res_edit_unlock_page.xml",
         {L"ResEditUnlockSlideBtn", L"ResEditUnlockMagazineBtn", L"ResEditUnlockChangeBtn", L"ResEditUnlockVideoBtn",
          L"ResEditUnlockModule"}},
        {"res_edit_unlock_slide_page.xml",
         {L"UserItSelfUnlockSlide_Check", L"ResEditUnlockSlideUploadPicBtn", L"ResEditUnlockSlideUploadPicLab",
          L"ResEditUnlockSlidePreviewPic", L"ResEditUnlockSlidePreviewDesc"}},
        {"res_edit_unlock_magazine_page.xml",
         {L"UserItSelfUnlockMagazine_Check", L"ResEditUnlockMagazineUploadPicBtn", L"ResEditUnlockMagazineUploadPicLab",
          L"ResEditUnlockMagazinePreviewPic", L"ResEditUnlockMagazinePreviewDesc"}},
        {"res_edit_unlock_change_page.xml",
         {L"UserItSelfUnlockChangeCheck", L"ResEditUnlockChangeModule", L"ResEditUnlockChangePreviewDesc"}},
        {"res_edit_unlock_video_page.xml",
         {L"UserItSelfUnlockVideo_Check", L"UnlockVideoPreviewDesc", L"UnlockVideoPreview", L"ResEditUnlockVideoModule",
          L"ResEditUnlockVideoPictureBtn", L"ResEditUnlockVideoTimeBtn", L"Res_Unlock_video_picture",
          L"UnlockVideoPreviewPosition", L"UnlockVideoPreviewPositionBtnup", L"UnlockVideoPreviewPositionDown",
          L"UnlockVideoPreviewPositionBtnDown", L"Videobtnupfloor", L"videopositionx", L"videopositiony",
          L"videopositionw", L"videopositionh", L"UserItSelfUnlockVideoName", L"UnlockVideoPreviewLab"}},
    };
    // The check returns one text per problem and an empty list when all is well. ADD_FAILURE does
    // not stop the test, so one run reports every problem.
    for (const std::string& problem : checkSkinLayouts(kSkin, lookups))
        ADD_FAILURE() << problem;
}

TEST(ShellSkin, ThePicturesAndTutorialsTheCodeNamesAreThere) {
    // A missing file makes is_regular_file return false, and so does a folder of that name. EXPECT
    // goes on to the next file, so a single run names each one that is absent.
    for (const char* file : {"png/zyw-a.png", "png/zyw-b.png", "png/zyqh-a.png", "png/zyqh-b.png", "png/sysp-on.png",
                             "png/sysp-off.png", "png/shez1.png", "png/lianx1.png", "png/duanx1.png", "png/tongzh1.png",
                             "tutorial/tutorial_zh.html", "tutorial/tutorial_en.html", "config.ini"})
        EXPECT_TRUE(std::filesystem::is_regular_file(kSkin + file)) << file;
}

}  // namespace
}  // namespace zth::test
