// The notification-panel samples: every layer in drawing order on the 1080 x 2160 design canvas.
#include "modules/launcher_wallpaper_systemui/simpleSystemTables.h"

#include <utility>

namespace {

using T = SampleLayerType;

// Builds the three sample screens and their lookup tables as plain data. Each screen function
// fills one SampleScreen, build() joins them with the followers, picture groups and import rows,
// and SimpleSystemTables() keeps the single result for its callers. The parts refer to each other
// by text: a link, colour entry or follower names a screen key and a layer of that screen, so a
// renamed key or layer has to be changed in every table that spells it. SystemuiSampleKeys() works
// apart from the tables and only settles the order of the keys.
constexpr SampleRect kFullScreen{0, 0, 1080, 2160};
const SampleLayer kFrame{"", kFullScreen, T::Frame};

SampleScreen dropDownNotification() {
    SampleScreen s;
    s.key = "drop down notification";
    s.layers = {
        kFrame,
        {"background color", {9, 81, 1059, 1068}, T::Solid},
        {"icon text color", {0, 128, 1080, 1121}, T::Colour},
        {"highlight color", {0, 290, 1080, 1052}, T::Colour},
        {"signal.png", kFullScreen, T::SamplePicture},
    };
    // Left, top, width, height: the spot covers 481 to 601 across and 958 to 1078 down, inside the
    // panel background, which ends at 81 + 1068 = 1149.
    s.hotspots = {{"scrubber_control_normal_vexo.png", {481, 958, 120, 120}}};
    s.links = {{"users", {"background color"}},
               {"switch sort", {"background color", "icon text color", "highlight color"}}};
    // One colour can reach layers with other names: "icon text color" lists "switch sort" twice,
    // once for its like-named layer and once for "vexo_primary". The "users" layers are covered
    // here too, which is why users() has no entries of its own.
    s.colourEntries = {
        {"background color",
         {{"drop down notification", {"background color"}},
          {"switch sort", {"background color"}},
          {"users", {"background color"}}}},
        {"icon text color",
         {{"drop down notification", {"icon text color"}},
          {"switch sort", {"icon text color"}},
          {"users", {"vexo_color_gray_10"}},
          {"switch sort", {"vexo_primary"}}}},
        {"highlight color",
         {{"drop down notification", {"highlight color"}},
          {"switch sort", {"highlight color"}},
          {"users", {"vexo_accent"}}}},
    };
    return s;
}

SampleScreen users() {
    SampleScreen s;
    s.key = "users";
    s.layers = {
        kFrame,
        {"background color", {9, 72, 1059, 486}, T::Solid},
        {"vexo_color_gray_10", {25, 85, 870, 476}, T::Colour},
        {"vexo_accent", {35, 217, 665, 313}, T::Colour},
        {"image.png", kFullScreen, T::SamplePicture},
    };
    s.globalColourLayers = {"vexo_color_gray_10", "vexo_accent"};
    return s;
}

SampleScreen switchSort() {
    SampleScreen s;
    s.key = "switch sort";
    // The background fills the canvas and so must come first, or it would cover the rest. The
    // separator shows that the last two numbers are width and height, not right and bottom: it
    // runs from 926 to 926 + 54 = 980.
    s.layers = {
        {"background color", kFullScreen, T::Solid},
        {"separator color", {0, 926, 1080, 54}, T::Colour},
        {"icon text color", {0, 258, 1080, 1269}, T::Colour},
        {"highlight color", {0, 257, 1080, 867}, T::Colour},
        {"vexo_primary", {32, 86, 1011, 990}, T::Colour},
    };
    s.globalColourLayers = {"vexo_primary"};
    s.colourEntries = {{"separator color", {{"switch sort", {"separator color"}}}}};
    return s;
}

SimplePageTables build() {
    SimplePageTables tables;
    tables.moduleKey = "systemui";
    tables.screens = {dropDownNotification(), users(), switchSort()};
    // Pairs a panel layer with layers of other samples that have different names; the like-named
    // ones are in the panel's links.
    tables.followers = {
        {"drop down notification", "highlight color", {{"users", {"vexo_accent"}}}},
        {"drop down notification",
         "icon text color",
         {{"users", {"vexo_color_gray_10"}}, {"switch sort", {"vexo_primary"}}}},
    };
    tables.pictureGroups = {
        {0, "key_simple_pic_clear", {"zr_recents_close_all.png", "zr_recents_close_all_press.png"}, "160*160", false,
         ".png", false},
        {0, "Leftmune_Notific_Other_itemA", {"volume_popup.9.png"}, "kIcon_no_size", true, ".9.png", false},
        {0, "key_simple_pic_lock", {"ic_onekey_widget_preview.png", "ic_onekey_widget_shortcut.png"}, "192*192", false,
         ".png", false},
    };
    // Same files in the same order as the picture groups, with the sizes as numbers: "160*160"
    // there is 160, 160 here, and the picture without a fixed size has zeros. Change both tables
    // together.
    tables.importRows = {
        {{"zr_recents_close_all.png", "zr_recents_close_all_press.png"}, 160, 160, 9,
         "simple_picpath_notification_drop_down_recent_task"},
        {{"volume_popup.9.png"}, 0, 0, 0, "simple_picpath_notification_drop_down_volume_panel"},
        {{"ic_onekey_widget_preview.png", "ic_onekey_widget_shortcut.png"}, 192, 192, 9,
         "simple_picpath_notification_drop_down_screen_lock"},
    };
    return tables;
}

}  // namespace

const SimplePageTables& SimpleSystemTables() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const SimplePageTables tables = build();
    return tables;
}

std::vector<std::string> SystemuiSampleKeys(std::vector<std::string> modelGroups) {
    modelGroups.push_back("users");
    // The size is tested after the append, so 3 means two model groups: {"drop down notification",
    // "switch sort"} becomes {"drop down notification", "users", "switch sort"}. An empty list
    // gives just {"users"}, and with any other count "users" stays last.
    if (modelGroups.size() == 3)
        std::swap(modelGroups[1], modelGroups[2]);
    return modelGroups;
}
