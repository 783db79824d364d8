// The launcher module-global sub-page's tables.
#include "modules/launcher_wallpaper_systemui/launcherModuleGlobalTables.h"

#include <iterator>
#include <vector>

#include "editkit/modulePage/moduleGlobalTables.h"

namespace {

constexpr PictureEntry vexo91Only(const char* fileName) {
    PictureEntry entry{fileName};
    entry.onlyOnVexo91 = true;
    return entry;
}

// The launcher's own pictures, which only VEXO9.1 themes offer, before the 17 shared ones.
constexpr PictureEntry kLauncherPictures[] = {
    vexo91Only("alphaindexerlistview_bg_label.9.png"),
    vexo91Only("bg_edittext_item.9.png"),
    vexo91Only("button_big_bg_stroked.9.png"),
    vexo91Only("button_big_bg_stroked_disable.9.png"),
    vexo91Only("button_big_bg_stroked_pressed.9.png"),
    vexo91Only("button_small_bg_stroked.9.png"),
    vexo91Only("button_small_bg_stroked_disable.9.png"),
    vexo91Only("button_small_bg_stroked_pressed.9.png"),
    vexo91Only("list_selector_background_focused_middle_vexo.9.png"),
    vexo91Only("list_selector_background_focused_top_vexo.9.png"),
    vexo91Only("progress_bg_vexo.9.png"),
    vexo91Only("scrubber_control_disabled_vexo.png"),
    vexo91Only("scrubber_control_normal_vexo.png"),
    vexo91Only("scrubber_control_pressed_vexo.png"),
    vexo91Only("search_bg_actived.9.png"),
    vexo91Only("search_bg_normal.9.png"),
    vexo91Only("textfield_bg_error.9.png"),
    vexo91Only("textfield_default_linear_actived_vexo.9.png"),
    vexo91Only("textfield_default_linear_vexo.9.png"),
};

std::span<const PictureEntry> launcherPictures() {
    static const std::vector<PictureEntry> pictures = [] {
        std::vector<PictureEntry> all(std::begin(kLauncherPictures), std::end(kLauncherPictures));
        const std::span<const PictureEntry> shared = ModuleGlobalPictures();
        all.insert(all.end(), shared.begin(), shared.end());
        return all;
    }();
    return pictures;
}

}  // namespace

const RenamedModuleGlobalTables& LauncherModuleGlobalTables() {
    // No reload buttons: every data reload reads the values anew; a refused colour warns too. Colour
    // page C's rule leaves out its line 5, only F takes the top padding, and A's rule follows every
    // notification without a sender; the A colour button starts marked. The picture page has no
    // narrow-screen width, and a missing file shows the missing-picture mark, no template picture.
    static const RenamedModuleGlobalTables tables(
        {
            .module = "launcher",
            .names = ModuleGlobalNames::renamed(L"Launcher", L"launcher", L"launcher"),
            .reloadButtons = {},
            .placeholders = {L"格式：", nullptr, nullptr},
            .firstItemBeforeVersionRule = true,
            .cRule = CPageVersionRule::linesOneAndEight,
            .topPaddedPages = L"F",
            .aRuleOnEveryNotice = true,
            .markColourButtonFirst = true,
            .reloadValuesOnDataReload = true,
            .warnRefusedColour = true,
            .pictures = launcherPictures(),
            .narrowLayout = false,
            .missingShowsMark = true,
        },
        kRenamedModuleGlobalPages<LauncherModuleGlobalTables>);
    return tables;
}
