// The pendant add page: its card, name and kind cells, the picture file or source pendant it
// starts from, and the kinds the designer chooses.
#include "lockscreen/pendants/resEditChangeUnlockPendantAdd.h"

#include <cstdint>
#include <optional>

#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/fileDialogs.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAddCells.h"
#include "lockscreen/pendants/pendantAddSizes.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantNames.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "lockscreen/pendants/sourcePendantAnimation.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/win/screen.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// A kind is a page code and also the index into the page's pendants, pictures, states and flags,
// so these constants are used directly as subscripts.
constexpr int kStaticKind = PendantPageCode(PendantEffect::Still);
constexpr int kFrameKind = PendantPageCode(PendantEffect::Frames);
constexpr int kPickerOk = 1;
constexpr int kPreviewSide = 256;
constexpr int kPreviewDuration = 3000;
constexpr int kPreviewInterval = 100;
// The module tabs of the add page and the edit page, which hide the capture buttons.
constexpr int kAddTab = 4;
constexpr int kEditTab = 5;

// The default animation of each transform kind's preview (its type is the kind): the from and to
// values of x and y alike, then of alpha or degrees.
struct PreviewMotion {
    float fromXY;
    float toXY;
    float fromValue;
    float toValue;
};
// The row number is the kind, so the rows must not be reordered. Row 4, for example, runs x and y
// from 0 to 200 while its value turns from 0 to 360. Rows of kinds that isAnimatedKind refuses are
// not read.
constexpr PreviewMotion kPreviewMotions[kPendantKindCount] = {
    {0, 0, 0, 0}, {0.1f, 1.5f, 0.1f, 1.0f}, {0, 200, 0.1f, 1.0f}, {0, 200, 0.1f, 1.0f}, {0, 200, 0, 360}, {0, 0, 0, 0}};
constexpr float kPreviewPivot = 96;

// The kind of a source pendant's animation by its model bit; -1 for a bit of no kind.
int kindOfBit(std::uint32_t bit) {
    const std::optional<PendantEffect> effect = AnimationEffectOfBit(bit);
    return effect ? PendantPageCode(*effect) : -1;
}

PendantAddSizes currentSizes() {
    // The screen size is asked for on every call, so a changed resolution takes effect with the
    // next layout or reload.
    return PendantAddSizesFor(zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN),
                              zth::win::GetSystemMetrics(zth::win::SM_CYFULLSCREEN));
}

void showControl(CControlUI* control, bool shown) {
    if (control != nullptr)
        control->SetVisible(shown);
}

}  // namespace

CResEditChangeUnlockPendantAdd::CResEditChangeUnlockPendantAdd(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_unlock_change_pendant_add_page.xml") {
    _states.fill(KindCellState::Unchecked);
    _enabled.fill(true);
}

CResEditChangeUnlockPendantAdd::~CResEditChangeUnlockPendantAdd() {
    // The cells stop playing and give their pendants back before the pendants go; the grid
    // deletes the cells later with the page's tree.
    releaseCells();
    if (_grid != nullptr)
        _grid->setDataSource(nullptr);
    // The page owns these pendants. The pointers handed out by getChosenPendant and previewPendant
    // are borrowed and end here.
    for (CDrawPendant*& pendant : _pendants) {
        delete pendant;
        pendant = nullptr;
    }
    // Undoes the registration made in Init, so that the manager does not pass messages to a
    // destroyed page.
    if (paintManager() != nullptr)
        paintManager()->RemoveMessageFilter(this);
}

void CResEditChangeUnlockPendantAdd::Init() {
    ZLayoutPage::Init();
    if (paintManager() != nullptr)
        paintManager()->AddMessageFilter(this);
}

void CResEditChangeUnlockPendantAdd::setPendantSet(UnlockPendantSet* set) {
    if (set != nullptr)
        _set = set;
}

