// The simple page's preview column: its header, the grid of preview cells, showing a preview, the
// highlight of a picture's areas and the capture of the shown preview as the theme's preview picture.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "editkit/pictures/pathTexts.h"
#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/colorAndPictureManagerPage.h"
#include "editkit/simple/colorAndPictureSetPage.h"
#include "editkit/simple/drawPictrue.h"
#include "editkit/simple/imagePointTable.h"
#include "editkit/simple/pictureItem.h"
#include "model/theme/themeResource.h"
#include "model/utils/imageEncoderLookup.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/textUI.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace {

constexpr DWORD kHintTextColor = 0xFF878E9D;
constexpr DWORD kSwatchColor = 0xFF9FCEFF;
constexpr DWORD kSelectedFrameColor = 0xFF016CFF;
constexpr int kSelectedFrameSize = 2;
constexpr int kHeaderIndent = 30;
// The grid's gaps between cells, at full scale and at 1024 pixels or less, for three previews and
// for any other number.
constexpr int kGapThree = 87;
constexpr int kGapOther = 34;
// Used as they stand and not multiplied by the scale. At 0.8, scaling would truncate 87 to 69 and
// 34 to 27, so these gaps are slightly wider than the scaled ones.
constexpr int kNarrowGapThree = 73;
constexpr int kNarrowGapOther = 28;
constexpr int kRowGap = 5;
// The hint wraps to two lines and the legend is wider in English.
constexpr int kHintHeight = 15;
constexpr int kEnglishHintHeight = 30;
// Tall enough for the legend's text in either language.
constexpr int kLegendHeight = 18;
constexpr int kLegendWidth = 56;
constexpr int kEnglishLegendWidth = 140;
// The capture starts at this JPEG quality and steps down by 10 while the theme refuses the picture.
constexpr int kFirstCaptureQuality = 80;
constexpr int kCaptureQualityStep = 10;
// Characters of a capture's file name without the terminating zero. The buffer has one element
// more for it, and snprintf cuts off a longer name instead of writing past the end.
constexpr std::size_t kMaxCaptureNameLength = 260;

// The users preview has no set page of its own: it shows the notification panel's.
const std::wstring kUsers = L"users";

std::wstring wide(const std::string& text) {
    return zth::sys::pathToWide(text);
}
std::string narrow(const std::wstring& text) {
    return zth::sys::wideToUtf8(text);
}

}  // namespace

// Returns true when the bitmap is not null, a JPEG encoder is found, the picture object is valid
// and the file is written. The tests run in that order and stop at the first failure, so nothing
// is written with an unset encoder id. Callers get no reason for a failure.
bool saveBitmapAsJpeg(HBITMAP bitmap, const std::wstring& path, int quality) {
    if (bitmap == nullptr)
        return false;
    zth::gdiplus::Bitmap picture(zth::win::GetBitmapSurface(bitmap));
    zth::gdiplus::ClassId jpeg{};
    return GetEncoderClsid(L"image/jpeg", &jpeg) >= 0 && picture.GetLastStatus() == zth::gdiplus::Ok &&
           picture.Save(path, jpeg, quality) == zth::gdiplus::Ok;
}

