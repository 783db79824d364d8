// The launcher module page: the folder, other, simple-launcher and module-global sub-pages of
// VEXO5.0 and VEXO8.0 themes, and the simple page of VEXO9.1 themes. Besides switching them by
// its buttons and the main window's launcher button, it serves the swatches and check boxes of
// the sub-pages' passive colour pages: it paints them from {"launcher","text"} on a reload and
// answers their clicks, writing the picked colour (or the box's new state) into that colour file.
#pragma once

#include <string>

#include "editkit/modulePage/resEditModulePage.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "model/utils/stringMap.h"

class COptionUI;

class CResEditLauncherPage final : public CResEditModulePage {
public:
    // Builds "res_edit_launcher_page.xml" into the page.
    explicit CResEditLauncherPage(CPaintManagerUI* manager);

    // What WriteLauncherText answers when no theme is open.
    static constexpr int kNoThemeOpen = 1;
    struct TextWrite {
        // The model's set result, or kNoThemeOpen.
        int result;
        // Whether the commit wrote the colour file.
        bool committed;
        bool succeeded() const { return result == 0 && committed; }
    };
    // Sets the text of the resource in {"launcher","text"}, then commits that node whatever the
    // set's result; nothing without an open theme.
    static TextWrite WriteLauncherText(const std::string& resource, const std::string& value);

    // The element-button table; empty before initControls.
    const ElementButtonMap& elementButtonMap() const { return _elementButtonMap; }

protected:
    // The base's pages and pictures, then the two version-dependent buttons and the table.
    void initControls() override;
    // A click with a sender; the data reload without one. The page answers no capture request
    // (the editing page shows no capture buttons for the launcher).
    void onNotify(TNotifyUI& msg) override;
    // The base's sub-page buttons, the main window's launcher button, then an element button.
    void OnClick(TNotifyUI& msg) override;

private:
    // With a theme open: VEXO9.1 the simple page, other versions the detailed pages from the
    // folder; the values read anew either way.
    void OnModuleButton();
    // With a theme open: the buttons by version, the values, the example pictures and tooltips.
    void OnReload();
    // The module-global and simple-launcher buttons hidden on VEXO5.0 and VEXO9.1 themes, shown
    // on VEXO8.0; a VEXO5.0 theme leaves their tabs for the folder's first.
    void UpdateButtonsForVersion();
    // The folder sub-page in front, told that it opens.
    void ShowFolderPage();
    // The pictures and colours read anew and handed to the sub-pages; on VEXO9.1 the simple page
    // set up instead.
    void ReloadPages();
    // Every element button whose resource the theme holds shows its value.
    void RefreshElementColors();
    void OnElementClick(TNotifyUI& msg);
    void OnHeaderCheckBoxClick(COptionUI* box, const std::string& resource);
    void OnElementColorClick(CControlUI* swatch, const std::string& button, const std::string& resource);

    ElementButtonMap _elementButtonMap;
    StringMap _imageValues;
    StringMap _textValues;
    COptionUI* _globalButton = nullptr;
    COptionUI* _simpleLauncherButton = nullptr;
};
