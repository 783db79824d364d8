// The application shell's big/small theme flag.
#include "app/themeModeFlags.h"

bool g_bigThemeMode = false;
