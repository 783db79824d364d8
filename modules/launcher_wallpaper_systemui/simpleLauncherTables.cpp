// The launcher simple page's tables, rows in drawing order; rectangles are pixels of the
// 1080 x 2160 sample screen.
#include "modules/launcher_wallpaper_systemui/simpleLauncherTables.h"

namespace launcher_simple {
namespace {

// Holds the launcher simple page's data as compile-time arrays, handed out through the accessors
// at the end. A sample table joins a screen's layers with its hot-spots, and the target rows refer
// to both by name. The picture lists feed two tables, the groups shown in the picture list and the
// batch upload's targets, so an edit to a list reaches both. Names are matched as plain text, so
// renaming a row means renaming each reference to it.
constexpr int kWidth = 1080;
constexpr int kHeight = 2160;

// The wallpaper comes first because later rows are drawn over it; moved to the end, it would cover
// the whole screen.
constexpr ItemRow kLauncherItems[] = {
    {"home_wallpaper_0.jpg", Source::Wallpaper, 0, 0, kWidth, kHeight, Drawing::Wallpaper, Colour::None},
    {"launcher_bg1.png", Source::SampleBackground, 0, 0, kWidth, kHeight, Drawing::Plain, Colour::None},
    {"highlight color", Source::SampleFolder, 500, 180, 100, 100, Drawing::Coloured, Colour::Label},
};

// The shadow is centred across the screen: it starts at 140 and is 800 wide, so its middle is 140
// + 400 = 540, half of 1080. The status bar comes last and takes "workspace_app_text_color", which
// is not a module-global colour.
constexpr ItemRow kFolderItems[] = {
    {"home_wallpaper_0.jpg", Source::Wallpaper, 0, 0, kWidth, kHeight, Drawing::Wallpaper, Colour::None},
    {"folder_bg1.png", Source::SampleBackground, 0, 0, kWidth, kHeight, Drawing::Plain, Colour::None},
    {"folder_open_shadow.9.png", Source::LauncherTheme, 140, 662, 800, 835, Drawing::Plain, Colour::None},
    {"text shadow", Source::SampleFolder, 207, 884, 650, 86, Drawing::Coloured, Colour::Label},
    {"app text", Source::SampleFolder, 0, 858, 1080, 167, Drawing::Coloured, Colour::Label},
    {"signal_bar", Source::StatusBar, 0, 0, kWidth, kHeight, Drawing::Plain, Colour::None,
     "workspace_app_text_color", false},
};

// The three slots sit side by side inside the folder shadow, spanning 210 to 370, 460 to 620 and
// 717 to 885 across. The add icon's 168 x 168 slot equals the size its group and upload rows ask
// for.
constexpr HotspotRow kFolderHotspots[] = {
    {"folder_add_icon.png", {"launcher", "image", {}}, 717, 726, 168, 168},
    {"com.android.gallery3d.png", {"icons", "system", "static"}, 210, 726, 160, 160},
    {"com.quelta.camera.png", {"icons", "system", "static"}, 460, 726, 160, 160},
};

// The screen splits at y = 215: "vexo_color_gray_1" fills the 215 pixels above, and the background
// picture the 1945 below, which together make 2160. "vexo_color_gray_10" appears twice, as a
// coloured layer and as the status bar's colour resource.
constexpr ItemRow kSimpleModeItems[] = {
    {"background_vexo.9.png", Source::CommonTheme, 0, 215, 1080, 1945, Drawing::Plain, Colour::None},
    {"background color", Source::SampleFolder, 0, 0, kWidth, kHeight, Drawing::Solid, Colour::Label},
    {"vexo_color_gray_1", Source::SampleFolder, 0, 0, 1080, 215, Drawing::Solid, Colour::Loaded},
    {"vexo_primary", Source::SampleFolder, 48, 100, 95, 95, Drawing::Coloured, Colour::Loaded},
    {"vexo_color_gray_10", Source::SampleFolder, 160, 118, 410, 66, Drawing::Coloured, Colour::Loaded},
    {"vexo_text_primary", Source::SampleFolder, 30, 450, 280, 70, Drawing::Coloured, Colour::Loaded},
    {"vexo_color_gray_10", Source::StatusBar, 0, 0, kWidth, kHeight, Drawing::Plain, Colour::None,
     "vexo_color_gray_10", true},
};

// This is the one hot-spot that falls back to the sample folder's picture, used when the theme has
// no file for the icon.
constexpr HotspotRow kSimpleModeHotspots[] = {
    {"com.tencent.mm.png", {"icons", "thirdparty", "image"}, 88, 291, 160, 160, true},
};

// The launcher sample has no hot-spots, so its span is empty and the page's hot-spot loop does
// nothing.
constexpr SampleTable kSamples[] = {
    {kLauncherSample, kLauncherItems, {}},
    {kFolderSample, kFolderItems, kFolderHotspots},
    {kSimpleModeSample, kSimpleModeItems, kSimpleModeHotspots},
};

// The area must repeat the name of a layer or hot-spot of the same sample. The two flags are
// independent: "folder_open_shadow.9.png" is a picture entry but is drawn as a layer, so both are
// true, while "folder_add_icon.png" is a hot-spot and has isColour false.
constexpr TargetRow kTargets[] = {
    {"highlight color", kLauncherSample, "highlight color", true, false},
    {"app text", kFolderSample, "app text", true, false},
    {"text shadow", kFolderSample, "text shadow", true, false},
    {"folder_open_shadow.9.png", kFolderSample, "folder_open_shadow.9.png", true, true},
    {"folder_add_icon.png", kFolderSample, "folder_add_icon.png", false, true},
    {"background color", kSimpleModeSample, "background color", true, false},
};

constexpr const char* const kDrawerPictures[] = {"ic_allapps.png", "ic_allapps_pressed.png"};
constexpr const char* const kStudentPictures[] = {"ic_mark.9.png"};
constexpr const char* const kTransitionPictures[] = {
    "launcher_edit_transition_box_current.png",         "launcher_edit_transition_defult_current.png",
    "launcher_edit_transition_filpover_current.png",    "launcher_edit_transition_page_current.png",
    "launcher_edit_transition_prespective_current.png", "launcher_edit_transition_rotate_current.png",
    "launcher_edit_transition_squeeze_current.png",     "launcher_edit_transition_windmill_current.png",
};
constexpr const char* const kWidgetFramePictures[] = {"widget_resize_frame_holo.9.png"};
constexpr const char* const kWidgetHandlePictures[] = {"widget_resize_handle_horizontal.png",
                                                       "widget_resize_handle_vertical.png"};
// Repeats the frame and handle lists, because the upload takes all three pictures in one row while
// the group needs two batches for their different endings. A widget picture added to either list
// must be added here too.
constexpr const char* const kWidgetPictures[] = {
    "widget_resize_frame_holo.9.png", "widget_resize_handle_horizontal.png", "widget_resize_handle_vertical.png"};
constexpr const char* const kArrowPictures[] = {"ic_arrow.png"};
constexpr const char* const kDockedPictures[] = {"ic_sysbar_docked_quelta.png"};
constexpr const char* const kRecentsLockPictures[] = {"zr_recents_lock.png"};
constexpr const char* const kSharePictures[] = {"ic_edit_delete.9.png", "ic_edit_share.9.png"};
constexpr const char* const kFolderAddPictures[] = {"folder_add_icon.png"};
constexpr const char* const kFolderShadowPictures[] = {"folder_open_shadow.9.png"};

// Takes the place of a size text such as "192*192" for pictures without a fixed size. In these
// batches the flag after it is true with this key and false with a size.
constexpr const char* kNoSize = "kIcon_no_size";

// The size text is separate from the numbers in kImports, so a new size must be changed in both:
// "192*192" here goes with 192, 192 there.
constexpr SamplePictureBatch kDrawerGroup[] = {{kDrawerPictures, "192*192", false, ".png"}};
constexpr SamplePictureBatch kStudentGroup[] = {{kStudentPictures, kNoSize, true, ".9.png"}};
constexpr SamplePictureBatch kTransitionGroup[] = {{kTransitionPictures, "192*192", false, ".png"}};
constexpr SamplePictureBatch kWidgetGroup[] = {{kWidgetFramePictures, kNoSize, true, ".9.png"},
                                               {kWidgetHandlePictures, kNoSize, true, ".png"}};
constexpr SamplePictureBatch kArrowGroup[] = {{kArrowPictures, "96*96", false, ".png"}};
// Two batches are needed because each has one size text: the docked picture is 36*36, the lock
// picture 96*96.
constexpr SamplePictureBatch kMultitaskGroup[] = {{kDockedPictures, "36*36", false, ".png"},
                                                  {kRecentsLockPictures, "96*96", false, ".png"}};
constexpr SamplePictureBatch kShareGroup[] = {{kSharePictures, kNoSize, true, ".9.png"}};
constexpr SamplePictureBatch kFolderGroup[] = {{kFolderAddPictures, "168*168", false, ".png"},
                                               {kFolderShadowPictures, kNoSize, true, ".9.png"}};

constexpr SamplePictureGroupRow kGroups[] = {
    {0, "key_simple_pic_drawer_style", kDrawerGroup},
    {0, "key_simple_pic_student_models", kStudentGroup},
    {0, "key_simple_pic_toggle_effect", kTransitionGroup},
    {0, "key_simple_pic_plug_in_edit_box", kWidgetGroup},
    {0, "key_simple_pic_right_arrow", kArrowGroup},
    {0, "key_simple_pic_multiple_tasks", kMultitaskGroup},
    {0, "key_simple_pic_share_uninstall", kShareGroup},
    {1, "key_simple_pic_add_buttons_and_folder_background", kFolderGroup},
};

// Size rule 9: a batch picture must have exactly that width and height.
constexpr int kExactSize = 9;

// Rows without a fixed size hold zeros for width, height and rule. Two rows may share the last
// field when their sizes differ, as the multitask rows do with 36 x 36 and 96 x 96, and the folder
// rows with 168 x 168 and no fixed size.
constexpr SampleImportRow kImports[] = {
    {kDrawerPictures, 192, 192, kExactSize, "simple_picpath_launcher_launcher_drawermode"},
    {kStudentPictures, 0, 0, 0, "simple_picpath_launcher_launcher_studentmode"},
    {kTransitionPictures, 192, 192, kExactSize, "simple_picpath_launcher_launcher_transitions"},
    {kWidgetPictures, 0, 0, 0, "simple_picpath_launcher_launcher_widgets_editingbos"},
    {kArrowPictures, 96, 96, kExactSize, "simple_picpath_launcher_launcher_right_arrow"},
    {kDockedPictures, 36, 36, kExactSize, "simple_picpath_launcher_launcher_multitask"},
    {kRecentsLockPictures, 96, 96, kExactSize, "simple_picpath_launcher_launcher_multitask"},
    {kSharePictures, 0, 0, 0, "simple_picpath_launcher_launcher_app_sharing"},
    {kFolderAddPictures, 168, 168, kExactSize, "simple_picpath_launcher_folder_add_background"},
    {kFolderShadowPictures, 0, 0, 0, "simple_picpath_launcher_folder_add_background"},
};

}  // namespace

// The spans returned here and below view arrays with static storage, so callers may keep them
// without copying.
std::span<const SampleTable> samples() {
    return kSamples;
}

// Compares the whole name, case included: "simple mode" finds the third table, "Simple mode" none.
// Callers must test for null, since the theme's keys may include a name without a table.
const SampleTable* sampleTable(std::string_view sample) {
    for (const SampleTable& table : kSamples)
        if (table.sample == sample)
            return &table;
    return nullptr;
}

std::span<const TargetRow> targets() {
    return kTargets;
}

std::span<const SamplePictureGroupRow> pictureGroups() {
    return kGroups;
}

std::span<const SampleImportRow> importTargets() {
    return kImports;
}

}  // namespace launcher_simple
