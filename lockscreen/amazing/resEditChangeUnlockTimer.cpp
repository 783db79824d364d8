// The text and clock page: its clock picture grid, clock preview, text list and the geometry of
// its elements moved on the canvas.
#include "lockscreen/amazing/resEditChangeUnlockTimer.h"
#include "lockscreen/pendants/previewSignature.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "editkit/canvas/drawContainer.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "editkit/canvas/previewItemRegistry.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/amazing/changeUnlockTextList.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/recentFileState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace {

// Keeps the clock's pictures, its drawing on the preview canvas and the text list in step with the
// current theme's layout. A reload builds the picture cells first and then draws the clock from
// their paths, so the order of those two steps matters. Moves on the canvas travel the other way:
// the moved item is looked up in the sheet's registry, and its geometry is written into the layout
// and shown in the position panel. A replaced picture goes into the theme before the cell and the
// preview show it. Drawing the clock also stores its part sizes in the sheet's metrics, which the
// write-back of a moved clock relies on.
constexpr int kEnglish = 1;
constexpr int kTextListHeight = 214;
// The picture number of the colon; 0 to 9 are the digits.
constexpr int kColonPicture = 10;
// Largest clock pictures: the colon's cell 0 and the digits' cells.
constexpr int kColonMaxWidth = 60;
constexpr int kDigitMaxWidth = 200;
constexpr int kClockMaxHeight = 400;
// Widths below a full-screen client width of 1280, at 1024 and scaled above it.
constexpr int kWideScreen = 1280;
constexpr int kNarrowScreen = 1024;
constexpr int kListMaxWidth = 537;
constexpr int kBatchUploadMaxWidth = 400;

// A part of the clock, in the order the preview builds them.
struct ClockPart {
    // Selects the part whose attributes AmazingLayoutAccess reads or writes.
    std::uint32_t bit;
    const char* recordName;
    // Used while the layout gives no attributes for the part. The five defaults stand side by
    // side, 500 wide and 200 high together.
    RECT defaultRect;
    const wchar_t* picture;
};
// The order is relied on elsewhere: ClockExtent takes the first and last entries as the corners,
// and writeClockGeometry pairs its places and the group's children with these entries by index.
// The pictures make the sample clock read 08:08.
constexpr std::array<ClockPart, 5> kClockParts{{
    {kClockHour1, "hour1Text", {10, 800, 110, 1000}, L"ItemTimer0"},
    {kClockHour2, "hour2Text", {110, 800, 210, 1000}, L"ItemTimer8"},
    {kClockColon, "colonText", {210, 800, 310, 1000}, L"ItemSpace"},
    {kClockMinute1, "min1Text", {310, 800, 410, 1000}, L"ItemTimer0"},
    {kClockMinute2, "min2Text", {410, 800, 510, 1000}, L"ItemTimer8"},
}};

// The clock group's rectangle: from the first hour digit's top-left corner to the second minute
// digit's bottom-right one.
RECT ClockExtent(const std::array<RECT, kClockParts.size()>& parts) {
    // The default rectangles give {10, 800, 510, 1000}. The parts in between do not count, so a
    // colon taller than the digits leaves the group's height as it is.
    return {parts.front().left, parts.front().top, parts.back().right, parts.back().bottom};
}

// The captions every clock picture's cell shares, read once per build.
struct ClockCaptions {
    std::wstring size = GetLanguageText(L"kIcon_thirdIcon_size");
    std::wstring format = GetLanguageText(L"kIcon_thirdIcon_fomat") + L"png";
};

// The index is the picture number later passed to setClockPicture, while the resource name is the
// key by which the preview and a replacement find the cell's entry.
PictureItemInfo clockPicture(const ClockCaptions& captions, int index, const std::wstring& name,
                             const std::wstring& captionKey, const wchar_t* sizeLimit, const std::wstring& path) {
    PictureItemInfo item;
    item.index = index;
    item.resourceName = name;
    item.displayName = GetLanguageText(captionKey);
    item.sizeText = captions.size + sizeLimit;
    item.formatText = captions.format;
    item.filePath = path;
    return item;
}

