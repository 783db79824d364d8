// The messaging samples: every layer in drawing order on the 1080 x 2160 design canvas.
#include "modules/mms/simpleMmsTables.h"

namespace {

using T = SampleLayerType;

// Rectangles in these tables are x, y, width and height, not left, top, right and bottom. The
// layer {893, 415, 168, 827} below shows it: the third number is smaller than the first, and the
// layer covers x 893 to 1061 and y 415 to 1242.
constexpr SampleRect kFullScreen{0, 0, 1080, 2160};
// Shared by the four screens, so a new height here moves the toolbar's lower edge in all of them.
constexpr SampleRect kToolbar{0, 0, 1080, 215};
// Stands first in the four layer lists and therefore lies beneath the other layers. CSimpleMmsPage
// looks for this same name when the background is replaced.
const SampleLayer kThemeBackground{"background_vexo.9.png", kFullScreen, T::ThemePicture};
// Has an empty name and an empty rectangle; the layer type is what identifies it.
const SampleLayer kStatusBar{"", {}, T::StatusBar};
const SampleLayer kFrame{"", kFullScreen, T::Frame};

// Builds screen 0. Its colour entries also reach into the other screens, so a layer renamed in one
// of those has to be renamed here as well.
SampleScreen mmsList() {
    SampleScreen s;
    // Links, entries and followers refer to the screen by this text, so a new key has to be
    // repeated in the tables of the other builders and in build().
    s.key = "mms list";
    // The order is the stacking order, later layers over earlier ones. Here the warning text
    // follows the frame and so is painted above it.
    s.layers = {
        kThemeBackground,
        {"zrtoolbar_background", kToolbar, T::Solid},
        {"vexo_color_gray_1", {48, 240, 1031, 335}, T::Colour},
        {"vexo_color_gray_7", {893, 415, 168, 827}, T::Colour},
        {"secondary icon text", {171, 535, 891, 770}, T::Colour},
        {"fab_new_message_bg", {790, 1925, 276, 209}, T::TextColour},
        {"first level icon text", {10, 80, 1070, 2080}, T::Colour},
        {"highlight color", {0, 84, 570, 617}, T::Colour},
        kStatusBar,
        kFrame,
        {"warning text", {177, 1215, 230, 95}, T::Colour},
    };
    // Each colour named here has an entry in colourEntries below. "background color" has an entry
    // too but no link; build() lists it among the followers instead.
    s.links = {{"MMS", {"accessory selected background color", "highlight color"}},
               {"smart message", {"warning text"}},
               {"mms settings", {"highlight color"}}};
    s.globalColourLayers = {"zrtoolbar_background", "vexo_color_gray_7", "vexo_color_gray_1"};
    // An entry maps one colour name to the layers it paints, screen by screen, and the two names
    // may differ: "background color" paints "fab_new_message_bg" on this screen. The screen's own
    // key comes first, with an empty list where it has no such layer, as for "accessory selected
    // background color".
    s.colourEntries = {
        {"background color",
         {{"mms list", {"fab_new_message_bg"}},
          {"MMS", {"vexo_gray_5_adaptation_pyra"}},
          {"smart message", {"duoqu_menu_background_color"}}}},
        {"accessory selected background color", {{"mms list", {}}, {"MMS", {"accessory selected background color"}}}},
        {"highlight color", {{"mms list", {"highlight color"}}, {"mms settings", {"highlight color"}}}},
        {"warning text", {{"mms list", {"warning text"}}, {"smart message", {"warning text"}}}},
    };
    // The background has its entry on this screen alone but names the layer of all four, which
    // fits the page's test for preview index 0.
    s.pictureEntries = {{"background_vexo.9.png",
                         {{"mms list", {"background_vexo.9.png"}},
                          {"MMS", {"background_vexo.9.png"}},
                          {"smart message", {"background_vexo.9.png"}},
                          {"mms settings", {"background_vexo.9.png"}}}}};
    return s;
}

SampleScreen mms() {
    SampleScreen s;
    s.key = "MMS";
    // The second rectangle of the toolbar layer, {0, 1335, 1080, 825}, equals that of the layer
    // after it and ends at the canvas bottom, since 1335 + 825 = 2160. Change the two together.
    s.layers = {
        kThemeBackground,
        {"zrtoolbar_background", kToolbar, T::Solid, {0, 1335, 1080, 825}},
        {"vexo_gray_5_adaptation_pyra", {0, 1335, 1080, 825}, T::TextColour},
        {"accessory selected background color", kFullScreen, T::PlainUntilColour},
        {"message_editor_background", kFullScreen, T::TextColour},
        {"accept bubble information background color", {21, 341, 471, 136}, T::Colour},
        {"highlight color", {18, 2007, 1017, 148}, T::Colour},
        {"first level icon text", {41, 41, 1037, 2100}, T::Colour},
        {"send bubble information background color", {653, 527, 410, 172}, T::Colour},
        {"send message text", {724, 581, 328, 78}, T::Colour},
        kStatusBar,
        kFrame,
    };
    // Lists the two icon text colours by the screens that use them. "smart message" gets just the
    // first, because it has no "secondary icon text" layer.
    s.links = {{"mms list", {"first level icon text", "secondary icon text"}},
               {"smart message", {"first level icon text"}},
               {"mms settings", {"first level icon text", "secondary icon text"}}};
    s.globalColourLayers = {"zrtoolbar_background", "vexo_color_gray_1"};
    // "secondary icon text" has an empty list for "MMS": the colour is edited here although this
    // screen has no layer for it, and it shows on "mms list" and "mms settings".
    s.colourEntries = {
        {"first level icon text",
         {{"MMS", {"first level icon text"}},
          {"mms list", {"first level icon text"}},
          {"smart message", {"first level icon text"}},
          {"mms settings", {"first level icon text"}}}},
        {"secondary icon text",
         {{"MMS", {}}, {"mms list", {"secondary icon text"}}, {"mms settings", {"secondary icon text"}}}},
        {"input box background color", {{"MMS", {"message_editor_background"}}, {"mms list", {"vexo_color_gray_1"}}}},
    };
    return s;
}

SampleScreen smartMessage() {
    SampleScreen s;
    s.key = "smart message";
    // The menu rectangle ends on the canvas bottom, 2001 + 159 = 2160. The status bar follows the
    // frame here, the reverse of the first two screens, so it is painted over the frame.
    s.layers = {
        kThemeBackground,
        {"zrtoolbar_background", kToolbar, T::Solid},
        {"duoqu_menu_background_color", {0, 2001, 1080, 159}, T::TextColour},
        {"first level icon text", {32, 66, 985, 2045}, T::Colour},
        {"send bubble information background color", {861, 331, 195, 147}, T::Colour},
        {"send message text", {919, 379, 78, 58}, T::Colour},
        {"warning text", {791, 372, 254, 152}, T::Colour},
        kFrame,
        kStatusBar,
    };
    // The three bubble and message colours are shared with "MMS" alone, and the entries below name
    // the same pair of screens.
    s.links = {{"MMS",
                {"accept bubble information background color", "send bubble information background color",
                 "send message text"}}};
    s.globalColourLayers = {"zrtoolbar_background", "vexo_color_gray_1"};
    s.colourEntries = {
        {"accept bubble information background color",
         {{"smart message", {}}, {"MMS", {"accept bubble information background color"}}}},
        {"send bubble information background color",
         {{"smart message", {"send bubble information background color"}},
          {"MMS", {"send bubble information background color"}}}},
        {"send message text", {{"smart message", {"send message text"}}, {"MMS", {"send message text"}}}},
    };
    return s;
}

// Has no colour entries of its own. Its text colours are covered by the entries of mms() and its
// highlight by those of mmsList(), so those builders have to keep naming "mms settings".
SampleScreen mmsSettings() {
    SampleScreen s;
    s.key = "mms settings";
    s.layers = {
        kThemeBackground,
        {"zrtoolbar_background", kToolbar, T::Solid},
        {"first level icon text", {49, 117, 1024, 1813}, T::Colour},
        {"vexo_icon_tertiary", {990, 1600, 42, 252}, T::Colour},
        {"switch_track_off_bg_vexo", {873, 1205, 160, 281}, T::Colour},
        {"divider_horizontal_color_vexo", {28, 1984, 1028, 52}, T::Colour},
        {"secondary icon text", {19, 1371, 1017, 752}, T::Colour},
        {"highlight color", {27, 1142, 860, 453}, T::Colour},
        kFrame,
        kStatusBar,
    };
    // These four are the layers of this screen that no colour entry of another screen reaches.
    s.globalColourLayers = {"zrtoolbar_background", "vexo_icon_tertiary", "switch_track_off_bg_vexo",
                            "divider_horizontal_color_vexo"};
    return s;
}

SimplePageTables build() {
    SimplePageTables tables;
    tables.moduleKey = "mms";
    // The position in this list is the screen's index: 0 "mms list", 1 "MMS", 2 "smart message", 3
    // "mms settings". The picture groups below and the page's redraw loop count the same way, so
    // reordering the screens means renumbering the groups.
    tables.screens = {mmsList(), mms(), smartMessage(), mmsSettings()};
    // Repeats the layer sets of two colour entries, "input box background color" from mms() and
    // "background color" from mmsList(). A layer changed in one place has to be changed in the
    // other.
    tables.followers = {
        {"MMS", "input box background color", {{"mms list", {"vexo_color_gray_1"}}, {"MMS", {"message_editor_background"}}}},
        {"mms list",
         "background color",
         {{"smart message", {"duoqu_menu_background_color"}},
          {"MMS", {"vexo_gray_5_adaptation_pyra"}},
          {"mms list", {"fab_new_message_bg"}}}},
    };
    // The leading number is the screen index, so screens 0 and 2 have two groups, screen 1 has one
    // and screen 3 has none.
    tables.pictureGroups = {
        {0, "key_simple_pic_commonbk", {"background_vexo.9.png"}, "key_simple_pic_suggestsize1080", true, ".9.png",
         true},
        {0, "key_simple_pic_zricon", {"ic_message_noti_quelta.png"}, "60*60", false, ".png", false},
        {1, "key_simple_pic_record", {"mic_st_widget_recording_bar_glow.png", "mic_st_widget_speeching_glow.png"},
         "688*688", false, ".png", false},
        {2, "key_simple_pic_menu", {"duoqu_menu_bg.9.png"}, "kIcon_no_size", true, ".9.png", false},
        {2, "key_simple_pic_bubble", {"v_bg_3.9.png", "v_bg_4.9.png"}, "kIcon_no_size", true, ".9.png", false},
    };
    // The rows follow the picture groups in order and name the same files. Plain pictures repeat
    // their group's size as numbers, 60 and 60 for "60*60" or 688 and 688 for "688*688"; the
    // 9-patch rows carry 0 and 0.
    tables.importRows = {
        {{"background_vexo.9.png"}, 0, 0, 0, "simple_picpath_mms_mmslist_background"},
        {{"ic_message_noti_quelta.png"}, 60, 60, 9, "simple_picpath_mms_mmslist_quelta_icon"},
        {{"mic_st_widget_recording_bar_glow.png", "mic_st_widget_speeching_glow.png"}, 688, 688, 9,
         "simple_picpath_mms_mms_recording_sound_wave"},
        {{"duoqu_menu_bg.9.png"}, 0, 0, 0, "simple_picpath_mms_smart_mms_dialogbox_menu"},
        {{"v_bg_3.9.png", "v_bg_4.9.png"}, 0, 0, 0, "simple_picpath_mms_smart_mms_bubble_background"},
    };
    return tables;
}

}  // namespace

// The tables are built at the first call and kept until the program ends, so callers may hold the
// reference. The page's constructor and its picture handler read this one copy.
const SimplePageTables& SimpleMmsTables() {
    static const SimplePageTables tables = build();
    return tables;
}
