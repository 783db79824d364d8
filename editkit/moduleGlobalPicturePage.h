// The picture page of a module-global page: the module's common 9-patch pictures in a grid, which
// the module-global page fills from the theme (LoadPictures); the page itself relabels them on a
// data reload and writes a replaced picture into the theme.
#pragma once

#include "editkit/pictureSelectPage.h"

class CModuleGlobalPicturePage : public CPictureSelectPage {
public:
    CModuleGlobalPicturePage(CPaintManagerUI* manager, const PictureSelectPageSheet& sheet)
        : CPictureSelectPage(manager, sheet) {}

    using CPictureSelectPage::LoadPictures;
};
