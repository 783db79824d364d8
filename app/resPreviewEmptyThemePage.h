// The start page shown while no theme is on disk: a picture, a line that says so, and the buttons
// "ThemeResNewBtn" and "ThemeResLoadBtn" that make a new theme or import a theme package (the
// main window acts on their clicks). Everything it shows comes from its layout.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResPreviewEmptyThemePage : public ZLayoutPage {
public:
    // Builds "res_preview_emptytheme_page.xml" into the page.
    explicit CResPreviewEmptyThemePage(CPaintManagerUI* manager);
};
