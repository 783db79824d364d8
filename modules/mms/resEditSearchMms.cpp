// CResEditSearchMms's construction.
#include "modules/mms/resEditSearchMms.h"

CResEditSearchMms::CResEditSearchMms(CPaintManagerUI*) {}
