// The contacts module-global page's sheet: its screen, its node {"contacts","commonSetting",...},
// the prefix of its 69 swatches, the buttons that re-read the theme and its version rule.
#pragma once

#include <span>

#include "editkit/modulePage/moduleGlobalPage.h"
#include "editkit/modulePage/moduleGlobalTables.h"

const ModuleGlobalSheet& ContactsModuleGlobalSheet();

// The 69 swatches of the page: swatch name to the colour resource it edits.
using ContactsGlobalElement = ModuleGlobalButton;
std::span<const ContactsGlobalElement> ContactsGlobalElements();
