// The selection pages of the messaging module-global sub-page: seven passive colour pages, whose
// swatches the sub-page paints and answers, and the picture page, which the sub-page fills.
#pragma once

#include "editkit/colorSelectPage.h"
#include "editkit/moduleGlobalPicturePage.h"
#include "modules/mms/mmsModuleGlobalTables.h"

template <int Page>
class MmsModuleGlobalColorPage final : public CColorSelectPage {
public:
    explicit MmsModuleGlobalColorPage(CPaintManagerUI* manager)
        : CColorSelectPage(manager, MmsModuleGlobalColorSheet(Page)) {}
};

using CResEditMmsModuleGlobalSelectAColor = MmsModuleGlobalColorPage<0>;
using CResEditMmsModuleGlobalSelectBColor = MmsModuleGlobalColorPage<1>;
using CResEditMmsModuleGlobalSelectCColor = MmsModuleGlobalColorPage<2>;
using CResEditMmsModuleGlobalSelectDColor = MmsModuleGlobalColorPage<3>;
using CResEditMmsModuleGlobalSelectEColorPage = MmsModuleGlobalColorPage<4>;
using CResEditMmsModuleGlobalSelectFColorPage = MmsModuleGlobalColorPage<5>;
using CResEditMmsModuleGlobalSelectGColorPage = MmsModuleGlobalColorPage<6>;

class CResEditMmsModuleGlobalSelectAPicture final : public CModuleGlobalPicturePage {
public:
    explicit CResEditMmsModuleGlobalSelectAPicture(CPaintManagerUI* manager)
        : CModuleGlobalPicturePage(manager, MmsModuleGlobalPictureSheet()) {}
};
