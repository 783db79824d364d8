// What the launcher page tests share: the module page fixture on the launcher module page, with
// named template themes, the module button and the header check boxes.
#pragma once

#include <string>
#include <vector>

#include "modules/launcher_wallpaper_systemui/launcherModulePageTable.h"
#include "modules/launcher_wallpaper_systemui/resEditLauncherPage.h"
#include "modules/launcher_wallpaper_systemui/simpleLauncherPage.h"
#include "support/modulePageFixture.h"

namespace zth::test {

class LauncherPageTest
    : public ModulePageTest<CResEditLauncherPage, CSimpleLauncherPage, LauncherModulePageSheet> {
protected:
    // A template theme of the version under the given name, opened as the main window opens one.
    ThemeResource* openTheme(int version, const std::string& name = "t") {
        ThemeResource* theme = openTemplateTheme(version, false, true, name);
        reload();
        return theme;
    }
    // The designer clicks the main window's launcher button.
    void pressModuleButton() { sendFrom(moduleButton, DUI_MSGTYPE_CLICK); }
    int moduleTab() const { return page->moduleTab()->GetCurSel(); }

    // A header check box clicked (the click reaches the page before the box changes, as in the
    // control), then as many message boxes read as are expected; their texts.
    std::vector<std::wstring> toggle(COptionUI* box, int boxes = 0) {
        return boxesOf(
            [&] {
                manager->SendNotify(box, DUI_MSGTYPE_CLICK);
                box->Selected(!box->IsSelected());
            },
            boxes);
    }
};

}  // namespace zth::test