void CResEditChangeUnlockPendantAdd::initControls() {
    // Once the grid exists a further call does nothing; otherwise the pendants would be made twice
    // and the first ones lost.
    if (_grid != nullptr)
        return;
    CPaintManagerUI* manager = paintManager();
    rebuildKindLabels();
    _content = manager->FindControl(L"Ver_unlock_add");
    capContentWidth();
    if (auto* holder = dynamic_cast<CContainerUI*>(manager->FindControl(L"ResEditUnlockChangePendantAddItem"))) {
        _card = new CPendantAddCell;
        holder->Add(_card);
    }
    if (auto* holder = dynamic_cast<CContainerUI*>(manager->FindControl(L"ResEditUnlockChangePendantAddSelectType"))) {
        _grid = new ZFlowView;
        // The pendants are made before the page becomes the data source, since cellAtIndex gives
        // no cell for a null one. They have no size until reload sets it. Without the holder they
        // stay null, which is why later code tests them.
        for (int kind = 0; kind < kPendantKindCount; ++kind)
            _pendants[kind] = new CDrawPendant(PendantKindEffect(kind), 0, 0, 0, 0);
        _grid->setDataSource(this);
        _grid->setSpacing(5, 5);
        holder->Add(_grid);
    }
    _nameLabel = dynamic_cast<CLabelUI*>(manager->FindControl(L"ResEditUnlockChangePendantAddItemNameLab"));
    _nameEdit = dynamic_cast<CEditUI*>(manager->FindControl(L"ResEditUnlockChangePendantAddItemNameEdt"));
}

void CResEditChangeUnlockPendantAdd::rebuildKindLabels() {
    // The labels follow the order of kPendantEffects and are read by kind with a bounds check, so
    // the table needs a row for each kind that gets a cell.
    _kindLabels.clear();
    for (const PendantEffectType& type : kPendantEffects)
        _kindLabels.push_back(GetLanguageText(type.labelKey));
}

void CResEditChangeUnlockPendantAdd::capContentWidth() {
    const PendantAddSizes sizes = currentSizes();
    // Without a maximum for this screen the content keeps the width limit it has.
    if (_content != nullptr && sizes.contentMaxWidth)
        _content->SetMaxWidth(*sizes.contentMaxWidth);
}

// Puts the default picture, size and motion back on each preview and proposes a fresh default
// name. It leaves the chosen states alone and does not rebuild the grid; onReloadData does that
// afterwards.
void CResEditChangeUnlockPendantAdd::reload() {
    rebuildKindLabels();
    capContentWidth();
    // The length of this list is the number of cells the grid gets, so it has to end up with one
    // picture per kind.
    _kindPictures.clear();
    for (int kind = 0; kind < kPendantKindCount; ++kind) {
        if (CDrawPendant* pendant = _pendants[kind]) {
            if (CPendantAddPreview::isAnimatedKind(kind)) {
                const PreviewMotion& motion = kPreviewMotions[kind];
                PendantAnimation record;
                record.type = PendantKindEffect(kind);
                // One table value serves both axes: kind 1 gets x and y from 0.1 to 1.5 and its
                // value from 0.1 to 1.0.
                record.fromX = record.fromY = motion.fromXY;
                record.toX = record.toY = motion.toXY;
                record.fromValue = motion.fromValue;
                record.toValue = motion.toValue;
                record.pivotX = record.pivotY = kPreviewPivot;
                record.duration = kPreviewDuration;
                pendant->setTransformValues1to4(record.fromX, record.fromY, record.toX, record.toY);
                pendant->setTransformValues5to6(record.fromValue, record.toValue);
                pendant->setTransformValues7to8(record.pivotX, record.pivotY);
                pendant->setAllTiming(kPreviewDuration, kPreviewInterval, 0, 0);
                // The same pendants are set up again on every reload, so the previous animation is
                // cleared before the new record is added.
                pendant->clearAnimations();
                pendant->addAnimation(record);
                pendant->setTiming(kPreviewInterval, 0, 0);
            }
            pendant->setGeometry(0, 0, kPreviewSide, kPreviewSide);
        }
        // Pushed even when the pendant is null, so that the position in the list stays equal to
        // the kind.
        _kindPictures.push_back(GetDefaultPicturePath());
    }
    if (_card != nullptr)
        showName(GetDefaultPicturePath(), makeUniquePendantName(L"default"));
    // Allows loadKind to fill every kind again from the next source pendant.
    _copied.fill(false);
}

void CResEditChangeUnlockPendantAdd::reset() {
    resetPictures();
}

void CResEditChangeUnlockPendantAdd::resetPictures() {
    // The cells give their pendants back while they still exist. The emptied picture list then
    // makes numberOfCells return 0, so the reload below leaves the grid without cells until reload
    // fills the list again.
    releaseCells();
    _kindPictures.clear();
    _states.fill(KindCellState::Unchecked);
    _enabled.fill(true);
    if (_grid != nullptr)
        _grid->reloadData();
}

