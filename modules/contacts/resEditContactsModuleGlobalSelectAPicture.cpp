// The contacts module-global picture page's sheet and the modules that share its pictures.
#include "modules/contacts/resEditContactsModuleGlobalSelectAPicture.h"

#include "modules/contacts/contactsPictureLists.h"

namespace {

constexpr const char* kSharingModules[] = {"phone", "recorder", "telecom"};

}  // namespace

CResEditContactsModuleGlobalSelectAPicture::CResEditContactsModuleGlobalSelectAPicture(CPaintManagerUI* manager)
    : CModuleGlobalPicturePage(manager, ContactsPicturePageSheetOf(ContactsPicturePageId::moduleGlobal),
                               kSharingModules) {}
