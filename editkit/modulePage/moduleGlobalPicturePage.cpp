// The module-global picture page's write into its own and the sharing modules' common pictures.
#include "editkit/modulePage/moduleGlobalPicturePage.h"

#include "editkit/pictures/pictureUploadReport.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/sys/utf.h"

// Writes a replaced picture through the base class into the page's own node, then copies it to
// each sharing module. A failed own write ends the work before any other module is touched.
// `sharingModules` is only a view, so the caller's array must outlive the page.
CModuleGlobalPicturePage::CModuleGlobalPicturePage(CPaintManagerUI* manager, const PictureSelectPageSheet& sheet,
                                                   std::span<const char* const> sharingModules)
    : CPictureSelectPage(manager, sheet), _sharingModules(sharingModules) {}

int CModuleGlobalPicturePage::WritePicture(const PictureItemInfo& entry, const std::string& sourcePath) {
    const int own = CPictureSelectPage::WritePicture(entry, sourcePath);
    if (own != 0 || _sharingModules.empty())
        return own;
    const std::string name = WstringToUtf8(entry.resourceName);
    int result = 0;
    // A failure does not stop the loop: codes 0, 5, 7 write to all three modules and return 5.
    for (const char* module : _sharingModules) {
        const int code = g_currentTheme->setValue({module, "commonSetting", "image"}, name, sourcePath);
        if (result == 0)
            result = code;
    }
    if (result != 0 && grid() != nullptr)
        if (PictureItemInfo* shown = grid()->selectedItem())
            ShowUploadedPicture(*shown, zth::sys::pathToWide(sourcePath), grid());
    return result;
}
