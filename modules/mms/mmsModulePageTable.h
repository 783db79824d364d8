// The messaging module page's sheet: its layout, tabs, buttons, title, module key, capture file and
// example pictures.
#pragma once

#include "editkit/modulePage/resEditModulePage.h"

const ModulePageSheet& MmsModulePageSheet();
