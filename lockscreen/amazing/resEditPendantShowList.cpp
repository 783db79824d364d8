// The pendant list panel: its rows, the designer's clicks on them, the writes to the layout and
// the drag that reorders pendants.
#include "lockscreen/amazing/resEditPendantShowList.h"

#include <iterator>
#include <utility>

#include "editkit/canvas/drawPreview.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantNames.h"
#include "lockscreen/pendants/pendantPlayButton.h"
#include "lockscreen/pendants/previewSignature.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/zListBody.h"
#include "ui/zListView.h"

namespace {

constexpr const wchar_t* kLayoutName = L"ResEditPendantShowList_VerticalLayout";
constexpr const wchar_t* kPlayButtonName = L"ResEditUnlockChangePendantBtnShow";
constexpr DWORD kListBorder = 0xFFE8E8E8;
constexpr DWORD kHeaderLine = 0xFFE5E5E5;
constexpr int kListMaxHeight = 330;
// The Win32 text flags DT_CENTER (0x1), DT_VCENTER (0x4) and DT_SINGLELINE (0x20) added together.
constexpr UINT kCentredSingleLine = 0x25;
constexpr int kOkButtonOnly = 1;

void warn(const wchar_t* key) {
    ShowMessageBoxByKeys(key, L"kDialog_Title_Waning_Info", g_mainWindowHandle, kOkButtonOnly, 0, L"", L"");
}

}  // namespace

CResEditPendantShowList::CResEditPendantShowList(CPaintManagerUI* manager, CDrawPreview* canvas)
    : ZLayoutPage(manager, L"res_edit_pendant_list.xml"), _canvas(canvas) {
    if (_canvas != nullptr)
        _canvas->OnDestroy += MakeDelegate(this, &CResEditPendantShowList::onCanvasDestroyed);
}

CResEditPendantShowList::~CResEditPendantShowList() {
    if (paintManager() != nullptr)
        paintManager()->RemoveMessageFilter(this);
    // A run the panel started would tell the panel when it ends: it ends with the panel.
    if (_canvas != nullptr) {
        if (_playing)
            _canvas->stopPlayback();
        _canvas->OnDestroy -= MakeDelegate(this, &CResEditPendantShowList::onCanvasDestroyed);
    }
}

// The pointer and the flag are cleared without calling stopPlayback, which would work on the
// canvas that is going away. With _canvas null the destructor skips its canvas work too.
bool CResEditPendantShowList::onCanvasDestroyed(void*) {
    _canvas = nullptr;
    _playing = false;
    return true;
}

void CResEditPendantShowList::Init() {
    ZLayoutPage::Init();
    if (paintManager() != nullptr)
        paintManager()->AddMessageFilter(this);
}

void CResEditPendantShowList::initControls() {
    _layout = paintManager()->FindSubControlByName(this, kLayoutName);
    _playButton = paintManager()->FindSubControlByName(this, kPlayButtonName);
    auto* layout = dynamic_cast<CContainerUI*>(_layout);
    // The cast gives null both when the layout is not found and when it is no container. The
    // second test keeps a repeated call from adding a second list.
    if (layout == nullptr || _listView != nullptr)
        return;
    _listView = new ZListView;
    _listView->setDataSource(this);
    _listView->setVerticalScrollBar(true);
    _listView->createContent();
    _listView->SetBorderColor(kListBorder);
    _listView->SetBorderSize(1);
    _listView->setScrollY(2);
    _listView->SetMaxHeight(kListMaxHeight);
    _listView->SetInset(RECT{1, 1, 1, 1});
    layout->Add(_listView);
}

void CResEditPendantShowList::setData(std::vector<PendantRecord>* records, PreviewEntryMap* entries) {
    _records = records;
    _entries = entries;
}

void CResEditPendantShowList::reload() {
    if (_listView != nullptr)
        _listView->reloadData(true);
}

// The one bounds check for rows: with three records, rows 0 to 2 give a pointer and -1 or 3 gives
// null. The pointer leads into the vector, so erasing or adding records can invalidate it.
PendantRecord* CResEditPendantShowList::recordOfRow(int row) {
    if (_records == nullptr || row < 0 || row >= static_cast<int>(_records->size()))
        return nullptr;
    return &(*_records)[row];
}

