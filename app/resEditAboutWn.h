// The about window: the program's logo, title, version and a last line, in the current language,
// shown modally over the main window until its close button is pressed.
#pragma once

#include "ui/duiNames.h"
#include "ui/zFramelessWindow.h"

// A frameless window without shadow that may be maximised. The caller owns the object: it
// outlives its window and is destroyed after the modal run.
class CResEditAboutWn : public ZFramelessWindow {
public:
    CResEditAboutWn();
    ~CResEditAboutWn() override;

    // Creates the window once (owner and title may be null), centres it, brings it to the front
    // of the windows that are not topmost and runs it modally. Returns the code that closed it:
    // 2 for the close button.
    UINT showModalAbout(HWND owner, LPCTSTR title);

    void Notify(TNotifyUI& msg) override;

protected:
    LPCTSTR GetWindowClassName() const override;

    // The root of the tree: caption row with the title label and the close button, then the
    // logo, title, version and last line, each centred, with free rows between them. The texts
    // are read from the language table now.
    CControlUI* createContent() override;
    // 610 x 385, also the minimum, and the fonts the texts name.
    void setupWindowSize() override;
};
