// The icon text page, tab 2 of the system icons sub-page: the colour of the labels under the app
// icons, their shadow colour and shadow switch, and the icons' own tint ("icon_shadow"), all on
// the launcher's {"launcher","text"}. A change is written and committed at once and then shown on
// the swatch, on the system icons preview and on the other apps' icons preview, and kept in the
// system icons sub-page's tint and shadow state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editkit/pictures/tooltipHelpers.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class CResEditSystemIcon;

class CResEditSystemIconText : public ZLayoutPage {
public:
    // Builds "res_edit_icon_system_text_page.xml" into the page; the preview and the sub-page are
    // the system icons sub-page's.
    CResEditSystemIconText(CPaintManagerUI* manager, CDrawPreview* preview, CResEditSystemIcon* systemIcon);

    // Reads the four values again onto the preview, the swatches and the sub-page's state, and
    // fits the panel to the theme's version.
    void refresh();
    // The page's texts come from its layout.
    void reloadTexts() {}

protected:
    // Finds the controls, sets the tooltip and narrows the panel on small screens, then refreshes.
    void initControls() override;
    // The tooltip again on a data reload; the swatch and check box clicks.
    void onNotify(TNotifyUI& msg) override;

private:
    void pickColour(CControlUI* swatch, std::string_view resource);
    void switchShadow();
    // Applies a picked colour of the resource to the previews and the sub-page's state.
    void applyColour(std::string_view resource, std::uint32_t colour, CDrawPreview* other);
    void applyVersionLayout(const std::string& shadowText, const std::string& tintText);
    // Writes and commits the value; false, with a warning, when the theme did not take it.
    bool writeLauncherText(std::string_view resource, const std::string& value);
    // The other apps' icons preview, when that sub-page built one.
    CDrawPreview* otherPreview() const;

    CResEditSystemIcon* _systemIcon;
    CControlUI* _colourSwatch = nullptr;
    CControlUI* _shadowSwatch = nullptr;
    CControlUI* _tintSwatch = nullptr;
    CCheckBoxUI* _shadowBox = nullptr;
    CDrawPreview* _preview;
    CControlUI* _panel = nullptr;
    ElementButtonMap _tooltips;
};
