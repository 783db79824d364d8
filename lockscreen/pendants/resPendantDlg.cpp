// The pendant picker: its fill operations, its tree, the ticking of a pressed cell and its buttons.
#include "lockscreen/pendants/resPendantDlg.h"

#include <algorithm>
#include <memory>

#include "editkit/pictures/pathTexts.h"
#include "editkit/pictures/zResPicturePage.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/winTypes.h"
#include "ui/codeBuiltControls.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"

namespace {

constexpr int kWidth = 554;
constexpr int kHeight = 280;
constexpr int kTallHeight = 300;
constexpr int kGridRowHeight = 150;
constexpr int kTallGridRowHeight = 200;
// Above the OK button; less in the tall window, whose grid row would otherwise push the button
// past the window's bottom edge.
constexpr int kOkTopPadding = 40;
constexpr int kTallOkTopPadding = 20;

constexpr const wchar_t* kTitleName = L"ResNewDlgNewBuildTheme";
constexpr const wchar_t* kCloseName = L"btn_Pendant_Close";
constexpr const wchar_t* kOkName = L"ResPendantDlgOKBtn";
constexpr const wchar_t* kClosePicture = L"skin/ZRThemeDesign/png/gb.png";
constexpr const wchar_t* kFrameFolder = L"GifToImage/";
constexpr const wchar_t* kEmptyReasonName = L"ResPendantDlgEmptyReason";
// Why a pendant fill offers nothing: the layout holds no pendant, or every one is taken (applied
// to the lock-screen wallpaper or used by another option); on the add page, where the pendant being
// made is the one that will appear, that there is none to start from yet.
constexpr const wchar_t* kNoPendantKey = L"kPendant_picker_no_pendant";
constexpr const wchar_t* kEveryPendantTakenKey = L"kPendant_picker_every_pendant_taken";
constexpr const wchar_t* kNoStartingPendantKey = L"kPendant_picker_no_pendant_to_start_from";
// The text's margins in the grid row.
constexpr int kEmptyReasonSide = 30;
constexpr int kEmptyReasonTop = 20;

constexpr DWORD kBlue = 0xFF007DFF;
constexpr DWORD kWhite = 0xFFFFFFFF;

PictureItemInfo numbered(PictureItemInfo entry, std::size_t index) {
    entry.index = static_cast<std::int32_t>(index);
    return entry;
}

CButtonUI* closeButton() {
    auto* close = new CButtonUI;
    close->SetName(kCloseName);
    SetControlSize(close, 17, 17, RECT{0, 6, 0, 0});
    const std::wstring picture = ProgramPicture(kClosePicture);
    close->SetNormalImage(picture.c_str());
    close->SetHotImage(picture.c_str());
    close->SetPushedImage(picture.c_str());
    return close;
}

}  // namespace

// Escape closes as the close button does, Return confirms as OK does.
CResPendantDlg::CResPendantDlg() : _emptyReasonKey(kNoPendantKey) {
    _paintManager.SetCancelButton(kCloseName);
    _paintManager.SetDefaultButton(kOkName);
}

CResPendantDlg::~CResPendantDlg() = default;

void CResPendantDlg::setItems(std::vector<PendantRecord>& pendants, const std::vector<std::int32_t>&) {
    _offered.clear();
    _offeredPendants.clear();
    for (PendantRecord& pendant : pendants) {
        pendant.ticked = false;
        _offered.push_back(numbered(PendantGridEntry(pendant), _offered.size()));
        _offeredPendants.push_back(pendant);
    }
    _emptyReasonKey = pendants.empty() ? kNoStartingPendantKey : L"";
}

void CResPendantDlg::setItemsMarkChosen(std::vector<PendantRecord>& pendants, const std::vector<std::int32_t>& ids,
                                        int option) {
    _offered.clear();
    _offeredPendants.clear();
    for (PendantRecord& pendant : pendants) {
        pendant.ticked = pendant.visibilityOption == option &&
                         std::find(ids.begin(), ids.end(), pendant.displayIndex) != ids.end();
        if (pendant.ticked || !pendant.inUse) {
            _offered.push_back(numbered(PendantGridEntry(pendant), _offered.size()));
            _offeredPendants.push_back(pendant);
        }
    }
    _emptyReasonKey = !_offered.empty() ? L"" : pendants.empty() ? kNoPendantKey : kEveryPendantTakenKey;
}

bool CResPendantDlg::explainWhenEmpty() const {
    if (!_offered.empty() || _emptyReasonKey.empty())
        return false;
    WarnByKey(_emptyReasonKey);
    return true;
}

std::vector<PendantRecord> CResPendantDlg::chosenPendants() const {
    std::vector<PendantRecord> chosen = _offeredPendants;
    for (std::size_t i = 0; i < chosen.size() && i < _offered.size(); ++i)
        chosen[i].ticked = _offered[i].ticked;
    return chosen;
}

void CResPendantDlg::setPictureFiles(const std::vector<std::wstring>& names) {
    _emptyReasonKey.clear();
    const std::wstring folder = GetProgramFolderPath() + kFrameFolder;
    for (const std::wstring& name : names) {
        PictureItemInfo entry;
        entry.displayName = name;
        entry.filePath = folder + name;
        // Numbered by its place among all offered entries, so that `index` stays the position the
        // caller reads back even after an earlier fill.
        _offered.push_back(numbered(entry, _offered.size()));
    }
}

