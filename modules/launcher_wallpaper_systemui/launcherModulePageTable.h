// The launcher module page's sheet (layout, tabs, buttons, sub-page bar, module key and example
// pictures) and the swatches of its screens' passive colour pages.
#pragma once

#include <span>
#include <string>

#include "editkit/modulePage/resEditModulePage.h"
#include "editkit/pictures/tooltipHelpers.h"

// Tabs of "ResEditLauncherModule".
inline constexpr int kLauncherFolderTab = 0;
inline constexpr int kLauncherOtherTab = 1;
inline constexpr int kLauncherSimpleLauncherTab = 2;
inline constexpr int kLauncherGlobalTab = 3;
inline constexpr int kLauncherSimpleTab = 4;

const ModulePageSheet& LauncherModulePageSheet();

// A swatch or check box of the folder, other and simple-launcher colour pages and the resource of
// {"launcher","text"} it edits.
struct LauncherElementButton {
    const char* button;
    const char* resource;
};

// The 22 element buttons.
std::span<const LauncherElementButton> LauncherElementButtons();
// The element buttons as the page looks clicks up in them.
ElementButtonMap LauncherElementButtonMap();
// The two header check boxes, which store "true" or "false" in place of a colour.
bool IsLauncherHeaderCheckBox(const std::string& button);
