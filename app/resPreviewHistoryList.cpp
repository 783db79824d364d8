// The theme list of the start side: its cards, paging and actions.
#include "app/resPreviewHistoryList.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "export/resEditOutPutDlg.h"
#include "export/themeCheckAndPack.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/screen.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace {

// Shows the themes on disk as a page of cards and turns clicks on them into opening, exporting,
// editing, deleting and paging. reload() is the entry: it lists the themes, sorts them with their
// write times in step, builds the card controls, makes one record per theme and lets showPage()
// fill the cards from _pageOffset on. Paging and resizing change only _pageOffset and _perPage and
// refill the same controls. Mouse moves come in through the message filter, clicks and reload
// requests through onNotify(). Actions go by the folder in the clicked slot and replace or close
// g_currentTheme, the one open theme.
constexpr DWORD kTextColor = 0xFF878E9D;
// A card's width, its gap to the next card included.
constexpr int kCardWidth = 210;
// The card as the designer sees it: its cover, and below it the texts and the hover bar, none past
// its right edge.
constexpr int kCoverWidth = 172;
// The skin's small font, of the hover bar's captions.
constexpr int kBarFont = 2;
// The room on either side of a separator of the hover bar.
constexpr int kBarSeparatorGap = 2;

// A width of 0 means the size comes from elsewhere: from the text with "autoadaptwidth", or, for a
// card's title, from the room its row has left.
void setPlace(CControlUI* control, int width, int height, RECT padding = {0, 0, 0, 0}) {
    control->SetFixedWidth(width);
    control->SetFixedHeight(height);
    control->SetPadding(padding);
}

CLabelUI* makeLabel(int width, int height, RECT padding) {
    auto* label = new CLabelUI;
    setPlace(label, width, height, padding);
    label->SetTextColor(kTextColor);
    return label;
}

// A button of the hover bar: its icon at the left, its caption after it in the small font, as
// wide as the two; the bar's three buttons fit within the cover in either language.
CButtonUI* makeBarButton(const wchar_t* image, const wchar_t* textPadding) {
    auto* button = new CButtonUI;
    setPlace(button, 0, 24, {0, 4, 0, 0});
    button->SetTextColor(kTextColor);
    button->SetFont(kBarFont);
    button->SetAttribute(L"align", L"left");
    button->SetAttribute(L"bkimage", image);
    button->SetAttribute(L"textpadding", textPadding);
    button->SetAttribute(L"autoadaptwidth", L"true");
    return button;
}

// Seconds since 1970 of the program's clock.
std::int64_t nowSeconds() {
    // Whole seconds, the fraction cut off: 1999 ms gives 1. buildRecords() subtracts write times
    // from this, so both must stay in the same unit.
    return zth::sys::epochMsFromCalendar(zth::sys::timeSource().utcTime()) / 1000;
}

}  // namespace

CResPreviewHistoryList::CResPreviewHistoryList(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"history_theme_res_list.xml") {}

CResPreviewHistoryList::~CResPreviewHistoryList() {
    // The paint manager keeps a plain pointer to its filters, so the page must be off the list
    // before it is gone, or the next message would go to a dead object.
    if (paintManager() != nullptr)
        paintManager()->RemoveMessageFilter(this);
}

void CResPreviewHistoryList::Init() {
    ZLayoutPage::Init();
    if (paintManager() != nullptr)
        paintManager()->AddMessageFilter(this);
}

// The base places the controls first, because cardsThatFit() reads the row's new position. Where
// the number of cards stays the same nothing is refilled, which keeps the many layout passes
// cheap.
void CResPreviewHistoryList::SetPos(RECT rc, bool bNeedInvalidate) {
    ZLayoutPage::SetPos(rc, bNeedInvalidate);
    const int fit = _cardRow != nullptr ? cardsThatFit() : _perPage;
    if (fit == _perPage)
        return;
    // Rounds the offset down to a page start of the new size. Going from 5 to 4 cards with offset
    // 5 gives 5 / 4 * 4 = 4, so the page shows records 4 to 7 and record 5 is still among them.
    // The divisor is at least 1 by the clamp in cardsThatFit().
    _perPage = fit;
    // The theme in the first card stays in view.
    _pageOffset = _pageOffset / _perPage * _perPage;
    showPageUnderMouse();
}

