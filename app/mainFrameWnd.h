// The main window: a frameless, rounded window whose paint manager every page of the program
// listens to. It builds both sides of the program (the theme start side and the editing side) from
// "skin.xml", moves by its top strip, maximises and restores with its own buttons, switches between
// the two sides, makes and imports themes, switches the language of every text and the lock-screen
// style of the open theme, and takes wallpapers dropped on its upload areas.
#pragma once

#include <string>
#include <vector>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowWnd.h"
#include "ui/duiNames.h"

class CResEditErrorPage;

class CMainFrameWnd : public CWindowWnd, public INotifyUI {
public:
    // The window property the main window carries while it exists.
    static constexpr const wchar_t* kWindowProperty = L"Mobirex 40 single app unique key string";

    CMainFrameWnd();
    ~CMainFrameWnd() override;

    CPaintManagerUI& paintManager() { return _paintManager; }

    // The clicks on the frame's own controls, an opened theme ("Notify_ChangeTheme") and the
    // broadcasts about the lock-screen video, the theme's size and the title.
    void Notify(TNotifyUI& msg) override;

    // Page 1 of "MainWelecomeTab" (the theme list) when a theme folder exists, page 0 otherwise.
    void selectStartTab();
    // The selected language option gets its "-b" picture and the other its "-a" picture: "zyqh" on
    // the editing side, "zyw" elsewhere. Nothing while neither is selected.
    void updateLanguageButtons();
    // The language buttons' switches: the choice written to config.ini, the language tables loaded,
    // every control re-labelled, the open theme's edition changed, and the pages told to reload.
    void switchToChinese();
    void switchToEnglish();
    // When a theme is opened: the error bar and the error page are hidden unless the page's list
    // belongs to the theme of that name.
    void updateErrorBar(const std::wstring& themeName);
    // The editing side, lock-screen module first, with the capture buttons of the editing page.
    void showEditingSide();
    // The start side; the open theme stays open, the pictures only the editing pages hold are let go.
    void showThemeList();
    // The big/small switch and its labels from g_bigThemeMode, the module buttons with them;
    // stores the switch in g_themeMenuCheck.
    void initThemeMenuCheck();
    // The same, without storing the switch.
    void onReloadBigOrSmall();
    // Enables or disables the big-theme module buttons with their pictures and stores the mode.
    void setBigThemeMode(bool big);
    // The title keeps its theme name behind the open theme's version label.
    void onReloadTopTitleText();
    // "VEXO5.0:", "VEXO8.0:" or "VEXO9.1:" for the open theme's version; empty without a theme.
    static std::wstring versionLabel();

protected:
    LPCTSTR GetWindowClassName() const override;
    UINT GetClassStyle() const override;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The object is deleted by whoever created it, after the message loop.
    void OnFinalMessage(HWND hWnd) override;

private:
    // Posted when the theme list is shown, so that it is handled once the hidden editing pages have
    // answered what the list's showing sent them: the whole pictures only they drew are let go.
    static constexpr UINT kReleaseEditingPicturesMessage = 10002;
    // The window's messages that the frame handles itself; `handled` false lets them go on to the
    // paint manager and then to the default processing.
    LRESULT dispatch(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled);
    LRESULT onCreate();
    void initWindow();
    // Makes the window the skin's size where the work area of its monitor holds it, and no bigger
    // than that work area elsewhere, so that no control lies off the screen.
    void fitToWorkArea();
    // The language choice of config.ini, at start.
    void applyStartLanguage();
    LRESULT onNcHitTest(LPARAM lParam);
    void onSize();
    void onGetMinMaxInfo(LPARAM lParam);
    LRESULT onSysCommand(WPARAM wParam, LPARAM lParam);
    void onClick(CControlUI* sender);
    // The window buttons and the start side's and title's buttons.
    void onTitleButtonClick(CControlUI* sender);
    void onNewTheme();
    void onImportTheme();
    // A theme that the theme list opened.
    void onChangeTheme(const std::wstring& themeName);
    // The top bar in the editing side's colour, the language buttons, the size switch and the
    // save's lock-wallpaper flag for a theme that has just become the open one.
    void enterTheme();
    void showAbout();
    void refreshThemeMenu(bool store);
    // Closes the window, asking first while a theme is open.
    void confirmClose();
    void switchLanguage(bool chinese);
    // The error toggle: shows the error page when it is hidden, hides it when it is shown.
    void toggleErrorPage();

    // Files dropped on the window, after every page has seen the drop.
    void onDropFiles(zth::win::HDROP drop);
    // A single picture dropped on an upload area of the editing side becomes that wallpaper of
    // the open theme.
    void applyDroppedPicture(const std::wstring& firstPath, bool jpg, CControlUI* target,
                             const std::vector<std::wstring>& paths);

    // The lock-screen style check boxes, each looked up until it is found.
    void updateUnlockWayChecks();
    void selectSlideUnlock();
    void selectMagazineUnlock();
    void selectVideoUnlock();
    void selectAmazingUnlock();
    // Selects the chosen box with its "on" picture and the others with their "off" picture.
    void showUnlockStyle(COptionUI* chosen);
    // After a refused video click has toggled the video box on: the box drawn on is selected again
    // and the video box left off, so that the boxes keep showing the stored style.
    void restoreUnlockStyle();
    // Writes the style into the open theme's lock-screen configuration and tells the lock-screen
    // pages which page to show and which wallpaper follows.
    void writeUnlockStyle(const char* style, WPARAM pageIndex, LPCTSTR wallpaperNotice);

    CPaintManagerUI _paintManager;
    CControlUI* _closeButton = nullptr;
    CControlUI* _maxButton = nullptr;
    CControlUI* _restoreButton = nullptr;
    CControlUI* _minButton = nullptr;
    CTabLayoutUI* _mainTab = nullptr;
    CControlUI* _aboutBackButton = nullptr;
    CControlUI* _topTabBar = nullptr;
    COptionUI* _chineseButton = nullptr;
    COptionUI* _englishButton = nullptr;
    CControlUI* _errorToggleButton = nullptr;
    CResEditErrorPage* _errorPage = nullptr;
    bool _aboutOpen = false;
    // Whether the video style page has a valid lock-screen video.
    bool _videoUnlockAvailable = false;
    // Set by a refused video click until the video box's toggle that follows it.
    bool _videoClickRefused = false;
    COptionUI* _slideCheck = nullptr;
    COptionUI* _magazineCheck = nullptr;
    COptionUI* _amazingCheck = nullptr;
    COptionUI* _videoCheck = nullptr;
};

// The one main window while it exists.
extern CMainFrameWnd* g_mainWindow;
