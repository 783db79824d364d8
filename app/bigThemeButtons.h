// The module buttons of the editing side that only a big theme offers: enabled, with their coloured
// pictures, in a big theme; disabled, with their grey pictures, in a small one.
#pragma once

#include "ui/duiNames.h"

// Enables or disables global settings, contacts, messaging and notification panel, found by name
// in the paint manager, and gives each the picture of that state.
void ShowBigThemeButtons(CPaintManagerUI& paintManager, bool big);
