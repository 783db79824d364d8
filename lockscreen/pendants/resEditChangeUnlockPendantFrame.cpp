// Loading, editing and collecting a frame animation, and the page's notifications.
#include "lockscreen/pendants/resEditChangeUnlockPendantFrame.h"

#include <algorithm>
#include <string>

#include "editkit/canvas/drawPendant.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace {

// Keeps a pendant's frames in two places: _frames, filled before the controls exist, and the
// picture grid, which holds the current state once it is created. Stored frames go through
// addFrame into _frames, initControls hands them to the grid, and the grid's notifications then
// add, replace, delete or select entries there. Reading goes the other way: frameCount copies the
// grid's entries back into _frames, so it has to run before frameAttributes is asked for an edited
// frame. The first frame's picture doubles as the pendant's picture in the edit info shared with
// the edit page.
constexpr std::size_t kMaxFrames = 10;
constexpr std::uint32_t kNewFrameMs = 100;
constexpr int kHelpHeight = 100;

constexpr const wchar_t* kLabelKeys[] = {
    L"kTransformation_lock_pendant_frameAnimation",
    L"kTransformation_lock_pendant_frameAnimation_edit",
    L"kTransformation_lock_pendant_frameAnimation_resource",
    L"kTransformation_lock_pendant_frameAnimation_time_length",
    L"kTransformation_lock_pendant_frameAnimation_each_picture_order_upload",
    L"kTransformation_lock_pendant_frameAnimation_display_delay",
    L"kTransformation_lock_pendant_frameAnimation_loop_play",
    L"kTransformation_lock_pendant_frameAnimation_YES",
};
constexpr const wchar_t* kHelpButtons[] = {L"ResEditUnlockChangeFrameIntervalMsBtn",
                                           L"ResEditUnlockChangeFrameShowDelayBtn",
                                           L"ResEditUnlockChangeFrameCirculationPlayBtn"};

// A display time as typed: what is no number counts 0 (and the input then shows "0"), and so
// does a negative time, which would never let the frame end.
std::uint32_t displayTimeOf(CControlUI* input) {
    // Clamped before the cast, because -5 turned straight into an unsigned value would become
    // 4294967291.
    return static_cast<std::uint32_t>(std::max(0, DuiStringToInt(input)));
}

}  // namespace

CResEditChangeUnlockPendantFrame::CResEditChangeUnlockPendantFrame(CPaintManagerUI* manager, int pageIndex,
                                                                   bool fromItem)
    : CPendantEffectPage(manager, L"res_edit_unlock_change_pendant_frame_page.xml",
                         kInitResEditChangeUnlockPendantFrame, pageIndex, fromItem, PendantEffect::Frames) {}

void CResEditChangeUnlockPendantFrame::loadStoredEffect(const StringMap& animation, const std::vector<StringMap>& frames,
                                                        PendantEditInfo* info) {
    for (const StringMap& frame : frames)
        addFrame(frame, info);
    // _attributes is also the buffer that frameAttributes and collectAnimationAttributes clear, so
    // the stored values last only until one of them runs; initControls has to read them first.
    setAnimationAttributes(animation);
}

void CResEditChangeUnlockPendantFrame::addFrame(const StringMap& attributes, PendantEditInfo* info) {
    if (attributes.empty())
        return;
    PictureItemInfo frame;
    frame.index = static_cast<std::int32_t>(_frames.size());
    const auto duration = attributes.find("duration");
    // A missing duration counts 0 and a negative one is raised to 0 before the unsigned cast.
    // kNewFrameMs is not applied here; it is for frames made on this page.
    frame.value =
        static_cast<std::uint32_t>(std::max(0, duration != attributes.end() ? LeadingInt(duration->second) : 0));
    const auto src = attributes.find("src");
    if (src != attributes.end())
        frame.filePath = zth::sys::pathToWide(src->second);
    if (info != nullptr) {
        frame.x = info->x;
        frame.y = info->y;
        frame.width = info->w;
        frame.height = info->h;
        // Tested before the push_back below, so it holds for the first stored frame only.
        if (_frames.empty())
            info->picturePath = frame.filePath;
    }
    _frames.push_back(frame);
}

void CResEditChangeUnlockPendantFrame::setEditInfo(PendantEditInfo* info) {
    CPendantEffectPage::setEditInfo(info);
    if (info == nullptr)
        return;
    // _delay is null until initControls has run; an earlier call just skips the text.
    if (_delay != nullptr)
        _delay->SetText(info->delay.c_str());
    ZResPicturePage* grid = pictureGrid();
    if (grid == nullptr)
        return;
    grid->selectItem(0);
    // After the last frame was deleted, entry 0 is the add cell's, which keeps no picture.
    if (grid->pictureCount() > 0 && grid->items().front().filePath != info->picturePath)
        showGridPicture(info->picturePath);
}

