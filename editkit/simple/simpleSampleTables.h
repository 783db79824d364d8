// The tables with which a simple page describes its module's sample screens as data: each
// sample's layers in drawing order, its links to other samples, its module-global colour layers,
// its colour and picture entries, and the page's picture groups and batch import rows. The page
// builds its previews from them, the skin picture generator draws the sample pictures from them
// and the tests compare against them.
#pragma once

#include <string>
#include <vector>

#include "editkit/simple/simpleSampleRows.h"

// How a layer is drawn. A colour layer's sample picture is "<layer name>.png" in the sample's folder.
enum class SampleLayerType {
    // The theme's own file of the picture resource that names the layer, drawn unchanged.
    ThemePicture,
    // The sample picture named by the layer, drawn unchanged.
    SamplePicture,
    // The sample picture recoloured, drawn once its colour is set.
    Colour,
    // A colour layer that takes its colour at once from the module's {module, "text"} colours.
    TextColour,
    // The rectangle (and the extra area, when there is one) filled with the colour.
    Solid,
    // The sample picture drawn unchanged until a colour is set for it.
    PlainUntilColour,
    // The base's status-bar layers.
    StatusBar,
    // The base's full-screen frame picture "<sample>_bg1.png".
    Frame,
};

struct SampleLayer {
    std::string name;
    SampleRect rect;
    SampleLayerType type = SampleLayerType::Colour;
    // A second rectangle filled with a solid layer's colour; none when its width is 0.
    SampleRect extraArea;
};

// A slot showing the theme's own file of the picture resource at {module, "commonSetting", "image"}.
struct SampleHotspot {
    std::string name;
    SampleRect rect;
};

// The layers of one sample that an entry addresses; no layer names marks the sample alone.
struct SampleTarget {
    std::string sample;
    std::vector<std::string> layers;
};

// A colour row (by label) or a picture (by file name) and the layers that show it.
struct SampleEntry {
    std::string name;
    std::vector<SampleTarget> targets;
};

// Another sample and the labels of this one whose colour it shows in its layers of the same name.
struct SampleLink {
    std::string sample;
    std::vector<std::string> labels;
};

struct SampleScreen {
    std::string key;
    std::vector<SampleLayer> layers;
    std::vector<SampleHotspot> hotspots;
    std::vector<SampleLink> links;
    // Coloured after the labels from {module, "commonSetting", "text"}.
    std::vector<std::string> globalColourLayers;
    std::vector<SampleEntry> colourEntries;
    std::vector<SampleEntry> pictureEntries;
};

// One group of a sample's picture list.
struct SamplePictureGroup {
    std::size_t sampleIndex = 0;
    // A language key.
    std::string caption;
    std::vector<std::string> pictures;
    // The size text shown as written, or the text of the language key when `sizeIsKey`.
    std::string sizeText;
    bool sizeIsKey = false;
    std::string typeText;
    // The pictures are module-global ones ({module, "commonSetting", "image"}).
    bool moduleGlobal = false;
};

// One batch import target: pictures, their size rule and the key of their path text.
struct SampleTableImport {
    std::vector<std::string> pictures;
    int width = 0;
    int height = 0;
    // 9: exactly width x height; 0: no size rule.
    int sizeRule = 0;
    std::string pathKey;
};

// A label whose colour also shows on layers of other names: when it changes they take it too.
struct SampleFollowers {
    std::string sample;
    std::string label;
    std::vector<SampleTarget> layers;
};

struct SimplePageTables {
    std::string moduleKey;
    std::vector<SampleScreen> screens;
    std::vector<SampleFollowers> followers;
    std::vector<SamplePictureGroup> pictureGroups;
    std::vector<SampleTableImport> importRows;
};

// The screen of that key; null when the tables have none.
inline const SampleScreen* findSampleScreen(const SimplePageTables& tables, const std::string& key) {
    for (const SampleScreen& screen : tables.screens)
        if (screen.key == key)
            return &screen;
    return nullptr;
}