PendantRecord* CResEditPendantShowList::currentItem() {
    if (PendantRecord* record = recordOfRow(_currentRow))
        return record;
    // Reset at each such call, so whatever a caller wrote into the empty record last time does not
    // show up now.
    _emptyRecord = PendantRecord();
    return &_emptyRecord;
}

int CResEditPendantShowList::numberOfRows(int) {
    return _records != nullptr ? static_cast<int>(_records->size()) : 0;
}

ZListCell* CResEditPendantShowList::cellForRow(int, int row) {
    const PendantRecord* record = recordOfRow(row);
    if (record == nullptr)
        return nullptr;
    auto* cell = new CResEditPendantShowItem;
    cell->setData(row, *record, _namePrefix);
    return cell;
}

// One line per record under a first line of language and name prefix. A value belongs here if a
// row displays it: a change left out of the string cannot be told from no change.
std::string CResEditPendantShowList::contentSignature() {
    std::string signature = std::to_string(GetUiLanguage()) + ' ' + zth::sys::wideToUtf8(_namePrefix);
    if (_records == nullptr)
        return signature;
    for (const PendantRecord& record : *_records) {
        signature += '\n' + zth::sys::wideToUtf8(record.name) + '|' + zth::sys::wideToUtf8(record.kindLabel) + '|' +
                     std::to_string(record.visibilityOption) + (record.previewed ? "|shown|" : "||") +
                     (record.inUse ? "used|" : "|") + PictureFileState(record.picturePath);
    }
    return signature;
}

CControlUI* CResEditPendantShowList::listHeaderView() {
    static constexpr const wchar_t* captionKeys[] = {
        L"kUnlock_pendant_head_item_apply", L"kUnlock_pendant_head_item_name",    L"kUnlock_pendant_head_item_res",
        L"kUnlock_pendant_head_item_type",  L"kUnlock_pendant_head_item_operate", L"kTransformation_pendant_show"};
    static_assert(std::size(captionKeys) == std::size(kColumnWidths));
    auto* captions = new ZHorizontalBox;
    for (std::size_t column = 0; column < std::size(captionKeys); ++column) {
        const wchar_t* key = captionKeys[column];
        auto* label = new CLabelUI;
        label->SetFont(1);
        label->SetFixedWidth(kColumnWidths[column]);
        label->SetText(GetLanguageText(key).c_str());
        label->SetTextStyle(kCentredSingleLine);
        captions->Add(label);
    }
    auto* header = new ZVerticalBox;
    header->Add(captions);
    header->addLine(kHeaderLine, 0, 0);
    return header;
}

CResEditPendantShowItem* CResEditPendantShowList::cellOfRow(int row) const {
    ZListBody* body = _listView != nullptr ? _listView->body() : nullptr;
    if (body == nullptr)
        return nullptr;
    for (int i = 0; i < body->GetCount(); ++i) {
        auto* cell = dynamic_cast<CResEditPendantShowItem*>(body->GetItemAt(i));
        if (cell != nullptr && cell->rowIndex() == row)
            return cell;
    }
    return nullptr;
}

CResEditPendantShowItem* CResEditPendantShowList::cellOf(CControlUI* control) const {
    ZListBody* body = _listView != nullptr ? _listView->body() : nullptr;
    if (control == nullptr || body == nullptr)
        return nullptr;
    // Only a cell of this list is taken: the tag alone could name another list's row.
    const UINT_PTR tag = control->GetTag();
    // The tag is compared as a number with each child's address and never turned into a pointer
    // itself, so a tag that holds something else merely matches nothing.
    for (int i = 0; i < body->GetCount(); ++i) {
        CControlUI* child = body->GetItemAt(i);
        if (reinterpret_cast<UINT_PTR>(child) == tag)
            return dynamic_cast<CResEditPendantShowItem*>(child);
    }
    return nullptr;
}