// Splits at the last forward slash: "a/b.png" gives "b.png", and a path without a slash comes back
// whole.
std::string fileNameOf(const std::wstring& path) {
    const std::string text = zth::sys::wideToUtf8(path);
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

}  // namespace

// The sheet is kept by reference and so has to outlive the page. The controls are not looked up
// until initControls.
CResEditChangeUnlockTimer::CResEditChangeUnlockTimer(CPaintManagerUI* manager, CDrawPreview* preview,
                                                     CPositionFrame* panel, const TimerPageSheet& sheet)
    : ZLayoutPage(manager, sheet.layoutFile), _sheet(sheet), _preview(preview), _panel(panel) {}

// Finds the sheet's controls by name, then adds the text list and the picture grid, which are
// built in code. Each lookup may come back null, so later uses test the pointer.
void CResEditChangeUnlockTimer::initControls() {
    CPaintManagerUI* manager = paintManager();
    _pictureList = manager->FindControl(_sheet.pictureListName);
    _upList = dynamic_cast<CContainerUI*>(manager->FindControl(_sheet.upListName));
    _downList = manager->FindControl(_sheet.downListName);
    _batchUpload = manager->FindControl(_sheet.batchUploadName);
    // Follows the lookups because it sets widths on the controls just found.
    adaptToScreen();
    // Without this container the page gets neither text list nor grid, and both stay null.
    if (_upList == nullptr)
        return;
    auto* row = new ZHorizontalBox;
    row->SetFixedHeight(kTextListHeight);
    row->addSpacing(30);
    _textList = new CChangeUnlockTextList(manager, _preview, _panel, _sheet);
    _textList->SetFixedHeight(kTextListHeight);
    row->Add(_textList);
    row->addSpacing(50);
    _upList->Add(row);
    // Without its container the grid would belong to nothing.
    if (_pictureList != nullptr) {
        _grid = new ZResPicturePage(this, false, nullptr, 80, 80, 0, 0);
        _grid->setNotifyClicks(true);
        _grid->setShowCellBorder(true);
        _grid->setCellSize(110, 140);
        _grid->setName(_sheet.gridName);
        _grid->setShowNameEdit(true);
        _grid->setShowInfoArea(true);
        _grid->setShowFirstLabel(true);
        _grid->setShowFileButtons(true);
        _grid->setShowSecondLabel(true);
        _grid->setFitPicture(true);
        _grid->setFileFilter(0);
        // buildClockPictures fills the list even while there is no grid, so whatever it holds by
        // now is handed over here.
        _grid->setItems(_clockPictures, false);
        AddToContainer(_pictureList, _grid);
        _grid->reload();
    }
    // Parts whose cells are not built yet are drawn without a picture; the reload that fills the
    // cells changes the signature and draws the clock again.
    rebuildClockPreview();
}

// Narrows the lists and the batch upload control on screens below 1280. A width of 1152 gives a
// scale of 1.125, hence a list limit of 604 and a batch upload limit of 450; at 1024 or less the
// base widths hold.
void CResEditChangeUnlockTimer::adaptToScreen() {
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (width >= kWideScreen)
        return;
    // The cast keeps the fraction: an integer division would give 1 for every width between 1024
    // and 1280.
    const double scale = width > kNarrowScreen ? width / static_cast<double>(kNarrowScreen) : 1.0;
    const int listWidth = static_cast<int>(kListMaxWidth * scale);
    // The cast gives both entries one type, which the braced list needs for the loop.
    for (CControlUI* list : {static_cast<CControlUI*>(_upList), _downList})
        if (list != nullptr)
            list->SetMaxWidth(listWidth);
    if (_batchUpload != nullptr)
        _batchUpload->SetMaxWidth(static_cast<int>(kBatchUploadMaxWidth * scale));
}

