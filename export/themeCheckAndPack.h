// The theme check and the packing into a ".zth" file that the export dialog and the phone
// synchronisation share, with what the designer sees of a failed check: the main window's error
// area and error page with the list, and the warnings.
#pragma once

#include <string>

#include "ui/duiNames.h"

enum class CheckAndPackResult { Packed, CheckFailed, PackFailed, Cancelled };

// Checks the open theme and packs it, both on a shell worker under the wait window over `owner`
// (runWithWaitWindow.h), whose Cancel stops them: Cancelled, with no message, leaves a package that
// was at `packagePath` before as it was. A failed check shows "ResEditErrorHorLayout" of
// `mainPaintManager`, warns "kWarn_export_theme_error" over `owner`, sends "Notify_Error_List_Msg"
// with the list and the theme's title to g_errorPage and shows that page. A passed check hides
// both and packs the theme into `packagePath` (UTF-8); "kWarn_popout_failed", with the cause the
// packing reports, when packing fails or leaves no file there.
// UI thread; a theme must be open.
CheckAndPackResult CheckAndPackTheme(CPaintManagerUI* mainPaintManager, HWND owner, const std::string& packagePath);

// Right after a theme is opened: when it holds files that neither the check nor the export lets
// through (a symbolic link, a colour file that could not be read), shows the error area and the
// error page with them, as a failed check does, without its warning. UI thread.
void ShowRefusedThemeFiles(CPaintManagerUI* mainPaintManager);

// The value `key` of the open theme's description, empty when there is none or no theme is open.
std::wstring ThemeDescriptionValue(const char* key);
