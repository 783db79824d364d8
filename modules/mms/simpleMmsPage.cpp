// CSimpleMmsPage's construction.
#include "modules/mms/simpleMmsPage.h"

CSimpleMmsPage::CSimpleMmsPage(CPaintManagerUI* manager) : CColorAndPictureManagerPage(manager) {}
