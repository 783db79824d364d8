// The sample screens of the messaging simple page as data: layers, links, colour and picture
// entries, picture groups and batch import rows of "mms list", "MMS", "smart message" and
// "mms settings".
#pragma once

#include "editkit/simple/simpleSampleTables.h"

const SimplePageTables& SimpleMmsTables();
