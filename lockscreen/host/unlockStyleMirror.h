// The mirror of the theme's active lock-screen style in the four style switches that lie on the
// style pages, which the slide, magazine and video pages share.
#pragma once

#include <string>

#include "ui/duiNames.h"

// The switches' order, and the theme's "unlock" value of each.
inline constexpr int kUnlockStyleCount = 4;
inline constexpr const char* kUnlockStyles[kUnlockStyleCount] = {"slide", "magazine", "amazing", "video"};

// Index of the style in kUnlockStyles; any other value (an empty one too) counts as the slide style.
int UnlockStyleIndex(const std::string& style);

// With the slide, magazine and amazing switches found: the style's switch is selected and drawn
// on, the others (the video one when there is one) off, and the wallpaper module is told to show
// its video page ("video") or its picture page. The style's index; -1, nothing done, when a switch
// is missing.
int MirrorUnlockStyle(CPaintManagerUI* manager, const std::string& style);