void CResEditChangeUnlockPendantFrame::initControls() {
    // A second run would create the grid again and refill it from _frames, which can lag behind
    // edits held in the grid.
    if (_initialised)
        return;
    createPictureGrid(L"ResEditUnlockChangeFrameicture", L"ResEditUnlockChangeFrameResPicture%d");
    if (ZResPicturePage* grid = pictureGrid(); grid != nullptr) {
        grid->setShowInfoArea(true);
        grid->setShowDeleteButton(true);
        // Provisional: showFrames, reached through fillGrid, sets it again from the number of
        // frames.
        grid->setShowAddCell(true);
        grid->setNotifyClicks(true);
        grid->enableScrollBar(true, false);
        grid->setFrameMode(true);
        // Has to come before the loading below: loadFromAttributes takes the interval from the
        // first of _frames, and loadFromPreviewItem needs a grid that already has a picture.
        fillGrid();
    }
    _interval = findControl(L"ResEditUnlockChangeFrameIntervalEdt");
    _delay = findControl(L"ResEditUnlockChangeFrameShowDelayEdt");
    _loop = dynamic_cast<CCheckBoxUI*>(findControl(L"ResEditUnlockChangeFrameCirculationPlayCheck"));
    _initialised = true;
    if (isFromItem())
        loadFromPreviewItem();
    else
        loadFromAttributes();
    applyLabelTexts(kLabelKeys);
}

void CResEditChangeUnlockPendantFrame::fillGrid() {
    if (_frames.empty()) {
        // A new animation starts from the pendant's own picture as its first frame; the default
        // picture only stands in until frames are added.
        const std::wstring defaultPicture = GetDefaultPicturePath();
        PictureItemInfo first;
        first.index = 0;
        first.value = kNewFrameMs;
        first.filePath = defaultPicture;
        if (editInfo() != nullptr && !editInfo()->picturePath.empty())
            first.filePath = editInfo()->picturePath;
        _placeholderShown = first.filePath == defaultPicture;
        _frames.push_back(first);
    }
    showFrames();
}

void CResEditChangeUnlockPendantFrame::showFrames() {
    // Not checked for null: fillGrid runs inside the grid test of initControls, and the other
    // callers are reached only past the one in onPageNotify.
    ZResPicturePage* grid = pictureGrid();
    // Nine frames still show the add cell, ten hide it.
    grid->setShowAddCell(_frames.size() < kMaxFrames);
    grid->setItems(_frames, false);
    grid->reload();
}

std::vector<PictureItemInfo> CResEditChangeUnlockPendantFrame::gridPictures() {
    ZResPicturePage* grid = pictureGrid();
    if (grid == nullptr)
        return _frames;
    const std::vector<PictureItemInfo>& items = grid->items();
    // Relies on the pictures standing before the add cell's entry: with three frames and that
    // entry, the first three of four items are copied.
    return {items.begin(), items.begin() + grid->pictureCount()};
}

void CResEditChangeUnlockPendantFrame::loadFromAttributes() {
    std::wstring delay;
    std::wstring oneShot;
    GetPendantStringAttr(&_attributes, "delay", delay);
    GetPendantStringAttr(&_attributes, "oneShot", oneShot);
    // Only the exact text "false" ticks the box; a missing or other value leaves it as it is.
    // collectAnimationAttributes writes the same inverse meaning back.
    if (oneShot == L"false" && _loop != nullptr)
        _loop->Selected(true);
    PendantEditInfo* info = editInfo();
    // A new animation has no delay of its own: it shows the pendant's and leaves it.
    if (_attributes.count("delay") != 0) {
        if (info != nullptr)
            info->delay = delay;
    } else if (info != nullptr) {
        delay = info->delay;
    }
    if (_delay != nullptr)
        _delay->SetText(delay.c_str());
    // _currentFrame starts at 0, so a time typed before any cell is clicked is stored in the same
    // frame whose time is shown here.
    if (!_frames.empty())
        SetControlTextInt(static_cast<int>(_frames.front().value), _interval);
    if (previewItem() != nullptr && info != nullptr)
        previewItem()->setGeometry(info->x, info->y, info->w, info->h);
}

