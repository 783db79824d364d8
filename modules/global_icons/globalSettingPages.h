// The selection pages of the global-settings sub-page: seven passive colour pages, whose swatches
// the sub-page paints and answers, and the picture page, whose replaced pictures go into the
// contacts, phone, recorder and telecom modules at once.
#pragma once

#include "editkit/modulePage/moduleGlobalColorPage.h"
#include "editkit/modulePage/moduleGlobalPicturePage.h"
#include "modules/global_icons/globalSettingTables.h"

using CResEditGlobalSettingSelectAColorPage = CModuleGlobalColorPage<GlobalSettingColorSheet, 0>;
using CResEditGlobalSettingSelectBColorPage = CModuleGlobalColorPage<GlobalSettingColorSheet, 1>;
using CResEditGlobalSettingSelectCColorPage = CModuleGlobalColorPage<GlobalSettingColorSheet, 2>;
using CResEditGlobalSettingSelectDColorPage = CModuleGlobalColorPage<GlobalSettingColorSheet, 3>;
using CResEditGlobalSettingSelectEColorPage = CModuleGlobalColorPage<GlobalSettingColorSheet, 4>;
using CResEditGlobalSettingSelectFColorPage = CModuleGlobalColorPage<GlobalSettingColorSheet, 5>;
using CResEditGlobalSettingSelectGColorPage = CModuleGlobalColorPage<GlobalSettingColorSheet, 6>;

class CResEditGlobalSettingSelectAPicturePage final : public CModuleGlobalPicturePage {
public:
    explicit CResEditGlobalSettingSelectAPicturePage(CPaintManagerUI* manager)
        : CModuleGlobalPicturePage(manager, GlobalSettingPictureSheet(), kSharingModules) {}

private:
    // The global settings live in the contacts module; these apps share its common pictures.
    static constexpr const char* kSharingModules[] = {"phone", "recorder", "telecom"};
};