// Fills the column from top to bottom: title, hint, legend with its colour swatch, then the grid.
// _previewNames must be filled before the call, because the number of previews picks the grid's
// gap here.
void CColorAndPictureManagerPage::buildPreviewColumn(ZVerticalBox* column) {
    column->addSpacing(20);
    _titleLabel = new CLabelUI;
    _titleLabel->SetTextStyle(DT_SINGLELINE);
    _titleLabel->SetFixedHeight(20);
    _titleLabel->SetText(GetLanguageText(L"kTransformation_lock_preview_or_select_area").c_str());
    _titleLabel->SetFont(1);
    _titleLabel->SetPadding(RECT{kHeaderIndent, 0, 0, 0});
    column->Add(_titleLabel);
    column->addSpacing(10);

    auto* header = new ZVerticalBox;
    // Room for the taller English hint whatever the language: 30 + 5 + 18 = 53 pixels. In the
    // other case the content needs 15 + 5 + 18 = 38, and the rest stays empty, so a language
    // change does not move the grid below.
    header->SetFixedHeight(kEnglishHintHeight + 5 + kLegendHeight);
    _hintText = new CTextUI;
    _hintText->SetTextStyle(0);
    _hintText->SetFixedHeight(kHintHeight);
    _hintText->SetText(GetLanguageText(L"key_simple_preview_second").c_str());
    _hintText->SetFont(0);
    _hintText->SetTextColor(kHintTextColor);
    _hintText->SetShowHtml(true);
    _hintText->SetPadding(RECT{kHeaderIndent, 0, 0, 0});
    header->Add(_hintText);
    header->addSpacing(5);
    auto* legendRow = new ZHorizontalBox;
    legendRow->SetFixedHeight(kLegendHeight);
    _legendLabel = new CLabelUI;
    _legendLabel->SetTextStyle(0);
    _legendLabel->SetFixedHeight(kLegendHeight);
    _legendLabel->SetText(GetLanguageText(L"key_simple_preview_third").c_str());
    _legendLabel->SetFont(0);
    _legendLabel->SetTextColor(kHintTextColor);
    _legendLabel->SetPadding(RECT{kHeaderIndent, 0, 0, 0});
    legendRow->Add(_legendLabel);
    // The colour of the highlighted areas. Not sized to its (empty) text: it keeps its 12 pixels.
    auto* swatch = new CLabelUI;
    swatch->SetFixedWidth(12);
    swatch->SetFixedHeight(12);
    swatch->SetBkColor(kSwatchColor);
    swatch->SetPadding(RECT{2, 2, 0, 0});
    legendRow->Add(swatch);
    header->Add(legendRow);
    column->Add(header);
    column->addSpacing(35);

    _previewGrid = new ZFlowView;
    // The page itself answers the grid's questions through numberOfCells, cellSize and
    // cellAtIndex, so it has to outlive the grid's use of it.
    _previewGrid->setDataSource(this);
    const bool three = _previewNames.size() == 3;
    const double scale = screenScale();
    // The scale 0.8 stands for the narrow screen and takes its own pair of gaps. Other scales
    // multiply and truncate: with three previews a scale of 1.0 gives 87 and 0.9 gives 78, from
    // 78.3.
    const int gap = scale == 0.8 ? (three ? kNarrowGapThree : kNarrowGapOther)
                                 : static_cast<int>(scale * (three ? kGapThree : kGapOther));
    _previewGrid->setSpacing(gap, kRowGap);
    _previewColumn = column;
    column->Add(_previewGrid);
    // Sized for the language from the start, so that the swatch follows the legend's text.
    relabelPreviewHeader();
}

// Puts the texts of the current language into the header and resizes the hint and the legend to
// fit them. The title keeps its height. buildPreviewColumn ends with this call, so the sizes for a
// language are decided in this one place; controls that are null are skipped.
void CColorAndPictureManagerPage::relabelPreviewHeader() {
    const bool english = GetUiLanguage() == 1;
    if (_titleLabel != nullptr)
        _titleLabel->SetText(GetLanguageText(L"kTransformation_lock_preview_or_select_area").c_str());
    if (_hintText != nullptr) {
        _hintText->SetText(GetLanguageText(L"key_simple_preview_second").c_str());
        _hintText->SetFixedHeight(english ? kEnglishHintHeight : kHintHeight);
    }
    if (_legendLabel != nullptr) {
        _legendLabel->SetText(GetLanguageText(L"key_simple_preview_third").c_str());
        // The legend has a fixed width because the swatch comes right after it in the row. A width
        // that did not follow the language would cut the text or leave a gap before the swatch.
        _legendLabel->SetFixedWidth(english ? kEnglishLegendWidth : kLegendWidth);
    }
}

int CColorAndPictureManagerPage::numberOfCells() {
    return static_cast<int>(_previewNames.size());
}

// A grid cell holds the preview and its caption under it: the grid clips what lies outside a cell.
SIZE CColorAndPictureManagerPage::cellSize() {
    return SIZE{_cellWidth, _cellHeight + CCDrawPictureCell::captionSpace()};
}

