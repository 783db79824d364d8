// Lays app icons out on a phone-screen preview the way the launcher arranges them: rows of four
// from the top with a dock row of four at the bottom, each icon with its label, or the compact
// grids of three and two columns of the theme's small preview pictures. The geometry is worked
// out without a canvas; with one, each placed icon is added to it as a fixed item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDrawPreview;

// One icon to place.
struct IconGridEntry {
    // The icon's file name, e.g. "com.android.settings.png"; also its key on the canvas.
    std::string name;
    std::string picturePath;
    std::string extra;
    // ARGB colour of the label; 0 when the caller leaves it.
    std::uint32_t textColor = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
};

// One placed icon in design pixels; the label fields are 0 in arrangements without labels.
struct IconGridCell {
    IconGridEntry entry;
    int iconX = 0;
    int iconY = 0;
    int iconSize = 0;
    int labelX = 0;
    int labelY = 0;
    int labelHeight = 0;
};

class IconGridLayout {
public:
    // The arrangements the pages use.
    enum Arrangement {
        kLabelled = 0,           // the static icons' first screen
        kLabelledSecondTop = 1,  // the system icons' first screen
        kUnlabelled = 2,
        kLayered = 3,           // the icon style page
        kLabelledPictures = 4,  // the other apps' icon pictures page
        kThreeColumns = 5,      // the small icons picture
        kTwoColumns = 6,        // the second small icons picture
    };

    // Starts with the VEXO9.1 metrics and a Chinese UI; a null canvas only lays out.
    explicit IconGridLayout(CDrawPreview* canvas);

    // The theme version index (0 VEXO5.0, 1 VEXO8.0, 2 VEXO9.1) and the UI language (0 Chinese,
    // 1 English) with the metrics that follow from them.
    void setMode(int version, int language);
    // Lays out a copy of the entries in the arrangement and draws them on the canvas; an empty list
    // leaves the cells empty and draws nothing. Arrangements 5 and 6 keep their metrics until the
    // next setMode.
    void arrange(int arrangement, const std::vector<IconGridEntry>& entries);

    const std::vector<IconGridCell>& cells() const { return _cells; }

    // The launcher's metrics in design pixels.
    struct Metrics {
        int screenHeight;
        int top;
        int left;
        int iconSize;
        int columnGap;
        int labelGap;
        int labelHeight;
        int rowGap;
        int dockBottom;
        int secondTop;
    };
    // The metrics a compact grid of the small preview pictures sets.
    struct SmallSet {
        int top;
        int left;
        int iconSize;
        int columnGap;
        int rowGap;
    };

private:
    void applySmallSet(const SmallSet& set);
    void layout(int top, int columns, bool dock);
    void draw(bool labels, bool layered) const;
    std::wstring labelOf(const std::string& name, bool labels) const;

    int _mode = 2;
    int _language = 0;
    CDrawPreview* _canvas;
    std::vector<IconGridEntry> _entries;
    std::vector<IconGridCell> _cells;
    Metrics _metrics;
};