// Notifications of the whole paint manager arrive here, so the branches that deal with rows use
// cellOf to drop senders from elsewhere.
void CResEditPendantShowList::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        onClick(msg);
    } else if (msg.sType == kListBodySelectItem) {
        if (CResEditPendantShowItem* cell = cellOf(msg.pSender)) {
            _currentRow = cell->rowIndex();
            // Sent asynchronously, as the last argument says; the picture button in onClick sends
            // the same notification and has it handled before the call returns.
            paintManager()->SendNotify(this, kNotifyPictureShowPendantListInfo, static_cast<WPARAM>(_currentRow), 0,
                                       true);
        }
    } else if (msg.sType == kNotifyReloadListPendant) {
        if (msg.pSender == this && _listView != nullptr)
            _listView->reloadData(false);
    } else if (msg.sType == DUI_MSGTYPE_KILLFOCUS) {
        if (msg.pSender->GetName() == kPendantRowNameEdit)
            if (CResEditPendantShowItem* cell = cellOf(msg.pSender))
                onNameEdited(*cell);
    } else if (msg.sType == kNotifyPendatnPlayStopMsg) {
        // Playback has already ended when this message comes, so the flag and the button are put
        // back without stopping the canvas.
        _playing = false;
        setPlayButtonText(_playButton, false);
    }
}

void CResEditPendantShowList::onClick(TNotifyUI& msg) {
    // Clicks outside the panel come here too. One made while the panel is hidden ends a run that
    // nobody could see or stop from its button.
    if (!IsVisible() && _playing)
        stopPlayback();
    if (msg.pSender == _playButton) {
        togglePlayback();
        return;
    }
    CResEditPendantShowItem* cell = cellOf(msg.pSender);
    if (cell == nullptr)
        return;
    const int row = cell->rowIndex();
    const std::wstring name = msg.pSender->GetName().str();
    const LayoutEditAction action;
    // The modify and picture buttons carry the name prefix while delete, show and apply do not, so
    // the comparisons differ. With the prefix "A" the modify button is called "A" followed by
    // kPendantRowModify.
    if (name == _namePrefix + kPendantRowModify) {
        // Set before the notification, which is handled before SendNotify returns;
        // refreshModifiedPendant does nothing while the flag is false.
        _modifying = true;
        _currentRow = row;
        paintManager()->SendNotify(this, kNotifyModifyShowPendantListInfo, static_cast<WPARAM>(row), 0, false);
    } else if (name == kPendantRowDelete) {
        deleteRow(row);
    } else if (name == _namePrefix + kPendantRowPicture) {
        _currentRow = row;
        paintManager()->SendNotify(this, kNotifyPictureShowPendantListInfo, static_cast<WPARAM>(row), 0, false);
    } else if (name == kPendantRowShow) {
        onShowBox(*cell);
    } else if (name == kPendantRowApply) {
        applyToWallpaper(*cell);
    }
}

void CResEditPendantShowList::onShowBox(CResEditPendantShowItem& cell) {
    const int row = cell.rowIndex();
    _currentRow = row;
    // The box still holds its state from before the click: checked means the pendant is shown now
    // and the click hides it.
    const bool hide = cell.showBox()->GetCheck();
    cell.showShownPicture(!hide);
    // For hiding, this is the step that clears the record's mark, since removePendantFromPreview
    // leaves it alone; a mark left set would bring the pendant back at the next rebuildPreview.
    setRecordShown(row, !hide);
    if (hide)
        removePendantFromPreview(row);
    else
        showRowInPreview(row);
}

void CResEditPendantShowList::applyToWallpaper(CResEditPendantShowItem& cell) {
    const int row = cell.rowIndex();
    _currentRow = row;
    const bool applied = !cell.applyBox()->GetCheck();
    PendantRecord* record = recordOfRow(row);
    if (record != nullptr && !setWallpaperApplied(*record, applied)) {
        // The box turns its check over after this handler: set the new state so that it ends
        // where it was.
        cell.applyBox()->SetCheck(applied);
        return;
    }
    // Applying also shows the pendant on the canvas and taking it off also hides it, so the row's
    // shown state follows the same value.
    cell.showShown(applied, applied);
    cell.showAppliedPicture(applied);
    if (applied)
        showRowInPreview(row);
    else
        removePendantFromPreview(row);
    setRecordShown(row, applied);
}

