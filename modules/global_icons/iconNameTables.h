// The icon names the system icons pages draw on their previews: the first-screen and small-picture
// tables of the system icons sub-page, the first-screen lists of the static icons page, and the
// dock icons, whose labels the launcher leaves empty. A name the open theme has no icon for is
// skipped where it is drawn.
#pragma once

#include <span>

// The maker's own apps that the dock and the pages single out.
inline constexpr const char* kMakerBrowserIcon = "com.quelta.appstore.png";
inline constexpr const char* kMakerCameraIcon = "com.quelta.camera.png";

// The system icons sub-page's previews: kind 0 the first screen, kind 1 the small icons picture,
// kind 2 the second small icons picture.
std::span<const char* const> SystemIconTableA();  // kind 0, VEXO5.0 and VEXO8.0
std::span<const char* const> SystemIconTableB();  // kind 1, VEXO5.0 and VEXO8.0
std::span<const char* const> SystemIconTableC();  // kind 0, VEXO9.1, Chinese UI
std::span<const char* const> SystemIconTableD();  // kind 1, VEXO9.1
std::span<const char* const> SystemIconTableE();  // kind 0, VEXO9.1, English UI
std::span<const char* const> SystemIconTableF();  // kind 2

// The table of a preview kind for the theme version (kVersionVexo..., any other value counts as
// VEXO8.0) and the UI language (0 Chinese, 1 English).
std::span<const char* const> SystemIconTable(int kind, int version, int language);

// The static icons page's first screen for the theme version and UI language.
std::span<const char* const> StaticPreviewIcons(int version, int language);

// Icons that stand in the dock row and so get no label.
std::span<const char* const> DockIconNames();
bool IsDockIcon(const char* name);

// The static icons grid's special rules for icons of the maker's own apps: on VEXO9.1 these stand
// in the grid's second section, but for the one a Chinese UI keeps in the first.
std::span<const char* const> StaticSecondSectionIcons();
inline constexpr const char* kStaticChineseFirstIcon = "com.quelta.smartassistant.png";
// This icon stands in the first section at the place of the other.
inline constexpr const char* kStaticMovedIcon = "com.quelta.phoneclone.png";
inline constexpr const char* kStaticMovedTo = "com.quelta.backup.png";
// On VEXO9.1 the maker's browser icon shows the display name of the stock browser's.
inline constexpr const char* kStaticBorrowedNameIcon = kMakerBrowserIcon;
inline constexpr const char* kStaticBorrowedName = "com.android.browser.png";
