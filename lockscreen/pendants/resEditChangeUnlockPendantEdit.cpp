// The pendant edit page: its controls, opening a pendant, its effects, the preview with the
// position panel, playback and closing. The save is in resEditChangeUnlockPendantEditSave.cpp.
#include "lockscreen/pendants/resEditChangeUnlockPendantEdit.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAnimationAttributes.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/pendantEffectPage.h"
#include "lockscreen/pendants/pendantEffectPages.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantOverlays.h"
#include "lockscreen/pendants/pendantPlayButton.h"
#include "lockscreen/pendants/pendantResize.h"
#include "lockscreen/pendants/resDynamicPendant.h"
#include "model/amazing/decoration.h"
#include "model/amazing/layoutValueRules.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "ui/checkThemePictureUpload.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/pendingEdits.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// Edits one pendant: an effect strip and a set of tabs run in parallel, entry n belonging to page
// n, with the strip's add entry last. Opening fills both from copied add-page pendants or from the
// stored layout, where each page's success message starts the next load. The canvas holds one
// preview item, built from the current page, and _info carries the place, size and timing shared
// by the pages. Edits from the mouse or the position fields meet in writeBackGeometry, which
// updates pages and layout. Playback must stop before the preview item is replaced.
constexpr const char* kEntryName = "changeUnlockPedantEditPreview";
// The wide twin of kEntryName: the canvas knows the preview item by the narrow text and the entry
// store by this one, so both must be changed together.
constexpr const wchar_t* kEntryKey = L"changeUnlockPedantEditPreview";

// The canvas: the phone's design size shown 285 x 506 (252 wide on the tall screen).
constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;
constexpr int kCanvasWidth = 285;
constexpr int kCanvasWidthTall = 252;
constexpr int kCanvasHeight = 506;
constexpr RECT kCanvasPadding{30, 5, 0, 0};
constexpr RECT kCanvasPaddingTall{33, 20, 0, 0};
constexpr const wchar_t* kPanelPos = L"316,420,0,0";
constexpr const wchar_t* kPanelPosTall = L"284,420,0,0";

// The widest the effect column gets below a 1280 pixels screen, at 1024 pixels and narrower.
constexpr int kEffectColumnWidth = 537;
// FitControlToScreen caps at this width less its margin.
constexpr int kFitBaseWidth = 520;

// The effect strip's cells.
constexpr int kCellWidth = 80;
constexpr int kCellHeight = 30;

// The toggle's colours when proportions are fixed and when they are free; the play button's
// background when it plays and when there is nothing to play.
constexpr DWORD kConstrainOnText = 0xFF000000;
constexpr DWORD kConstrainOnBack = 0xFFBADAFB;
constexpr DWORD kConstrainOffText = 0xFF878E9D;
constexpr DWORD kConstrainOffBack = 0xFFD0D0D2;
constexpr DWORD kPlayEnabledBack = 0xFF007DFF;
constexpr DWORD kPlayDisabledBack = 0xFFF0F0F0;

// A pendant of its own with everything the effect pages read of the add page's one.
std::unique_ptr<CDrawPendant> copyPendant(const CDrawPendant& source) {
    // Bounds and geometry are two separate sets of values in a pendant: the constructor takes
    // edges, setGeometry takes a corner with width and height. Both are copied, so that neither is
    // left at a default.
    const RECT bounds = source.getBounds();
    auto copy =
        std::make_unique<CDrawPendant>(source.getAnimationType(), bounds.left, bounds.top, bounds.right, bounds.bottom);
    int x, y, w, h;
    source.getGeometry(x, y, w, h);
    copy->setGeometry(x, y, w, h);
    copy->setImagePath(source.getImagePath());
    float v[8];
    source.getTransformValues1to4(v[0], v[1], v[2], v[3]);
    source.getTransformValues5to6(v[4], v[5]);
    source.getTransformValues7to8(v[6], v[7]);
    copy->setTransformValues1to4(v[0], v[1], v[2], v[3]);
    copy->setTransformValues5to6(v[4], v[5]);
    copy->setTransformValues7to8(v[6], v[7]);
    int first, interval, delay, last;
    source.getAllTiming(first, interval, delay, last);
    copy->setAllTiming(first, interval, delay, last);
    // The looping flag is not part of the timing values and is set here; the call also takes the
    // delay, which must be the same one that setAllTiming just received.
    copy->setPlaybackOptions(source.isLooping(), delay);
    for (const PendantAnimation& animation : source.getAnimations())
        copy->addAnimation(animation);
    copy->setFramePictures(source.framePictures());
    return copy;
}

// A key the map does not have gives 0, so a missing delay or interval plays as zero.
int intOf(const StringMap& map, const char* key) {
    const auto found = map.find(key);
    return found != map.end() ? LeadingInt(found->second) : 0;
}

}  // namespace

// The base class is built before _host is set, so the manager has to be taken from the parameter
// and not from the member.
CResEditChangeUnlockPendantEdit::CResEditChangeUnlockPendantEdit(CControlUI* host)
    : ZLayoutPage(host != nullptr ? host->GetManager() : nullptr, L"res_edit_unlock_change_pendant_edit_page.xml"),
      _host(host) {}

CResEditChangeUnlockPendantEdit::~CResEditChangeUnlockPendantEdit() {
    // Playback was started with this page as its argument, so it ends first, while the page and
    // its pendants still exist.
    if (_canvas != nullptr)
        _canvas->stopPlayback();
    // The pages borrow the owned pendants: they go first.
    if (_tabs != nullptr)
        _tabs->RemoveAll();
}