void CResEditChangeUnlockPendantAdd::releaseCells() {
    for (int kind = 0; kind < kPendantKindCount; ++kind)
        if (CPendantAddPreview* cell = kindCell(kind))
            cell->release();
}

std::wstring CResEditChangeUnlockPendantAdd::getChosenPendant(std::vector<CDrawPendant*>& pendants) const {
    pendants.clear();
    // The result is in ascending order of kind. A kind counts only while it has a cell, so after
    // resetPictures nothing is chosen. The pendants stay the page's.
    for (int kind = 0; kind < kPendantKindCount; ++kind)
        if (kindCell(kind) != nullptr && _states[kind] == KindCellState::Checked)
            pendants.push_back(_pendants[kind]);
    return _name;
}

CPendantAddPreview* CResEditChangeUnlockPendantAdd::kindCell(int kind) const {
    if (_grid == nullptr)
        return nullptr;
    // The cells are searched by their own kind, because the grid may hold none at all, as after a
    // reset. Callers take null to mean that the kind is not on show.
    for (int index = 0; index < _grid->cellCount(); ++index) {
        auto* cell = dynamic_cast<CPendantAddPreview*>(_grid->cellAt(index));
        if (cell != nullptr && cell->kind() == kind)
            return cell;
    }
    return nullptr;
}

CDrawPendant* CResEditChangeUnlockPendantAdd::previewPendant(int kind) const {
    return _pendants.at(kind);
}

int CResEditChangeUnlockPendantAdd::numberOfCells() {
    return static_cast<int>(_kindPictures.size());
}

SIZE CResEditChangeUnlockPendantAdd::cellSize() {
    const PendantAddSizes sizes = currentSizes();
    return SIZE{sizes.cellWidth, sizes.cellHeight};
}

CControlUI* CResEditChangeUnlockPendantAdd::cellAtIndex(int index) {
    if (index < 0 || index >= numberOfCells() || index >= kPendantKindCount || _pendants[index] == nullptr)
        return nullptr;
    // Cells are made anew on each grid reload, so they keep nothing of their own: picture, label,
    // state and enabling all come from the page's arrays, and the designer's choice survives a
    // rebuild.
    const PendantAddSizes sizes = currentSizes();
    auto* cell = new CPendantAddPreview(index, sizes.canvasWidth, sizes.canvasHeight);
    _pendants[index]->setImagePathByValue(_kindPictures[index]);
    cell->attach(_pendants[index], _kindLabels.at(index));
    cell->setState(_states[index]);
    cell->SetEnabled(_enabled[index]);
    return cell;
}

void CResEditChangeUnlockPendantAdd::cellDiscarded(CControlUI* cell) {
    // The grid is about to drop the cell, but the pendant it shows belongs to the page and will be
    // used by the next cell, so it is given back first.
    if (auto* kind = dynamic_cast<CPendantAddPreview*>(cell))
        kind->release();
}

LRESULT CResEditChangeUnlockPendantAdd::MessageHandler(UINT uMsg, WPARAM, LPARAM lParam, bool&) {
    if (uMsg != zth::win::WM_LBUTTONUP || !IsVisible() || _grid == nullptr)
        return 0;
    // The halves of lParam are signed. A point 10 pixels left of the window arrives as 65526 and
    // must become -10, or it would seem to lie far to the right.
    const POINT point{static_cast<std::int16_t>(zth::win::LOWORD(lParam)),
                      static_cast<std::int16_t>(zth::win::HIWORD(lParam))};
    const RECT area = _grid->GetPos();
    // The right and bottom edges lie outside the area. The message is never marked as handled, so
    // the click also reaches the controls.
    if (point.x < area.left || point.x >= area.right || point.y < area.top || point.y >= area.bottom)
        return 0;
    if (const auto* under = dynamic_cast<const CPendantAddPreview*>(_grid->cellAtPoint(point)))
        clickKind(under->kind());
    return 0;
}

