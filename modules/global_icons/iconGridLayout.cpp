// The launcher-like icon grid of the icon previews.
#include "modules/global_icons/iconGridLayout.h"

#include <filesystem>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/lockElementRecord.h"
#include "modules/global_icons/iconNameTables.h"
#include "platform/sys/utf.h"
#include "ui/resourceDisplayNames.h"
#include "ui/themePicturePaths.h"

namespace {

// Turns a list of icons into placed cells for a phone-screen preview and hands them to the canvas
// as items. setMode picks the metrics of version and language; arrange then copies the entries,
// looks up the rule of the arrangement, works out the cells and draws them. Cells and metrics are
// shared state: layout fills the cells that draw reads, and the compact grids overwrite part of
// the metrics. Call setMode again before going back from a compact grid to a launcher screen.
constexpr int kNineMode = 2;
constexpr int kEnglish = 1;

// The launcher's metrics in the order of Metrics. Four columns leave 71 + 71 pixels of the 1080
// on VEXO9.1 and 74 + 75 on the other versions. The English first screen starts lower, below its
// longer clock texts.
constexpr int kNineSecondTopEnglish = 1220;
constexpr int kNineSecondTopChinese = 947;
// The values follow the fields of Metrics by position, so a swapped pair would still compile. With
// labels one row takes 146 + 22 + 35 + 76 = 279 pixels.
constexpr IconGridLayout::Metrics kNineMetrics{2160, 110, 71, 146, 118, 22, 35, 76, 170, kNineSecondTopChinese};
constexpr IconGridLayout::Metrics kOlderMetrics{1920, 119, 74, 139, 125, 25, 30, 95, 163, 1256};

// The label fonts of the launcher: a smaller Latin face for English names.
constexpr int kEnglishFontSize = 7;
constexpr int kChineseFontSize = 8;
constexpr int kArialFace = 1;
constexpr int kDefaultFace = 0;

// Per arrangement: the second top, the columns, the dock row, the labels, the layered pictures.
struct ArrangementRule {
    bool secondTop;
    int columns;
    bool dock;
    bool labels;
    bool layered;
};

// Indexed by the Arrangement value, so the rows must keep the enum's order; an arrangement without
// a row here is ignored by arrange.
constexpr ArrangementRule kRules[] = {
    {false, 4, true, true, false},   {true, 4, true, true, false},  {false, 4, true, false, false},
    {false, 4, true, false, true},   {false, 4, true, true, false}, {false, 3, false, false, false},
    {false, 2, false, false, false},
};

using SmallSet = IconGridLayout::SmallSet;
// Icons of 99 with gaps of 57 stand at x 49, 205 and 361.
constexpr SmallSet kSmallSetANine{49, 49, 99, 57, 45};
constexpr SmallSet kSmallSetA{55, 49, 103, 52, 33};
constexpr SmallSet kSmallSetB{96, 96, 172, 104, 104};

// The error_code overload turns a failed lookup into false where the other one would throw. A
// directory also counts as no picture.
bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

}  // namespace

IconGridLayout::IconGridLayout(CDrawPreview* canvas) : _canvas(canvas), _metrics(kNineMetrics) {}

void IconGridLayout::setMode(int version, int language) {
    _mode = version;
    _language = language;
    // The whole set is assigned anew, which also drops the values a compact grid left behind.
    _metrics = version == kNineMode ? kNineMetrics : kOlderMetrics;
    if (version == kNineMode && language == kEnglish)
        _metrics.secondTop = kNineSecondTopEnglish;
}

void IconGridLayout::arrange(int arrangement, const std::vector<IconGridEntry>& entries) {
    _entries = entries;
    // Cleared before the checks, so that an unknown arrangement does not keep the cells of the
    // previous one.
    _cells.clear();
    if (_entries.empty() || arrangement < 0 || arrangement >= static_cast<int>(std::size(kRules)))
        return;
    const ArrangementRule& rule = kRules[arrangement];
    if (arrangement == kThreeColumns)
        applySmallSet(_mode == kNineMode ? kSmallSetANine : kSmallSetA);
    else if (arrangement == kTwoColumns)
        applySmallSet(kSmallSetB);
    layout(rule.secondTop ? _metrics.secondTop : _metrics.top, rule.columns, rule.dock);
    draw(rule.labels, rule.layered);
}

