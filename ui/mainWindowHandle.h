// The main window's handle, the owner of every message box and file or colour dialog.
#pragma once

#include "ui/duiNames.h"

// Set by the main window's init step; null until then.
extern HWND g_mainWindowHandle;
