// What an icon preview screen shows, kept as text, so that a page reloaded with nothing changed
// leaves the canvas as it is: undecoded, unlaid and unpainted.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/duiNames.h"

class CDrawPreview;

class DrawnIconPreview {
public:
    // The key of a screen of these pictures (name and file): the theme's version, the language,
    // the video option, the wallpapers that choose the status bar's variant and the mask, and each
    // picture's name, path and file state (size, time, inode). Needs an open theme.
    static std::string keyOf(CPaintManagerUI* manager,
                             const std::vector<std::pair<std::string, std::string>>& pictures);

    // Whether the canvas still holds the drawing last recorded, of the screen with this key: no
    // change was made through it since.
    bool holds(const std::string& key, const CDrawPreview* canvas) const;
    // The canvas now holds the drawing of the screen with this key.
    void record(std::string key, const CDrawPreview* canvas);

private:
    std::string _key;
    unsigned long long _version = 0;
    bool _recorded = false;
};
