// The messaging module-global sub-page's tables.
#include "modules/mms/mmsModuleGlobalTables.h"

namespace {

// The editing page's messaging button and the module page's button of this tab.
constexpr const wchar_t* kReloadButtons[] = {L"ResEditMmsBtn", L"ResEditMmsGobletBtn"};

// The placeholders' texts are the page's own: "png" and no size line.
constexpr RenamedModuleGlobal kMms{
    "mms", L"Mms", L"mms", kReloadButtons, true, {L"格式：", L"png", L""}, true,
};

}  // namespace

const RenamedModuleGlobalTables& MmsModuleGlobalTables() {
    static const RenamedModuleGlobalTables tables(kMms, kRenamedModuleGlobalPages<MmsModuleGlobalTables>);
    return tables;
}
