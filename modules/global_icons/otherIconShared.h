// What the other apps' icons sub-page and its two pages share: the width of an area on a narrow
// screen and the status bar they lay over the preview's icons.
#pragma once

#include "ui/duiNames.h"

class CDrawPreview;

// The most an area laid out `layoutWidth` wide may take on a screen whose full-screen client area
// is `screenWidth` wide: the layout width up to 1024 pixels, that width scaled by screen / 1024
// below 1280 (truncated), and 0 (no limit) from 1280 on.
int OtherIconAreaWidth(int layoutWidth, int screenWidth);

// Puts the status bar "systemIconItemTop" on the preview as its last item: a fixed, untinted
// picture over the screen's top (the whole screen on a VEXO9.1 theme), light or dark to suit the
// wallpaper, then the masks of the home screen. Nothing without a preview or an open theme.
void AddOtherIconStatusBar(CDrawPreview* preview, CPaintManagerUI* manager);

// The warning of an icon picture the theme refused: a forbidden file type (-23), else the icon
// size of the open theme's version.
void WarnIconUploadCode(int code);
