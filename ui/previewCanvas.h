// What the wallpaper previews ask of a phone-screen preview canvas: its background picture and
// the fixed picture items laid over it under a name, which the canvas control implements.
#pragma once

#include <string>

#include "ui/duiNames.h"

class PreviewCanvas {
public:
    virtual ~PreviewCanvas() = default;

    // Shows the picture as the canvas's background and repaints.
    virtual void setBackgroundPicture(const std::wstring& path) = 0;
    // Deletes the item stored under the name (UTF-8) and forgets the name; nothing for a name the
    // canvas does not know.
    virtual void removeItem(const std::string& name) = 0;
    // Registers the name and adds, on top of the items before it, an item covering `rect` (design
    // pixels: left, top, right, bottom) that draws the picture and is fixed: the designer can
    // neither select nor move it. The canvas owns the item.
    virtual void addFixedPicture(const std::string& name, const RECT& rect, const std::wstring& picture) = 0;
};
