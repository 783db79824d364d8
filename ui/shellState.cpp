// The shell's state, with its values at start.
#include "ui/shellState.h"

// Defines the shell's shared variables with their start values, and one function that assigns
// those same values again at run time.
HWND g_mainWindowHandle = nullptr;
CResEditErrorPage* g_errorPage = nullptr;
bool g_bigThemeMode = false;
CCheckBoxUI* g_themeMenuCheck = nullptr;
CTabLayoutUI* g_moduleTabLayout = nullptr;
bool g_exportDialogOpen = false;
bool g_unlockWallpapersBalanced = false;
bool g_remindSampleShown = false;
std::atomic<bool> g_adbServerStartedHere = false;

// Only drops the pointers, destroying nothing; a variable added above needs its own line here.
void ResetShellState() {
    g_mainWindowHandle = nullptr;
    g_errorPage = nullptr;
    g_bigThemeMode = false;
    g_themeMenuCheck = nullptr;
    g_moduleTabLayout = nullptr;
    g_exportDialogOpen = false;
    g_unlockWallpapersBalanced = false;
    g_remindSampleShown = false;
    g_adbServerStartedHere = false;
}
