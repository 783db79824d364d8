// The selection pages of the notification-panel module-global sub-page: seven passive colour pages, whose
// swatches the sub-page paints and answers, and the picture page, which the sub-page fills.
#pragma once

#include "editkit/colorSelectPage.h"
#include "editkit/moduleGlobalPicturePage.h"
#include "modules/launcher_wallpaper_systemui/systemuiModuleGlobalTables.h"

template <int Page>
class SystemuiModuleGlobalColorPage final : public CColorSelectPage {
public:
    explicit SystemuiModuleGlobalColorPage(CPaintManagerUI* manager)
        : CColorSelectPage(manager, SystemuiModuleGlobalColorSheet(Page)) {}
};

using CResEditSystemuiModuleGlobalSelectAColor = SystemuiModuleGlobalColorPage<0>;
using CResEditSystemuiModuleGlobalSelectBColor = SystemuiModuleGlobalColorPage<1>;
using CResEditSystemuiModuleGlobalSelectCColor = SystemuiModuleGlobalColorPage<2>;
using CResEditSystemuiModuleGlobalSelectDColor = SystemuiModuleGlobalColorPage<3>;
using CResEditSystemuiModuleGlobalSelectEColorPage = SystemuiModuleGlobalColorPage<4>;
using CResEditSystemuiModuleGlobalSelectFColorPage = SystemuiModuleGlobalColorPage<5>;
using CResEditSystemuiModuleGlobalSelectGColorPage = SystemuiModuleGlobalColorPage<6>;

class CResEditSystemuiModuleGlobalSelectAPicture final : public CModuleGlobalPicturePage {
public:
    explicit CResEditSystemuiModuleGlobalSelectAPicture(CPaintManagerUI* manager)
        : CModuleGlobalPicturePage(manager, SystemuiModuleGlobalPictureSheet()) {}
};
