// The notification-panel module-global sub-page's tables.
#include "modules/launcher_wallpaper_systemui/systemuiModuleGlobalTables.h"

namespace {

// Only the module page's button of this tab, not the editing page's notification-panel button.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditSystemuiGobleBtn"};

// The placeholders' format line is the page's own, ending by the name; the size line is the
// language's.
constexpr RenamedModuleGlobal kSystemui{
    "systemui", L"Systemui", L"Systemui", kReloadButtons, false, {L"格式：", nullptr, nullptr}, false,
};

}  // namespace

const RenamedModuleGlobalTables& SystemuiModuleGlobalTables() {
    static const RenamedModuleGlobalTables tables(kSystemui,
                                                  kRenamedModuleGlobalPages<SystemuiModuleGlobalTables>);
    return tables;
}
