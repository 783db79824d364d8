// CResEditMmsPage's sheet.
#include "modules/mms/resEditMmsPage.h"

#include "modules/mms/mmsModulePageTable.h"

// Hands the base the finished messaging sheet; nothing is built here.
CResEditMmsPage::CResEditMmsPage(CPaintManagerUI* manager) : CResEditModulePage(manager, MmsModulePageSheet()) {}
