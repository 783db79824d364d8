// The notification-panel module page's sheet: its layout, sub-pages, buttons and example pictures.
#pragma once

#include "editkit/modulePage/resEditModulePage.h"

const ModulePageSheet& SystemuiModulePageSheet();
