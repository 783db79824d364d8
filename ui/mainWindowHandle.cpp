// The main window's handle.
#include "ui/mainWindowHandle.h"

zth::win::HWND g_mainWindowHandle = nullptr;
