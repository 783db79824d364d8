// A module's screen page (a sub-page of a module page): the example picture of one phone screen, a
// column of preview items (one per area of the screen that can be themed) and a tab of selection
// pages beside it, one per item. Choosing an item shows its example picture large and brings its
// selection page to the front. The page writes nothing to the theme: its selection pages, or the
// module page, do.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "editkit/modulePage/versionLineRule.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CTabLayoutUI;
class COptionUI;

// A selection page made for the selection tab, with the owner paint manager.
using SelectionPageMaker = CControlUI* (*)(CPaintManagerUI* manager);
// Hands a picture map to the page's picture selection page (made by the maker of tab 1).
using PictureMapLoader = void (*)(CControlUI* picturePage, const StringMap& pictures);

struct ScreenSelectButton {
    const wchar_t* name;
    int selectionIndex;
};

// What a data reload ("Notify_ReloadDataMsg" without a sender) does, in order.
enum class ScreenReloadOrder { versionTooltipsSelect, selectTooltips, tooltipsSelect, tooltipsOnly, nothing };

// What tells one screen page from another.
struct ScreenPageSheet {
    const wchar_t* layoutFile;
    const wchar_t* itemTab;
    const wchar_t* selectionTab;
    const wchar_t* previewPicture;
    // Item X is this prefix followed by the letter.
    const wchar_t* itemPrefix;
    // The selection-tab index that each item shows, A first.
    std::span<const int> itemSelection;
    // The item captions that get their own text as tooltip.
    std::span<const wchar_t* const> itemLabels;
    // The selection pages in selection-tab order; tab 1 is item A's picture page.
    std::span<const SelectionPageMaker> selectionPages;
    // The first one is item A's colour button.
    std::span<const ScreenSelectButton> selectButtons;
    // Hidden while a VEXO5.0 theme is open, shown otherwise (no rule when empty).
    std::span<const wchar_t* const> hiddenOnVexo50;
    ScreenReloadOrder reloadOrder;
    // Null for the pages whose pictures come in another way.
    PictureMapLoader loadPictures;
    // Item A's colour button is marked when the page finds its controls.
    bool markColourButtonFirst = false;
    // A click from any control of this name (the main window's module button) goes back to item
    // A; null for none.
    const wchar_t* resetButton = nullptr;
    // The item captions get their tooltips when the page finds its controls too.
    bool tooltipsAtInit = false;
    // Applied at the end of every data reload; null for none.
    const VersionLineRule* versionRule = nullptr;
};

class CModuleScreenPage : public ZLayoutPage {
public:
    CModuleScreenPage(CPaintManagerUI* manager, const ScreenPageSheet& sheet);

    // In a room narrower than the page's columns want (beside the open error panel) the example
    // picture gives way first, drawn smaller in its own proportions down to half its size, so that
    // the other columns keep the widths their rows need.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // Hands the theme's picture map to item A's picture selection page (pages that have a loader).
    void LoadPictureMap(const StringMap& pictures);

    // Null before initControls or when the layout lacks them.
    CTabLayoutUI* itemTab() const { return _itemTab; }
    CTabLayoutUI* selectionTab() const { return _selectionTab; }
    CControlUI* picturePage() const { return _picturePage; }

protected:
    // Finds the controls and makes the selection pages, which get this same "windowinit".
    void initControls() override;
    // "click" from a control goes to OnItemClick (the sheet's reset button goes back to item A);
    // "Notify_ReloadDataMsg" without a sender runs the reload.
    void onNotify(TNotifyUI& msg) override;
    virtual void OnItemClick(TNotifyUI& msg);
    // The reload steps in the page's order.
    virtual void onReloadData();

    // Item A chosen, its colour page in front and its picture in the preview.
    void SelectFirstItem();
    // Item `index` chosen: item tab, selection tab, preview; its colour button marked when asked.
    void chooseItem(std::size_t index, bool markColourButton);
    void ApplyItemTooltips();
    // The page's VEXO5.0 rule; every item shown without a theme.
    void ApplyVersionVisibility();

    const ScreenPageSheet& sheet() const { return _sheet; }
    const std::vector<COptionUI*>& items() const { return _items; }
    // The selection button at `index` of the page's table, or null.
    COptionUI* selectButton(std::size_t index) const;

private:
    void fitPreviewPicture(int width);

    const ScreenPageSheet& _sheet;
    CTabLayoutUI* _itemTab = nullptr;
    CTabLayoutUI* _selectionTab = nullptr;
    CControlUI* _previewPicture = nullptr;
    // The example picture's size as its layout gives it.
    SIZE _previewSize{};
    CControlUI* _picturePage = nullptr;
    std::vector<COptionUI*> _items;
    std::vector<COptionUI*> _selectButtons;
};
