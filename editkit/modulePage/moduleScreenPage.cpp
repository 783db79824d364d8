// Items, selection pages, reload and version rules of the screen pages.
#include "editkit/modulePage/moduleScreenPage.h"

#include <algorithm>
#include <string>

#include "model/theme/themeResource.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/uiEvents.h"
#include "ui/notifyTypes.h"

namespace {

// Drives a page in which a row of items switches an item tab, a selection tab and a large preview
// picture together. initControls looks the controls up by the sheet's names and must run first, as
// clicks and reloads work on the pointers it stores. A control that is absent or of another class
// is stored as null, and later steps pass over it. Clicks and data reloads both end in chooseItem,
// which moves the tabs and the preview in one go. The picture's size is fitted separately, on each
// layout pass.
template <class Control>
Control* find(CPaintManagerUI* manager, const std::wstring& name) {
    return dynamic_cast<Control*>(manager->FindControl(name.c_str()));
}

}  // namespace

CModuleScreenPage::CModuleScreenPage(CPaintManagerUI* manager, const ScreenPageSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet) {}

void CModuleScreenPage::initControls() {
    CPaintManagerUI* manager = paintManager();
    _itemTab = find<CTabLayoutUI>(manager, _sheet.itemTab);
    if (_itemTab != nullptr)
        _itemTab->SelectItem(0);
    _selectionTab = find<CTabLayoutUI>(manager, _sheet.selectionTab);
    // Without a selection tab no page is made, and picturePage() stays null. Pages are added in
    // sheet order because the sheet's selection indexes count on it.
    if (_selectionTab != nullptr) {
        for (std::size_t index = 0; index < _sheet.selectionPages.size(); ++index) {
            CControlUI* page = _sheet.selectionPages[index](manager);
            _selectionTab->Add(page);
            if (index == 1)
                _picturePage = page;
        }
        _selectionTab->SelectItem(0);
    }
    _items.clear();
    // Item 0 is the prefix with 'A', item 2 with 'C'. An item that is not found still takes its
    // slot as null, so an index means the same here and in `itemSelection`.
    for (std::size_t item = 0; item < _sheet.itemSelection.size(); ++item)
        _items.push_back(
            find<COptionUI>(manager, _sheet.itemPrefix + std::wstring(1, static_cast<wchar_t>(L'A' + item))));
    _selectButtons.clear();
    for (const ScreenSelectButton& button : _sheet.selectButtons)
        _selectButtons.push_back(find<COptionUI>(manager, button.name));
    _previewPicture = manager->FindControl(_sheet.previewPicture);
    if (_sheet.markColourButtonFirst && selectButton(0) != nullptr)
        selectButton(0)->Selected(true);
    if (_sheet.tooltipsAtInit)
        ApplyItemTooltips();
}

void CModuleScreenPage::SetPos(RECT rc, bool bNeedInvalidate) {
    // The picture is fitted before the base lays out the row, so that this same pass already uses
    // the new width.
    fitPreviewPicture(rc.right - rc.left);
    ZLayoutPage::SetPos(rc, bNeedInvalidate);
}

void CModuleScreenPage::fitPreviewPicture(int width) {
    auto* row = _previewPicture != nullptr ? dynamic_cast<CContainerUI*>(_previewPicture->GetParent()) : nullptr;
    if (row == nullptr)
        return;
    // The layout's size is taken once, before the first change. Every later fit starts from it, so
    // the picture can grow back when the room widens.
    if (_previewSize.cx <= 0)
        _previewSize = {_previewPicture->GetFixedWidth(), _previewPicture->GetFixedHeight()};
    // A picture without a fixed width is left alone; this also keeps the division below from
    // dividing by zero.
    if (_previewSize.cx <= 0)
        return;
    // What the row's other columns take at their narrowest, with the row's inset and gaps.
    const RECT inset = row->GetInset();
    int others = inset.left + inset.right;
    int shown = 0;
    for (int i = 0; i < row->GetCount(); ++i) {
        CControlUI* child = row->GetItemAt(i);
        if (!child->IsVisible())
            continue;
        ++shown;
        // A column with no fixed width counts with its minimum width.
        if (child != _previewPicture)
            others += std::max(child->GetFixedWidth(), child->GetMinWidth());
    }
    // Gaps lie only between visible columns: three shown make two gaps, and none shown must not
    // give a negative number.
    others += row->GetChildPadding() * std::max(shown - 1, 0);
    // For a 400 by 800 picture and 300 taken by the others, a width of 600 leaves 300, so the
    // picture becomes 300 by 600. A width of 400 leaves only 100, and the lower limit holds it at
    // 200 by 400.
    const int fitted = std::clamp(width - others, _previewSize.cx / 2, _previewSize.cx);
    if (fitted == _previewPicture->GetFixedWidth())
        return;
    _previewPicture->SetFixedWidth(fitted);
    _previewPicture->SetFixedHeight(_previewSize.cy * fitted / _previewSize.cx);
}