void CResEditChangeUnlockPendantFrame::loadFromPreviewItem() {
    CDrawPendant* item = previewItem();
    if (item == nullptr)
        return;
    int duration = 0;
    int interval = 0;
    int delay = 0;
    int interpolator = 0;
    // Only the delay is used; the other three are there because the call fills all four.
    item->getAllTiming(duration, interval, delay, interpolator);
    SetControlTextInt(delay, _delay);
    ZResPicturePage* grid = pictureGrid();
    if (grid != nullptr && editInfo() != nullptr && grid->pictureCount() > 0) {
        // Here the preview item's picture wins over the one in the edit info.
        editInfo()->picturePath = item->getImagePath();
        showGridPicture(editInfo()->picturePath);
    }
}

void CResEditChangeUnlockPendantFrame::onPageNotify(TNotifyUI& msg) {
    const std::wstring type = msg.sType.GetData();
    if (msg.pSender == nullptr) {
        if (type == kNotifyReloadDataMsg)
            applyLabelTexts(kLabelKeys);
        return;
    }
    if (type == DUI_MSGTYPE_CLICK) {
        showHelp(msg, kHelpButtons, kHelpHeight);
        return;
    }
    if (type == DUI_MSGTYPE_KILLFOCUS) {
        // The typed time reaches the grid when the input loses focus. This has to happen before
        // clickFrame runs, which overwrites the input with the clicked frame's time.
        if (msg.pSender == _interval && _interval != nullptr)
            storeDisplayTime();
        return;
    }
    ZResPicturePage* grid = pictureGrid();
    // Grid notifications come with the page as sender, the grid's address in wParam and the cell
    // in lParam. The address is only compared, never followed.
    if (msg.pSender != this || grid == nullptr || msg.wParam != reinterpret_cast<WPARAM>(grid))
        return;
    const int cell = static_cast<int>(msg.lParam);
    if (type == kAddPictureNotify)
        addPictures();
    else if (type == kReplacePictureNotify)
        replaceFrame(cell);
    else if (type == kDelPictureNotify)
        deleteFrame(cell);
    else if (type == kNotifyClickPictures)
        clickFrame(cell);
}

void CResEditChangeUnlockPendantFrame::addPictures() {
    ZResPicturePage* grid = pictureGrid();
    // An empty folder is an import that stopped (cancelled or refused): nothing was chosen.
    const std::wstring folder = grid->chosenFile();
    if (!grid->frameFiles().empty() && !folder.empty()) {
        if (_placeholderShown) {
            _placeholderShown = false;
            grid->removeItemAt(0);
        }
        // The frames of a GIF take the place of all frames.
        if (grid->isImporting())
            grid->clearItems();
        const std::size_t count = static_cast<std::size_t>(grid->pictureCount());
        // The subtraction is unsigned: 10 - 11 would wrap to a huge room, hence the test first.
        const std::size_t room = count > kMaxFrames ? 0 : kMaxFrames - count;
        const std::vector<std::wstring>& files = grid->frameFiles();
        for (std::size_t i = 0; i < files.size() && i < room; ++i) {
            PictureItemInfo frame;
            frame.value = kNewFrameMs;
            // Joined without a separator, so the folder has to end in one.
            frame.filePath = folder + files[i];
            grid->addItem(frame);
        }
        if (grid->pictureCount() > 0) {
            const std::wstring first = grid->items().front().filePath;
            if (editInfo() != nullptr)
                editInfo()->picturePath = first;
            int width = 0;
            int height = 0;
            if (checkPendantPicture(first, width, height))
                takePictureSize(width, height);
        }
        paintManager()->SendNotify(this, kReplaceResEditChangeUnlockPendantFrame, 0, 0, true);
    }
    // At the limit the frames are handed back whole, because showFrames is what takes the add cell
    // away.
    if (static_cast<std::size_t>(grid->pictureCount()) >= kMaxFrames) {
        _frames = gridPictures();
        showFrames();
    }
}

void CResEditChangeUnlockPendantFrame::replaceFrame(int cell) {
    std::wstring path;
    int width = 0;
    int height = 0;
    if (!acceptChosenPicture(path, width, height))
        return;
    ZResPicturePage* grid = pictureGrid();
    // A replaced stand-in becomes a frame of its own: the import then leaves room for it.
    grid->setReserveOneFrame(_placeholderShown);
    _placeholderShown = false;
    PictureItemInfo* entry = grid->selectItem(cell);
    // The add cell can be selected too, but its entry is no frame and must not receive a picture.
    if (entry == nullptr || cell >= grid->pictureCount())
        return;
    PictureItemInfo changed = *entry;
    changed.filePath = path;
    changed.displayName = path;
    // The replaced frame takes the time now in the input, not the one it had.
    changed.value = displayTimeOf(_interval);
    grid->updateItem(changed);
    // The pendant's picture and size follow the first frame alone; replacing a later one leaves
    // them.
    if (cell == 0) {
        if (editInfo() != nullptr)
            editInfo()->picturePath = path;
        takePictureSize(width, height);
    }
    paintManager()->SendNotify(this, kReplaceResEditChangeUnlockPendantFrame, 0, 0, true);
}

