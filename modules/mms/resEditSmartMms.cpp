// CResEditSmartMms's construction.
#include "modules/mms/resEditSmartMms.h"

CResEditSmartMms::CResEditSmartMms(CPaintManagerUI*) {}