LRESULT CResPreviewHistoryList::MessageHandler(UINT message, WPARAM, LPARAM lParam, bool&) {
    // The leave message carries no position, so (-1, -1) stands for a mouse that is over no card.
    // `handled` is left as it came, which is what lets the message travel on.
    if (message == zth::win::WM_MOUSEMOVE)
        updateHoverBars(POINT{zth::win::GET_X_LPARAM(lParam), zth::win::GET_Y_LPARAM(lParam)});
    else if (message == zth::win::WM_MOUSELEAVE)
        updateHoverBars(POINT{-1, -1});
    return 0;
}

// The row must be found before adaptToScreen(), which limits its width, and the columns must be
// known before reload(), which builds that many cards.
void CResPreviewHistoryList::initControls() {
    _leftArrow = paintManager()->FindControl(L"ResEditHistory_Theme_Res_List_Left");
    _rightArrow = paintManager()->FindControl(L"ResEditHistory_Theme_Res_List_Right");
    _cardRow = dynamic_cast<CContainerUI*>(paintManager()->FindControl(L"history_theme_list_horizontalwhole"));
    adaptToScreen();
    if (_cardRow != nullptr)
        reload();
}

// A notification with a sender can only be a click here; the reload requests are sent with no
// sender, as openRow() does with kNotifyReloadDataMsg.
void CResPreviewHistoryList::onNotify(TNotifyUI& msg) {
    if (msg.pSender != nullptr) {
        if (msg.sType == L"click")
            onClick(msg.pSender);
        return;
    }
    if (msg.sType == kReloadHistoryThemes || msg.sType == kNotifyReloadDataMsg)
        reload();
}

// Until the row has been laid out a page holds as many cards as there are columns. A maxWidth of 0
// leaves the row's own limit alone.
void CResPreviewHistoryList::adaptToScreen() {
    const HistoryColumns fit = historyColumnsForScreen(zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN));
    _columns = fit.columns;
    _perPage = _columns;
    if (fit.maxWidth > 0 && _cardRow != nullptr)
        _cardRow->SetMaxWidth(fit.maxWidth);
}

// Reads the row without a null check, so callers make sure that _cardRow was found.
int CResPreviewHistoryList::cardsThatFit() const {
    const RECT row = _cardRow->GetPos();
    const RECT inset = _cardRow->GetInset();
    const int width = static_cast<int>(row.right - row.left - inset.left - inset.right);
    // Before the first layout the row has no width to go by.
    if (width <= 0)
        return _columns;
    // Whole cards only: 980 / 210 gives 4. A row of 150 would give 0 and is raised to 1, so that
    // paging still moves; a row of 1300 would give 6 and is cut to the columns, since no more
    // cards than that are built.
    return std::clamp(width / kCardWidth, 1, _columns);
}

