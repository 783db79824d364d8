// The picture page of a module-global page: the module's common 9-patch pictures in a grid, which
// the module-global page fills from the theme (LoadPictures); the page itself relabels them on a
// data reload and writes a replaced picture into the theme, also into the modules that share the
// pictures.
#pragma once

#include <span>
#include <string>

#include "editkit/modulePage/pictureSelectPage.h"

class CModuleGlobalPicturePage : public CPictureSelectPage {
public:
    // `sharingModules`: the modules whose {module,"commonSetting","image"} take every replaced
    // picture too, in this order.
    CModuleGlobalPicturePage(CPaintManagerUI* manager, const PictureSelectPageSheet& sheet,
                             std::span<const char* const> sharingModules = {});

    using CPictureSelectPage::LoadPictures;

    // The page's own node first; only when that took the file, each sharing module. The result is
    // the first code other than 0, so that a failure in any module warns; when the page's node
    // took the file, the cell (which shows that node) shows it whatever the others did.
    int WritePicture(const PictureItemInfo& entry, const std::string& sourcePath) override;

private:
    std::span<const char* const> _sharingModules;
};
