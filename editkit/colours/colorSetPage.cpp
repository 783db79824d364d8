// The colour list's grid and what its rows' controls do.
#include "editkit/colours/colorSetPage.h"

#include <cstdlib>

#include "editkit/colours/colorEditRules.h"
#include "editkit/colours/colorItem.h"
#include "editkit/colours/colorPick.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/sys/utf.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/colorPickerState.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"
#include "ui/zFlowView.h"

namespace {

// Turns clicks and edits on the grid's rows into theme writes. A control's tag leads to its row,
// and the row's index leads both to the control names built by setColorList and to the entry in
// _data, so those lists must stay in the same order. Once a colour is stored, the swatch and the
// entry take it, and rows made again by reload start from the new value. The setters only fill the
// data source; reload is what makes rows from it.
constexpr int kHelpWidth = 220;
constexpr int kHelpHeight = 300;

std::string utf8(const CDuiString& text) { return zth::sys::wideToUtf8(text.str()); }
std::wstring wide(const std::string& text) { return zth::sys::utf8ToWide(text); }

bool contains(const CDuiString& name, const wchar_t* part) { return name.str().find(part) != std::wstring::npos; }

// A row's colour goes to its simple-mode key; a failure warns with the list's warning.
ColorStore rowStore(CColorItem* row) {
    // The false marks a colour write, where switchShadow passes true. The lambda holds the bare
    // row pointer, so the store must not outlive the row.
    return {[row](const std::string& text) { return row->writeValue(text, false); }, {}};
}

}  // namespace

CColorSetPage::CColorSetPage(CPaintManagerUI* manager) : _manager(manager) {
    SetBkColor(0xFFFFFFFF);
    _data.manager = manager;
    _grid = new ZFlowView;
    // The grid is handed the address of the page's own member, so later changes to _data reach it
    // without setting the source again.
    _grid->setDataSource(&_data);
    Add(_grid);
}

CColorSetPage::~CColorSetPage() = default;

void CColorSetPage::setCellSize(int width, int height) {
    _cellWidth = width;
    _cellHeight = height;
    _data.cellWidth = width;
    _data.cellHeight = height;
}

void CColorSetPage::setColorList(const std::wstring& prefix, const std::vector<ColorListEntry>& entries) {
    _data.entries = entries;
    _data.namePrefix = prefix;
    if (prefix.empty())
        return;
    _swatchNames.clear();
    _colorEditNames.clear();
    _percentEditNames.clear();
    _alphaEditNames.clear();
    for (const ColorListEntry& entry : entries) {
        const std::wstring key = wide(entry.key);
        // Entry i puts its names at position i of each list, which is how onRowEdit can look them
        // up by the row's index.
        _swatchNames.push_back(CColorItem::controlName(prefix, key, L"button"));
        _colorEditNames.push_back(CColorItem::controlName(prefix, key, L"editColor_Edit"));
        _percentEditNames.push_back(CColorItem::controlName(prefix, key, L"editAlpha_Percent_Edit"));
        _alphaEditNames.push_back(CColorItem::controlName(prefix, key, L"editAlpha_Edit"));
    }
}

void CColorSetPage::setPath(const std::vector<std::string>& path) { _data.path = path; }

void CColorSetPage::reload() { _grid->reloadData(); }

CColorItem* CColorSetPage::rowOf(CControlUI* sender) {
    if (sender == nullptr)
        return nullptr;
    // The tag is cast unchecked and then dereferenced, so a control sent here must carry either
    // zero or a CColorItem pointer. The user data then sorts out rows of other pages.
    auto* row = reinterpret_cast<CColorItem*>(sender->GetTag());
    if (row == nullptr || row->GetUserData() != L"simple")
        return nullptr;
    return row;
}

std::string CColorSetPage::onRowEdit(CControlUI* sender) {
    CColorItem* row = rowOf(sender);
    if (row == nullptr)
        return {};
    const int i = row->rowIndex();
    // Guards the percent and colour lists together; the alpha list has its own check in the branch
    // that uses it.
    if (i < 0 || i >= static_cast<int>(_percentEditNames.size()) || i >= static_cast<int>(_colorEditNames.size()))
        return {};
    const auto at = static_cast<std::size_t>(i);
    const CDuiString name = sender->GetName();
    const std::string typed = utf8(sender->GetText());
    ColorEditResult result;
    // Stays null for a colour edit, which changes no second field. A percent edit updates the
    // alpha field, and an alpha edit updates the percent field.
    CEditUI* derivedField = nullptr;
    if (name == _percentEditNames[at].c_str()) {
        if (row->colorEdit() == nullptr)
            return {};
        result = ApplyPercentEdit(typed, utf8(row->colorEdit()->GetText()));
        derivedField = row->alphaEdit();
    } else if (name == _colorEditNames[at].c_str()) {
        if (row->alphaEdit() == nullptr)
            return {};
        // Each kind of edit needs the other half of the colour from a neighbouring field, so a row
        // lacking that field ignores the edit.
        result = ApplyColorEdit(typed, utf8(row->alphaEdit()->GetText()));
    } else if (at < _alphaEditNames.size() && name == _alphaEditNames[at].c_str()) {
        if (row->colorEdit() == nullptr)
            return {};
        result = ApplyAlphaEdit(typed, utf8(row->colorEdit()->GetText()));
        derivedField = row->percentEdit();
    } else {
        return {};
    }
    if (!result.applied)
        return {};
    // The typed field is rewritten only when the rules changed its text, and this happens before
    // the theme write.
    if (result.cleanedText)
        sender->SetText(wide(*result.cleanedText).c_str());
    if (result.derivedText && derivedField != nullptr)
        derivedField->SetText(wide(*result.derivedText).c_str());
    return applyColorText(row, result.colorText) ? result.colorText : std::string();
}

