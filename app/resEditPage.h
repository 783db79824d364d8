// The editing side of the main window: the module buttons with the two tab layouts that hold the
// eight module pages, the big/small theme switch, the phone sync, export and save buttons and the
// capture buttons above the phone preview. It switches modules, keeps the capture buttons in step
// with the module shown and puts the theme on a phone; the module pages do the editing.
#pragma once

#include <array>
#include <functional>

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
    // Shows the right-hand column ("TabLayoutSecondModule") only while the page it shows holds a
    // control, so that the module's page takes the whole width otherwise.
    void updateSecondColumn();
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

    // The sync button: checks the open theme and packs it into Synczth/ of the program folder on
    // the UI thread, then a worker (joined at the program's end) puts the package on the phone
    // with adb. The button shows busy until the worker's last step.
    void startPhoneSync();
    // How the sync finds out whether the adb server of tools/adb runs already; IsAdbRunning
    // unless set. Set before a sync starts.
    void setAdbRunningCheck(std::function<bool()> check) { _adbRunning = std::move(check); }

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
    // Whether the open theme changes lock wallpapers with fewer than two pictures in both lists.
    bool tooFewLockWallpapers() const;

    // --- The phone sync's worker (resEditPageSync.cpp); every end restores the sync button ---
    // One sync: the package and the theme's version as values, the adb session, the stop request
    // and the push's Cancel.
    struct SyncRun;
    enum class PushResult { pushed, failed, cancelled };
    // Ends at once, telling the designer, when there is no tools/adb.
    void pushPackage(SyncRun& run);
    // Asks until a device is attached; false when the designer cancelled.
    bool waitForPhone(SyncRun& run);
    void restartAdbServer(SyncRun& run);
    void checkPhoneVersion(SyncRun& run);
    // Pushes the package into the phone's theme folder under a wait window whose Cancel ends adb;
    // failed when adb reports a failure or runs out of time.
    PushResult adbPush(SyncRun& run, const char* phoneFolder);
    // The push's wait window, beside which the designer may go on working. UI thread.
    void showPushWait(SyncRun& run);
    // A message box on the UI thread, its answer; Cancel once the program is ending.
    int askOnUiThread(const SyncRun& run, const wchar_t* key, int style);
    // Restores the sync button on the UI thread, then shows `key` (none for null) unless the program is ending.
    void endSync(const SyncRun& run, const wchar_t* key);
    void showSyncBusy(bool busy);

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
    std::function<bool()> _adbRunning;
};
