// The theme-list start page: its layout file.
#include "app/resPreviewPage.h"

CResPreviewPage::CResPreviewPage(CPaintManagerUI* manager) : ZLayoutPage(manager, L"res_preview_page.xml") {}
