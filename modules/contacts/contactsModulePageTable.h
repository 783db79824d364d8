// The contacts module page's sheet: its layout, tabs, buttons, sub-page bar, module key, capture
// file and example pictures.
#pragma once

#include "editkit/modulePage/resEditModulePage.h"

// The module-global page's tab, the More page's and the simple page's.
inline constexpr int kContactsMoreTab = 5;
inline constexpr int kContactsGlobalTab = 6;
inline constexpr int kContactsSimpleTab = 7;

const ModulePageSheet& ContactsModulePageSheet();
