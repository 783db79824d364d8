// The shell's state goes back to its start values, so that what one test's main window or pages
// left there never reaches the next test.
#include "ui/shellState.h"

#include <gtest/gtest.h>

#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"

namespace {

TEST(ShellState, ResetPutsEveryVariableBackToItsStartValue) {
    CCheckBoxUI themeMenuCheck;
    CTabLayoutUI moduleTabs;
    int somewhere = 0;
    g_mainWindowHandle = reinterpret_cast<HWND>(&somewhere);
    g_errorPage = reinterpret_cast<CResEditErrorPage*>(&somewhere);
    g_bigThemeMode = true;
    g_themeMenuCheck = &themeMenuCheck;
    g_moduleTabLayout = &moduleTabs;
    g_exportDialogOpen = true;
    g_unlockWallpapersBalanced = true;
    g_remindSampleShown = true;
    g_adbServerStartedHere = true;

    ResetShellState();

    EXPECT_EQ(g_mainWindowHandle, nullptr);
    EXPECT_EQ(g_errorPage, nullptr);
    EXPECT_FALSE(g_bigThemeMode);
    EXPECT_EQ(g_themeMenuCheck, nullptr);
    EXPECT_EQ(g_moduleTabLayout, nullptr);
    EXPECT_FALSE(g_exportDialogOpen);
    EXPECT_FALSE(g_unlockWallpapersBalanced);
    EXPECT_FALSE(g_remindSampleShown);
    EXPECT_FALSE(g_adbServerStartedHere);
}

}  // namespace
