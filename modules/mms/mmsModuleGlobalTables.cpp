// The messaging module-global sub-page's tables.
#include "modules/mms/mmsModuleGlobalTables.h"

namespace {

// The editing page's messaging button and the module page's button of this tab.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditMmsBtn", L"ResEditMmsGobletBtn"};

}  // namespace

const RenamedModuleGlobalTables& MmsModuleGlobalTables() {
    // The placeholders' texts are the page's own: "png" and no size line. The module's templates
    // hold no common pictures of their own.
    static const RenamedModuleGlobalTables tables(
        {
            .module = "mms",
            .names = ModuleGlobalNames::renamed(L"Mms", L"mms", L"mms"),
            .reloadButtons = kReloadButtons,
            .placeholders = {L"格式：", L"png", L""},
            .firstItemBeforeVersionRule = true,
            .dFirstRowShownOnVexo80 = true,
            .defaultsModule = "contacts",
        },
        kRenamedModuleGlobalPages<MmsModuleGlobalTables>);
    return tables;
}
