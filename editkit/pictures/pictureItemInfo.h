// One entry of a picture grid: a picture of a resource group with its caption, hint lines, file
// and state marks, and the element fields (id, kind, rectangle) that the grid copies but never
// reads. A plain value: every copy is whole and independent of its source.
#pragma once

#include <cstdint>
#include <string>

struct PictureItemInfo {
    // Position in its list; the grid renumbers it.
    std::int32_t index = -1;
    // A number kept with the picture: the display time of an animation frame.
    std::uint32_t value = 0;
    // The format line and the size line under the picture.
    std::wstring formatText;
    std::wstring sizeText;
    // The theme resource's file name (".png", ".9.png" ...).
    std::wstring resourceName;
    // Caption of the cell's name field, also its tooltip.
    std::wstring displayName;
    // Full path of the picture; empty when the entry has no picture.
    std::wstring filePath;
    std::string elementKey;
    // The element is drawn on the preview.
    bool shown = false;
    // State of the cell's check button.
    bool ticked = false;
    bool elementFlag = false;
    // A sample picture: the cell gets neither file buttons nor a delete button.
    bool fixed = false;
    // The file does not exist: the cell draws a red border around the picture.
    bool fileMissing = false;
    std::int32_t elementId = 0;
    std::int32_t elementSubId = 0;
    std::int32_t elementKind = 0;
    std::string elementValue;
    // The element's rectangle on the preview, in design pixels.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t extra = 0;
    // Tooltip of the cell's picture; an empty one leaves the picture's tooltip as it was.
    std::wstring toolTip;
    std::wstring extraText;

    bool operator==(const PictureItemInfo&) const = default;
};