// Starts from nothing each time. The row's controls are destroyed by RemoveAll(), so the pointers
// in _cards are dropped with them, before anything can use them again.
void CResPreviewHistoryList::reload() {
    if (_cardRow == nullptr)
        return;
    _cardRow->RemoveAll();
    _records.clear();
    _themeNames.clear();
    _cards.clear();
    if (CControlUI* title = paintManager()->FindControl(L"ResEditHistory_Theme_Title")) {
        // Text and margin both depend on the language, so a reload after a language change brings
        // the heading up to date.
        title->SetPadding(GetUiLanguage() == 0 ? RECT{0, 20, 0, 0} : RECT{20, 20, 0, 0});
        title->SetText(GetLanguageText(L"kHistory_theme").c_str());
    }
    _themeNames = ThemeResource::listThemes("");
    sortByLastWrite();
    _visibleCards = 0;
    _pageOffset = 0;
    _perPage = cardsThatFit();
    // With no themes the records and cards stay empty, and the tab turns to its first page instead
    // of showing an empty row.
    if (_themeNames.empty()) {
        if (auto* tab = dynamic_cast<CTabLayoutUI*>(paintManager()->FindControl(L"MainWelecomeTab")))
            tab->SelectItem(0);
        return;
    }
    // Cards are built for the columns, not for _perPage: when the row grows later, showPage() only
    // has to unhide them. With 5 columns, 3 themes give 3 cards and 12 themes give 5.
    _visibleCards = std::min(static_cast<int>(_themeNames.size()), _columns);
    for (int slot = 0; slot < _visibleCards; ++slot) {
        buildCard(slot, _themeNames[slot]);
        _cards[slot].hoverBar->SetVisible(false);
    }
    // The records must exist before showPage(), which hides each card that has no record.
    buildRecords();
    showPage();
}

// Pairs each name with its time so that the two lists come out in the same order; buildRecords()
// relies on equal indexes. The sort is stable: themes a, b, c with times 100, 300, 300 become b,
// c, a, with b and c still in listed order.
void CResPreviewHistoryList::sortByLastWrite() {
    std::vector<std::pair<std::int64_t, std::string>> timed;
    // The name is moved only inside emplace_back, after lastModifiedTime() has read it. The
    // moved-from strings left in _themeNames are cleared below.
    for (std::string& name : _themeNames)
        timed.emplace_back(ThemeResource::lastModifiedTime(name, ""), std::move(name));
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    _themeNames.clear();
    _writeTimes.clear();
    for (auto& entry : timed) {
        _writeTimes.push_back(entry.first);
        _themeNames.push_back(std::move(entry.second));
    }
}

