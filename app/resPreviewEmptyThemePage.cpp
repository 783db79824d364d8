// The empty-theme start page: its layout file.
#include "app/resPreviewEmptyThemePage.h"

CResPreviewEmptyThemePage::CResPreviewEmptyThemePage(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_preview_emptytheme_page.xml") {}
