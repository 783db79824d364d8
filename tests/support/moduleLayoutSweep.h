// The layout sweep of a module page: the page at the size the editing page gives it, on a theme
// of a version opened as the main window opens one, every page of its tabs checked (the detailed
// sub-pages with their item and selection pages, the module-global page, the simple page).
#pragma once

#include <string>

#include "model/theme/themeResource.h"
#include "support/layoutSweep.h"
#include "support/modulePageFixture.h"

namespace zth::test {

// The smallest screen every page fits (1280 x 720, the whole of it the work area), and the
// rectangle of a module page in the main window that fills it: the width beside the tool bar, the
// height below the top bar and the capture bar.
constexpr SIZE kSmallestScreen{1280, 720};
constexpr SIZE kModulePageSize{1184, 624};

// `ModuleFixture` is a ModulePageTest.
template <class ModuleFixture>
class ModuleLayoutSweepTest : public LayoutSweepTest<ModuleFixture> {
protected:
    void sweepModulePage(const std::string& page, int version = kVersionVexo91) {
        this->hostPage(kSmallestScreen, kModulePageSize);
        this->showLanguage(this->language());
        this->openTheme(version);
        this->openModule();
        this->add(page, CheckLayoutAllTabs(this->page, this->settle()));
    }
};

}  // namespace zth::test