// Builds the controls of one slot and appends them, so slots must be built in order from 0 for
// _cards[slot] to match. The theme's name goes into the control names for good, while fillCard()
// may later show another theme here; a control's name therefore does not tell which theme its card
// shows.
void CResPreviewHistoryList::buildCard(int slot, const std::string& name) {
    const std::wstring wideName = zth::sys::utf8ToWide(name);
    // The counter runs on across reloads. Theme "Blue" in slot 2 with the counter at 17 gives
    // "ResEditBlueBtn2_17".
    const auto uniqueName = [&](const wchar_t* kind) {
        return L"ResEdit" + wideName + kind + std::to_wstring(slot) + L"_" + std::to_wstring(_controlCount++);
    };
    Card card{};
    auto* box = new ZVerticalBox;
    box->SetFixedWidth(kCardWidth);
    box->SetName(uniqueName(L"Btn").c_str());
    card.card = box;

    auto* coverBox = new ZHorizontalBox;
    setPlace(coverBox, 192, 306);
    coverBox->SetName(uniqueName(L"Btn").c_str());
    card.cover = new CMyButtonUI;
    setPlace(card.cover, kCoverWidth, 306);
    card.cover->SetBkColor(0xFFBBCCDD);
    card.cover->SetName(uniqueName(L"Btn").c_str());
    coverBox->Add(card.cover);
    box->Add(coverBox);

    // The name and the version on one line within the cover's width, as high as their letters
    // reach, descenders included: the version as wide as its text at the right, the name in the
    // room before it, ending in "..." where that is short, whole on hover.
    auto* nameLine = new ZHorizontalBox;
    setPlace(nameLine, kCoverWidth, 22);
    nameLine->SetName(uniqueName(L"Btn").c_str());
    card.title = makeLabel(0, 18, {2, 4, 0, 0});
    card.title->SetAttribute(L"endellipsis", L"true");
    card.title->SetText(wideName.c_str());
    card.title->SetName(uniqueName(L"Btn").c_str());
    card.version = makeLabel(0, 18, {4, 4, 0, 0});
    card.version->SetAttribute(L"autoadaptwidth", L"true");
    card.version->SetName(uniqueName(L"Btn").c_str());
    nameLine->Add(card.title);
    nameLine->Add(card.version);
    box->Add(nameLine);

    // The update and the age, each as wide as its text.
    auto* info = new ZHorizontalBox;
    setPlace(info, kCoverWidth, 24);
    info->SetName(uniqueName(L"Btn").c_str());
    card.update = makeLabel(0, 20, {2, 4, 0, 0});
    card.age = makeLabel(0, 20, {4, 4, 0, 0});
    for (CControlUI* label : {card.update, card.age}) {
        label->SetAttribute(L"autoadaptwidth", L"true");
        label->SetName(uniqueName(L"Btn").c_str());
        info->Add(label);
    }
    box->Add(info);

    auto* bar = new ZHorizontalBox;
    setPlace(bar, kCoverWidth, 28);
    // This name takes no counter; the slot alone tells the bars of one page apart.
    bar->SetName((L"ResEdit" + wideName + L"HorLayout_" + std::to_wstring(slot)).c_str());
    card.hoverBar = bar;
    card.exportButton = makeBarButton(L"file='png\\export0.png' dest='0,3,14,17'", L"17,2,0,0");
    card.settingsButton = makeBarButton(L"file='png\\Setup.png' dest='0,6,14,17'", L"17,3,0,0");
    card.deleteButton = makeBarButton(L"file='png\\delete1.png' dest='0,7,10,18'", L"13,4,0,0");
    // The separators are thin strokes between the buttons, clear of their captions.
    CControlUI* const barItems[] = {card.exportButton, nullptr, card.settingsButton, nullptr, card.deleteButton};
    // A null entry stands for a separator. `item` is a copy of the pointer, so creating the
    // control here leaves the array as it is. Each separator takes 5 across: its own 1 and a gap
    // of 2 on either side.
    for (CControlUI* item : barItems) {
        if (item == nullptr) {
            item = new CControlUI;
            setPlace(item, 1, 12, {kBarSeparatorGap, 10, kBarSeparatorGap, 0});
            item->SetBkColor(kTextColor);
            item->SetName(uniqueName(L"Btn").c_str());
        } else {
            item->SetName(uniqueName(L"BtnFunc").c_str());
        }
        bar->Add(item);
    }
    box->Add(bar);

    // The card is only a set of borrowed pointers; the controls belong to the row once the box is
    // added to it.
    _cards.push_back(card);
    _cardRow->Add(box);
}

// Needs _themeNames and _writeTimes as sortByLastWrite() left them. The records cover all themes,
// not just the first page, so turning a page reads no folder.
void CResPreviewHistoryList::buildRecords() {
    if (_themeNames.empty())
        return;
    _records.clear();
    // One clock reading serves the whole list, so the ages agree with the order: at 1000, a theme
    // written at 400 is 600 seconds old.
    const std::int64_t now = nowSeconds();
    const std::string updateText = zth::sys::wideToUtf8(GetLanguageText(L"kRecently_update"));
    for (size_t index = 0; index < _themeNames.size(); ++index) {
        const std::string& name = _themeNames[index];
        ThemeHistoryRecord record;
        record.name = name;
        record.ageText = historyAgeText(static_cast<double>(now - _writeTimes[index]));
        record.coverPick = pickHistoryCover(ThemeResource::listPreviewPictures(name, ""));
        const StringMap description = ThemeResource::readDescription(name, "");
        // A description without a version leaves the record's version at its default.
        if (const auto version = description.find("version"); version != description.end())
            record.version = version->second;
        record.updateText = updateText;
        _records.push_back(std::move(record));
    }
}

