// The launcher simple page's constant tables: what each sample screen draws, its picture slots, the
// areas marked while the designer points at a colour or a picture, the picture list's groups and
// the batch upload's targets. The page builds its previews from them and the skin picture
// generator draws the sample pictures from them, so the two cannot drift apart.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "editkit/simple/simpleSampleRows.h"

namespace launcher_simple {

inline constexpr std::string_view kModuleKey = "launcher";
inline constexpr std::string_view kLauncherSample = "launcher";
inline constexpr std::string_view kFolderSample = "folder";
inline constexpr std::string_view kSimpleModeSample = "simple mode";
// The samples of a small theme after the first build.
inline constexpr std::array<std::string_view, 2> kSmallThemeSamples = {kLauncherSample, kFolderSample};

// Where a layer's picture comes from.
enum class Source {
    Wallpaper,         // the wallpaper drawn behind launcher previews
    SampleBackground,  // the sample's full-screen overlay "<sample>_bg1.png"
    SampleFolder,      // "<layer name>.png" of the sample folder
    LauncherTheme,     // the theme's picture of that name under {"launcher", "image"}
    CommonTheme,       // the theme's picture of that name under {"launcher", "commonSetting", "image"}
    StatusBar,         // "<picture base>_ss.png" or "_qs.png" of the sample folder, by the wallpaper
};

// How the layer is drawn.
enum class Drawing { Wallpaper, Plain, Coloured, Solid };

// Where the layer's colour comes from: none, the simple-mode label of its name, or the module-global
// text colour of its name.
enum class Colour { None, Label, Loaded };

struct ItemRow {
    std::string_view name;
    Source source;
    int x, y, width, height;
    Drawing drawing;
    Colour colour;
    // For a status bar: its colour resource, and whether that is the module-global one.
    std::string_view colourResource = {};
    bool moduleGlobal = false;
};

struct HotspotRow {
    std::string_view name;
    // The theme node of the picture; the sample folder's picture of that name stands in for a
    // missing file when `sampleFallback` is set.
    std::array<std::string_view, 3> path;
    int x, y, width, height;
    bool sampleFallback = false;
};

// The entry's areas: layers (isColour) or hot-spots of one sample.
struct TargetRow {
    std::string_view entry;
    std::string_view sample;
    std::string_view area;
    bool isColour;
    // A picture's row in the picture list; a colour's otherwise.
    bool picture;
};

struct SampleTable {
    std::string_view sample;
    std::span<const ItemRow> items;
    std::span<const HotspotRow> hotspots;
};

// The three samples in the simple-mode tree's order.
std::span<const SampleTable> samples();
// The sample's table, null for a name of none.
const SampleTable* sampleTable(std::string_view sample);
std::span<const TargetRow> targets();
std::span<const SamplePictureGroupRow> pictureGroups();
std::span<const SampleImportRow> importTargets();

}  // namespace launcher_simple
