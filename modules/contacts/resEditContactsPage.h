// The contacts module page: the dialler, call-settings, contact-list, add-contact, contact-details,
// More and module-global sub-pages of VEXO5.0 and VEXO8.0 themes, and the simple page of VEXO9.1
// themes. Besides what every module page does, it serves the swatches of the screens' passive
// colour pages: it paints them from the theme on a reload and answers their clicks with the colour
// dialog, writing the picked colour into the contacts, phone or recorder colour file.
#pragma once

#include <string>

#include "editkit/modulePage/resEditModulePage.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "model/utils/stringMap.h"

class CResEditContactsPage final : public CResEditModulePage {
public:
    // Builds "res_edit_contacts_page.xml" into the page.
    explicit CResEditContactsPage(CPaintManagerUI* manager);

    // The swatch table; empty before initControls.
    const ElementButtonMap& elementButtonMap() const { return _elementButtonMap; }

protected:
    // The base's pages and pictures, then the swatch table.
    void initControls() override;
    // The base's buttons, the module button, then a swatch of the table.
    void OnClick(TNotifyUI& msg) override;
    // The base's switch; on VEXO9.1 themes the simple page is set up whatever the theme's size.
    void ShowPagesForVersion() override;
    // The reload after the switch: VEXO9.1 big themes set up the simple page once more; otherwise
    // the values re-read and handed to the sub-pages, the example pictures and the tooltips.
    void RefreshSimplePage() override;

private:
    // On VEXO5.0 and VEXO8.0 themes the dialler shown with its button, and the values reloaded.
    void OnModuleButton();
    // The module's pictures and colours read anew from the theme and handed to the sub-pages.
    void ReloadPages();
    // Every swatch of the table whose resource has a stored colour shows it.
    void RefreshElementColors();
    void HandleElementClick(TNotifyUI& msg);
    // The colour dialog seeded with the stored colour; the pick written, and shown once written.
    void OnElementColorClick(const std::string& button, const std::string& resource);

    ElementButtonMap _elementButtonMap;
    StringMap _imageValues;
    StringMap _textValues;
};
