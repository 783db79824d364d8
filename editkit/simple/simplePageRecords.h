// The plain records with which the simple module pages describe their sample screens: the parts
// of a screen, the rectangles inside a part, the picture slots, the colour choices and the bundle
// that one sample-screen picture draws. Value types: copies are deep. Coordinates are pixels of
// the 1080 x 2160 sample screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gdiplus/color.h"

// A rectangle painted together with its part, in the part's colour.
struct SimplePreviewArea {
    SimplePreviewArea() = default;
    SimplePreviewArea(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool fillOnly,
                      std::string resourceKey, std::wstring picturePath)
        : fillOnly(fillOnly), x(x), y(y), width(width), height(height), picturePath(std::move(picturePath)),
          resourceKey(std::move(resourceKey)) {}

    // Only filled with the part's colour, no picture drawn into it.
    bool fillOnly = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Drawn into the rectangle after the fill; may be empty.
    std::wstring picturePath;
    std::string resourceKey;
    std::vector<std::string> entries;
};

// One part of a sample screen: its background, a picture recoloured in a theme colour, or a
// rectangle filled with one.
struct SimpleItem {
    SimpleItem() = default;
    SimpleItem(std::string resourceName, std::wstring picturePath, std::int32_t x, std::int32_t y,
               std::int32_t width, std::int32_t height, bool isColourable, zth::gdiplus::ARGB colour, bool fillOnly,
               bool isBackground)
        : isBackground(isBackground), fillOnly(fillOnly), isColourable(isColourable), x(x), y(y), width(width),
          height(height), colour(colour), picturePath(std::move(picturePath)),
          resourceName(std::move(resourceName)) {}

    bool isBackground = false;
    // Painted as a rectangle in its colour, without its picture.
    bool fillOnly = false;
    // Takes a theme colour; a colourable part without a colour is not drawn.
    bool isColourable = false;
    bool hasColour = false;
    bool spareFlag = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t spareNumber = 0;
    zth::gdiplus::ARGB colour = 0;
    // Used in place of `colour` while `useAlternateColour` is set.
    zth::gdiplus::ARGB alternateColour = 0;
    bool useAlternateColour = false;
    // Framed in red.
    bool selected = false;
    std::int32_t spareNumbers[2] = {0, 0};
    std::wstring picturePath;
    // The theme resource the part shows: the key by which the pages find it.
    std::string resourceName;
    std::vector<std::string> resourceNames;
    // Skipped when a page looks a part up by name.
    bool hiddenFromLookup = false;
    std::vector<SimplePreviewArea> areas;
};

// A picture slot of a sample screen showing one of the theme's own pictures.
struct SimplePreviewHotspot {
    SimplePreviewHotspot() = default;
    SimplePreviewHotspot(std::string resourceName, std::wstring picturePath, std::int32_t x, std::int32_t y,
                         std::int32_t width, std::int32_t height, bool fitPicture)
        : fitPicture(fitPicture), x(x), y(y), width(width), height(height), picturePath(std::move(picturePath)),
          resourceName(std::move(resourceName)) {}

    // Cleared whenever the slot is drawn.
    bool repaint = false;
    bool spareFlag = false;
    // The picture keeps its proportions inside the rectangle.
    bool fitPicture = false;
    // A width or height of 0 takes the picture's own when drawn.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t spareNumbers[3] = {0, 0, 0};
    std::wstring spareText;
    std::wstring picturePath;
    // The theme resource in the slot: the key by which the pages find it.
    std::string resourceName;
    // Framed in red.
    bool selected = false;
};

// One highlight target of a sample: the layers (or the hot-spots) of one preview that show an entry.
struct SimpleColorEntry {
    SimpleColorEntry() = default;
    SimpleColorEntry(std::string previewName, std::vector<std::string> resourceNames, bool isColour)
        : previewName(std::move(previewName)), resourceNames(std::move(resourceNames)), isColour(isColour) {}

    // The preview whose cell is highlighted.
    std::string previewName;
    // Names of its layers (isColour) or of its hot-spots (not isColour).
    std::vector<std::string> resourceNames;
    bool isColour = false;
};

// What one sample-screen picture draws: its items in order, then its hot-spots, and the tables
// the owning page keeps with it.
struct DrawPictureInfo {
    std::wstring name;
    // Handed to the preview's cell.
    std::wstring caption;
    std::vector<SimpleItem> items;
    std::vector<SimplePreviewHotspot> hotspots;
    // Another preview -> the entries of this preview that it shows too.
    std::map<std::string, std::vector<std::string>> links;
    // An entry -> the layers of the previews that show it, painted in the highlight colour while
    // the pointer is over its colour row.
    std::map<std::string, std::vector<SimpleColorEntry>> appearances;
    // An entry -> the areas highlighted while the pointer is over it in a set page.
    std::map<std::string, std::vector<SimpleColorEntry>> selectionTargets;
};

// One picture of a simple page's picture list.
struct SimplePictureEntry {
    // The module and its title, as the list that shows the entry names them ("mms", "MMS"); on the
    // simple pages' set pages the module key and the preview name.
    std::wstring moduleName;
    std::wstring moduleTitle;
    // The picture resource's file name, e.g. "contact_dial_fun_menu.9.png".
    std::wstring pictureName;
    // Shown after the "size" caption.
    std::wstring sizeText;
    std::wstring formatText;
    std::wstring toolTip;
    // The picture file the cell shows.
    std::wstring filePath;
    // The cell's picture is framed in red.
    bool highlighted = false;
};

// A group of the picture list: a caption over a grid of its pictures.
struct SimplePictureGroup {
    std::wstring key;
    std::wstring caption;
    std::vector<SimplePictureEntry> entries;
};