int CResPendantDlg::showModal(HWND owner, const std::wstring& title) {
    if (!showCentred(owner, title.c_str()))
        return 0;
    return static_cast<int>(ShowModal());
}

LPCTSTR CResPendantDlg::GetWindowClassName() const { return L"CResPendantDlg"; }

LRESULT CResPendantDlg::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Only the dialog's own grid sends it; the first parameter is never taken from anyone else.
    if (uMsg == zth::win::WM_GRID_TO_PICKER && _grid != nullptr && wParam == reinterpret_cast<WPARAM>(_grid))
        pick(static_cast<int>(lParam));
    return ZBaseDialog::HandleMessage(uMsg, wParam, lParam);
}

void CResPendantDlg::pick(int index) {
    PictureItemInfo* pressed = _grid->selectItem(index);
    if (_singleChoice) {
        std::vector<PictureItemInfo>& items = _grid->items();
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i].ticked = static_cast<int>(i) == index;
        _grid->reload();
        _offered = items;
        return;
    }
    if (pressed == nullptr)
        return;
    pressed->ticked = !pressed->ticked;
    if (index >= 0 && static_cast<std::size_t>(index) < _offered.size())
        _offered[static_cast<std::size_t>(index)].ticked = pressed->ticked;
    // An entry without a picture is not taken by updateItem; its cell is redrawn by a reload.
    if (!_grid->updateItem(*pressed))
        _grid->reload();
}

CControlUI* CResPendantDlg::createContent() {
    auto* titleRow = MakeRow(35, RECT{}, false);
    titleRow->SetBkColor(0xFFF3F4F5);
    titleRow->Add(MakeSpacer(237));
    auto* title = MakeDialogText<CLabelUI>(kTitleName, 90, 30, RECT{}, L"center",
                                           GetLanguageText(L"select_pendent").c_str());
    // On the row's grey.
    title->SetBkColor(0);
    titleRow->Add(title);
    titleRow->Add(MakeSpacer(197));
    titleRow->Add(closeButton());

    const int gridRowHeight = tallLayout ? kTallGridRowHeight : kGridRowHeight;
    auto* gridRow = MakeRow(gridRowHeight, RECT{});
    if (_offered.empty() && !_emptyReasonKey.empty()) {
        auto* reason = MakeDialogText<CLabelUI>(kEmptyReasonName, kWidth - 2 - 2 * kEmptyReasonSide,
                                                gridRowHeight - kEmptyReasonTop,
                                                RECT{kEmptyReasonSide, kEmptyReasonTop, 0, 0}, L"center",
                                                GetLanguageText(_emptyReasonKey).c_str());
        reason->SetAttribute(L"multiline", L"true");
        gridRow->Add(reason);
    } else {
        gridRow->Add(makeGrid());
    }

    auto* ok = new CButtonUI;
    ok->SetName(kOkName);
    SetControlSize(ok, 90, 32, RECT{237, tallLayout ? kTallOkTopPadding : kOkTopPadding, 0, 0});
    ok->SetBkColor(kBlue);
    ok->SetTextColor(kWhite);
    ok->SetBorderColor(kBlue);
    ok->SetBorderSize(1);
    ok->SetFont(kDialogTextFont);
    ok->SetText(GetLanguageText(L"kTransformation_lock_new_pendant_page_ok").c_str());

    auto* root = new CVerticalLayoutUI;
    root->SetInset(RECT{1, 1, 1, 1});
    root->SetBkColor(kWhite);
    root->Add(titleRow);
    root->Add(gridRow);
    root->Add(ok);
    return root;
}

ZResPicturePage* CResPendantDlg::makeGrid() {
    _grid = new ZResPicturePage(nullptr, false, m_hWnd, 80, 80, 0, 0);
    _grid->setCellSize(80, 100);
    _grid->setShowInfoArea(true);
    _grid->setNameAttribute(L"align", L"center");
    _grid->setShowCheckButton(true);
    _grid->setShowCellBorder(true);
    _grid->setNotifyClicks(true);
    _grid->setFitPicture(true);
    _grid->setFitPictureOption(true);
    _grid->setCellStateFlag(true);
    _grid->setItems(_offered, false);
    return _grid;
}

void CResPendantDlg::setupWindowSize() { setDialogSize(kWidth, tallLayout ? kTallHeight : kHeight); }

void CResPendantDlg::Notify(TNotifyUI& msg) {
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr) {
        const CDuiString name = msg.pSender->GetName();
        if (name == kCloseName) {
            Close(2);
            return;
        }
        if (name == kOkName) {
            Close(1);
            return;
        }
    }
    ZBaseDialog::Notify(msg);
}

void InstallPendantPicker() {
    SetPendantPickerMaker([] {
        auto picker = std::make_unique<CResPendantDlg>();
        picker->tallLayout = true;
        return std::unique_ptr<PendantPicker>(std::move(picker));
    });
}