void CResEditChangeUnlockPendantAdd::clickKind(int kind) {
    // While another kind is chosen the click changes nothing, the kind's picture included.
    for (int k = 0; k < kPendantKindCount; ++k)
        if (k != kind && kindCell(k) != nullptr && _states[k] == KindCellState::Checked)
            return;
    // The click rule works on a copy holding only the kinds that have a cell. The others stay
    // unset there, and the loop after it writes back only what is set, so their state is not
    // touched.
    KindCellStates states;
    for (int k = 0; k < kPendantKindCount; ++k)
        if (kindCell(k) != nullptr)
            states[k] = _states[k];
    ApplyKindClick(states, kind);
    for (int k = 0; k < kPendantKindCount; ++k)
        if (states[k])
            _states[k] = *states[k];
    // The value 2 means a source pendant: a kind shows that pendant's picture while it is chosen
    // and the default one otherwise. With 1, a picture file, all kinds already show the file and
    // keep it.
    if (_pictureSource == 2)
        setKindPicture(kind, _states[kind] != KindCellState::Unchecked ? _source.picturePath
                                                                       : GetDefaultPicturePath());
    showStates();
}

void CResEditChangeUnlockPendantAdd::showStates() {
    for (int kind = 0; kind < kPendantKindCount; ++kind) {
        if (CPendantAddPreview* cell = kindCell(kind)) {
            cell->setState(_states[kind]);
            cell->SetEnabled(_enabled[kind]);
        }
    }
}

void CResEditChangeUnlockPendantAdd::setKindPicture(int kind, const std::wstring& path) {
    // The list serves cells made later and the pendant serves the one on show, so both are set.
    // The list is empty after a reset, hence the check of its length.
    if (kind < static_cast<int>(_kindPictures.size()))
        _kindPictures[kind] = path;
    if (CDrawPendant* pendant = _pendants[kind]) {
        pendant->setImagePathByValue(path);
        pendant->invalidate();
    }
}

void CResEditChangeUnlockPendantAdd::showName(const std::wstring& picturePath, const std::wstring& name) {
    // The name is kept even without a card, because getChosenPendant returns it.
    _name = name;
    if (_card != nullptr)
        _card->show(picturePath, name);
}

void CResEditChangeUnlockPendantAdd::onNotify(TNotifyUI& msg) {
    // A notification without sender is a broadcast. It is dealt with first, since everything below
    // may use the sender.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg)
            onReloadData();
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK)
        onClick(msg.pSender->GetName().GetData());
    else if (msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == _nameEdit && !_nameReported) {
        // Only the first loss of focus is reported for each edit, as hiding the edit box or
        // showing the warning can take the focus away again. The notification is queued, so the
        // edit is finished after the focus change is over.
        _nameReported = true;
        paintManager()->SendNotify(this, kNotifyKillFocusPendNameEidtMsg, 0, 0, true);
    } else if (msg.sType == kNotifyKillFocusPendNameEidtMsg) {
        finishNameEdit();
    } else if (msg.sType == kAddReset) {
        // With no source recorded, later clicks on the kinds leave their pictures alone.
        _pictureSource = 0;
    }
}

void CResEditChangeUnlockPendantAdd::onClick(const std::wstring& name) {
    if (name == L"ResEditUnlockChangePendantAddItemNameBtn")
        startNameEdit();
    else if (_card != nullptr && name == L"ResEditUnlockChangePendantAddItemPicBtn")
        choosePictureFile();
    else if (_card != nullptr && name == L"ResEditUnlockChangePendantAddItemPendBtn")
        chooseSourcePendant();
}

void CResEditChangeUnlockPendantAdd::startNameEdit() {
    if (_nameLabel == nullptr || _nameEdit == nullptr)
        return;
    // The text is copied from the label, so an edit starts from the name on show, and
    // finishNameEdit writes the result back there.
    const CDuiString text = _nameLabel->GetText();
    _nameLabel->SetVisible(false);
    _nameEdit->SetText(text.GetData());
    _nameEdit->SetVisible(true);
    _nameEdit->SetFocus();
    _nameReported = false;
}

