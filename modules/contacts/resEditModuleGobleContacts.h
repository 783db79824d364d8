// The contacts module-global page: the colours that the contacts app shares across its screens,
// in {"contacts","commonSetting","text"}, and one picture page on {"contacts","commonSetting","image"}.
// Unlike the screen pages it serves the swatches of its own seven colour pages: it paints them from
// the theme and answers their clicks with the colour dialog.
#pragma once

#include <string>

#include "editkit/tooltipHelpers.h"
#include "model/utils/stringMap.h"
#include "modules/contacts/contactsScreenPage.h"

class CResEditModuleGobleContacts final : public CModuleScreenPage {
public:
    explicit CResEditModuleGobleContacts(CPaintManagerUI* manager);

    // What WriteColor answers when no theme is open.
    static constexpr int kNoThemeOpen = 1;

    // Sets and commits the colour text in {"contacts","commonSetting","text"}: the model's set
    // result, or kNoThemeOpen; `committed` tells whether the colour file was written.
    static int WriteColor(const std::string& resource, const std::string& text, bool& committed);
    // The named check box checked exactly when the value is "true".
    void ShowOptionState(const std::wstring& buttonName, const std::string& value);

protected:
    void initControls() override;
    // "Notify_Select_initItem_Msg" from this page shows item A; the rest as every screen page.
    void onNotify(TNotifyUI& msg) override;
    void OnItemClick(TNotifyUI& msg) override;
    void onReloadData() override;

private:
    void FillElementMap();
    // With a theme open: the page's colours and pictures read anew, then the swatches repainted.
    void ReloadThemeMaps();
    void RefreshElementButtons();
    // A click on a swatch of the table: the colour dialog, and the picked colour written.
    void OnElementClick(TNotifyUI& msg);
    // Item F and the lines of VEXO8.0 and later hidden on VEXO5.0 themes, and the reverse.
    void applyGlobalVersionVisibility();

    ElementButtonMap elementButtonMap;
    StringMap pictureValues;
    StringMap colourValues;
};