void CResEditChangeUnlockPendantFrame::deleteFrame(int cell) {
    ZResPicturePage* grid = pictureGrid();
    grid->removeItemAt(cell);
    if (cell == 0)
        _placeholderShown = false;
    // Handed back whole, so that the add cell shows once, and only while there is room.
    _frames = gridPictures();
    showFrames();
    paintManager()->SendNotify(this, kDelResEditChangeUnlockPendantFrame, 0, 0, true);
}

void CResEditChangeUnlockPendantFrame::clickFrame(int cell) {
    // Set for the add cell as well; storeDisplayTime's range check then drops the time. With three
    // frames that cell is 3, and 3 < 3 fails.
    _currentFrame = cell;
    const PictureItemInfo* entry = pictureGrid()->selectItem(cell);
    if (entry != nullptr && cell < pictureGrid()->pictureCount())
        SetControlTextInt(static_cast<int>(entry->value), _interval);
}

void CResEditChangeUnlockPendantFrame::storeDisplayTime() {
    ZResPicturePage* grid = pictureGrid();
    const std::uint32_t time = displayTimeOf(_interval);
    if (grid != nullptr && _currentFrame >= 0 && _currentFrame < grid->pictureCount())
        grid->items()[static_cast<std::size_t>(_currentFrame)].value = time;
}

CDrawPendant* CResEditChangeUnlockPendantFrame::buildPreviewItem() {
    CDrawPendant* item = previewItem();
    if (item == nullptr || pictureGrid() == nullptr)
        return item;
    const std::vector<PictureItemInfo> pictures = gridPictures();
    item->setFramePictures(pictures);
    // Only the delay is passed, since each frame brings its own display time in its value.
    item->setAllTiming(0, 0, DuiStringToInt(_delay), 0);
    item->setImagePathByValue(pictures.empty() ? std::wstring() : pictures.front().filePath);
    // A zero width or height means no usable size, and the item keeps the one it has.
    if (editInfo() != nullptr && editInfo()->w != 0 && editInfo()->h != 0)
        item->setPictureSize(editInfo()->w, editInfo()->h);
    return item;
}

const StringMap& CResEditChangeUnlockPendantFrame::collectAnimationAttributes() {
    const std::wstring delay = _delay != nullptr ? _delay->GetText().str() : std::wstring();
    if (editInfo() != nullptr) {
        editInfo()->delay = delay;
        // The pendant shows the first frame, whichever frame was clicked last.
        const std::vector<PictureItemInfo> pictures = gridPictures();
        if (pictureGrid() != nullptr && !pictures.empty())
            editInfo()->picturePath = pictures.front().filePath;
    }
    _attributes.clear();
    WideToUtf8Into(delay, _attributes["delay"]);
    // Without a loop box the animation counts as one-shot.
    _attributes["oneShot"] = _loop != nullptr && _loop->IsSelected() ? "false" : "true";
    return _attributes;
}

std::vector<StringMap> CResEditChangeUnlockPendantFrame::collectFrames() {
    std::vector<StringMap> frames;
    // frameCount first copies the grid into _frames, which frameAttributes reads.
    const int count = frameCount();
    for (int n = 0; n < count; ++n)
        frames.push_back(frameAttributes(n));
    return frames;
}

int CResEditChangeUnlockPendantFrame::frameCount() {
    if (pictureGrid() != nullptr)
        _frames = gridPictures();
    return static_cast<int>(_frames.size());
}

const StringMap& CResEditChangeUnlockPendantFrame::frameAttributes(int n) {
    // The buffer is shared with collectAnimationAttributes, so a reference returned there changes
    // its content here. With three frames, n = 3 leaves it empty.
    _attributes.clear();
    if (n < 0 || n >= static_cast<int>(_frames.size()))
        return _attributes;
    const PictureItemInfo& frame = _frames[static_cast<std::size_t>(n)];
    _attributes["duration"] = std::to_string(static_cast<int>(frame.value));
    WideToUtf8Into(frame.filePath, _attributes["src"]);
    return _attributes;
}
