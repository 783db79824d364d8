// The layout sweep of a module page: the page at the size the editing page gives it, on a theme
// of a version opened as the main window opens one, every page of its tabs checked (the detailed
// sub-pages with their item and selection pages, the module-global page, the simple page).
#pragma once

#include <set>
#include <string>

#include "model/theme/themeResource.h"
#include "support/layoutSweep.h"
#include "support/modulePageFixture.h"

namespace zth::test {

// Findings that every module page's sweep allows for now. The colour lists lay three swatches
// with their labels in a row of 430 pixels, and a module page of the first window size gives the
// list 330 to 346: the third swatch of a row lies outside it, and the labels of 100 pixels are
// too narrow for the longest English names. The rows want re-flowing (two swatches a row, or the
// label above its swatch), which this branch leaves open.
inline const std::set<std::string> kColourRowFindings = {
    "HorizontalLayoutUI in listelement_",
    "andText: (",
    "text \"Selected pressed\"",
    "text \"Track off disabled\"",
};
// The simple pages of VEXO9.1 themes size their preview grid by the screen's width (editkit's
// simple page base), not by the room the editing page gives them: at the first window size the
// grid and the set column are wider than the page, and the set column's rows lie outside it.
inline const std::set<std::string> kSimplePageFindings = {
    "VerticalLayoutUI in ResEdit",
    "ControlUI in ResEdit",
    "LabelUI \"Highlighted areas:\"",
    "LabelUI \"Add button and folder ba\"",
};

// Everything a check of a module page's window allows: the two sets above, and the module page
// fixture's stand-in for the main window's module button, 40 pixels wide, which the language
// relabels with the button's text.
inline std::set<std::string> ModuleLayoutAllowed() {
    std::set<std::string> all = kColourRowFindings;
    all.insert(kSimplePageFindings.begin(), kSimplePageFindings.end());
    all.insert("[res_edit_page.xml] ResEdit");
    return all;
}

// The rectangle of a module page in the main window at its first size (1280 x 775).
constexpr SIZE kModulePageSize{884, 743};

// `ModuleFixture` is a ModulePageTest.
template <class ModuleFixture>
class ModuleLayoutSweepTest : public LayoutSweepTest<ModuleFixture> {
protected:
    void sweepModulePage(const std::string& page, int version = kVersionVexo91) {
        this->hostPage(SIZE{1280, 1024}, kModulePageSize);
        this->showLanguage(this->language());
        this->openTheme(version);
        this->openModule();
        this->add(page, CheckLayoutAllTabs(this->page, this->settle()));
    }
};

}  // namespace zth::test
