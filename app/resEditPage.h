// The editing side of the main window: the module buttons with the two tab layouts that hold the
// eight module pages, the big/small theme switch, the export and save buttons and the capture
// buttons above the phone preview. It switches modules and keeps the capture buttons in step with
// the module shown; the module pages do the editing.
#pragma once

#include <array>

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditPage : public ZLayoutPage {
public:
    // Builds "res_edit_page.xml" into the page.
    explicit CResEditPage(CPaintManagerUI* manager);
    // Closes the log file when it is open.
    ~CResEditPage() override;

    // Shows module `index` (0 lock screen .. 7 notification panel) in both tab layouts.
    void selectModule(int index);
    // Enables or disables the four big-theme module buttons with their pictures, writes the open
    // theme's flag and g_bigThemeMode.
    void setBigTheme(bool big);
    // Narrows the containers of the page to the width of the screen's full-screen client area.
    void applyScreenWidthLayout();
    // Shows module 0 and shows the capture buttons its current page offers.
    void updateLockScreenCaptureButtons();
    // Back to the lock-screen module when a theme is open ("Notify_SetFirstPage").
    void showLockScreenModule();
    // Re-labels the module buttons and the sync and export buttons.
    void reloadToolbarTexts();

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    static constexpr int kModuleCount = 8;

    void onModuleClick(int index);
    void onModuleSetSwitch();
    void onExportClick();
    void onSaveClick();
    void showCaptureButtons(bool screenshot, bool newScreenshot, bool cover);
    void showWallpaperVideoLabel();
    void showIconCaptureButtons();
    void sendNotify(CControlUI* sender, LPCTSTR type);
    void drawSwitchCaptions(bool big);
    int selectedModuleButton() const;

    CTabLayoutUI* _moduleTab = nullptr;
    CTabLayoutUI* _secondModuleTab = nullptr;
    std::array<COptionUI*, kModuleCount> _moduleButtons{};
    CCheckBoxUI* _themeCheck = nullptr;
    CControlUI* _bigText = nullptr;
    CControlUI* _smallText = nullptr;
    CControlUI* _syncButton = nullptr;
    CControlUI* _syncBusy = nullptr;
    CControlUI* _exportButton = nullptr;
    CControlUI* _saveButton = nullptr;
    CControlUI* _screenshot = nullptr;
    CControlUI* _newScreenshot = nullptr;
    CControlUI* _cover = nullptr;
};
