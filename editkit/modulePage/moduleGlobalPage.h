// A module-global sub-page (contacts, messaging, notification panel): the widget colours and
// 9-patch pictures that a module's screens share, in its {module,"commonSetting","text"} and
// {module,"commonSetting","image"}. It is a screen page with items A to G whose seven colour pages
// are passive: this page owns their swatch table, paints the swatches from the theme and answers
// their clicks with the colour dialog. Its picture page (a CModuleGlobalPicturePage) gets the
// pictures from it. A module supplies one ModuleGlobalSheet.
#pragma once

#include <span>
#include <string>

#include "editkit/modulePage/moduleScreenPage.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "model/nodes/resNode.h"
#include "model/utils/stringMap.h"

// What tells one module's module-global page from another's.
struct ModuleGlobalSheet {
    // Layout, tabs, items, selection pages (tab 1 a CModuleGlobalPicturePage) and their buttons.
    const ScreenPageSheet& screen;
    // The module whose common settings the page edits ("mms").
    const char* module;
    // The element-line buttons' prefix (ModuleGlobalButtonName).
    const char* buttonPrefix;
    // A click on a control of one of these names reads the theme's values anew.
    std::span<const wchar_t* const> reloadButtons;
    // The version rule: hidden while a VEXO5.0 theme is open and shown for other versions (item F
    // and its caption among them), and the reverse; it runs only with a theme open and every one
    // of these controls and item A present.
    std::span<const wchar_t* const> hiddenOnVexo50;
    std::span<const wchar_t* const> shownOnVexo50;
    // A data reload chooses item A before the version rule (so also without a theme); otherwise
    // the version rule ends with item A, whenever it runs.
    bool firstItemBeforeVersionRule;
    // A data reload reads the theme's values anew first (otherwise only the reload buttons do).
    bool reloadValuesOnDataReload = false;
    // A colour the theme refuses warns too (otherwise only a colour file that was not written).
    bool warnRefusedColour = false;
};

class CModuleGlobalPage : public CModuleScreenPage {
public:
    CModuleGlobalPage(CPaintManagerUI* manager, const ModuleGlobalSheet& sheet);

    // With a theme open: the page's colours and pictures read anew, then shown.
    void ReloadValues();

protected:
    void initControls() override;
    // "Notify_Select_initItem_Msg" from this page shows item A; the rest as every screen page.
    void onNotify(TNotifyUI& msg) override;
    void OnItemClick(TNotifyUI& msg) override;
    void onReloadData() override;

    const ModuleGlobalSheet& sheet() const { return _sheet; }

private:
    void ShowValues();
    // A click on a swatch of the table: the colour dialog, and the picked colour written.
    void OnElementClick(TNotifyUI& msg);
    void ShowItemsForVersion();
    NodePath node(const char* kind) const;

    const ModuleGlobalSheet& _sheet;
    ElementButtonMap _elementButtonMap;
    StringMap _pictureValues;
    StringMap _colourValues;
};
