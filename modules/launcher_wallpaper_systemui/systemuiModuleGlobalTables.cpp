// The notification-panel module-global sub-page's tables.
#include "modules/launcher_wallpaper_systemui/systemuiModuleGlobalTables.h"

namespace {

// Only the module page's button of this tab, not the editing page's notification-panel button.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditSystemuiGobleBtn"};

}  // namespace

const RenamedModuleGlobalTables& SystemuiModuleGlobalTables() {
    // The placeholders' format line is the page's own, ending by the name; the size line is the
    // language's. The module's templates hold no common pictures of their own.
    static const RenamedModuleGlobalTables tables(
        {
            .module = "systemui",
            .names = ModuleGlobalNames::renamed(L"Systemui", L"systemui", L"Systemui"),
            .reloadButtons = kReloadButtons,
            .placeholders = {L"格式：", nullptr, nullptr},
            .firstItemBeforeVersionRule = false,
            .defaultsModule = "contacts",
        },
        kRenamedModuleGlobalPages<SystemuiModuleGlobalTables>);
    return tables;
}
