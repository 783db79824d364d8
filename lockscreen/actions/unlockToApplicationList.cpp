// The unlock action target list: its rows from the model and what the page tells it.
#include "lockscreen/actions/unlockToApplicationList.h"

#include "editkit/canvas/drawPreview.h"
#include "lockscreen/actions/unlockToApplicationListItem.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/zListView.h"

namespace {

// Turns the fixed list of action targets into table rows and leads clicks on those rows back to
// their cells. A reload refills the labels and makes the list view ask for its cells again; each
// cell is then built from the label, the remembered tick, the layout's answer for the target and
// the stored picture. Cells take these values when they are built, so a changed tick or picture
// shows only on cells built later. One index serves the labels, the ticks and kActionTargets
// alike, so their order must stay the same.
constexpr DWORD kListBorder = 0xFFE8E8E8;
constexpr DWORD kHeaderBackground = 0xFFF6F7F8;
constexpr UINT kCentredSingleLine = 0x25;
constexpr int kChoiceCaptionWidth = 150;

CLabelUI* caption(const wchar_t* key) {
    auto* label = new CLabelUI;
    label->SetText(GetLanguageText(key).c_str());
    label->SetTextStyle(kCentredSingleLine);
    return label;
}

}  // namespace

const TargetListSheet kTargetListSheet{L"UnlockToApp", L"ListUnlock_SlideToApply_EndPendant", L"PicSampleLeft"};

// The sheet is kept by reference and must outlive the list. The list view gets its data source
// before its content is created, as this object supplies the rows.
CUnlockToApplicationList::CUnlockToApplicationList(CDrawPreview* canvas, const std::wstring& name,
                                                   const TargetListSheet& sheet)
    : _sheet(sheet), _listView(new ZListView), _canvas(canvas), _name(name) {
    _listView->setDataSource(this);
    _listView->createContent();
    _listView->SetBorderColor(kListBorder);
    _listView->SetBorderSize(1);
    _listView->SetInset(RECT{1, 1, 1, 1});
    auto* box = new ZVerticalBox;
    box->Add(_listView);
    Add(box);
}

// Undoes the registration made in DoInit; the manager would otherwise keep a pointer to a
// destroyed list.
CUnlockToApplicationList::~CUnlockToApplicationList() {
    if (m_pManager != nullptr)
        m_pManager->RemoveNotifier(this);
}

// The rows are first filled here, not in the constructor.
void CUnlockToApplicationList::DoInit() {
    CContainerUI::DoInit();
    if (m_pManager != nullptr)
        m_pManager->AddNotifier(this);
    reload();
}

void CUnlockToApplicationList::reload() {
    if (_canvas == nullptr)
        return;
    _labels.clear();
    // A list under any other name keeps no labels and so has no rows.
    if (_name == _sheet.clickListName || _name == _sheet.slideListName) {
        for (const ActionTarget& target : kActionTargets)
            _labels.push_back(GetLanguageText(target.labelKey));
    }
    // The ticks are sized only while there are none, so later reloads keep what the page has
    // remembered. Until then setRowChecked finds no row and drops the tick.
    if (_rowStates.empty())
        _rowStates.assign(_labels.size(), false);
    _listView->reloadData(true);
}

void CUnlockToApplicationList::setRowChecked(int row, bool checked) {
    if (row >= 0 && row < static_cast<int>(_rowStates.size()))
        _rowStates[row] = checked;
}

std::string CUnlockToApplicationList::targetOfRow(int row) {
    return row >= 0 && row < static_cast<int>(kActionTargets.size()) ? kActionTargets[row].target : std::string();
}

// An answer of 0 means the layout has the target. In the slide list an end area with w "0" and h
// "120" still counts as absent.
bool CUnlockToApplicationList::targetPresent(const std::string& target) const {
    StringMap area;
    if (_name == _sheet.clickListName)
        return AmazingLayoutAccess().clickUnlockerArea(target, area) == 0;
    // A slide end area without a size is no end area the phone can reach.
    return AmazingLayoutAccess().slideEndPointArea(target, area) == 0 && !area.empty() && area["w"] != "0" &&
           area["h"] != "0";
}

ZListCell* CUnlockToApplicationList::cellForRow(int, int row) {
    if (_rowStates.empty() || row < 0 || row >= static_cast<int>(_labels.size()))
        return nullptr;
    auto* cell = new CUnlockToApplicationListItem(_name, row, _labels[row], _rowStates[row], _sheet.picturePrefix);
    // Without a theme the layout is not asked, and the cell keeps the remembered tick given to its
    // constructor.
    if (g_currentTheme != nullptr) {
        const std::string target = targetOfRow(row);
        const auto picture = _pictures.find(target);
        // A target the designer switched on shows ticked while it waits for its first end pendant.
        cell->applyTargetState(targetPresent(target) || _rowStates[row],
                               picture != _pictures.end() ? picture->second : std::wstring());
    }
    return cell;
}

CControlUI* CUnlockToApplicationList::listHeaderView() {
    auto* captions = new ZHorizontalBox;
    captions->SetBkColor(kHeaderBackground);
    CLabelUI* choice = caption(L"kTransformation_lock_unlock_list_choice_header");
    // Only this column has a fixed width; the pendants caption takes the rest of the header.
    choice->SetFixedWidth(kChoiceCaptionWidth);
    captions->Add(choice);
    captions->Add(caption(L"kTransformation_lock_unlock_list_pendants_header"));
    auto* header = new ZVerticalBox;
    header->Add(captions);
    header->addLine(kListBorder, 0, 0);
    return header;
}

std::string CUnlockToApplicationList::headerSignature() { return std::to_string(GetUiLanguage()); }

CUnlockToApplicationListItem* CUnlockToApplicationList::rowOf(const CControlUI* control,
                                                             const std::wstring& prefix) const {
    if (control == nullptr)
        return nullptr;
    // The tag is a plain number until the name has matched, so the name is compared before the
    // pointer is used. For example, "listcheck_UnlockToApp_2" matches at n = 2, and the cell in
    // its tag must also say it is row 2.
    auto* row = reinterpret_cast<CUnlockToApplicationListItem*>(control->GetTag());
    for (int n = 0; n < static_cast<int>(_labels.size()); ++n) {
        if (control->GetName() == (prefix + _name + L"_" + std::to_wstring(n)).c_str() && row != nullptr &&
            row->targetRow() == n)
            return row;
    }
    return nullptr;
}

CUnlockToApplicationListItem* CUnlockToApplicationList::rowOfCheckBox(const CControlUI* control) const {
    return rowOf(control, L"listcheck_");
}

CUnlockToApplicationListItem* CUnlockToApplicationList::rowOfPictureButton(const CControlUI* control) const {
    return rowOf(control, _sheet.picturePrefix);
}
