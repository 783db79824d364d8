// The start page shown while themes are on disk: a heading above the theme list, whose page the
// layout's "history_theme_res_list" tag brings. Everything it shows comes from its layout.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResPreviewPage : public ZLayoutPage {
public:
    // Builds "res_preview_page.xml" into the page.
    explicit CResPreviewPage(CPaintManagerUI* manager);
};
