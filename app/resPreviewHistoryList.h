// The theme list of the start side: one card per theme folder under res/, newest first, four or
// five to a page by the screen width and never more than the card row shows whole, with arrows to
// page, a click on a cover to open the theme and a bar of export, settings and delete buttons shown
// while the mouse is over a card.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/myButtonUI.h"
#include "app/themeHistoryRecord.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResPreviewHistoryList : public ZLayoutPage, public IMessageFilterUI {
public:
    // Builds "history_theme_res_list.xml" into the page.
    explicit CResPreviewHistoryList(CPaintManagerUI* manager);
    // Stops watching the mouse.
    ~CResPreviewHistoryList() override;

    // The page's own initialisation, then it watches the window's mouse moves.
    void Init() override;
    // Every mouse move over the window shows the hover bar of the card under the mouse and hides the
    // others, whichever control the mouse came from; leaving the window hides them all. The message
    // goes on to the controls.
    LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    // A new width of the card row may show fewer or more cards whole: the page is shown again with
    // as many as fit.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // Cards per page, by the screen width.
    int columns() const { return _columns; }
    // Cards shown per page and moved by a page: the columns, less where the card row cannot show
    // them whole.
    int cardsPerPage() const { return _perPage; }
    // Index of the record shown in card slot 0.
    int pageOffset() const { return _pageOffset; }
    const std::vector<ThemeHistoryRecord>& records() const { return _records; }

    // Rebuilds the cards from the theme folders, at the first page with the hover bars hidden;
    // page 0 of "MainWelecomeTab" when there is no theme.
    void reload();

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    struct Card {
        // The folder name of the theme the card shows, as the file system holds it: opening,
        // exporting, editing and deleting act on it. The title is display text only, and two
        // folders whose names are no valid UTF-8 can show the same one.
        std::string folder;
        CControlUI* card;
        CMyButtonUI* cover;
        CControlUI* title;
        CControlUI* update;
        CControlUI* age;
        CControlUI* version;
        CControlUI* hoverBar;
        CControlUI* exportButton;
        CControlUI* settingsButton;
        CControlUI* deleteButton;
    };

    void adaptToScreen();
    void sortByLastWrite();
    void buildCard(int slot, const std::string& name);
    void buildRecords();
    void fillCard(const ThemeHistoryRecord& record, int slot);
    // The cards of the page at the page offset: the first cards per page slots filled while
    // records are left, the others hidden.
    void showPage();
    // The same, the cards laid out at once and the hover bar shown on the card under the mouse.
    void showPageUnderMouse();
    // How many cards the card row shows whole at its width, at least one and at most the columns.
    int cardsThatFit() const;
    void updateHoverBars(POINT mouse);
    void onClick(CControlUI* sender);
    void pageBack();
    void pageOn();
    // Shows the page at `offset`; none: the list is at its end that way, told by the warning of
    // `endKey`.
    void turnPage(std::optional<int> offset, const wchar_t* endKey);
    void openTheme(int slot);
    void openRow(int slot);
    void deleteTheme(int slot);
    // The export dialog over the card's theme, headed by `titleKey` with `okKey` on its OK button,
    // its window titled by `windowTitleKey`.
    UINT runExportDialog(int slot, const wchar_t* titleKey, const wchar_t* okKey, const wchar_t* windowTitleKey,
                         bool descriptionOnly);

    int _columns = 5;
    int _perPage = 5;
    CControlUI* _leftArrow = nullptr;
    CControlUI* _rightArrow = nullptr;
    CContainerUI* _cardRow = nullptr;
    int _visibleCards = 0;
    std::vector<ThemeHistoryRecord> _records;
    std::vector<std::string> _themeNames;
    // The newest write time of each theme's files, by the names' order: walking the folders once
    // serves both the order and the age texts.
    std::vector<std::int64_t> _writeTimes;
    std::vector<Card> _cards;
    int _pageOffset = 0;
    // Where the mouse was last seen over the window; off the window after it left.
    POINT _mouse{-1, -1};
    // Makes every control name unique.
    int _controlCount = 0;
};
