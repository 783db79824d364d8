// The version layout of the launcher's home-screen colour page.
#include "modules/launcher_wallpaper_systemui/resEditLauncherOtherSelectBColor.h"

#include <array>

#include "model/theme/themeResource.h"
#include "modules/launcher_wallpaper_systemui/launcherSelectPages.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace {

// What a version shows: the first row's title, whether its swatch has its tooltip and its label
// shows, and which of the list's first three entries show.
struct VersionLayout {
    const wchar_t* titleKey;
    bool tooltipAndLabel;
    std::array<bool, 3> entries;
};

// VEXO5.0, VEXO8.0, VEXO9.1.
constexpr VersionLayout kLayouts[] = {
    {L"kDesktop_other_textdouble_background", true, {false, false, true}},
    {L"kDesktop_other_textdouble_background", true, {true, true, true}},
    {L"kGlobal_setup_text_highlight", false, {true, false, false}},
};

constexpr const wchar_t* kTitle = L"listlauncher_other_selectItemB_element_title_2";
constexpr const wchar_t* kLabel = L"listlauncher_other_selectItemB_element_line_2_label_1";
constexpr const wchar_t* kSwatch = L"listlauncher_other_selectItemB_element_line_2_btn_1";
constexpr const wchar_t* kSwatchTooltipKey = L"ic_home_bg_pressed_color_context";

}  // namespace

// The otherB sheet names this page's layout and list but carries no version rule, so the version
// differences are applied by this class itself.
CResEditLauncherOtherSelectBColor::CResEditLauncherOtherSelectBColor(CPaintManagerUI* manager)
    : CColorSelectPage(manager, LauncherColorPageSheetOf(LauncherColorPageId::otherB)) {}

// The base handles the message first. The version layout then follows only for a reload without a
// sender, and the range check keeps versions outside kLayouts from reaching the table.
void CResEditLauncherOtherSelectBColor::onNotify(TNotifyUI& msg) {
    CColorSelectPage::onNotify(msg);
    if (msg.pSender != nullptr || msg.sType != kNotifyReloadDataMsg || g_currentTheme == nullptr)
        return;
    const int version = g_currentTheme->getVersion();
    if (version >= kVersionVexo50 && version <= kVersionVexo91)
        ShowLayoutForVersion(version);
}

void CResEditLauncherOtherSelectBColor::ShowLayoutForVersion(int version) {
    // The version is the index itself, so the constants from kVersionVexo50 to kVersionVexo91 have
    // to run 0, 1, 2 in the order of kLayouts. A new version needs its own row there and a wider
    // range check in onNotify.
    const VersionLayout& layout = kLayouts[version];
    CPaintManagerUI* manager = paintManager();
    if (CControlUI* title = manager->FindControl(kTitle))
        title->SetText(GetLanguageText(layout.titleKey).c_str());
    // Tooltip and label are written in both cases, because the controls outlive a theme and would
    // otherwise keep what another version left on them.
    if (CControlUI* swatch = manager->FindControl(kSwatch))
        swatch->SetToolTip(layout.tooltipAndLabel ? GetLanguageText(kSwatchTooltipKey).c_str() : L"");
    if (CControlUI* label = manager->FindControl(kLabel))
        label->SetVisible(layout.tooltipAndLabel);
    // The cast from GetInterface checks no type, so the interface name has to match CContainerUI.
    // Without a list, or with fewer than three entries, the missing rows are passed over. A
    // VEXO5.0 layout, for example, hides entries 0 and 1 and shows entry 2.
    auto* rows = list() != nullptr ? static_cast<CContainerUI*>(list()->GetInterface(L"Container")) : nullptr;
    for (std::size_t entry = 0; entry < layout.entries.size(); ++entry)
        if (CControlUI* row = rows != nullptr ? rows->GetItemAt(static_cast<int>(entry)) : nullptr)
            row->SetVisible(layout.entries[entry]);
}