void IconGridLayout::applySmallSet(const SmallSet& set) {
    _metrics.top = set.top;
    _metrics.left = set.left;
    _metrics.iconSize = set.iconSize;
    _metrics.columnGap = set.columnGap;
    _metrics.rowGap = set.rowGap;
}

void IconGridLayout::layout(int top, int columns, bool dock) {
    const int count = static_cast<int>(_entries.size());
    if (count < 1 || top == 0 || columns < 1)
        return;
    // The last four entries form the dock: twelve entries give 8, five give 1, four or fewer give
    // 0. Without a dock it is count, which the loop does not reach.
    const int dockStart = !dock ? count : count > 4 ? count - 4 : 0;
    const Metrics& m = _metrics;
    int column = 0;
    int row = 0;
    int origin = top;
    for (int i = 0; i < count; ++i) {
        // With dockStart at 0 this is skipped and a short list stays at the top. Otherwise column
        // and row restart, since the icons above may end in mid-row; on VEXO9.1 the dock's y is
        // 2160 - 170 - 146 = 1844.
        if (i == dockStart && dockStart >= 1) {
            column = 0;
            row = 0;
            origin = m.screenHeight - m.dockBottom - m.iconSize;
        }
        IconGridCell cell;
        cell.entry = _entries[i];
        cell.iconX = (m.iconSize + m.columnGap) * column + m.left;
        cell.iconSize = m.iconSize;
        if (dock) {
            cell.iconY = (m.iconSize + m.labelGap + m.labelHeight + m.rowGap) * row + origin;
            cell.labelX = cell.iconX;
            cell.labelY = cell.iconY + m.iconSize + m.labelGap;
            cell.labelHeight = m.labelHeight;
        } else {
            cell.iconY = (m.iconSize + m.rowGap) * row + origin;
        }
        _cells.push_back(cell);
        column = (column + 1) % columns;
        if (column == 0)
            ++row;
    }
}

void IconGridLayout::draw(bool labels, bool layered) const {
    if (_canvas == nullptr)
        return;
    const bool english = _language == kEnglish;
    for (const IconGridCell& cell : _cells) {
        const int right = cell.iconX + cell.iconSize;
        auto* item = new CDrawItem(cell.iconX, cell.iconY, right, cell.iconY + cell.iconSize);
        item->setFixed(true);
        item->setTextRect(cell.labelX, cell.labelY, cell.labelX + cell.iconSize, cell.labelY + cell.labelHeight);
        const std::string& picture = cell.entry.picturePath;
        item->setImagePath(fileExists(picture) ? zth::sys::pathToWide(picture) : GetMissingPicturePath());
        const std::wstring label = labelOf(cell.entry.name, labels);
        item->setText(label.c_str());
        item->setLayeredPicture(layered);
        item->setFontSize(english ? kEnglishFontSize : kChineseFontSize);
        item->setTextColorSilently(cell.entry.textColor);
        item->setFontFace(english ? kArialFace : kDefaultFace);
        LockElementRecord record;
        record.rect = {cell.iconX, cell.iconY, right, cell.iconY + cell.iconSize};
        record.name = cell.entry.name;
        record.item = item;
        _canvas->registerItemName(record.name);
        // The item stays with the canvas once addItem accepts it; a refused one still belongs to
        // this loop and has to be freed.
        if (!_canvas->addItem(record))
            delete item;
    }
}

// The test goes by name, not by position: the dialer gets an empty label even when a list places
// it above the dock row.
std::wstring IconGridLayout::labelOf(const std::string& name, bool labels) const {
    if (!labels)
        return {};
    // The launcher names no dock icon, but the older versions name the camera.
    if (IsDockIcon(name.c_str()) && (name != kMakerCameraIcon || _mode == kNineMode))
        return {};
    return GetResourceDisplayName(name);
}
