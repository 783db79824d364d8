// The main window's handle.
#include "ui/mainWindowHandle.h"

HWND g_mainWindowHandle = nullptr;