void CResPreviewHistoryList::fillCard(const ThemeHistoryRecord& record, int slot) {
    if (slot >= static_cast<int>(_cards.size()))
        return;
    Card& card = _cards[slot];
    // Set at each fill, so that after paging a click acts on the theme now shown in the slot and
    // not on the one it was built for.
    card.folder = record.name;
    // Whichever preview was picked, a theme with previews shows its cover.jpg.
    card.cover->setImagePath(zth::sys::programFolder() + (record.coverPick.empty()
                                                              ? "skin/ZRThemeDesign/png/moren@2x.png"
                                                              : "res/" + record.name + "/preview/cover.jpg"));
    const std::wstring name = zth::sys::utf8ToWide(record.name);
    card.title->SetText(name.c_str());
    card.title->SetToolTip(name.c_str());
    card.age->SetText(zth::sys::utf8ToWide(record.ageText).c_str());
    card.version->SetText(zth::sys::utf8ToWide(record.version).c_str());
    card.update->SetText(zth::sys::utf8ToWide(record.updateText).c_str());
    card.exportButton->SetText(GetLanguageText(L"kEmport").c_str());
    card.settingsButton->SetText(GetLanguageText(L"kSetup").c_str());
    card.deleteButton->SetText(GetLanguageText(L"kDelete").c_str());
}

// With 7 records, 5 cards to a page and offset 5, slots 0 and 1 show records 5 and 6 and the other
// three are hidden. A hidden card keeps its old contents, which cannot be clicked.
void CResPreviewHistoryList::showPage() {
    for (int slot = 0; slot < static_cast<int>(_cards.size()); ++slot) {
        const int index = _pageOffset + slot;
        const bool shown = slot < _perPage && index < static_cast<int>(_records.size());
        if (shown)
            fillCard(_records[index], slot);
        _cards[slot].card->SetVisible(shown);
    }
}

void CResPreviewHistoryList::showPageUnderMouse() {
    showPage();
    // The cards changed under the mouse, which has not moved: the bar goes with the card it was on.
    _cardRow->SetPos(_cardRow->GetPos(), false);
    updateHoverBars(_mouse);
}

void CResPreviewHistoryList::updateHoverBars(POINT mouse) {
    // Kept so that showPageUnderMouse() can test again without a new mouse move.
    _mouse = mouse;
    // Only the part of a card that the row shows is under the mouse, not what lies below the arrows.
    const RECT row = _cardRow != nullptr ? _cardRow->GetPos() : RECT{};
    for (const Card& card : _cards) {
        // The overlap of card and row is tested with its right and bottom edges left out, so two
        // cards that touch never both match: at x = 210, a card from 0 to 210 is out and the next
        // one is in.
        RECT rc{};
        const bool over = card.card->IsVisible() && zth::duilib::IntersectRect(&rc, card.card->GetPos(), row) &&
                          mouse.x >= rc.left && mouse.x < rc.right && mouse.y >= rc.top && mouse.y < rc.bottom;
        card.hoverBar->SetVisible(over);
    }
}

// Senders are matched by pointer, not by name. Reloading and deleting clear _cards, so the loop
// must end right after them: `card` refers into that vector.
void CResPreviewHistoryList::onClick(CControlUI* sender) {
    if (sender == _leftArrow) {
        pageBack();
        return;
    }
    if (sender == _rightArrow) {
        pageOn();
        return;
    }
    for (int slot = 0; slot < static_cast<int>(_cards.size()); ++slot) {
        const Card& card = _cards[slot];
        if (sender == card.exportButton) {
            runExportDialog(slot, L"kEmport_theme_package", L"kNext", L"kDialog_Title_export_theme", false);
        } else if (sender == card.settingsButton) {
            if (runExportDialog(slot, L"kEdit_theme_package", L"kmodify", L"kDialog_Title_edit_theme", true) == 1)
                reload();
            return;
        } else if (sender == card.deleteButton) {
            deleteTheme(slot);
            return;
        } else if (sender == card.cover) {
            openRow(slot);
            return;
        }
    }
}

void CResPreviewHistoryList::pageBack() {
    // The record count bounds the paging, not the card count: 12 records are paged through 5
    // cards.
    turnPage(historyPreviousPage(static_cast<int>(_records.size()), _perPage, _pageOffset), L"kWarn_turn_left");
}