void CResEditChangeUnlockPendantAdd::finishNameEdit() {
    if (_nameLabel == nullptr || _nameEdit == nullptr)
        return;
    std::wstring text = _nameEdit->GetText().GetData();
    _nameEdit->SetVisible(false);
    // A returned name that differs means the typed one could not be used as it stands. The warning
    // needs the typed text, so the variable is overwritten only after the box has closed.
    const std::wstring unique = makeUniquePendantName(text);
    if (unique != text) {
        // The click that took the focus away may still hold the mouse: the box takes it.
        paintManager()->ReleaseCapture();
        ShowMessageBoxByKeysWithDetail(L"kwarn_pendent", text, L"kDialog_Title_Waning_Info", g_mainWindowHandle,
                                       kMessageBoxOk, 0, L"", L"");
        text = unique;
    }
    _nameLabel->SetText(text.c_str());
    _nameLabel->SetVisible(true);
    _name = text;
}

void CResEditChangeUnlockPendantAdd::choosePictureFile() {
    // The buffer starts zeroed, so a dialog that reports success without writing a path is caught
    // by the test for an empty string.
    wchar_t chosen[kDialogPathCapacity] = {};
    if (!OpenPictureFileDialog(chosen, kPictureFilterPngJpg, g_mainWindowHandle) || chosen[0] == L'\0')
        return;
    const std::wstring path = chosen;
    const std::wstring title = getFileTitle(path);
    // The text is refused anywhere in the title, not only at its start: "my_number_1" is turned
    // down as well.
    if (title.find(L"number_") != std::wstring::npos) {
        WarnByKey(L"kWarn_without_music_number");
        return;
    }
    int width = 0;
    int height = 0;
    // All refusals come before the first change to the page, so a cancelled or rejected file
    // leaves the previous picture, name and choice in place.
    if (!CheckPictureIntake(path, kPendantPictureRule, width, height))
        return;
    _picturePath = path;
    // This has to come before the new values are set, because it puts the default name and
    // pictures on everything.
    restore();
    showName(path, makeUniquePendantName(title));
    for (int kind = 0; kind < kPendantKindCount; ++kind) {
        // The pendant takes the size of the picture file in place of the square preview size.
        if (_pendants[kind] != nullptr)
            _pendants[kind]->setGeometry(0, 0, width, height);
        setKindPicture(kind, path);
    }
    _pictureSource = 1;
}

void CResEditChangeUnlockPendantAdd::restore() {
    showName(GetDefaultPicturePath(), makeUniquePendantName(L"default"));
    for (int kind = 0; kind < kPendantKindCount; ++kind)
        setKindPicture(kind, GetDefaultPicturePath());
    _states.fill(KindCellState::Unchecked);
    // The kinds greyed for the previous source pendant are offered again.
    _enabled.fill(true);
    // Without this, loadKind would skip the kinds filled from an earlier source pendant.
    _copied.fill(false);
    showStates();
}

void CResEditChangeUnlockPendantAdd::chooseSourcePendant() {
    // A layout without pendants still gets the picker, which says why it offers none.
    if (_set == nullptr)
        return;
    // The picker works on the page's own copy of the records, not on the set's list.
    std::vector<PendantRecord> items = _set->items();
    CResPendantDlg picker;
    picker.setItems(items, {});
    picker.setSingleChoice(true);
    // OK on a picker that offered nothing keeps the picture and name the designer has.
    if (picker.showModal(g_mainWindowHandle, L"") != kPickerOk || picker.chosenPendants().empty())
        return;
    // The old state is dropped only now that the designer has confirmed a choice; cancelling the
    // picker leaves everything as it was.
    restore();
    _pictureSource = 2;
    // Only the first ticked record is loaded; records without a tick are passed over.
    for (const PendantRecord& item : picker.chosenPendants()) {
        if (item.ticked) {
            loadSource(item);
            break;
        }
    }
}

