// The top strip of the main window: the phone connection labels, the tutorial link and the title of
// the open theme, whose version label it keeps in step with the theme when the pages reload.
#pragma once

#include <string>

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class MainTittleBarUI : public ZLayoutPage {
public:
    // Builds "toptitle.xml" into the title bar.
    explicit MainTittleBarUI(CPaintManagerUI* manager);

    // "VEXO9.1:", "VEXO8.0:" or "VEXO5.0:" (for every other index) in front of the theme name.
    static std::wstring titleFor(int version, const std::wstring& themeName);

protected:
    // The connection labels take the width of their texts; the tutorial link is remembered.
    void initControls() override;
    // A click on the tutorial link opens the tutorial; "Notify_ReloadDataMsg" without a sender
    // refreshes the title.
    void onNotify(TNotifyUI& msg) override;

private:
    // The tutorial file the language names, relative to the program folder, opened with the
    // desktop; a file that is not there is warned about.
    void openTutorial();
    // With a theme open, "ThemeTitle" gets the theme's version label in front of the name it
    // shows (its text after the first ':', or the whole text).
    void updateTitle();

    CControlUI* _tutorialLink = nullptr;
};