// Sorts messages by sender: those without one ask for a reload or bring dropped files, those from
// the page itself concern the grid's pictures, and the rest may come from the canvas. The first
// two groups return early, so a message is handled in one group.
void CResEditChangeUnlockTimer::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg || msg.sType == kNotifyLockLayoutReread || msg.sType == _sheet.refreshNotify) {
            reload();
        } else if (msg.sType == kNotifyDragFile && _grid != nullptr) {
            const auto drop = reinterpret_cast<zth::win::HDROP>(msg.wParam);
            // Files dropped elsewhere in the window are left alone.
            if (IsDropPointInControl(drop, _pictureList))
                _grid->importDroppedFiles(GetDroppedFiles(drop));
        }
        return;
    }
    // For a replacement, lParam carries the cell's position, not the picture number: cell 0 is the
    // colon and cell 1 the digit 0.
    if (msg.pSender == this) {
        if (msg.sType == kReplacePictureNotify)
            replaceClockPicture(static_cast<int>(msg.lParam));
        else if (msg.sType == kNotifyClickPictures)
            selectClock();
        else if (msg.sType == kReplaceFinishBatchPictureNotify)
            showBatchSummary();
        return;
    }
    // The sender is not compared here; writeBack looks the item up in the registry and ignores one
    // it does not find. A selection, by contrast, has to come from this page's preview.
    if (msg.sType == kNodfiySendMsgMouseMoveItem || msg.sType == kNodfiySendMsgMouseSizeItem)
        writeBack(reinterpret_cast<CDrawItem*>(msg.wParam));
    else if ((msg.sType == kNodfiySendMsgSelectItem || msg.sType == kNodfiySendMsgVideoSelectItem) &&
             msg.pSender == _preview)
        explainSelected(reinterpret_cast<CDrawItem*>(msg.wParam));
}

// The null test matters for a registry entry without an item, which would otherwise match an empty
// selection.
void CResEditChangeUnlockTimer::explainSelected(CDrawItem* selected) {
    for (const auto& [name, item] : *_sheet.registry)
        if (item == selected && selected != nullptr)
            ShowLockElementExplain(item, _sheet.video);
}

void CResEditChangeUnlockTimer::reload() {
    for (const wchar_t* key : _sheet.labelKeys)
        ApplyLanguageTextForKey(key);
    if (_batchUpload != nullptr)
        _batchUpload->SetPadding(GetUiLanguage() == kEnglish ? RECT{0, 0, 0, 0} : RECT{0, 7, 0, 0});
    // Comes before rebuildClockPreview, which takes its picture paths from these cells.
    buildClockPictures();
    if (_textList != nullptr)
        _textList->reloadData();
    rebuildClockPreview();
}

// Collects the layout's picture files with their states and compares them with what the cells were
// last built of; the cells and the grid are refilled only on a difference.
void CResEditChangeUnlockTimer::buildClockPictures() {
    if (g_currentTheme == nullptr)
        return;
    ClockPicturesSource source{AmazingLayoutAccess().clockPictureFiles(), {}, GetUiLanguage()};
    // The state reveals a file that changed under the same path, which comparing the paths alone
    // would miss.
    for (const std::string& file : source.files)
        source.states.push_back(RecentFileState(file));
    // The same files in the same states, captioned in the same language: the cells and the
    // clock's pictures stand as they are.
    if (source == _clockPicturesSource)
        return;
    const std::vector<std::string>& files = source.files;
    // The list is indexed by picture number, so the digits take entries 0 to 9 and the colon entry
    // 10. A shorter list gives an empty path instead of a read past its end.
    const auto fileAt = [&files](std::size_t n) {
        return n < files.size() ? zth::sys::pathToWide(files[n]) : std::wstring();
    };
    const ClockCaptions captions;
    // The colon goes in first and each digit lands one cell after its number. replaceClockPicture
    // depends on this when it takes cell 0 for the colon.
    _clockPictures.clear();
    _clockPictures.push_back(clockPicture(captions, kColonPicture, L"ItemSpace",
                                          L"kTransformation_lock_picture_middle_symbol", L"≤60*400",
                                          fileAt(kColonPicture)));
    // Digit 3, for example, becomes "ItemTimer3" with the fourth file of the list and stands in
    // cell 4.
    for (int digit = 0; digit < kColonPicture; ++digit) {
        const std::wstring number = std::to_wstring(digit);
        _clockPictures.push_back(clockPicture(captions, digit, L"ItemTimer" + number,
                                              L"kTransformation_lock_picture_number_" + number + L"_hours",
                                              L"≤200*400", fileAt(static_cast<std::size_t>(digit))));
    }
    // Moved only now, because fileAt reads the file list inside it while the cells are being
    // built.
    _clockPicturesSource = std::move(source);
    if (_grid == nullptr)
        return;
    // A cell whose file has the state "-" shows the default drawable of the same file name. The
    // remembered source keeps the layout's own path, so the next comparison is not misled by the
    // substitute.
    for (PictureItemInfo& item : _clockPictures)
        if (RecentFileState(zth::sys::wideToUtf8(item.filePath)) == "-")
            item.filePath = GetDefaultAmazingDrawablePath(fileNameOf(item.filePath));
    _grid->setBatchReplaceNotify(true);
    _grid->setItems(_clockPictures, false);
    _grid->reload();
}

