// The main window's handle, the owner of every message box and file or colour dialog.
#pragma once

#include "platform/win/winTypes.h"

// Set by the main window's init step; null until then.
extern zth::win::HWND g_mainWindowHandle;