void CResPreviewHistoryList::pageOn() {
    turnPage(historyNextPage(static_cast<int>(_records.size()), _perPage, _pageOffset), L"kWarn_turn_right");
}

void CResPreviewHistoryList::turnPage(std::optional<int> offset, const wchar_t* endKey) {
    if (!offset) {
        WarnByKey(endKey);
        return;
    }
    _pageOffset = *offset;
    showPageUnderMouse();
}

// Makes the card's theme the open one. The old theme is deleted before the new one is opened, and
// the pointer is null in between, so nothing called meanwhile finds a dead theme. When opening
// fails there is no open theme and g_bigThemeMode keeps its last value.
void CResPreviewHistoryList::openTheme(int slot) {
    const Card& card = _cards[slot];
    if (CControlUI* title = paintManager()->FindControl(L"ThemeTitle"))
        title->SetText((historyVersionPrefix(card.version->GetText().str()) + card.title->GetText().str()).c_str());
    delete g_currentTheme;
    g_currentTheme = nullptr;
    g_currentTheme = ThemeResource::open(card.folder, GetUiLanguage() == 0, "").release();
    if (g_currentTheme != nullptr)
        g_bigThemeMode = g_currentTheme->isBigTheme();
}

void CResPreviewHistoryList::openRow(int slot) {
    // The notification below carries the address of this local string. That works because
    // SendNotify delivers at once by default; a deferred one would arrive after the string is
    // gone.
    std::wstring name = _cards[slot].title->GetText().str();
    openTheme(slot);
    paintManager()->SendNotify(this, kNotifyChangeTheme, reinterpret_cast<WPARAM>(&name), 0);
    ShowRefusedThemeFiles(paintManager());
    paintManager()->SendNotify(nullptr, kNotifyReloadUnlockPageMsg);
    // The last argument defers this one. Its receiver may be this list, whose reload destroys the
    // very cards the click came from, so it has to wait until the click is done.
    paintManager()->SendNotify(nullptr, kNotifyReloadDataMsg, 0, 0, true);
    if (g_mainWindowHandle != nullptr)
        zth::win::SendMessageW(g_mainWindowHandle, kRelabelLanguageMessage, 0, 0);
}

void CResPreviewHistoryList::deleteTheme(int slot) {
    if (ShowMessageBoxByKeys(L"kWarn_make_sure_delete", L"kDialog_Title_Waning_Info", g_mainWindowHandle, 2, 0, L"",
                             L"") != 1)
        return;
    // Copied, because the card that holds it is cleared before the folder is deleted.
    const std::string folder = _cards[slot].folder;
    _cardRow->Remove(_cards[slot].card);
    _cards.clear();
    // The theme is closed before its files go: the destructor writes the side file of the theme it
    // closes, and this way the write comes ahead of the deletion.
    delete g_currentTheme;
    g_currentTheme = nullptr;
    // The title bar names the open theme; deleting any theme closes it.
    if (CControlUI* title = paintManager()->FindControl(L"ThemeTitle"))
        title->SetText(L"");
    ThemeResource::deleteTheme(folder, "");
    reload();
}

UINT CResPreviewHistoryList::runExportDialog(int slot, const wchar_t* titleKey, const wchar_t* okKey,
                                             const wchar_t* windowTitleKey, bool descriptionOnly) {
    // The card's theme becomes the open one before the dialog is built, and it stays open when the
    // dialog is cancelled.
    openTheme(slot);
    CResEditOutPutDlg dialog(paintManager());
    dialog.descriptionOnly = descriptionOnly;
    // A key without a text leaves the dialog's own heading in place; the same holds for the OK
    // button.
    if (const std::wstring title = GetLanguageText(titleKey); !title.empty())
        dialog.setTitleText(title);
    if (const std::wstring ok = GetLanguageText(okKey); !ok.empty())
        dialog.setOkText(ok);
    return dialog.showModal(g_mainWindowHandle, GetLanguageText(windowTitleKey).c_str());
}
