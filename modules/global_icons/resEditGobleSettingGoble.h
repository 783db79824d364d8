// The global-settings sub-page (tab 0 of the global settings module page): the theme-wide widget
// colours and 9-patch pictures, stored in {"contacts","commonSetting",...}, edited as a
// module-global page, and the cover that copies them over to the launcher, messaging,
// notification-panel and contacts apps' own common settings.
#pragma once

#include <array>

#include "editkit/modulePage/moduleGlobalPage.h"
#include "editkit/pictures/tooltipHelpers.h"

class CCheckBoxUI;

class CResEditGobleSettingGoble final : public CModuleGlobalPage {
public:
    explicit CResEditGobleSettingGoble(CPaintManagerUI* manager);

    // The cover's modules in the order it copies them; each has its check box.
    static constexpr std::size_t kCoverModules = 4;

protected:
    // The module-global page's controls, then the screen-width fit, the cover controls and the
    // example pictures.
    void initControls() override;
    // Every notification without a sender ends with the example pictures in the UI language.
    void onNotify(TNotifyUI& msg) override;
    // The module-global page's clicks, then the cover button.
    void OnItemClick(TNotifyUI& msg) override;
    // The launcher box by the version, then the module-global page's reload.
    void onReloadData() override;

private:
    void FitToScreen();
    void OnCoverClick();
    // Copies the global values to every counted module; a module whose copy or commit failed
    // keeps its box checked, and one warning says so.
    void CoverModules();
    // Checked and offered for the open theme's version (no launcher box on VEXO5.0).
    bool counts(std::size_t module) const;

    std::array<CCheckBoxUI*, kCoverModules> _coverBoxes{};
    PreviewPictureMap _previewPictures;
};
