// The sample screens of the notification-panel simple page as data: layers, hot-spot, links,
// colour entries, picture groups and batch import rows of "drop down notification", "users" and
// "switch sort", and the rule that turns the model's groups into the samples shown.
#pragma once

#include <string>
#include <vector>

#include "editkit/simple/simpleSampleTables.h"

const SimplePageTables& SimpleSystemTables();

// The model's groups with "users" appended (no group of the model: it shows the users panel);
// of exactly three samples the second and the third change places.
std::vector<std::string> SystemuiSampleKeys(std::vector<std::string> modelGroups);