// Makes a new cell for a valid index and returns null for one outside _previewNames. The cell
// starts with name and sizes alone; caption and picture content are added if _previewData has an
// entry under that name, so a preview without data still gets a cell.
CControlUI* CColorAndPictureManagerPage::cellAtIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _previewNames.size())
        return nullptr;
    const std::wstring name = wide(_previewNames[index]);
    auto* cell =
        new CCDrawPictureCell(index, wide(_moduleKey), name, _previewWidth, _previewHeight, _cellWidth, _cellHeight);
    const auto found = _previewData.find(name);
    if (found != _previewData.end()) {
        cell->caption()->SetText(found->second.caption.c_str());
        if (CDrawPictrue* picture = cell->picture()) {
            // The cell's picture works on its own copy of the preview's data. Later changes to
            // _previewData do not reach a cell that is already built, and the highlight set on a
            // cell does not reach _previewData.
            picture->info() = found->second;
            picture->drawnFlag() = false;
            // The shared table is loaded before the picture gets a pointer to it. Another table is
            // handed over as it is, and a null one leaves the picture's own slot untouched.
            if (_pointTable == &g_imagePointTable)
                EnsureImageInfoDescLoaded();
            if (_pointTable != nullptr)
                picture->pointTableSlot() = _pointTable;
        }
    }
    // Runs after the caption's text is set, and also for a cell that found no data.
    cell->updateCaption();
    return cell;
}

