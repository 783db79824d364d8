// CResEditModuleGobleMms's construction.
#include "modules/mms/resEditModuleGobleMms.h"

CResEditModuleGobleMms::CResEditModuleGobleMms(CPaintManagerUI*) {}
