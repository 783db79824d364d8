// The launcher's home-screen colour page (other sub-page, item A): the pressed-home background,
// the alphabet index and the page-indicator dots. A passive colour page whose reload also retitles
// its first row by the theme's version: on VEXO9.1 themes that row is the launcher's highlight
// colour, and the rows VEXO9.1 lacks are hidden.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"

class CResEditLauncherOtherSelectBColor final : public CColorSelectPage {
public:
    explicit CResEditLauncherOtherSelectBColor(CPaintManagerUI* manager);

protected:
    // The passive page's notifications; on "Notify_ReloadDataMsg" without a sender, with a theme
    // open, the version layout.
    void onNotify(TNotifyUI& msg) override;

private:
    void ShowLayoutForVersion(int version);
};
