// The notification-panel selection pages, one class per page: colour pages that paint their
// swatches from {"systemui","text"} and write a picked colour there, and picture pages whose grid
// of {"systemui","image"} pictures is built anew when the module opens or the theme reloads.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"
#include "editkit/modulePage/pictureSelectPage.h"
#include "modules/launcher_wallpaper_systemui/systemuiColorPageTables.h"
#include "modules/launcher_wallpaper_systemui/systemuiPicturePageTables.h"

template <SystemuiColorPageId Id>
class SystemuiColorPage final : public CColorSelectPage {
public:
    explicit SystemuiColorPage(CPaintManagerUI* manager) : CColorSelectPage(manager, SystemuiColorPageSheetOf(Id)) {}
};

template <SystemuiPicturePageId Id>
class SystemuiPicturePage final : public CPictureSelectPage {
public:
    explicit SystemuiPicturePage(CPaintManagerUI* manager)
        : CPictureSelectPage(manager, SystemuiPicturePageSheetOf(Id)) {}
};

using CResEditColorANoticeSystemui = SystemuiColorPage<SystemuiColorPageId::noticeA>;
using CResEditColorBNoticeSystemui = SystemuiColorPage<SystemuiColorPageId::noticeB>;
using CResEditSystemuiSelectAColor = SystemuiColorPage<SystemuiColorPageId::otherA>;
using CResEditSystemuiSelectCColor = SystemuiColorPage<SystemuiColorPageId::otherC>;
using CResEditSystemuiTaskSelectAColor = SystemuiColorPage<SystemuiColorPageId::taskA>;
using CResEditSystemuiSelectAPic = SystemuiPicturePage<SystemuiPicturePageId::otherA>;
using CResEditSystemuiTaskSelectAPic = SystemuiPicturePage<SystemuiPicturePageId::taskA>;
