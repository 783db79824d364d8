// The theme error page beside the editor: it turns the theme check's error list into numbered lines
// in the current language under a heading with the theme's version, name and the time, shows them
// read-only (in a view that lays out only the lines it shows), and saves the same report as a text
// file. The main window owns the one page (g_errorPage), shows and hides it with its toggle, and
// every sender of an error list reaches it there.
#pragma once

#include <string>
#include <vector>

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class ZLinesView;

// The main window's toggle of the page, and its picture while the page is shown or hidden.
inline constexpr const wchar_t* kErrorToggleName = L"ResGlobleErrorBtn";
inline constexpr const wchar_t* kErrorToggleShownImage = L"file='png\\back-turnaround.png' dest='0,11,7,28'";
inline constexpr const wchar_t* kErrorToggleHiddenImage = L"file='png\\back.png' dest='0,11,7,28'";

class CResEditErrorPage : public ZLayoutPage {
public:
    // Builds "res_edit_error_page.xml", which holds the container "errorVerLayout".
    explicit CResEditErrorPage(CPaintManagerUI* manager);

    // Whether the page belongs to the theme of that text: the text that came with the last list.
    bool matchesText(std::wstring text) const;
    // Whoever shows or hides the page marks it here; the page itself never does.
    void setShownFlag(bool shown) { _shown = shown; }
    bool shownFlag() const { return _shown; }
    // The floating export button, null until the window has shown its tree.
    CButtonUI* exportButton() const { return _exportButton; }
    // Keeps the export button 65 pixels above the bottom of a window of that height, with room for
    // it below the report; the main window gives its height on every size change.
    void placeExportButton(int windowHeight);
    // The button's place depends on where the page lies in the window as well.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

protected:
    void initControls() override;
    // "click" on the export button, "Notify_Error_List_Msg" (wParam: the list, a
    // std::vector<std::string>; lParam: the theme text, a std::wstring; both live only during
    // the call) and "Notify_Error_List_refresh", each showing the report from its top.
    // Notifications without a sender are ignored.
    void onNotify(TNotifyUI& msg) override;

private:
    // One numbered, translated line per entry, the common-setting pictures left out.
    std::wstring reportLines() const;
    // How many entries reportLines shows.
    int shownEntries() const;
    void showList();
    void exportReport();
    // The button's place, and room below the report for it.
    void placeExportButton();

    bool _shown = false;
    std::vector<std::string> _errors;
    CContainerUI* _errorLayout = nullptr;
    ZLinesView* _reportView = nullptr;
    std::wstring _themeText;
    CButtonUI* _exportButton = nullptr;
    int _windowHeight = 0;
    int _top = 0;
    int _bottom = 0;
};