// The index finds the pendant and the name confirms it: with the record "Clock" at index 2, a
// layout whose index 2 is named "Date" fails, as does a read that finds nothing.
bool CResEditPendantShowList::layoutHolds(const PendantRecord& record) const {
    const int d = record.displayIndex;
    StringMap summary;
    StringMap attributes;
    std::uint32_t kindBits = 0;
    std::int32_t animationCount = 0;
    bool holds = AmazingLayoutAccess().getPendantSummaryAt(d, summary, attributes, kindBits, animationCount);
    if (holds) {
        const auto name = summary.find("name");
        // A nameless pendant is shown under its picture's title, which says nothing here.
        holds = name == summary.end() || name->second.empty() || Utf8ToWstring(name->second) == record.name;
    }
    if (!holds)
        warn(kPendantWriteFailedKey);
    return holds;
}

bool CResEditPendantShowList::setWallpaperApplied(PendantRecord& record, bool applied) {
    if (_records == nullptr || g_currentTheme == nullptr)
        return true;
    // Checked before the write, because the write goes by index alone and would change whichever
    // pendant stands there now.
    if (!layoutHolds(record))
        return false;
    const int d = record.displayIndex;
    const std::string expression = applied ? BuildVisibilityExpression(kVisibilityAlways, L"") : "false";
    if (AmazingLayoutAccess().setPendantVisibility(d, expression) != kResultOk) {
        warn(kPendantWriteFailedKey);
        return false;
    }
    // A refused write warned and read the layout back; the pages show it again.
    if (!AmazingLayoutAccess().commit())
        return false;
    // The record changes only after the commit, so every failure above leaves it as it was. A
    // hidden pendant gets an empty expression here although the layout holds "false".
    record.inUse = applied;
    record.visibilityOption = applied ? kVisibilityAlways : kVisibilityHidden;
    record.visibleExpression = applied ? expression : std::string();
    return true;
}

void CResEditPendantShowList::onNameEdited(CResEditPendantShowItem& cell) {
    PendantRecord* record = recordOfRow(cell.rowIndex());
    if (record == nullptr || g_currentTheme == nullptr)
        return;
    const LayoutEditAction action;
    CEditUI* edit = cell.nameEdit();
    const std::wstring old = record->name;
    std::wstring name = edit->GetText().str();
    // An unchanged name is not written again; an empty one is no name.
    if (name == old || name.empty()) {
        edit->SetText(old.c_str());
        return;
    }
    const int d = record->displayIndex;
    // A different name coming back means the typed one could not be kept. The message quotes the
    // typed name, then the edit shows the one that goes to the layout.
    const std::wstring unique = makeUniquePendantName(name, d);
    if (unique != name) {
        ShowMessageBoxByKeysWithDetail(L"kwarn_pendent", name, L"kDialog_Title_Waning_Info", g_mainWindowHandle,
                                       kOkButtonOnly, 0, L"", L"");
        name = unique;
        edit->SetText(name.c_str());
    }
    AmazingLayoutAccess access;
    // Compares the layout with the old name, so it has to run before record->name takes the new
    // one.
    bool written = layoutHolds(*record);
    if (written && !access.setPendantAttributes(d, {{"name", WstringToUtf8(name)}})) {
        warn(kPendantWriteFailedKey);
        written = false;
    } else if (written && !access.commit()) {
        written = false;
    }
    if (!written) {
        edit->SetText(old.c_str());
        return;
    }
    // From here the old key no longer matches keyOf, so a drawn pendant has to be drawn again; one
    // that is not drawn needs nothing.
    record->name = name;
    // The canvas keys hold the name.
    if (entryOfRow(cell.rowIndex()) != nullptr)
        rebuildPreview();
}

