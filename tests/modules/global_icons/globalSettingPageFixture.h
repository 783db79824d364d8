// What the global settings tests share: the module page fixture on the global-settings module page,
// with named template themes and its sub-page and picture page at hand.
#pragma once

#include <string>
#include <vector>

#include "editkit/modulePage/moduleGlobalPicturePage.h"
#include "editkit/pictures/zResPicturePage.h"
#include "modules/global_icons/globalSettingTables.h"
#include "modules/global_icons/resEditGoblePage.h"
#include "modules/global_icons/resEditGobleSettingGoble.h"
#include "modules/global_icons/simpleGoblePage.h"
#include "support/modulePageFixture.h"

namespace zth::test {

class GlobalSettingPageTest : public ModulePageTest<CResEditGoblePage, CSimpleGoblePage, GoblePageSheet> {
protected:
    // A template theme of the version under the given name, opened as the main window opens one.
    ThemeResource* openTheme(int version, bool small = false, const std::string& name = "t") {
        ThemeResource* theme = openTemplateTheme(version, small, true, name);
        reload();
        return theme;
    }
    void clickOn(const std::wstring& name) {
        CControlUI* control = named(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        sendFrom(control, DUI_MSGTYPE_CLICK);
    }
    CResEditGobleSettingGoble* settings() { return dynamic_cast<CResEditGobleSettingGoble*>(page->globalPage()); }
    CModuleGlobalPicturePage* pictures() { return dynamic_cast<CModuleGlobalPicturePage*>(settings()->picturePage()); }

    // The named swatch picked, as the module page fixture picks a swatch.
    using ModulePageTest::pick;
    std::vector<std::wstring> pick(const std::wstring& swatch, const wchar_t* typed, int boxes = 0) {
        return pick(named(swatch), typed, boxes);
    }
};

}  // namespace zth::test
