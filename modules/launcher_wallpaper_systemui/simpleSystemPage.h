// The notification-panel simple page (tab 4 of the module page): the one page of VEXO9.1 themes,
// the drop-down panel, the users panel and the switch order beside their colour and picture set
// pages. The samples come from its tables (simpleSystemTables.h); a replaced picture changes no
// sample.
#pragma once

#include <string>
#include <vector>

#include "editkit/simple/simpleTablePage.h"

class CSimpleSystemPage final : public CSimpleTablePage {
public:
    explicit CSimpleSystemPage(CPaintManagerUI* manager);

protected:
    std::vector<std::string> samplesOf(std::vector<std::string> modelGroups) const override;
    int onPictureChanged(int, const std::wstring&, const std::wstring&, int, int) override { return 0; }
};
