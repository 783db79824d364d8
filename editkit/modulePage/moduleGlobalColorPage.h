// A colour page of a module-global page: a passive colour selection page whose sheet the module
// gives by page (0 to 6 for A to G), so that each module's seven pages are one class over its table.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"

template <const ColorSelectPageSheet& (*SheetOf)(int), int Page>
class CModuleGlobalColorPage final : public CColorSelectPage {
public:
    explicit CModuleGlobalColorPage(CPaintManagerUI* manager) : CColorSelectPage(manager, SheetOf(Page)) {}
};
