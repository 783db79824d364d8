// The about window: the program's logo, title, version and a last line, in the current language,
// shown modally over the main window until its close button is pressed.
#pragma once

#include "platform/duilib/windowImplBase.h"

// A borderless window dragged by its top band, with its tree built in code on a paint manager of
// its own. The caller owns the object: it outlives its window and is destroyed after the modal run.
class CResEditAboutWn : public zth::duilib::WindowImplBase {
public:
    CResEditAboutWn();
    // Releases the paint manager with the tree, then the window if it is still there.
    ~CResEditAboutWn() override;

    // Creates the window once (owner and title may be null), centres it, brings it to the front
    // of the windows that are not topmost and runs it modally. Returns the code that closed it:
    // 2 for the close button.
    zth::duilib::UINT showModalAbout(zth::win::HWND owner, zth::duilib::LPCTSTR title);

    // The window's own paint manager, for those who look into its tree.
    zth::duilib::CPaintManagerUI& paintManager() { return _paintManager; }

    void Notify(zth::duilib::TNotifyUI& msg) override;
    zth::duilib::LRESULT OnNcHitTest(zth::duilib::UINT uMsg, zth::duilib::WPARAM wParam,
                                     zth::duilib::LPARAM lParam, bool& bHandled) override;

protected:
    zth::duilib::LPCTSTR GetWindowClassName() const override;
    zth::duilib::CDuiString GetSkinFolder() override;
    zth::duilib::CDuiString GetSkinFile() override;
    zth::duilib::LRESULT HandleMessage(zth::duilib::UINT uMsg, zth::duilib::WPARAM wParam,
                                       zth::duilib::LPARAM lParam) override;
    void OnFinalMessage(zth::duilib::HWND hWnd) override;

    // The root of the tree: caption row with the title label and the close button, then the
    // logo, title, version and last line, each centred, with free rows between them. The texts
    // are read from the language table now.
    virtual zth::duilib::CControlUI* createContent();
    // 610 x 385, also the minimum.
    virtual void setupWindowSize();

private:
    zth::duilib::LRESULT onCreate();

    zth::duilib::CPaintManagerUI _paintManager;
};