void CResEditChangeUnlockPendantEdit::initControls() {
    // The order matters: findPositionPanel finds the preview holder that createCanvas puts the
    // canvas into, and the list and the play button are set up after that.
    CPaintManagerUI* manager = paintManager();
    applyWidthCap();
    _constrain = true;
    findPositionPanel();
    createCanvas();
    _tabs = dynamic_cast<CTabLayoutUI*>(manager->FindSubControlByName(this, L"ResEditUnlockChangePendantEditContext"));
    // A page leaves at once, with the pendant it borrowed.
    if (_tabs != nullptr)
        _tabs->SetDelayedDestroy(false);
    for (const wchar_t* name : {L"ResEditUnlockChangePendantCfgBtn", L"ResEditUnlockChangePendantCfgOkBtn"})
        if (CControlUI* button = manager->FindSubControlByName(this, name))
            button->SetVisible(false);
    _playButton = manager->FindSubControlByName(this, L"ResEditUnlockChangePendantEditPreviewBtn");
    _saveButton = manager->FindSubControlByName(this, L"ResEditUnlockChangePendantEditOKBtn");
    createEffectList();
    setPlayButtonText(_playButton, false);
}

void CResEditChangeUnlockPendantEdit::applyWidthCap() {
    // The difference is the margin handed over: 520 - 537 = -17, and a cap of 520 less a margin of
    // -17 gives the wanted 537.
    FitControlToScreen(paintManager()->FindSubControlByName(this, L"Ver_unlock_change_edit"),
                       kFitBaseWidth - kEffectColumnWidth);
}

void CResEditChangeUnlockPendantEdit::findPositionPanel() {
    CPaintManagerUI* manager = paintManager();
    auto find = [&](const wchar_t* name) { return manager->FindSubControlByName(this, name); };
    _previewHolder = find(L"ResEditUnlockChangePendantEditPreviewPic");
    _constrainMark = find(L"Res_Unlock_picture_Pendant");
    _panel.findControls(manager, this,
                        {L"UnlockChangePendantPreviewPositionBtnup", L"UnlockChangePendantPreviewPositionDown",
                         L"UnlockChangePendantPreviewPositionBtnDown", L"Pendantbtnupfloor", L"Pendantpositionx",
                         L"Pendantpositiony", L"Pendantpositionw", L"Pendantpositionh"});
    if (_panel.upButton != nullptr)
        _panel.upButton->SetVisible(false);
    if (_panel.panel != nullptr)
        _panel.panel->SetVisible(true);
    _panelExpanded = true;
    // No canvas exists yet at this point, so this sets the flag, the mark and the toggle;
    // createCanvas switches on the canvas's own fixed proportions itself.
    showConstrain(true);
}

void CResEditChangeUnlockPendantEdit::createCanvas() {
    if (_previewHolder == nullptr)
        return;
    _canvas = new CDrawPreview(kDesignWidth, kDesignHeight, true);
    _canvas->SetFixedWidth(kCanvasWidth);
    _canvas->SetFixedHeight(kCanvasHeight);
    _canvas->setMouseEditing(true);
    _canvas->setConstrainProportions(1);
    // The holder takes the canvas as its child. _canvas stays null when there is no holder, which
    // is why users of _canvas test it, and why a canvas implies a holder.
    static_cast<CContainerUI*>(_previewHolder)->Add(_canvas);
}

void CResEditChangeUnlockPendantEdit::createEffectList() {
    auto* holder = dynamic_cast<CContainerUI*>(
        paintManager()->FindSubControlByName(this, L"ResEditUnlockChangePendantEditOption"));
    if (holder == nullptr)
        return;
    _effects = new CResDynamicPendant(this);
    _effects->setCellSize(kCellWidth, kCellHeight);
    holder->Add(_effects);
    _effects->setEntries({});
    _effects->reload();
    _effects->setName(L"ResDynamicPendant");
    _effects->selectCell(0);
}

