// The rows with which a simple page describes one sample screen as constant data: each row is one
// drawn item (or one of the standard layers: the dial keys, the status bar, an overlay), in draw
// order. The pages build their items from the rows, and the skin picture generator draws the
// sample pictures that the rows name at the rows' sizes, so names and sizes cannot drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

enum class SampleRowKind : std::uint8_t {
    item,
    // The twelve dial-pad keys, into the hot-spot list.
    dialKeys,
    // The status bar in the module-global "vexo_color_gray_10".
    statusBar,
    // The full-screen picture <sample>_bg1.png of the page's own sample folder.
    background,
    // The same picture of the other module's sample folder.
    otherBackground,
};

// Where an item's picture comes from.
enum class SamplePicture : std::uint8_t {
    // None yet: the label rule gives it <name>.png of the own sample folder.
    none,
    // The open theme's own picture of that name under the row's node.
    theme,
    // <name>.png of the page's own sample folder.
    own,
    // <name>.png of the other module's sample folder (the contacts and global-settings pages
    // share their sample pictures crosswise).
    other,
};

// The theme node of a theme picture.
enum class SampleThemeNode : std::uint8_t { none, contactsCommonImage, contactsImage, phoneImage };

// The theme colour values an item takes first, by its own name: of {"contacts", "commonSetting",
// "text"}, of {"contacts", "text"}, or the contacts one and then the common one over it.
enum class SampleValue : std::uint8_t { none, common, contacts, contactsThenCommon };

// The simple-mode tree whose colour an item takes after its value: an item coloured from the
// other module's tree keeps that colour and picture (it is hidden from the label rule).
enum class SampleTree : std::uint8_t { none, contacts, commonSetting };

// What colours the item once the samples are built: the label rule of its own sample, a colour
// link of another sample, or the theme value that the page loads for it.
enum class SampleLater : std::uint8_t { none, label, link, loaded };

// Only with the Chinese or only with the English user interface.
enum class SampleLanguage : std::uint8_t { both, chinese, english };

struct SampleRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct SampleColour {
    SampleValue value = SampleValue::none;
    SampleTree tree = SampleTree::none;
    const char* group = nullptr;
    const char* label = nullptr;
    SampleLater later = SampleLater::none;
};

// A further solid rectangle of an item, in the item's colour; a key names its picture
// <key>.png of the own sample folder.
struct SampleArea {
    SampleRect rect;
    const char* key = nullptr;
};

struct SampleItemRow {
    SampleRowKind kind = SampleRowKind::item;
    const char* name = nullptr;
    SamplePicture picture = SamplePicture::none;
    SampleThemeNode node = SampleThemeNode::none;
    SampleRect rect;
    // Fills the rectangle with the colour instead of recolouring the picture.
    bool solid = false;
    // Takes a colour; drawn only once it has one.
    bool coloured = false;
    SampleColour colour;
    SampleLanguage language = SampleLanguage::both;
    std::array<SampleArea, 2> areas{};
    int areaCount = 0;
};

// A sample screen: its name and its rows in draw order.
struct SampleTable {
    const char* sample;
    const SampleItemRow* rows;
    std::size_t rowCount;
};

// The table of the sample of that name; null when there is none.
inline const SampleTable* findSampleTable(std::span<const SampleTable> samples, std::string_view sample) {
    for (const SampleTable& table : samples)
        if (sample == table.sample)
            return &table;
    return nullptr;
}

// Pictures added to a group of the picture list in one go, with their size text (a language key,
// or a literal such as "96*96") and their file format.
struct SamplePictureBatch {
    std::span<const char* const> pictures;
    const char* sizeText;
    bool sizeIsKey;
    const char* format;
};

// A group of a sample's picture list: the sample's position, the language key of its caption and
// its pictures.
struct SamplePictureGroupRow {
    std::size_t sampleIndex;
    const char* captionKey;
    std::span<const SamplePictureBatch> batches;
};

// Pictures that a batch upload recognises, with their size rule and the language key of where
// they are shown.
struct SampleImportRow {
    std::span<const char* const> pictures;
    int width;
    int height;
    int sizeRule;
    const char* placeKey;
};

namespace sample_rows {

constexpr SampleColour kNoColour{};
constexpr SampleColour kByLabel{SampleValue::none, SampleTree::none, nullptr, nullptr, SampleLater::label};
constexpr SampleColour kByLink{SampleValue::none, SampleTree::none, nullptr, nullptr, SampleLater::link};
constexpr SampleColour kLoaded{SampleValue::none, SampleTree::none, nullptr, nullptr, SampleLater::loaded};

constexpr SampleColour value(SampleValue value, SampleLater later = SampleLater::none) {
    return {value, SampleTree::none, nullptr, nullptr, later};
}
constexpr SampleColour tree(SampleValue value, SampleTree tree, const char* group, const char* label) {
    return {value, tree, group, label, SampleLater::none};
}

constexpr SampleItemRow special(SampleRowKind kind) {
    SampleItemRow row;
    row.kind = kind;
    return row;
}

constexpr SampleItemRow themePicture(const char* name, SampleThemeNode node, SampleRect rect) {
    SampleItemRow row;
    row.name = name;
    row.picture = SamplePicture::theme;
    row.node = node;
    row.rect = rect;
    return row;
}

constexpr SampleItemRow item(const char* name, SamplePicture picture, SampleRect rect, bool solid,
                             SampleColour colour, bool coloured = true) {
    SampleItemRow row;
    row.name = name;
    row.picture = picture;
    row.rect = rect;
    row.solid = solid;
    row.coloured = coloured;
    row.colour = colour;
    return row;
}

constexpr SampleItemRow withArea(SampleItemRow row, SampleArea area) {
    row.areas[static_cast<std::size_t>(row.areaCount++)] = area;
    return row;
}

constexpr SampleItemRow only(SampleLanguage language, SampleItemRow row) {
    row.language = language;
    return row;
}

}  // namespace sample_rows
