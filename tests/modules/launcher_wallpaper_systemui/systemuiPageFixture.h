// What the notification-panel page tests share: the module page fixture on the notification-panel
// module page, opened as the designer opens the module.
#pragma once

#include <string>

#include "modules/launcher_wallpaper_systemui/resEditSystemuiPage.h"
#include "modules/launcher_wallpaper_systemui/simpleSystemPage.h"
#include "modules/launcher_wallpaper_systemui/systemuiModulePageTable.h"
#include "support/modulePageFixture.h"

namespace zth::test {

class SystemuiPageTest
    : public ModulePageTest<CResEditSystemuiPage, CSimpleSystemPage, SystemuiModulePageSheet> {
protected:
    // The designer opens the module: the click on the main window's button reaches every notifier,
    // then the editing page sends the opening with itself as sender (the test's button stands in).
    void openModule() {
        sendFrom(moduleButton, DUI_MSGTYPE_CLICK);
        sendFrom(moduleButton, kNotifySelectInitItemSystemMsg);
    }
    void clickNamed(const std::wstring& name) { sendFrom(named(name), DUI_MSGTYPE_CLICK); }
    // The selected tab of the named tab layout; -2 when there is none.
    int selected(const std::wstring& tabName) {
        CTabLayoutUI* layout = tab(tabName);
        return layout != nullptr ? layout->GetCurSel() : -2;
    }
};

}  // namespace zth::test