void CResEditChangeUnlockPendantEdit::onNotify(TNotifyUI& msg) {
    // Messages without a sender are broadcasts and are finished in the first block. The rest is
    // told apart by sender: the canvas, this page itself, one of the position fields, or an effect
    // page. Further down, a sender can therefore be used without a null test.
    const std::wstring& type = msg.sType.str();
    if (msg.pSender == nullptr) {
        if (type == kNotifyReloadDataMsg) {
            if (_previewHolder != nullptr)
                reloadPreviewFrame();
            if (_tabs != nullptr)
                _tabs->SelectItem(0);
            if (CControlUI* panel = paintManager()->FindSubControlByName(this, L"UnlockChangePendantPreviewPosition"))
                panel->SetAttribute(L"pos", LockScreenIsTall() ? kPanelPosTall : kPanelPos);
        } else if (type == kReloadChangeUnlockPendantRatio) {
            emptyPositionFields();
        } else if (type == kNotifyApplyPendingEdits && msg.wParam != 0) {
            applyPendingEdits(*reinterpret_cast<PendingEdits*>(msg.wParam));
        }
        return;
    }
    // Typing and sliding are the designer's own: a page that loads values sends neither.
    if ((type == DUI_MSGTYPE_TEXTCHANGED || type == DUI_MSGTYPE_VALUECHANGED) && isEffectInput(msg.pSender))
        _typedPending = true;
    const bool fromCanvas = _canvas != nullptr && msg.pSender == _canvas;
    if (type == DUI_MSGTYPE_CLICK) {
        onClick(msg.pSender);
    } else if (type == kNodfiySendMsgSelectItem && fromCanvas) {
        onSelectItem(reinterpret_cast<CDrawItem*>(msg.wParam));
    } else if (type == DUI_MSGTYPE_KILLFOCUS || type == DUI_MSGTYPE_RETURN) {
        for (CEditUI* edit : positionFields())
            if (edit != nullptr && msg.pSender == edit) {
                // Enter applies the field; leaving it afterwards unchanged applies nothing again.
                const std::wstring text = edit->GetText().str();
                // Enter on 40 applies it and remembers field and text; the focus loss that follows
                // still reads 40 and is passed over. Had the text become 45 in between, it would
                // be applied. A focus loss clears the remembered field, so the pass holds for one
                // leave.
                const bool applied = type == DUI_MSGTYPE_KILLFOCUS && _returnSender == edit && _returnText == text;
                _returnSender = type == DUI_MSGTYPE_RETURN ? edit : nullptr;
                _returnText = text;
                if (!applied)
                    onPositionEdit(edit);
            }
    } else if (msg.pSender == this) {
        if (type == kSetSourceRectValuePendant)
            undoRefusedPosition();
        else if (type == kAddResEditChangeUnlockPendantEdit) {
            _record = PendantRecord{};
            rebuildPreview();
            selectEditedPendant();
        } else if (type == kNodfiySendMsgMouseMoveItem || type == kNodfiySendMsgMouseSizeItem) {
            writeBackGeometry(reinterpret_cast<CDrawItem*>(msg.wParam));
        } else if (type == kDelPendantItem) {
            deleteEffect(static_cast<int>(msg.lParam));
        } else if (type == kSowpPendantItem) {
            swapEffects(static_cast<int>(msg.wParam), static_cast<int>(msg.lParam));
        } else if (type == kClickPendantItem) {
            // The add entry sits after the last effect, so with two effects its index is 2, equal
            // to the tab count, and selects no page here. Playback stops for a click on either
            // kind of cell.
            const int index = static_cast<int>(msg.lParam);
            if (_tabs != nullptr && index >= 0 && index < _tabs->GetCount())
                selectEffect(index);
            stopPlayback();
        } else if (type == kNotifyPendatnPlayStopMsg) {
            _playing = false;
            setPlayButtonText(_playButton, false);
        }
    } else if (fromCanvas && (type == kNodfiySendMsgMouseMoveItem || type == kNodfiySendMsgMouseSizeItem)) {
        // Mouse edits come from the canvas, typed ones from this page's own message; both take the
        // same way into the pages and the layout.
        writeBackGeometry(reinterpret_cast<CDrawItem*>(msg.wParam));
    } else if (type == kInitResEditChangeUnlockPendantSuccess && _loading && msg.pSender == _loadingPage) {
        // Accepted from the page being loaded and only while a load runs, so a message from a page
        // of an earlier pendant cannot advance the count.
        loadNextEffect();
    } else if ((type == kDelResEditChangeUnlockPendantFrame || type == kReplaceResEditChangeUnlockPendantFrame) &&
               _tabs != nullptr && _tabs->GetItemIndex(msg.pSender) >= 0) {
        // The preview item holds its own copy of the frame pictures, so a deleted or replaced
        // frame shows only after a rebuild. The index test keeps out pages that are not in these
        // tabs.
        rebuildPreview();
    }
}

void CResEditChangeUnlockPendantEdit::onClick(CControlUI* sender) {
    const std::wstring name = sender->GetName().GetData();
    if (name == L"ResEditUnlockChangePendantEditCloseBtn")
        close();
    else if (sender == _playButton && _playButton != nullptr)
        togglePlayback();
    else if (sender == _saveButton && _saveButton != nullptr)
        save();
    else if (sender == _panel.upButton && sender != nullptr)
        openPanel(true);
    else if (sender == _panel.downButton && sender != nullptr)
        openPanel(false);
    else if (sender == _panel.floorButton && sender != nullptr)
        toggleConstrain();
}

// Opening a pendant.

void CResEditChangeUnlockPendantEdit::discardEffects() {
    // Order is needed here: playback lets go of the preview, then the pages are destroyed, and
    // only then the pendants they borrowed. Clearing _ownedItems before the tabs would leave the
    // pages with dangling pointers. The strip is emptied together with the tabs so that their
    // indexes start equal again.
    stopPlayback();
    if (_tabs != nullptr)
        _tabs->RemoveAll();
    _ownedItems.clear();
    if (_effects != nullptr) {
        _effects->clearEntries();
        _effects->setAddEntryFlag(false);
    }
    _info.name.clear();
    _info.picturePath.clear();
    _info.interval.clear();
    _info.delay.clear();
    _info.x = _info.y = _info.w = _info.h = 0;
    // Ends a load still under way: onNotify ignores a success message while this is false.
    _loading = false;
    _typedPending = false;
}

void CResEditChangeUnlockPendantEdit::openNewPendant(const std::wstring& name,
                                                     const std::vector<CDrawPendant*>& effects) {
    discardEffects();
    _record = PendantRecord{};
    _isNew = true;
    // A negative index marks a pendant that is not in the layout yet; writeBackGeometry then
    // updates the pages and stops before writing.
    _displayIndex = -1;
    _listKind = 1;
    _info.name = name;
    // The pendants belong to the add page, which keeps using them, so each is copied in
    // addEffectFromItem. Null entries are skipped.
    for (const CDrawPendant* effect : effects)
        if (effect != nullptr)
            addEffectFromItem(*effect);
    if (_effects != nullptr) {
        _effects->setAddEntryFlag(false);
        _effects->appendAddEntry();
        _effects->reload();
        _effects->selectCell(0);
    }
    showBackground();
    addOverlays();
}

// Turns one preview pendant of the add page into an effect page with a copy of its own. Picture,
// size and timing also go into the shared _info, where each further effect overwrites the one
// before, so the last effect's values remain.
void CResEditChangeUnlockPendantEdit::addEffectFromItem(const CDrawPendant& effect) {
    const PendantEffect code = effect.getAnimationType();
    std::unique_ptr<CDrawPendant> item = copyPendant(effect);
    int x, y, w, h;
    item->getGeometry(x, y, w, h);
    int first, interval, delay, last;
    item->getAllTiming(first, interval, delay, last);
    _info.picturePath = item->getImagePath();
    _info.x = 0;
    _info.y = 0;
    _info.w = w;
    _info.h = h;
    _info.interval = std::to_wstring(interval);
    _info.delay = std::to_wstring(delay);
    // The copy starts in the top left corner, matching the zeros put into _info, and keeps the
    // size of its source.
    item->setGeometry(0, 0, w, h);
    // When no page can be made, the function returns with the copy still in its unique_ptr, which
    // frees it, and nothing has been added to strip or tabs.
    CPendantEffectPage* page = makePage(code, true);
    if (page == nullptr)
        return;
    // A frame pendant read from a stored one brings its frames.
    std::vector<StringMap> frames;
    // Frames are turned into the same attribute maps that loadEffect reads from the layout, so one
    // loading call serves both ways. A frame with value 80 becomes duration "80" beside its path
    // as src.
    for (const PictureItemInfo& frame : item->framePictures())
        frames.push_back({{"duration", std::to_string(frame.value)}, {"src", WstringToUtf8(frame.filePath)}});
    page->loadStoredEffect({}, frames, &_info);
    page->setEditInfo(&_info);
    page->setPreviewItem(item.get());
    // The page has the raw pointer; moving the unique_ptr passes on ownership without moving the
    // pendant, so that pointer stays valid until _ownedItems is cleared. The pointer has to be
    // taken before the move, which empties item.
    _ownedItems.push_back(std::move(item));
    addEffect(code, page);
    if (_tabs != nullptr)
        _tabs->SelectItem(0);
    if (_effects != nullptr)
        _effects->selectCell(0);
}