void CModuleScreenPage::onNotify(TNotifyUI& msg) {
    if (msg.pSender != nullptr) {
        if (msg.sType == DUI_MSGTYPE_CLICK)
            OnItemClick(msg);
    } else if (msg.sType == kNotifyReloadDataMsg) {
        onReloadData();
    }
}

void CModuleScreenPage::OnItemClick(TNotifyUI& msg) {
    // The sender is not null here, because onNotify forwards only clicks that have one.
    if (_sheet.resetButton != nullptr && msg.pSender->GetName() == _sheet.resetButton) {
        SelectFirstItem();
        return;
    }
    for (std::size_t item = 0; item < _items.size(); ++item) {
        if (_items[item] != nullptr && msg.pSender == _items[item]) {
            chooseItem(item, item == 0);
            return;
        }
    }
    for (std::size_t index = 0; index < _selectButtons.size(); ++index) {
        if (_selectButtons[index] != nullptr && msg.pSender == _selectButtons[index]) {
            if (_selectionTab != nullptr)
                _selectionTab->SelectItem(_sheet.selectButtons[index].selectionIndex);
            return;
        }
    }
}

void CModuleScreenPage::chooseItem(std::size_t index, bool markColourButton) {
    // The item tab takes the item's own index, the selection tab the mapped one: with
    // `itemSelection` {0, 2}, item B shows item tab 1 and selection tab 2. `index` must be below
    // the number of items.
    if (_itemTab != nullptr)
        _itemTab->SelectItem(static_cast<int>(index));
    if (markColourButton) {
        // Item X's colour button is the one whose selection page is X's.
        for (std::size_t button = 0; button < _selectButtons.size(); ++button)
            if (_selectButtons[button] != nullptr &&
                _sheet.selectButtons[button].selectionIndex == _sheet.itemSelection[index])
                _selectButtons[button]->Selected(true);
    }
    if (_selectionTab != nullptr)
        _selectionTab->SelectItem(_sheet.itemSelection[index]);
    if (_previewPicture != nullptr && _items[index] != nullptr)
        _previewPicture->SetBkImage(_items[index]->GetBkImage());
}

void CModuleScreenPage::onReloadData() {
    switch (_sheet.reloadOrder) {
        case ScreenReloadOrder::versionTooltipsSelect:
            ApplyVersionVisibility();
            ApplyItemTooltips();
            SelectFirstItem();
            break;
        case ScreenReloadOrder::selectTooltips:
            SelectFirstItem();
            ApplyItemTooltips();
            break;
        case ScreenReloadOrder::tooltipsSelect:
            ApplyItemTooltips();
            SelectFirstItem();
            break;
        case ScreenReloadOrder::tooltipsOnly:
            ApplyItemTooltips();
            break;
        case ScreenReloadOrder::nothing:
            break;
    }
    // This runs after every order above, `nothing` included.
    if (_sheet.versionRule != nullptr)
        ApplyVersionLineRule(*_sheet.versionRule, nullptr, paintManager());
}

void CModuleScreenPage::SelectFirstItem() {
    if (_items.empty())
        return;
    // An absent item A still has its tabs brought to the front by chooseItem; only the marking is
    // skipped.
    if (_items.front() != nullptr)
        _items.front()->Selected(true);
    chooseItem(0, true);
}

void CModuleScreenPage::ApplyItemTooltips() {
    for (const wchar_t* label : _sheet.itemLabels)
        SetTooltipFromText(paintManager()->FindControl(label));
}

void CModuleScreenPage::ApplyVersionVisibility() {
    // Without a theme `hide` is false, so the controls are shown again.
    const bool hide = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo50;
    for (const wchar_t* name : _sheet.hiddenOnVexo50)
        if (CControlUI* control = paintManager()->FindControl(name))
            control->SetVisible(!hide);
}

COptionUI* CModuleScreenPage::selectButton(std::size_t index) const {
    return index < _selectButtons.size() ? _selectButtons[index] : nullptr;
}

void CModuleScreenPage::LoadPictureMap(const StringMap& pictures) {
    if (_picturePage != nullptr && _sheet.loadPictures != nullptr)
        _sheet.loadPictures(_picturePage, pictures);
}