void CResEditPendantShowList::deleteRow(int row) {
    if (_canvas == nullptr || _records == nullptr)
        return;
    if (PendantRecord* record = recordOfRow(row)) {
        if (record->inUse) {
            warn(L"kUnlock_Del_Pendant_Info");
            return;
        }
        if (!layoutHolds(*record))
            return;
        if (_playing)
            stopPlayback();
        const int d = record->displayIndex;
        const int kind = record->layerKind;
        const std::int32_t code = AmazingLayoutAccess().deletePendant(d, kind);
        // A layout that could not be written was warned about and read back with the pendant;
        // the pages show it again.
        if (code == kResultFileNotWritable)
            return;
        if (code != kResultOk) {
            warn(kPendantWriteFailedKey);
            return;
        }
        _records->erase(_records->begin() + row);
        // Ids become the row numbers again, and the display indexes close the gap within the
        // deleted kind only. With indexes 0, 1 and 2 of one kind, deleting 1 turns 2 into 1; index
        // 2 of another kind stays.
        for (int i = 0; i < static_cast<int>(_records->size()); ++i) {
            PendantRecord& later = (*_records)[i];
            later.id = i;
            if (later.layerKind == kind && later.displayIndex > d)
                --later.displayIndex;
        }
        // Every later pendant has a new index: its key and element index are made anew.
        rebuildPreview();
    }
    paintManager()->SendNotify(this, kNotifyReloadListPendant, 0, 0, false);
}

void CResEditPendantShowList::swapRows(int from, int to) {
    PendantRecord* dragged = recordOfRow(from);
    PendantRecord* target = recordOfRow(to);
    // Both ends are checked before anything moves; the tests stop at the first failure, so one
    // warning appears at most.
    if (dragged == nullptr || target == nullptr || !layoutHolds(*dragged) || !layoutHolds(*target))
        return;
    const int a = dragged->displayIndex;
    const int b = target->displayIndex;
    const std::int32_t code = AmazingLayoutAccess().movePendantLayer(a, b);
    // A layout that could not be written was warned about and read back as it was.
    if (code == kResultFileNotWritable)
        return;
    if (code != kResultOk) {
        warn(kPendantWriteFailedKey);
        return;
    }
    // Id and display index belong to the place, the rest to the pendant. Take A in row 0 and C in
    // row 2 with matching indexes: A gets id 2 and index 2, C gets id 0 and index 0, and swapping
    // the whole records then puts C in slot 0 and A in slot 2. Rows between them do not shift.
    dragged->id = to;
    target->id = from;
    std::swap(dragged->displayIndex, target->displayIndex);
    std::swap(*dragged, *target);
    for (int row : {from, to})
        if (CResEditPendantShowItem* cell = cellOfRow(row))
            cell->setData(row, (*_records)[row], _namePrefix);
    rebuildPreview();
}

LRESULT CResEditPendantShowList::MessageHandler(UINT uMsg, WPARAM, LPARAM lParam, bool&) {
    // Returns 0 and leaves the handled flag alone throughout, so the controls still get the press
    // and release that make their clicks.
    if (uMsg != zth::win::WM_LBUTTONDOWN && uMsg != zth::win::WM_MOUSEMOVE && uMsg != zth::win::WM_LBUTTONUP)
        return 0;
    const POINT point{zth::win::GET_X_LPARAM(lParam), zth::win::GET_Y_LPARAM(lParam)};
    const bool inList = IsVisible() && _listView != nullptr && PtInRect(_listView->GetPos(), point);
    auto* cell = inList ? dynamic_cast<CResEditPendantShowItem*>(_listView->cellAtPoint(point)) : nullptr;
    if (uMsg == zth::win::WM_MOUSEMOVE) {
        // Movement counts only after a press inside the list, so hovering never begins a drag.
        if (_mouseDown)
            _dragMoved = true;
        return 0;
    }
    // Every press and release, wherever it happens, starts the drag state anew: a release
    // outside the list must not leave a drag for a later one.
    if (uMsg == zth::win::WM_LBUTTONUP && _mouseDown && _dragMoved && _dragStartRow >= 0 && cell != nullptr &&
        cell->rowIndex() != _dragStartRow) {
        // A drop takes a press on a row, a move and a release on a different row; a release on the
        // same row remains a plain click.
        const LayoutEditAction action;
        swapRows(_dragStartRow, cell->rowIndex());
    }
    // Comes after the swap, which still needs the start row. A press on row 1 leaves true and 1; a
    // press in the list beside the rows leaves true and -1; a release leaves false and -1.
    _mouseDown = uMsg == zth::win::WM_LBUTTONDOWN && inList;
    _dragMoved = false;
    _dragStartRow = _mouseDown && cell != nullptr ? cell->rowIndex() : -1;
    return 0;
}