CPendantEffectPage* CResEditChangeUnlockPendantEdit::makePage(PendantEffect effect, bool fromItem) {
    // The number counts up for each page made and is not set back by discardEffects, so pages made
    // after reopening a pendant do not repeat the numbers of those before.
    return MakePendantEffectPage(effect, paintManager(), ++_pageCounter, fromItem);
}

// Appends to strip and tabs in one go, which keeps entry n and page n together; it must run before
// the add entry is appended. The tabs take over the page, and without tabs it is deleted here, so
// a caller must not use it afterwards.
void CResEditChangeUnlockPendantEdit::addEffect(PendantEffect code, CPendantEffectPage* page) {
    if (_effects != nullptr)
        _effects->appendEntry(code);
    if (_tabs != nullptr)
        _tabs->Add(page);
    else
        delete page;
}

void CResEditChangeUnlockPendantEdit::openPendant(const PendantRecord& record, bool isNew) {
    discardEffects();
    _loaded = 0;
    _total = 0;
    _isNew = isNew;
    _info.picturePath = record.picturePath;
    _info.x = record.x;
    _info.y = record.y;
    _info.w = record.width;
    _info.h = record.height;
    // The place as the layout holds it, kept as edges: x 100, y 200, width 300 and height 150
    // become {100, 200, 400, 350}. changedGeometry compares later edits with it to find what has
    // to be written.
    _layoutBounds = {_info.x, _info.y, _info.x + _info.w, _info.y + _info.h};
    _displayIndex = record.displayIndex;
    _listKind = record.layerKind;
    loadPendantEffects(record);
    showBackground();
}

void CResEditChangeUnlockPendantEdit::loadPendantEffects(const PendantRecord& record) {
    if (_tabs == nullptr)
        return;
    AmazingLayoutAccess access;
    _total = access.getPendantAnimationCount(_displayIndex);
    _loaded = 0;
    _record = record;
    _info.name = record.name;
    // The expression is taken over for a pendant in use; otherwise the field is emptied, so that
    // nothing of the pendant opened before stays in it.
    _info.visible = record.inUse ? record.visibleExpression : std::string();
    _info.interpolator = record.interpolator;
    StringMap set;
    access.getPendantAnimationSet(_displayIndex, set);
    // A set without this key, or without the delay below, leaves the empty text that
    // discardEffects put there.
    if (const auto found = set.find("interval"); found != set.end())
        _info.interval = Utf8ToWstring(found->second);
    if (const auto found = set.find("delay"); found != set.end())
        _info.delay = Utf8ToWstring(found->second);
    if (_total == 0) {
        // A still picture, or a pendant whose effects no page shows: its picture as a still one.
        CPendantEffectPage* page = makePage(PendantEffect::Still, false);
        page->setEditInfo(&_info);
        placeStoredItem(page);
        addEffect(PendantEffect::Still, page);
        enablePlayButton(false);
        finishLoading();
        return;
    }
    // Must be set before the first effect is loaded, since onNotify takes a page's success message
    // into account only while it is true.
    _loading = true;
    loadEffect(_loaded);
}

void CResEditChangeUnlockPendantEdit::loadEffect(int n) {
    AmazingLayoutAccess access;
    access.setListKind(_listKind);
    StringMap attributes;
    std::uint32_t bit = 0;
    access.getPendantAnimation(_displayIndex, n, attributes, bit);
    const std::optional<PendantEffect> code = AnimationEffectOfBit(bit);
    // A bit that stands for no known effect would give no page and so no success message; the load
    // has to move on by itself or it would stop here.
    if (!code) {
        // An effect no page shows is passed over.
        loadNextEffect();
        return;
    }
    CPendantEffectPage* page = makePage(*code, false);
    std::vector<StringMap> frames;
    // Frames belong to the pendant and not to its n-th animation, so they are read by the display
    // index alone, and just for the effect that shows them.
    if (PendantEffectTypeOf(*code).element == PendantEffectElement::FrameAnimation) {
        const int count = access.getPendantFrameCount(_displayIndex);
        for (int k = 0; k < count; ++k) {
            StringMap frame;
            access.getPendantFrame(_displayIndex, k, frame);
            frames.push_back(std::move(frame));
        }
    }
    page->loadStoredEffect(attributes, frames, &_info);
    page->setEditInfo(&_info);
    placeStoredItem(page);
    // Remembered before the page enters the tabs, because onNotify continues the load only for a
    // success message from this very page.
    _loadingPage = page;
    addEffect(*code, page);
    enablePlayButton(true);
}

void CResEditChangeUnlockPendantEdit::placeStoredItem(CPendantEffectPage* page) const {
    if (CDrawPendant* item = page->previewItem())
        item->setGeometry(_info.x, _info.y, _info.w, _info.h);
}

