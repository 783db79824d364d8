// The phone screen that the lock-screen style pages preview: 1080 design pixels wide, 1920 high,
// or 2160 on VEXO9.1 themes, shown in 285 x 506 control pixels (252 wide for the taller screen).
#pragma once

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