void CResEditChangeUnlockPendantAdd::loadSource(const PendantRecord& source) {
    // The source is stored before any kind is loaded, since loadKind takes the picture from it,
    // and clickKind uses it later when a kind is chosen again.
    _source = source;
    showName(source.picturePath, makeUniquePendantName(source.name));
    const std::int32_t displayIndex = source.displayIndex;
    const std::int32_t listKind = source.layerKind;
    AmazingLayoutAccess access;
    const std::int32_t count = access.getPendantAnimationCount(displayIndex);
    // A still pendant has no animation for the loop below to find, so it is handled here: the fill
    // does nothing and only the picture is taken over. The bits must be exactly the still one.
    if (count == 0 && source.kindBits == PendantEffectBit(PendantEffect::Still)) {
        loadKind(kStaticKind, [](CDrawPendant&) { return true; });
        _states[kStaticKind] = KindCellState::Checked;
    }
    for (std::int32_t n = 0; n < count; ++n) {
        access.setListKind(listKind);
        StringMap attrs;
        std::uint32_t bit = 0;
        access.getPendantAnimation(displayIndex, n, attrs, bit);
        const int kind = kindOfBit(bit);
        // An animation of no known kind is skipped, and the remaining ones are still read.
        if (kind < 0)
            continue;
        if (kind == kFrameKind) {
            // Read for the source's display index, the first pendant's too.
            loadKind(kind, [displayIndex](CDrawPendant& pendant) {
                pendant.setFramePictures(ReadSourcePendantFrames(displayIndex));
                return true;
            });
        } else {
            // The layout keeps the repeat interval and the start delay on the animation set.
            if (!attrs.empty()) {
                StringMap set;
                access.getPendantAnimationSet(displayIndex, set);
                // The animation's own value wins and the set only fills gaps: with "interval"
                // present and "delay" missing, just "delay" is copied. An empty attribute map
                // stays empty instead of holding timing alone.
                for (const char* key : {"interval", "delay"})
                    if (attrs.count(key) == 0 && set.count(key) != 0)
                        attrs[key] = set[key];
            }
            loadKind(kind, [kind, &attrs](CDrawPendant& pendant) {
                // The attributes are read before the pendant is changed, so if they cannot be read
                // it keeps the animation it has.
                const std::optional<SourcePendantAnimation> read = ReadSourcePendantAnimation(PendantKindEffect(kind), attrs);
                if (!read)
                    return false;
                pendant.clearAnimations();
                pendant.addAnimation(read->record);
                pendant.setTiming(read->interval, read->delay, 0);
                return true;
            });
        }
        _states[kind] = KindCellState::Checked;
    }
    showStates();
}

// Runs the fill on the kind's pendant and, if it succeeds, takes over the picture, marks the kind
// as copied and applies the enable rule. The first animation of a kind wins: for a second one the
// fill is not even called. The fill is used only during the call, so it may capture the caller's
// locals by reference.
template <class Fill>
void CResEditChangeUnlockPendantAdd::loadKind(int kind, Fill fill) {
    CDrawPendant* pendant = _pendants[kind];
    if (pendant == nullptr || _copied[kind] || !fill(*pendant))
        return;
    setKindPicture(kind, _source.picturePath);
    _copied[kind] = true;
    applyEnableRule(kind);
    // The cell plays the copied animation from its start.
    if (CPendantAddPreview* cell = kindCell(kind))
        cell->play();
}

void CResEditChangeUnlockPendantAdd::applyEnableRule(int kind) {
    // A still picture or a frame animation leaves only its own kind enabled. A transform merely
    // disables those two, so several transforms can stay on offer together. The kind loaded last
    // decides: a translate followed by frames ends with only the frame kind enabled.
    if (kind == kStaticKind || kind == kFrameKind) {
        for (int k = 0; k < kPendantKindCount; ++k)
            _enabled[k] = k == kind;
    } else {
        _enabled[kStaticKind] = false;
        _enabled[kFrameKind] = false;
    }
}

void CResEditChangeUnlockPendantAdd::onReloadData() {
    if (_card != nullptr)
        _card->relabel();
    // Labels, pictures and pendants are renewed first, because the grid reload at the end builds
    // its cells from them.
    reload();
    CPaintManagerUI* manager = paintManager();
    auto* tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"ResEditUnlockModule"));
    CControlUI* screen = manager->FindControl(L"ScreenCaptureBtn");
    CControlUI* cover = manager->FindControl(L"CoverCaptureBtn");
    CControlUI* screenNew = manager->FindControl(L"ScreenCaptureBtnNew");
    // Nothing is hidden unless the tabs and all three buttons are found and one of the two pendant
    // tabs is selected; on other tabs the buttons keep their visibility.
    if (tabs != nullptr && screen != nullptr && cover != nullptr && screenNew != nullptr &&
        (tabs->GetCurSel() == kAddTab || tabs->GetCurSel() == kEditTab)) {
        showControl(screen, false);
        showControl(cover, false);
        showControl(screenNew, false);
    }
    if (_grid != nullptr)
        _grid->reloadData();
}