// Counts one effect as done, whether it got a page or was skipped. With three effects of which the
// second is unknown: page 0 reports and the count becomes 1, effect 1 is skipped and it becomes 2,
// page 2 reports and it becomes 3, which equals _total and finishes the load.
void CResEditChangeUnlockPendantEdit::loadNextEffect() {
    ++_loaded;
    if (_loaded < _total) {
        loadEffect(_loaded);
        return;
    }
    _loading = false;
    finishLoading();
}

void CResEditChangeUnlockPendantEdit::finishLoading() {
    if (_effects != nullptr) {
        // The add entry comes after the last effect; added earlier, it would shift the entries
        // behind it against their pages.
        _effects->appendAddEntry();
        _effects->reload();
        _effects->selectCell(0);
    }
    if (_tabs != nullptr)
        _tabs->SelectItem(0);
    // Runs after the first tab was selected, since the preview is built from the current one, and
    // before the selection, which needs the new preview item.
    rebuildPreview();
    selectEditedPendant();
}

void CResEditChangeUnlockPendantEdit::showBackground() {
    const std::wstring path = GetUnlockWallpaperPath();
    CheckThemePictureUpload(path, _canvas, kThemePictureLockWallpaper);
}

void CResEditChangeUnlockPendantEdit::addOverlays() {
    AddHotRectOverlay(_canvas);
    if (LockScreenIsTall())
        AddSafeRectOverlay(_canvas);
}

// Effects.

CPendantEffectPage* CResEditChangeUnlockPendantEdit::pageAt(int index) const {
    // Indexes outside the tabs give null, including the negative one of tabs without a selection
    // and that of the add entry, so callers test the result in place of the range.
    if (_tabs == nullptr || index < 0 || index >= _tabs->GetCount())
        return nullptr;
    // The layout gives the tabs no children: they hold the effect pages that addEffect adds, alone.
    return static_cast<CPendantEffectPage*>(_tabs->GetItemAt(index));
}

void CResEditChangeUnlockPendantEdit::deleteEffect(int index) {
    if (_tabs == nullptr)
        return;
    rebuildPreview();
    if (_effects != nullptr) {
        _effects->removeEntry(index);
        _effects->selectCell(0);
    }
    // Entry and page leave under the same index, which keeps the remaining pairs together. An
    // index without a page, such as the add entry's, removes nothing from the tabs.
    if (CPendantEffectPage* page = pageAt(index))
        _tabs->Remove(page);
}

void CResEditChangeUnlockPendantEdit::selectEffect(int index) {
    CPendantEffectPage* page = pageAt(index);
    if (page == nullptr || _effects == nullptr || _effects->entryAt(index) == nullptr)
        return;
    page->setEditInfo(&_info);
    _tabs->SelectItem(index);
    _effects->selectCell(index);
}

void CResEditChangeUnlockPendantEdit::swapEffects(int a, int b) {
    CPendantEffectPage* first = pageAt(a);
    CPendantEffectPage* second = pageAt(b);
    if (first == nullptr || second == nullptr)
        return;
    // Both pages are looked up before the first move because it shifts the others. With pages A B
    // C and the indexes 0 and 2, moving A to 2 gives B C A, and moving C to 0 then gives C B A.
    // The strip's entries are not touched here.
    _tabs->SetItemIndex(first, b);
    _tabs->SetItemIndex(second, a);
}

CDrawPendant* CResEditChangeUnlockPendantEdit::effectItem(int index, bool setPlayButton) {
    CPendantEffectPage* page = pageAt(index);
    PendantEffectEntry* cell = _effects != nullptr ? _effects->entryAt(index) : nullptr;
    if (page == nullptr || cell == nullptr)
        return nullptr;
    CDrawPendant* item = page->buildPreviewItem();
    // The button follows the effect only when asked: togglePlayback also builds the items of the
    // other effects, and those must not change a button that stands for the current one.
    if (item != nullptr && setPlayButton)
        enablePlayButton(cell->effect != PendantEffect::Still);
    return item;
}

CDrawPendant* CResEditChangeUnlockPendantEdit::previewItem() const {
    // The cast holds because rebuildPreview stores a CDrawPendant in the entry; with an empty
    // entry it yields null.
    return static_cast<CDrawPendant*>(_previewEntry.item);
}

bool CResEditChangeUnlockPendantEdit::hasPreview() const {
    return _previewEntry.item != nullptr;
}

// Drops the pointers without deleting anything, since the canvas owns the item. It has to run
// before the canvas removes that item.
void CResEditChangeUnlockPendantEdit::forgetPreviewItems() {
    _selected = nullptr;
    _previewEntry.item = nullptr;
    _previewEntries.clear();
}

// Replaces the canvas's item with a new pendant made from the current page's item. Without a
// current page or item it leaves the old preview as it is. Afterwards nothing is selected, so a
// caller that wants the position fields to work calls selectEditedPendant next.
void CResEditChangeUnlockPendantEdit::rebuildPreview() {
    addOverlays();
    if (_tabs == nullptr || _effects == nullptr || _canvas == nullptr)
        return;
    const int current = _tabs->GetCurSel();
    PendantEffectEntry* cell = _effects->entryAt(current);
    CDrawPendant* item = effectItem(current, true);
    if (cell == nullptr || item == nullptr)
        return;
    int x, y, w, h;
    item->getGeometry(x, y, w, h);
    // The constructor wants right and bottom edges, the next call width and height: x 100 with
    // width 300 is passed as 100 and 400 here, and as 100 and 300 below.
    auto* entry = new CDrawPendant(item->getAnimationType(), x, y, x + w, y + h);
    entry->setGeometry(x, y, w, h);
    if (_record.inUse || _record.visibilityOption != 0)
        entry->setLocked();
    const bool frames = IsFrameAnimationName(cell->name);
    entry->setFramePictures(frames ? item->framePictures() : std::vector<PictureItemInfo>{});
    // The size of a frame animation cannot be typed; onSelectItem applies the same rule, and the
    // two must agree or a selection would undo this one.
    for (CEditUI* edit : {_panel.widthEdit, _panel.heightEdit})
        if (edit != nullptr)
            edit->SetEnabled(!frames);
    entry->setImagePath(item->getImagePath());
    entry->setUserFlag(true);
    // The canvas deletes the old entry's item: nothing may point at it.
    stopPlayback();
    forgetPreviewItems();
    _canvas->removeItem(kEntryName);
    _canvas->registerItemName(kEntryName);
    LockElementRecord record;
    record.name = kEntryName;
    record.rect = RECT{x, y, x + w, y + h};
    record.item = entry;
    // From a successful add on, the canvas owns the pendant. If the canvas refuses it, it is still
    // ours and is deleted, and the preview stays empty because the old item is already gone.
    if (!_canvas->addItem(record)) {
        delete entry;
        return;
    }
    _previewEntry = record;
    _canvas->setNotifyEnabled(true);
    _canvas->setMouseEditing(true);
    storePreviewEntry(_previewEntries, kEntryKey, _previewEntry);
    _canvas->Invalidate();
}