// Compares UTF-8 texts exactly and returns the first match, or -1 for an unknown name. The result
// is also the cell's index in the grid, since cellAtIndex reads the same list.
int CColorAndPictureManagerPage::previewIndexOf(const std::wstring& previewName) const {
    const std::string name = narrow(previewName);
    for (std::size_t i = 0; i < _previewNames.size(); ++i)
        if (_previewNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

CControlUI* CColorAndPictureManagerPage::listItemAt(int index) const {
    return _previewGrid != nullptr ? _previewGrid->GetItemAt(index) : nullptr;
}

// Names and data are emptied together because the data is looked up by those names. The selection
// returns to 0, so that no index into the old list remains in it.
void CColorAndPictureManagerPage::clearPreviewTables() {
    _previewNames.clear();
    _previewData.clear();
    _selectedPreview = 0;
}

// Makes a preview the shown one: its set page gets the data, its cell gets the frame and the tab
// turns to the page. A negative index, as previewIndexOf returns for an unknown name, changes
// nothing.
void CColorAndPictureManagerPage::showPreview(const std::wstring& previewName, int index) {
    if (index < 0)
        return;
    // Stored before the test for the tab, so the choice is remembered even when there is no tab
    // yet. _currentPreview, which the capture uses, changes only when the rest of the method runs.
    _selectedPreview = index;
    if (_setPageTab == nullptr)
        return;
    // The page is filled before the tab turns to it. An index past the pages or an empty slot
    // skips this step, and the cell is still framed.
    if (static_cast<std::size_t>(index) < _setPages.size() && _setPages[index] != nullptr)
        _setPages[index]->setData(index, previewName, pictureDataOf(previewName));
    selectPreviewCell(previewName);
    if (_screenCaptureButton != nullptr)
        _screenCaptureButton->SetVisible(false);
    // Called while _currentPreview still holds the previous preview, so code in this step must
    // take the new index from its argument and not from that field.
    onPreviewSelected(index, previewName);
    _currentPreview = index;
    _setPageTab->SelectItem(previewName == kUsers ? 0 : index);
}

// Goes through all cells and not just the new one, because the same pass takes the frame off the
// cell that had it. A name that matches no cell leaves the grid without a frame.
void CColorAndPictureManagerPage::selectPreviewCell(const std::wstring& previewName) {
    if (_previewGrid == nullptr)
        return;
    // Only the preview shown carries the frame, also where two previews share a set page: two
    // frames would leave the designer guessing which preview is shown.
    for (int i = 0; i < _previewGrid->cellCount(); ++i) {
        auto* cell = dynamic_cast<CCDrawPictureCell*>(_previewGrid->cellAt(i));
        if (cell != nullptr)
            cell->setSelected(cell->sampleName() == previewName);
    }
}

// Puts the frame back from the stored index, without refilling the set page or turning the tab.
// The range test matters because the list of names may have become shorter since the index was
// stored.
void CColorAndPictureManagerPage::reselectCurrentPreview() {
    if (isSimpleModuleShown() && _selectedPreview > 0 &&
        static_cast<std::size_t>(_selectedPreview) < _previewNames.size())
        selectPreviewCell(wide(_previewNames[_selectedPreview]));
}

// Three messages are handled here: one restores the frame, the other two start and end the
// highlight for the picture row that sent them. Other types pass without effect.
void CColorAndPictureManagerPage::onPreviewMessages(TNotifyUI& msg) {
    const std::wstring type = msg.sType.str();
    if (type == kMessageSetPreviewIndex)
        reselectCurrentPreview();
    else if (type == kNotifyPicHint)
        hoverPictureEntry(msg.pSender, false);
    else if (type == kNotifyPicHintReset)
        hoverPictureEntry(msg.pSender, true);
}

// Keeps at most one picture's areas highlighted. Entering a row first clears the entry remembered
// in _hoveredPicture and then marks the new one; leaving clears the remembered entry, not the
// sender's. Senders that are not picture rows, null included, are ignored.
void CColorAndPictureManagerPage::hoverPictureEntry(CControlUI* row, bool clear) {
    const auto* item = dynamic_cast<CPictureItem*>(row);
    if (item == nullptr)
        return;
    if (clear) {
        // A copy, because highlightEntryAreas takes its entry by reference and overwrites
        // _hoveredPicture while it runs.
        const SimplePictureEntry hovered = _hoveredPicture;
        highlightEntryAreas(hovered, true);
        return;
    }
    const SimplePictureEntry entry = item->entry();
    const SimplePictureEntry hovered = _hoveredPicture;
    // Clearing comes first. In the reverse order it would blank _hoveredPicture after the new
    // entry was stored, and the next leave message would find nothing to clear.
    highlightEntryAreas(hovered, true);
    highlightEntryAreas(entry, false);
}

// Finds the areas in two steps: the module title gives the preview, the picture name gives its
// list of targets. Where either is missing or the list is empty, it returns before touching
// _hoveredPicture, so an entry without areas is not remembered as hovered.
void CColorAndPictureManagerPage::highlightEntryAreas(const SimplePictureEntry& entry, bool clear) {
    // On the set pages an entry's module title is its preview's name.
    const auto preview = _previewData.find(entry.moduleTitle);
    if (preview == _previewData.end())
        return;
    const auto targets = preview->second.selectionTargets.find(narrow(entry.pictureName));
    if (targets == preview->second.selectionTargets.end() || targets->second.empty())
        return;
    const std::vector<SimpleColorEntry> list = targets->second;
    _hoveredPicture = clear ? SimplePictureEntry{} : entry;
    for (const SimpleColorEntry& target : list)
        highlightTarget(target, clear);
}

// Marks or unmarks the resources of one target, which may lie in another preview than the hovered
// entry's. Colour targets are looked up among the items, the others among the hotspots, first in
// the page's data and then in the cell's own copy, where the flag is set.
void CColorAndPictureManagerPage::highlightTarget(const SimpleColorEntry& target, bool clear) {
    const std::wstring key = wide(target.previewName);
    const auto data = _previewData.find(key);
    if (data == _previewData.end())
        return;
    for (const std::string& name : target.resourceNames) {
        const bool known =
            target.isColour ? std::any_of(data->second.items.begin(), data->second.items.end(),
                                          [&](const SimpleItem& item) { return item.resourceName == name; })
                            : std::any_of(data->second.hotspots.begin(), data->second.hotspots.end(),
                                          [&](const SimplePreviewHotspot& spot) { return spot.resourceName == name; });
        if (!known)
            continue;
        auto* cell = dynamic_cast<CCDrawPictureCell*>(listItemAt(previewIndexOf(key)));
        CDrawPictrue* picture = cell != nullptr ? cell->picture() : nullptr;
        if (picture == nullptr)
            continue;
        if (target.isColour) {
            if (SimpleItem* layer = picture->findItemByName(name))
                layer->selected = !clear;
        } else if (SimplePreviewHotspot* spot = picture->findPoint(name)) {
            spot->selected = !clear;
        }
        // The shown preview's frame gives way to the highlight: its border goes to 0 while areas
        // are marked and back to 2 when they are cleared. Cells that are not selected keep their
        // border as it is.
        if (cell->isSelected()) {
            picture->SetBorderSize(clear ? kSelectedFrameSize : 0);
            picture->SetBorderColor(kSelectedFrameColor);
        }
        // The changed flag shows only after a new drawing, so the picture is marked as not drawn
        // before its cell is invalidated.
        picture->drawnFlag() = false;
        cell->invalidatePicture();
    }
}

// Writes the shown preview's canvas as a JPEG and offers it to the theme, with lower quality at
// each new try. It needs a grid, a theme and a valid _currentPreview, and returns without a
// message if one is missing.
void CColorAndPictureManagerPage::captureSimplePreview() {
    if (_previewGrid == nullptr || g_currentTheme == nullptr || _currentPreview < 0 ||
        static_cast<std::size_t>(_currentPreview) >= _previewNames.size())
        return;
    auto* cell = dynamic_cast<CCDrawPictureCell*>(listItemAt(_currentPreview));
    CDrawPictrue* picture = cell != nullptr ? cell->picture() : nullptr;
    if (picture == nullptr)
        return;
    const std::wstring folder = GetProgramFolderPath() + L"screencapture/";
    std::error_code error;
    // The error code overload does not throw. If the folder cannot be made, the writes below fail
    // and the user gets the warning at the end.
    std::filesystem::create_directories(std::filesystem::path(folder), error);
    char name[kMaxCaptureNameLength + 1] = {};
    // Module "contacts" with preview 2 gives "preview_contacts_2.jpg". The "mms" module uses
    // number 0 for all its previews, so a new capture there overwrites the file of the last one.
    std::snprintf(name, sizeof(name), "preview_%s_%d.jpg", _moduleKey.c_str(),
                  _moduleKey == "mms" ? 0 : _currentPreview);
    const std::string fileName = name;
    const std::string path = narrow(folder) + fileName;
    // The file name less its extension and the number before it.
    const std::string stem = fileName.substr(0, fileName.rfind('.'));
    // For "preview_contacts_2.jpg" the stem is "preview_contacts_2" and the prefix
    // "preview_contacts_".
    const std::string prefix = stem.substr(0, stem.size() - 1);

    int quality = kFirstCaptureQuality;
    int result = -1;
    do {
        const bool saved = saveBitmapAsJpeg(picture->canvasBitmap(), wide(path), quality);
        // Lowered before the failed write is tested, because continue jumps to the loop's
        // condition: otherwise a write that keeps failing would loop forever. The tries run from
        // 80 down to 0, nine at most; after the last one quality is -10.
        quality -= kCaptureQualityStep;
        // A picture that could not be written is not offered: the theme would take an older one.
        if (!saved)
            continue;
        // Zero means accepted. The value is set first, and only when that is refused is the
        // picture added under its prefix; if both fail, the next round overwrites the same file at
        // lower quality.
        result = g_currentTheme->setValue({"preview"}, fileName, path);
        if (result != 0) {
            std::string added;
            result = g_currentTheme->addPreviewPicture(path, prefix, added);
        }
    } while (result != 0 && quality > -1);

    // The start value -1 survives when no write succeeded, so that case ends in the warning as
    // well.
    if (result == 0)
        ShowMessageBoxByKeys(L"kScreen_Capture_remind", L"kDialog_Title_Desc_Info", g_mainWindowHandle, kOkButtonOnly,
                             0, L"", L"");
    else
        WarnByKey(L"kWarn_error_screencapture_pic");
}
