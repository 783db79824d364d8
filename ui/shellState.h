// The shell's state that the pages below it read and write: the main window's handle and the
// controls of it that other pages reach, the open theme's size and the flags that pass between
// the editing pages. The shell sets them; the pages read them.
#pragma once

#include <array>
#include <atomic>

#include "ui/duiNames.h"

class CResEditErrorPage;

// The main window's handle, owner of every message box and file or colour dialog; null until the main window's init.
extern HWND g_mainWindowHandle;
// The theme error page that shows every error list; null until the main window's init, and without its place.
extern CResEditErrorPage* g_errorPage;
// Whether the open theme is a big theme: the main window enables its big-theme module buttons by it.
extern bool g_bigThemeMode;
// The main window's big/small switch "ThemeMenuCheck", read by the export dialog; null until its theme menu is set up.
extern CCheckBoxUI* g_themeMenuCheck;
// The editing page's module tab layout "TabLayoutModule"; its current page tells which module is shown.
extern CTabLayoutUI* g_moduleTabLayout;
// Set from the editing page's export button until the export dialog is closed or confirmed; the picture grid reads it.
extern bool g_exportDialogOpen;
// Whether the amazing wallpaper page's 1920 and 2160 lock-wallpaper lists held as many pictures at the last save click;
// the main window sets it from the theme's lists when it opens or makes a theme.
extern bool g_unlockWallpapersBalanced;
// Set by a lock-screen reminder row while it shows its sample picture (the charging row's style
// choice among them); the main window clears it when the designer returns to the theme list.
extern bool g_remindSampleShown;
// Set by whatever talks to the phone (a worker thread) when its adb command started the adb server
// of tools/adb: the program's end stops that server only then, since an adb server started
// elsewhere serves other programs too.
extern std::atomic<bool> g_adbServerStartedHere;
// The font sizes that the preview canvas's text items offer, in this order.
inline constexpr std::array<int, 14> g_fontSizes = {10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Puts every variable above back to its value at start.
void ResetShellState();