// The position panel.

std::array<CEditUI*, 4> CResEditChangeUnlockPendantEdit::positionFields() const {
    return {_panel.xEdit, _panel.yEdit, _panel.widthEdit, _panel.heightEdit};
}

void CResEditChangeUnlockPendantEdit::emptyPositionFields() {
    for (CEditUI* edit : positionFields())
        if (edit != nullptr)
            edit->SetText(L"");
}

void CResEditChangeUnlockPendantEdit::clearPositionPanel() {
    if (_canvas != nullptr)
        _canvas->setSelection(nullptr);
    _selected = nullptr;
    for (CEditUI* edit : positionFields())
        if (edit != nullptr) {
            edit->SetText(L"");
            edit->SetEnabled(false);
        }
    if (_panel.floorButton != nullptr)
        _panel.floorButton->SetEnabled(false);
}

void CResEditChangeUnlockPendantEdit::selectEditedPendant() {
    CDrawItem* item = _previewEntry.item;
    if (_canvas == nullptr || item == nullptr) {
        clearPositionPanel();
        return;
    }
    // The selected flag of an item and the canvas's selection are separate, so the old item's flag
    // is cleared by hand before the new one is set; otherwise both would count as selected.
    if (CDrawItem* selection = _canvas->getSelection(); selection != nullptr && selection != item)
        selection->setSelected(false);
    _canvas->setSelection(item);
    item->setSelected(true);
    onSelectItem(item);
    _canvas->Invalidate();
}

StringMap CResEditChangeUnlockPendantEdit::geometryOf(const RECT& bounds) {
    // Edges become the layout's attributes as texts: {100, 200, 400, 350} gives x "100", y "200",
    // w "300" and h "150".
    return {{"x", std::to_string(bounds.left)},
            {"y", std::to_string(bounds.top)},
            {"w", std::to_string(bounds.right - bounds.left)},
            {"h", std::to_string(bounds.bottom - bounds.top)}};
}

StringMap CResEditChangeUnlockPendantEdit::changedGeometry(const RECT& bounds) const {
    StringMap changed = geometryOf(bounds);
    const StringMap known = geometryOf(_layoutBounds);
    // Both maps come from geometryOf and have the same four keys, so at() finds each one. Moving
    // {100, 200, 400, 350} to {120, 200, 420, 350} leaves just x "120", as the width is still 300.
    std::erase_if(changed, [&](const auto& entry) { return known.at(entry.first) == entry.second; });
    return changed;
}

void CResEditChangeUnlockPendantEdit::onSelectItem(CDrawItem* item) {
    _selected = item;
    if (item == nullptr)
        return;
    const RECT bounds = item->getBounds();
    // The size at selection is the ratio that a typed width or height is fitted to while
    // proportions are fixed.
    _referenceWidth = bounds.right - bounds.left;
    _referenceHeight = bounds.bottom - bounds.top;
    _info.w = _referenceWidth;
    _info.h = _referenceHeight;
    StringMap geometry = geometryOf(bounds);
    _panel.setValues(geometry);
    const bool frames = item == _previewEntry.item && !previewItem()->framePictures().empty();
    for (CEditUI* edit : {_panel.xEdit, _panel.yEdit})
        if (edit != nullptr)
            edit->SetEnabled(true);
    for (CEditUI* edit : {_panel.widthEdit, _panel.heightEdit})
        if (edit != nullptr)
            edit->SetEnabled(!frames);
    if (_panel.floorButton != nullptr)
        _panel.floorButton->SetEnabled(false);
    showConstrain(true);
}

void CResEditChangeUnlockPendantEdit::onPositionEdit(CControlUI* sender) {
    // The typed side rewrites the other side's field first; the four fields are read only after
    // that, so the rectangle below already has both new sides.
    if (_constrain && sender == _panel.widthEdit)
        ResizePendantProportionally(&_panel, _referenceWidth, _referenceHeight, false, nullptr);
    else if (_constrain && sender == _panel.heightEdit)
        ResizePendantProportionally(&_panel, _referenceWidth, _referenceHeight, true, nullptr);
    if (_selected == nullptr)
        return;
    const int x = DuiStringToInt(_panel.xEdit);
    const int y = DuiStringToInt(_panel.yEdit);
    const int w = DuiStringToInt(_panel.widthEdit);
    const int h = DuiStringToInt(_panel.heightEdit);
    // Kept before the item is moved, so that undoRefusedPosition can put the old values back into
    // the fields.
    _savedBounds = _selected->getBounds();
    // A place or size no phone screen shows is named and put back like a place the canvas refuses.
    const int32_t beyond = typedRectRefusal(x, y, w, h);
    if (beyond != 0)
        warn(std::to_wstring(beyond).c_str());
    if (beyond == 0 && _selected->canMoveTo(x, y, x + w, y + h)) {
        if (auto* pendant = dynamic_cast<CDrawPendant*>(_selected))
            pendant->setGeometry(x, y, w, h);
        _selected->setPos(x, y, x + w, y + h, 0, 0);
    } else {
        // The field is remembered because the message is posted: the undo runs after this handler
        // has returned, when the sender is no longer known.
        _refusedSender = sender;
        paintManager()->SendNotify(this, kSetSourceRectValuePendant, 0, 0, true);
    }
    _selected->invalidate();
    // Posted after a refusal too. The item then still has its old bounds, so the write-back shows
    // these in the panel again.
    paintManager()->SendNotify(this, kNodfiySendMsgMouseSizeItem, reinterpret_cast<WPARAM>(_selected), 0, true);
}

