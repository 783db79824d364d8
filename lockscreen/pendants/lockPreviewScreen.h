// The phone screen that the lock-screen style pages preview: 1080 design pixels wide, 1920 high,
// or 2160 on VEXO9.1 themes, shown in 285 x 506 control pixels (252 wide for the taller screen).
#pragma once

#include <string>

class CDrawPreview;

constexpr int kLockScreenWidth = 1080;
constexpr int kLockScreenHeight = 1920;
constexpr int kLockScreenHeightTall = 2160;
constexpr int kLockPreviewWidth = 285;
constexpr int kLockPreviewWidthTall = 252;
constexpr int kLockPreviewHeight = 506;

// A VEXO9.1 theme is open: its lock screen is the taller one.
bool LockScreenIsTall();
// The open theme's lock-screen height: 2160 on VEXO9.1, otherwise (no theme open too) 1920.
int LockScreenHeight();
// Gives the canvas the open theme's screen height and its preview size, the full one (285 or
// 252 x 506) drawn at `scale`, touching (and repainting) neither when they are so already.
void FitLockPreview(CDrawPreview& canvas, double scale = 1);
// What a lock preview's frame is made of (its overlay picture, the masks over the status bar, the
// reserved-zone marks): the screen, the overlay picture and the state of the lock wallpaper whose
// brightness chooses the pictures. A frame made of the same stays on the canvas on a reload.
std::string LockFrameSignature(const std::wstring& overlayPicture);
