// What every module-global page edits: the 69 widget colours of a module's
// {module,"commonSetting","text"} in their shared order, each on one element-line button of a
// colour page A to G, and the 17 9-patch pictures of its {module,"commonSetting","image"}.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "editkit/modulePage/pictureSelectPage.h"
#include "editkit/pictures/tooltipHelpers.h"

struct ModuleGlobalElement {
    // The colour page, 'A' to 'G'.
    char page;
    int line;
    int button;
    const char* resource;
};

// An element-line button of one module's pages and the colour resource it edits.
struct ModuleGlobalButton {
    std::string button;
    const char* resource;
};

std::span<const ModuleGlobalElement> ModuleGlobalElements();
// The button's name: the module's prefix, the page letter, "_element_line_", the line, "_btn_" and
// the button number ("listMmsGlobalModule_selectItem" gives "listMmsGlobalModule_selectItemA_element_line_1_btn_1").
std::string ModuleGlobalButtonName(const char* prefix, const ModuleGlobalElement& element);
// The 69 buttons of one module, in the shared order.
std::vector<ModuleGlobalButton> ModuleGlobalButtons(const char* prefix);
ElementButtonMap ModuleGlobalElementMap(const char* prefix);

// The 17 pictures, in grid order.
std::span<const PictureEntry> ModuleGlobalPictures();