bool CColorSetPage::applyColorText(CColorItem* row, const std::string& colorText) {
    // The swatch and the entry are updated in the callback, not after the call, so they change
    // together and only for a colour the theme took.
    const auto shown = StoreColor(ToHashColorText(colorText), rowStore(row), [&](std::uint32_t colour) {
        row->showSwatch(colour);
        keepColor(row, colour);
    });
    return shown.has_value();
}

void CColorSetPage::keepColor(CColorItem* row, std::uint32_t colour) {
    // A negative index becomes a huge unsigned number (-1 turns into the largest size_t), so the
    // single comparison below rejects it along with indexes past the end.
    const auto at = static_cast<std::size_t>(row->rowIndex());
    if (at < _data.entries.size())
        _data.entries[at].colorText = ColorToText(colour);
}

void CColorSetPage::onRowClick(CControlUI* sender) {
    CColorItem* row = rowOf(sender);
    if (row == nullptr)
        return;
    const CDuiString name = sender->GetName();
    // The swatch's name part "button" also occurs in "buttonPath" and "buttonCheckBox", so the two
    // longer parts are tested first and every other control of the row falls through to the colour
    // dialog.
    if (contains(name, L"buttonPath")) {
        if (row->helpButton() != nullptr)
            showHelp(row);
    } else if (contains(name, L"buttonCheckBox")) {
        switchShadow(row);
    } else {
        pickColor(row);
    }
}

void CColorSetPage::showHelp(CColorItem* row) {
    // A name key "abc" looks up the text "abc_context". The row must have a help button, which
    // onRowClick checks, because its top edge places the dialog.
    std::wstring text = GetLanguageText(row->nameKey() + L"_context");
    ReplaceLineBreakTags(text);
    text += L"\r\n\r\n\r\n\r\n";
    auto* dialog = new CRuleExplainDlg;
    dialog->SetRuleText(text);
    dialog->SetOffsetY(row->helpButton()->GetPos().top);
    dialog->SetWidth(kHelpWidth);
    dialog->SetHeight(kHelpHeight);
    dialog->ShowModalAt(g_mainWindowHandle, L"", kRulePlaceBesideAnchor);
    delete dialog;
}

void CColorSetPage::switchShadow(CColorItem* row) {
    CCheckBoxUI* box = row->shadowCheckBox();
    if (box == nullptr)
        return;
    // The click arrives before the box toggles: its state is the one before the click.
    const bool on = !box->IsSelected();
    // An unselected box gives on = true: the colour controls are enabled and "true" is written. A
    // selected one gives the reverse.
    row->enableColorControls(on);
    if (!row->writeValue(on ? "true" : "false", true).stored())
        WarnByKey(kColorWriteFailedKey);
}

void CColorSetPage::pickColor(CColorItem* row) {
    if (row->swatch() == nullptr || row->colorEdit() == nullptr)
        return;
    // The dialog takes its mode and starting colour from these globals, so both must be set before
    // PickColor runs.
    g_colorPickerPlain = true;
    g_colorPickerRgbText = row->colorEdit()->GetText().str();
    bool ok = false;
    std::string digits;
    const std::uint32_t picked = PickColor(ok, digits, g_mainWindowHandle);
    // Cancelling leaves the row, its entry and the theme as they were.
    if (!ok)
        return;
    const std::string inForce = row->colorInForce(picked, digits, false);
    // The text is read as bare hexadecimal, so "80FF0000" gives 0x80FF0000. A leading "#" would
    // stop the parse at once and give 0.
    const auto value = static_cast<std::uint32_t>(std::strtoul(inForce.c_str(), nullptr, 16));
    // The fields keep the row's alpha; the swatch shows the colour as the dialog gave it.
    StoreColor(ColorToText(value), rowStore(row), [&](std::uint32_t stored) {
        row->showColor(picked, digits, false);
        row->showSwatch(picked);
        // The entry takes the stored colour rather than the picked one, so that a row made again
        // shows what was written to the theme.
        keepColor(row, stored);
    });
}
