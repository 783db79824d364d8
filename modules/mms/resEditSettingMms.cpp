// CResEditSettingMms's construction.
#include "modules/mms/resEditSettingMms.h"

CResEditSettingMms::CResEditSettingMms(CPaintManagerUI*) {}
