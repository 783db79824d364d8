// Whether the open theme is a big theme: the main window enables its big-theme module buttons by it.
#pragma once

// False while no theme is open; written by whoever opens or creates a theme or switches its size.
extern bool g_bigThemeMode;
