// The main window: a frameless, rounded window whose paint manager every page of the program
// listens to. It builds both sides of the program (the theme start side and the editing side) from
// "skin.xml", moves by its top strip, maximises and restores with its own buttons, and switches the
// language of every text.
#pragma once

#include <string>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowWnd.h"
#include "ui/duiNames.h"

class CResEditErrorPage;

class CMainFrameWnd : public zth::duilib::CWindowWnd, public INotifyUI {
public:
    // The window property the main window carries while it exists.
    static constexpr const wchar_t* kWindowProperty = L"Mobirex 40 single app unique key string";

    CMainFrameWnd();
    ~CMainFrameWnd() override;

    CPaintManagerUI& paintManager() { return _paintManager; }

    // The click handling of the frame's own buttons and the language switches.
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

protected:
    LPCTSTR GetWindowClassName() const override;
    UINT GetClassStyle() const override;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The object is deleted by whoever created it, after the message loop.
    void OnFinalMessage(HWND hWnd) override;

private:
    // The window's messages that the frame handles itself; `handled` false lets them go on to the
    // paint manager and then to the default processing.
    LRESULT dispatch(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled);
    LRESULT onCreate();
    void initWindow();
    // The language choice of config.ini, at start.
    void applyStartLanguage();
    LRESULT onNcHitTest(LPARAM lParam);
    void onSize();
    void onGetMinMaxInfo(LPARAM lParam);
    LRESULT onSysCommand(WPARAM wParam, LPARAM lParam);
    void onClick(CControlUI* sender);
    // Closes the window, asking first while a theme is open.
    void confirmClose();
    void switchLanguage(bool chinese);
    // The error toggle: shows the error page when it is hidden, hides it when it is shown.
    void toggleErrorPage();

    zth::duilib::CPaintManagerUI _paintManager;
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
};

// The one main window while it exists.
extern CMainFrameWnd* g_mainWindow;
