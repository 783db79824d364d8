// The module-global picture page's write into the four modules that share its pictures.
#include "modules/contacts/resEditContactsModuleGlobalSelectAPicture.h"

#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "modules/contacts/contactsPictureLists.h"

namespace {

int WriteCommonPicture(const char* module, const std::string& fileName, const std::string& sourcePath) {
    return g_currentTheme->setValue({module, "commonSetting", "image"}, fileName, sourcePath);
}

}  // namespace

CResEditContactsModuleGlobalSelectAPicture::CResEditContactsModuleGlobalSelectAPicture(CPaintManagerUI* manager)
    : CModuleGlobalPicturePage(manager, ContactsPicturePageSpecOf(ContactsPicturePageId::moduleGlobal)) {}

int CResEditContactsModuleGlobalSelectAPicture::WritePicture(const PictureItemInfo& entry,
                                                             const std::string& sourcePath) {
    if (g_currentTheme == nullptr)
        return kNoThemeOpen;
    const std::string name = WstringToUtf8(entry.resourceName);
    if (const int result = WriteCommonPicture("contacts", name, sourcePath); result != 0)
        return result;
    // The phone and recorder results are not reported.
    WriteCommonPicture("phone", name, sourcePath);
    WriteCommonPicture("recorder", name, sourcePath);
    return WriteCommonPicture("telecom", name, sourcePath);
}