void CResEditChangeUnlockPendantEdit::undoRefusedPosition() {
    // Taking the field and clearing it in one step undoes a refusal once; a further message
    // without a new refusal finds null and does nothing.
    CControlUI* sender = std::exchange(_refusedSender, nullptr);
    if (sender == nullptr)
        return;
    const RECT& b = _savedBounds;
    const bool size = sender == _panel.widthEdit || sender == _panel.heightEdit;
    const std::pair<CControlUI*, int> fields[] = {{_panel.xEdit, b.left},
                                                  {_panel.yEdit, b.top},
                                                  {_panel.widthEdit, b.right - b.left},
                                                  {_panel.heightEdit, b.bottom - b.top}};
    // With fixed proportions a refused side rewrote the other: both sides go back.
    for (const auto& [field, value] : fields) {
        // With saved bounds {100, 200, 400, 350}, a refused width goes back to 300 and, under
        // fixed proportions, the height to 150 as well. A refused x goes back to 100 alone.
        const bool otherSide = field == _panel.widthEdit || field == _panel.heightEdit;
        if (field != nullptr && (field == sender || (size && _constrain && otherSide)))
            SetControlTextInt(value, field);
    }
}

void CResEditChangeUnlockPendantEdit::writeBackGeometry(CDrawItem* item) {
    // The pointer came through a posted message and the preview may have been replaced since, so
    // it is compared with the current item before anything is read through it.
    if (item == nullptr || item != _previewEntry.item)
        return;
    const RECT b = item->getBounds();
    StringMap geometry = geometryOf(b);
    _panel.setValues(geometry);
    // One entry is the add entry alone, so no effect is there to take the new place.
    if (_effects == nullptr || _effects->entries().size() <= 1)
        return;
    takePlace(b);
    // A pendant not yet in the layout has nothing to write.
    if (_displayIndex < 0)
        return;
    // Only what moved is written: a side the designer left keeps its text, an expression included.
    const StringMap changed = changedGeometry(b);
    if (changed.empty())
        return;
    AmazingLayoutAccess access;
    LayoutEditAction action;
    // If the attributes are not accepted, _layoutBounds keeps its old value, so the next
    // write-back finds the same differences and tries them again.
    if (!access.setPendantAttributes(_displayIndex, changed))
        return;
    if (access.commit()) {
        // Moves on only after the commit, so it stays the place the file holds and the next
        // comparison is made against that.
        _layoutBounds = b;
        return;
    }
    // The commit's warning says the place is not in the file, which the layout was read back
    // from: the page shows the place it holds, so that no later save reports saved what only the
    // page shows.
    showStoredPlace();
}

void CResEditChangeUnlockPendantEdit::takePlace(const RECT& b) {
    // All effects belong to one pendant and share its place, so each page's item gets it. The last
    // entry is the add entry and has no page: with three entries, pages 0 and 1 are set.
    for (std::size_t i = 0; _effects != nullptr && i + 1 < _effects->entries().size(); ++i)
        if (CPendantEffectPage* page = pageAt(static_cast<int>(i)); page != nullptr && page->previewItem() != nullptr)
            page->previewItem()->setGeometry(b.left, b.top, b.right - b.left, b.bottom - b.top);
    _info.x = b.left;
    _info.y = b.top;
    _info.w = b.right - b.left;
    _info.h = b.bottom - b.top;
}

void CResEditChangeUnlockPendantEdit::showStoredPlace() {
    int x = 0, y = 0, w = 0, h = 0;
    // When the layout gives no rectangle, page and comparison base stay as they are, and no zeros
    // are shown.
    if (!AmazingLayoutAccess().getPendantRect(_displayIndex, x, y, w, h))
        return;
    const RECT b{x, y, x + w, y + h};
    if (CDrawPendant* entry = previewItem()) {
        entry->setGeometry(x, y, w, h);
        entry->setPos(b.left, b.top, b.right, b.bottom, 0, 0);
        entry->invalidate();
    }
    StringMap geometry = geometryOf(b);
    _panel.setValues(geometry);
    takePlace(b);
    _layoutBounds = b;
}

void CResEditChangeUnlockPendantEdit::reopenStored() {
    // Works on a copy, so _record is unchanged if the rectangle cannot be read, and openPendant is
    // not handed a reference to the member it assigns to. Index and kind are taken from the page's
    // current state.
    PendantRecord record = _record;
    if (!AmazingLayoutAccess().getPendantRect(_displayIndex, record.x, record.y, record.width, record.height))
        return;
    record.displayIndex = _displayIndex;
    record.layerKind = _listKind;
    emptyPositionFields();
    openPendant(record, _isNew);
}

void CResEditChangeUnlockPendantEdit::toggleConstrain() {
    if (_constrain) {
        showConstrain(false);
        return;
    }
    if (_selected == nullptr) {
        warn(L"kWarn_unlock_open_Constrain_Proportions");
        return;
    }
    // Switching on takes the sizes now in the fields as the new ratio: 400 by 100 stays 4 to 1
    // from here. This needs a selected item, while switching off does not.
    _referenceWidth = DuiStringToInt(_panel.widthEdit);
    _referenceHeight = DuiStringToInt(_panel.heightEdit);
    showConstrain(true);
}