// Runs from the checks through the theme to the cell: a picture that fails its intake check, is
// too large or cannot be stored leaves the page's list and the preview untouched.
void CResEditChangeUnlockTimer::replaceClockPicture(int cell) {
    if (_grid == nullptr)
        return;
    const std::wstring file = _grid->chosenFile();
    PictureItemInfo* item = _grid->selectItem(cell);
    if (item == nullptr)
        return;
    int width = 0;
    int height = 0;
    if (!CheckPictureIntake(file, kClockAndReminderPictureRule, width, height))
        return;
    // A picture of 120 by 300 fits a digit's cell but is refused for the colon, whose limit is 60
    // wide.
    const int maxWidth = cell == 0 ? kColonMaxWidth : kDigitMaxWidth;
    if (width > maxWidth || height > kClockMaxHeight) {
        WarnByKey(L"kWarn_replace_right_size_picture");
        return;
    }
    if (g_currentTheme == nullptr)
        return;
    // The cell shows the picture only once the theme holds it: a failed copy keeps the old one.
    if (AmazingLayoutAccess().setClockPicture(item->index, zth::sys::wideToUtf8(file)) != 0) {
        WarnByKey(L"kWarn_upload_systemui_pic");
        return;
    }
    // The grid's item leads to the page's own entry by resource name. That entry has to change
    // too, since the grid is refilled from the page's list and the preview reads its paths there.
    const auto own = std::find_if(_clockPictures.begin(), _clockPictures.end(),
                                  [item](const PictureItemInfo& entry) { return entry.resourceName == item->resourceName; });
    if (own != _clockPictures.end())
        own->filePath = file;
    // The cell shows the chosen file; the next reload shows the theme's copy again.
    _clockPicturesSource.reset();
    _grid->setItems(_clockPictures, false);
    _grid->reload();
    if (_preview != nullptr) {
        _preview->Invalidate();
        // The clock shows just the colon, 0 and 8, so replacing another digit changes none of the
        // picture paths used here.
        rebuildClockPreview();
    }
}

// Selects the clock on the canvas when the pictures are clicked, then brings the explanation, the
// listeners of the sheet's select notification and the position panel in line with it.
void CResEditChangeUnlockTimer::selectClock() {
    if (_preview == nullptr)
        return;
    // The former selection is dropped first, and stays dropped when the clock turns out to be
    // absent or fixed.
    if (CDrawItem* selection = _preview->getSelection())
        selection->setSelected(false);
    CDrawItem* group = _preview->findItem(_sheet.clockGroupName);
    if (group == nullptr || group->isFixed())
        return;
    group->setSelected(true);
    ShowLockElementExplain(group, _sheet.video);
    paintManager()->SendNotify(this, _sheet.selectNotify, reinterpret_cast<WPARAM>(group), 0);
    if (_panel != nullptr) {
        StringMap values = RectAttributes(group->getBounds());
        _panel->setValues(values);
    }
}

