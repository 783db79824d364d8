// The launcher's screen pages (tabs 0 to 2 of the module page): the folder, the other home-screen
// resources and the simple launcher. The folder page also goes back to item A when the module page
// tells it that it opens.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"

enum class LauncherScreenId { folder, other, simpleLauncher };

const ScreenPageSheet& LauncherScreenPageSheetOf(LauncherScreenId id);

class CResEditFoldLauncher final : public CModuleScreenPage {
public:
    explicit CResEditFoldLauncher(CPaintManagerUI* manager);

protected:
    // The screen page's notifications, and "Notify_Select_initItem_Msg" sent with this page.
    void onNotify(TNotifyUI& msg) override;

private:
    // Item A with its colour page, and the module page's folder button marked; the large picture
    // stays.
    void ResetToFirstItem();
};

template <LauncherScreenId Id>
class LauncherScreenPage final : public CModuleScreenPage {
public:
    explicit LauncherScreenPage(CPaintManagerUI* manager) : CModuleScreenPage(manager, LauncherScreenPageSheetOf(Id)) {}
};

using CResEditOtherLauncher = LauncherScreenPage<LauncherScreenId::other>;
using CResEditSimpleLauncher = LauncherScreenPage<LauncherScreenId::simpleLauncher>;