void CResEditChangeUnlockPendantEdit::showConstrain(bool on) {
    // The flag rules typed sizes and the canvas's own setting rules mouse sizing, so the two are
    // changed together here. The mark also needs the open panel, as in openPanel.
    _constrain = on;
    if (_constrainMark != nullptr)
        _constrainMark->SetVisible(on && _panelExpanded);
    if (_canvas != nullptr)
        _canvas->setConstrainProportions(on ? 1 : 0);
    if (auto* toggle = dynamic_cast<CLabelUI*>(_panel.floorButton)) {
        toggle->SetTextColor(on ? kConstrainOnText : kConstrainOffText);
        toggle->SetBkColor(on ? kConstrainOnBack : kConstrainOffBack);
    }
}

void CResEditChangeUnlockPendantEdit::openPanel(bool open) {
    _panelExpanded = open;
    if (_panel.upButton != nullptr)
        _panel.upButton->SetVisible(!open);
    if (_panel.panel != nullptr)
        _panel.panel->SetVisible(open);
    if (_constrainMark != nullptr)
        _constrainMark->SetVisible(open && _constrain);
}

void CResEditChangeUnlockPendantEdit::enablePlayButton(bool enabled) {
    if (_playButton == nullptr)
        return;
    _playButton->SetEnabled(enabled);
    _playButton->SetBkColor(enabled ? kPlayEnabledBack : kPlayDisabledBack);
}

// Playback and closing.

void CResEditChangeUnlockPendantEdit::stopPlayback() {
    stopPendantPreview(_canvas, _playing, _playButton);
}

void CResEditChangeUnlockPendantEdit::togglePlayback() {
    if (_tabs == nullptr || _canvas == nullptr || _effects == nullptr)
        return;
    const int current = _tabs->GetCurSel();
    if (pageAt(current) == nullptr || _effects->entryAt(current) == nullptr)
        return;
    if (_playing) {
        stopPlayback();
        return;
    }
    // After a save the preview is empty until the next open: nothing to play.
    if (effectItem(current, true) == nullptr || !hasPreview())
        return;
    CDrawPendant* entry = previewItem();
    // The place is noted before the pendant is handed to the canvas for playing and set again
    // afterwards, so the preview plays where the designer put it.
    const RECT saved = entry->getBounds();
    std::vector<PendantAnimation> animations;
    bool transformSeen = false;
    int frameCell = -1;
    const std::vector<PendantEffectEntry> cells = _effects->entries();
    // The bound leaves out the add entry. The loop gathers all effects into one list for the
    // single preview pendant, so they play together and not just the current tab's; it ends at the
    // first page that gives no item.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        CPendantEffectPage* page = pageAt(index);
        if (page == nullptr || effectItem(index, false) == nullptr)
            break;
        PendantAnimation animation;
        const StringMap attributes = page->collectAnimationAttributes();
        switch (PendantEffectTypeOf(page->effect()).element) {
            case PendantEffectElement::FrameAnimation: {
                animation.type = PendantEffect::Frames;
                const auto oneShot = attributes.find("oneShot");
                // The attribute says the opposite of the flag: only oneShot "false" loops, while
                // "true" or a missing attribute plays once.
                entry->setPlaybackOptions(oneShot != attributes.end() && oneShot->second == "false",
                                          intOf(attributes, "delay"));
                // The first frame effect supplies the pictures; -1 means there is none, and the
                // pendant's pictures are then left alone.
                if (frameCell < 0)
                    frameCell = index;
                break;
            }
            case PendantEffectElement::AnimationSet:
                for (const auto& [key, value] : attributes)
                    ParseAnimationAttribute(animation, key, value);
                // Timing belongs to the whole animation set, so the first transform effect sets it
                // and later ones do not overwrite it.
                if (!transformSeen)
                    entry->setTiming(intOf(attributes, "interval"), intOf(attributes, "delay"), 0);
                transformSeen = true;
                break;
            case PendantEffectElement::Picture:
                break;
        }
        // Reached for a still picture as well, whose animation keeps its default values.
        animations.push_back(animation);
    }
    // Emptied first, or a second play of the same preview pendant would add all effects on top of
    // those from the last time.
    entry->clearAnimations();
    for (const PendantAnimation& animation : animations)
        entry->addAnimation(animation);
    if (frameCell >= 0) {
        std::vector<PictureItemInfo> pictures;
        if (CDrawPendant* frames = effectItem(frameCell, false))
            pictures = frames->framePictures();
        entry->setFramePictures(pictures);
    }
    _playing = true;
    _canvas->addChildItem(entry);
    entry->setGeometry(saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top);
    _canvas->startPlayback(this);
    setPlayButtonText(_playButton, true);
}

void CResEditChangeUnlockPendantEdit::close() {
    stopPlayback();
    // The page does not remove itself: the host gets its pointer in a posted message, after
    // playback has already stopped.
    if (_host != nullptr)
        paintManager()->SendNotify(_host, kNotifyPendantEditCloseMsg, reinterpret_cast<WPARAM>(this), 0, true);
    emptyPositionFields();
}

void CResEditChangeUnlockPendantEdit::reloadPreviewFrame() {
    if (_canvas != nullptr) {
        // The canvas height stays 506, so the taller screen gets a narrower canvas: 506 * 1080 /
        // 1920 is about 285, while 506 * 1080 / 2160 is 253, close to the 252 used.
        const bool tall = LockScreenIsTall();
        if (tall)
            _canvas->setScreenHeight2160();
        else
            _canvas->setScreenHeight1920();
        _canvas->SetFixedWidth(tall ? kCanvasWidthTall : kCanvasWidth);
        // The holder needs no test of its own, since createCanvas makes a canvas only when there
        // is a holder.
        _previewHolder->SetPadding(tall ? kCanvasPaddingTall : kCanvasPadding);
    }
    showBackground();
    setPlayButtonText(_playButton, _playing);
}

void CResEditChangeUnlockPendantEdit::warn(const wchar_t* key) const {
    ShowMessageBoxByKeys(key, L"kDialog_Title_Waning_Info", g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
}