// Works out the parts' rectangles and pictures first and sums them up in a signature; the group on
// the canvas is replaced only when that signature differs from the one it was added with.
void CResEditChangeUnlockTimer::rebuildClockPreview() {
    if (_preview == nullptr || g_currentTheme == nullptr)
        return;
    // The metrics are reset and filled before the signature test, so they are up to date even when
    // the drawn clock is kept. writeClockGeometry lays out the parts with them.
    const ClockMetrics& metrics = _sheet.metrics;
    *metrics.digitWidth = 100;
    *metrics.digitHeight = 200;
    *metrics.colonWidth = 100;
    std::array<RECT, kClockParts.size()> rects{};
    std::array<std::wstring, kClockParts.size()> pictures;
    // Also goes into the signature, so that a theme of another version does not keep a group with
    // the wrong zone setting.
    const bool zoneChecked = g_currentTheme->getVersion() == kVersionVexo91;
    std::string signature = zoneChecked ? "zone" : "";
    for (std::size_t i = 0; i < kClockParts.size(); ++i) {
        const ClockPart& part = kClockParts[i];
        rects[i] = part.defaultRect;
        StringMap attributes;
        AmazingLayoutAccess().getClockElementAttributes(part.bit, attributes);
        // Empty attributes mean that the layout has no such part, and the default rectangle and
        // sizes stay.
        if (!attributes.empty()) {
            rects[i] = ElementPreviewRect(attributes);
            // The first hour digit sets the size for all four digits in the metrics, whatever the
            // others measure.
            if (part.bit == kClockHour1) {
                *metrics.digitWidth = ElementWidth(attributes);
                *metrics.digitHeight = ElementHeight(attributes);
            } else if (part.bit == kClockColon) {
                *metrics.colonWidth = ElementWidth(attributes);
            }
        }
        for (const PictureItemInfo& picture : _clockPictures)
            if (picture.resourceName == part.picture)
                pictures[i] = picture.filePath;
        // Each part adds its rectangle and its picture's file state, so moving, resizing or
        // changing one of them is enough to have the clock drawn again.
        signature += '|' + RectText(rects[i]) + ' ' + PictureFileState(pictures[i]);
    }
    // The clock as it is drawn already.
    if (_preview->holdsItem(_sheet.clockGroupName, signature))
        return;
    const RECT rect = ClockExtent(rects);
    _preview->removeItem(_sheet.clockGroupName);
    auto* group = new CDrawContainer(rect.left, rect.top, rect.right, rect.bottom);
    group->screenChecked = true;
    group->setZoneChecked(zoneChecked);
    // Children are added in the order of kClockParts, because writeClockGeometry later places them
    // by index. Their rectangles use the same coordinates as the group's, not offsets from its
    // corner.
    for (std::size_t i = 0; i < kClockParts.size(); ++i) {
        auto* part = new CDrawItem(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
        if (!pictures[i].empty())
            part->setImagePath(pictures[i]);
        group->addChild(part);
    }
    // The name is registered ahead of the item and taken back below if the canvas refuses it.
    _preview->registerItemName(_sheet.clockGroupName);
    LockElementRecord record{rect, _sheet.clockGroupName, group};
    record.signature = signature;
    if (!_preview->addItem(record)) {
        // A rectangle the canvas refuses (a negative place) shows no clock.
        _preview->unregisterName(_sheet.clockGroupName);
        delete group;
        // Leaves before the registry is touched, so the deleted group is never entered there.
        return;
    }
    group->pageValue = kLockElementTime;
    // Marked as the clock on both styles: its size is its pictures', so the position panel offers
    // its place only, never a width or height the write-back would not keep.
    group->pageMark = CDrawItem::PageMark::Clock;
    group->videoItem = _sheet.video;
    group->setZOrder(CDrawItem::kTopZOrder);
    // writeBack and explainSelected know the clock by this entry; without it a moved clock would
    // not reach the layout.
    _sheet.registry->set(_sheet.clockGroupName, group);
    _preview->Invalidate();
}

// Finds the moved item in the registry by its pointer and writes it by kind: the clock part by
// part, a text through its own attributes. An item the registry does not hold changes nothing.
void CResEditChangeUnlockTimer::writeBack(CDrawItem* moved) {
    if (moved == nullptr)
        return;
    for (const auto& [name, item] : *_sheet.registry) {
        if (item != moved)
            continue;
        ShowLockElementExplain(item, _sheet.video);
        if (g_currentTheme != nullptr) {
            if (name == _sheet.clockGroupName) {
                writeClockGeometry(*item);
            } else {
                // Only attributes that differ from the stored ones are written, so a text dropped
                // where it was leaves the layout alone.
                const StringMap changed = ChangedRectAttributes(CChangeUnlockTextList::readTextAttributes(name),
                                                                item->getBounds());
                if (!changed.empty())
                    CChangeUnlockTextList::writeTextAttributes(name, changed);
            }
        }
        // Follows the write, because writeClockGeometry may have set the group to other bounds
        // than the drag left.
        if (_panel != nullptr) {
            StringMap values = RectAttributes(item->getBounds());
            _panel->setValues(values);
        }
    }
}

// Turns the group's top-left corner into five part rectangles, commits them together and then
// reads them back to place the drawn group. The sizes come from the metrics that
// rebuildClockPreview stored.
void CResEditChangeUnlockTimer::writeClockGeometry(CDrawItem& group) {
    const RECT bounds = group.getBounds();
    // A layout without a clock shows the default one; the model makes its default clock when the
    // clock's pictures are asked for, so that the moved clock lands in the layout.
    AmazingLayoutAccess access;
    for (const ClockPart& part : kClockParts) {
        StringMap attributes;
        access.getClockElementAttributes(part.bit, attributes);
        if (attributes.empty()) {
            access.clockPictureFiles();
            // One missing part is enough, as the call concerns the clock as a whole.
            break;
        }
    }
    // The parts keep their sizes: a resized group only moves them.
    const int dW = *_sheet.metrics.digitWidth;
    const int dH = *_sheet.metrics.digitHeight;
    const int cW = *_sheet.metrics.colonWidth;
    const int L = bounds.left;
    // With L 10, digits 100 wide and a colon 60 wide, the parts start at 10, 110, 210, 270 and 370
    // and the row ends at 470. The order has to match kClockParts, since the read-back below uses
    // the same index for both.
    const struct {
        std::uint32_t bit;
        int x;
        int w;
    } places[] = {
        {kClockHour1, L, dW},
        {kClockHour2, L + dW, dW},
        {kClockColon, L + 2 * dW, cW},
        {kClockMinute1, L + 2 * dW + cW, dW},
        {kClockMinute2, L + 3 * dW + cW, dW},
    };
    // Every part, the colon included, gets the digits' height and the group's top.
    for (const auto& place : places)
        access.setClockElementAttributes(
            place.bit, RectAttributes(RECT{place.x, bounds.top, place.x + place.w, bounds.top + dH}));
    // A refused move was read back from the file with the whole layout, which the page draws again.
    if (!access.commit())
        return;
    // The drag gave the place only: the group and its parts take the places and sizes the layout
    // now holds, which differ from the drawn ones when the layout's parts were not sized as one
    // row.
    std::array<RECT, kClockParts.size()> shown{};
    for (std::size_t i = 0; i < kClockParts.size(); ++i) {
        StringMap attributes;
        access.getClockElementAttributes(places[i].bit, attributes);
        shown[i] = ElementPreviewRect(attributes);
    }
    const RECT extent = ClockExtent(shown);
    group.setPos(extent.left, extent.top, extent.right, extent.bottom, 0, 0);
    // The children are placed after the group, each by its own rectangle. The second bound
    // protects a group with fewer children than the clock has parts.
    if (auto* container = dynamic_cast<CDrawContainer*>(&group))
        for (std::size_t i = 0; i < shown.size() && i < container->getChildren().size(); ++i)
            container->getChildren()[i]->setPos(shown[i].left, shown[i].top, shown[i].right, shown[i].bottom, 0, 0);
    if (_preview != nullptr)
        _preview->Invalidate();
}

// Copies as many counts as both sides hold: a shorter result leaves the remaining counts at zero,
// and a longer one is cut off.
void CResEditChangeUnlockTimer::showBatchSummary() {
    const std::vector<int>& summary = _grid->batchReplaceResult();
    BatchUploadCounts counts{};
    std::copy_n(summary.begin(), std::min(summary.size(), counts.size()), counts.begin());
    ShowBatchUploadResult(counts, false);
}
