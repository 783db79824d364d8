// The icon style page: the background, mask and cover grids and the sample icon's layers.
#include "modules/global_icons/resEditOtherIconSample.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/pathTexts.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/iconGridLayout.h"
#include "modules/global_icons/otherIconShared.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/dialogs.h"
#include "platform/win/screen.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

namespace {

// ReloadFromTheme reads this node's children into _style, and onReplacePicture writes single
// values back under the same node, so both have to use this one path.
const NodePath kModeNode{"icons", "thirdparty", "mode"};

constexpr int kCellSide = 80;
// The grids' own file buttons and the dialog opened from the placeholder cell share this filter,
// so both ways of adding a background offer the same files.
constexpr int kPngFilter = 0;
// Arrangement of IconGridLayout with the three picture layers.
constexpr int kLayeredArrangement = 3;
constexpr int kBackgroundLayer = 1;
constexpr int kMaskLayer = 2;
constexpr int kCoverLayer = 3;
// Every background number the model takes: 0 is the unnumbered "icon_background.png".
constexpr int kHighestNumber = 99;

// The area of the three grids and the explaining picture is laid out this wide.
constexpr int kAreaWidth = 560;
constexpr RECT kNarrowPadding{0, 28, 0, 0};
// What the lines beside the mask and cover grids need: the grid, the gap, the caption and the size
// value; the background's lines stand one above the other, narrower.
constexpr int kLayersLeastWidth = 96 + 8 + 80 + 56;

// The prefix ends in an underscore, so it does not match the unnumbered name, which
// BackgroundNumber therefore tests on its own. The mark below has no underscore and matches both
// kinds.
constexpr std::wstring_view kBackgroundPrefix = L"icon_background_";
constexpr const char* kBackgroundMark = "icon_background";
constexpr const wchar_t* kUnnumberedBackground = L"icon_background.png";

// Pads the number to two digits: 7 gives "icon_background_07.png" and 12 gives
// "icon_background_12.png". A two-digit name has 22 characters and fits the buffer of 32 with its
// end mark. The unnumbered name never comes from here; 0 would give "icon_background_00.png".
std::wstring backgroundName(int number) {
    wchar_t name[32];
    std::swprintf(name, 32, L"%ls%02d.png", std::wstring(kBackgroundPrefix).c_str(), number);
    return name;
}

}  // namespace

CResEditOtherIconSample::CResEditOtherIconSample(CPaintManagerUI* manager, CDrawPreview* preview)
    : ZLayoutPage(manager, L"res_edit_icon_other_sample_page.xml"), _preview(preview) {}

CResEditOtherIconSample::~CResEditOtherIconSample() = default;

// Reads the number between the prefix and ".png". "icon_background_07.png" and
// "icon_background_7.png" both give 7, while "icon_background_123.png" and
// "icon_background_a1.png" give -1. Callers take a negative result as a picture that cannot be
// addressed by number.
int CResEditOtherIconSample::BackgroundNumber(const std::wstring& name) {
    if (name == kUnnumberedBackground)
        return 0;
    if (!name.starts_with(kBackgroundPrefix) || !name.ends_with(L".png"))
        return -1;
    // The 4 is the length of ".png". Prefix and ending cannot overlap, because the prefix ends in
    // an underscore, so the length never drops below zero.
    const std::wstring digits = name.substr(kBackgroundPrefix.size(), name.size() - kBackgroundPrefix.size() - 4);
    // At most two digits pass, all of them 0 to 9, so stoi below can neither throw nor overflow.
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return -1;
    return std::stoi(digits);
}

// Builds one of the three grids with this page as its owner; onNotify accepts only messages whose
// sender is the page. The background flag turns on click notices and the delete button, because
// only backgrounds can be chosen, added and removed. The mask and the cover are single pictures
// that can just be replaced.
ZResPicturePage* CResEditOtherIconSample::makeGrid(const wchar_t* name, std::vector<PictureItemInfo>& items,
                                                   bool background) {
    auto* grid = new ZResPicturePage(this, false, nullptr, kCellSide, kCellSide, 0, 0);
    grid->setNotifyClicks(background);
    grid->setShowCellBorder(true);
    grid->setShowFileButtons(true);
    grid->setShowDeleteButton(background);
    grid->setCellSize(kCellSide, kCellSide);
    grid->setName(name);
    grid->setFileFilter(kPngFilter);
    // The backgrounds are added through their placeholder cell.
    grid->setShowAddCell(false);
    grid->setItems(items, false);
    grid->setFramedPictureStyle();
    return grid;
}

// Looks up the layout's places, creates the three grids and puts each into its column. The grids
// are filled later by ReloadFromTheme; here their lists are still empty.
void CResEditOtherIconSample::initControls() {
    CPaintManagerUI* manager = paintManager();
    CControlUI* first = manager->FindControl(L"ResEditIconOtherSampleFirst");
    CControlUI* second = manager->FindControl(L"ResEditIconOtherSampleSec");
    CControlUI* third = manager->FindControl(L"ResEditIconOtherSampleThird");
    _backdrop = manager->FindControl(L"ResEditIconOtherSamplePic");
    _backgroundGrid = makeGrid(L"ResEditIconOtherSampleDB", _backgrounds, true);
    _maskGrid = makeGrid(L"ResEditIconOtherSampleMB", _mask, false);
    _coverGrid = makeGrid(L"ResEditIconOtherSampleZZ", _cover, false);
    // If the layout lacks a column, its grid goes straight into the page, so the grid pointers are
    // set whatever the layout holds.
    AddToContainer(first != nullptr ? first : this, _backgroundGrid);
    AddToContainer(second != nullptr ? second : this, _maskGrid);
    AddToContainer(third != nullptr ? third : this, _coverGrid);
    for (ZResPicturePage* grid : {_backgroundGrid, _maskGrid, _coverGrid})
        grid->reload();
    _area = dynamic_cast<CContainerUI*>(manager->FindControl(L"Hor_other_samlpe"));
    if (CControlUI* area = _area) {
        const int screen = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
        // A result of zero or less leaves the area's width unlimited. Only when the area gets
        // exactly its design width of 560 is the top padding of 28 applied as well.
        const int width = OtherIconAreaWidth(kAreaWidth, screen);
        if (width > 0)
            area->SetMaxWidth(width);
        if (width == kAreaWidth)
            area->SetPadding(kNarrowPadding);
    }
}

// Decides whether the legend picture fits before the base class lays out the children, so that the
// same pass already uses the new visibility. If the area or the picture was not found, it is a
// plain layout.
void CResEditOtherIconSample::SetPos(RECT rc, bool bNeedInvalidate) {
    if (_area != nullptr && _backdrop != nullptr) {
        int width = rc.right - rc.left;
        // A maximum width of zero or less means that initControls set no limit, and the page's
        // full width counts.
        if (_area->GetMaxWidth() > 0)
            width = std::min(width, _area->GetMaxWidth());
        const RECT inset = _area->GetInset();
        const RECT padding = _backdrop->GetPadding();
        // What is left for the grids and their captions once the insets, the legend and its side
        // padding are taken off. With an area of 560, no insets or padding and a legend 300 wide,
        // 260 remain, which is at least 240, so the legend shows; a legend 330 wide would leave
        // 230 and be hidden.
        const int layers = width - inset.left - inset.right - _backdrop->GetFixedWidth() - padding.left - padding.right;
        const bool legend = layers >= kLayersLeastWidth;
        // The visibility is touched only when it changes, so that an ordinary layout pass does not
        // set it again.
        if (_backdrop->IsVisible() != legend)
            _backdrop->SetVisible(legend);
    }
    ZLayoutPage::SetPos(rc, bNeedInvalidate);
}

void CResEditOtherIconSample::onNotify(TNotifyUI& msg) {
    if (msg.pSender != this)
        return;
    // The message carries the grid's pointer and the cell's index. The handlers compare the
    // pointer with the page's own grids and check the index range before using either.
    auto* grid = reinterpret_cast<ZResPicturePage*>(msg.wParam);
    const int index = static_cast<int>(msg.lParam);
    if (msg.sType == kNofitySelectSamplePicture)
        ReloadFromTheme();
    else if (msg.sType == kAddPictureNotify)
        onAddBackground(grid);
    else if (msg.sType == kReplacePictureNotify)
        onReplacePicture(grid, index);
    else if (msg.sType == kNotifyClickPictures)
        onClickBackground(grid, index);
    else if (msg.sType == kDelPictureNotify)
        onDeleteBackground(grid, index);
}

// Reaches only the texts held by the layout. The lines inside the mask and cover cells and the
// language of the legend picture are set by ReloadFromTheme.
void CResEditOtherIconSample::ApplyLanguage() {
    for (const wchar_t* key :
         {L"kIcon_thirdIcon_style_floor", L"kIcon_thirdIcon_style_mask", L"kIcon_thirdIcon_style_cover",
          L"kIcon_thirdIcon_size", L"kIcon_thirdIcon_fomat", L"kIcon_thirdIcon_picfomat", L"kIcon_thirdIcon_picsize"})
        ApplyLanguageTextForKey(key);
}

// Rebuilds the page from the theme. _style has to be read before the fill methods run, since they
// take their pictures from it and not from the theme. The preview is emptied first, so that a
// repeated reload does not pile up sample icons.
void CResEditOtherIconSample::ReloadFromTheme() {
    if (_preview != nullptr)
        _preview->removeAllItems();
    if (g_currentTheme != nullptr) {
        _style = g_currentTheme->getChildren(kModeNode);
        IconGridLayout layout(_preview);
        layout.setMode(g_currentTheme->getVersion(), GetUiLanguage());
        // One sample icon is enough here; its background, mask and cover are set afterwards
        // through setLayer by the fill methods.
        layout.arrange(kLayeredArrangement,
                       {IconGridEntry{"com.sina.weibo.png", "./skin/ZRThemeDesign/com.sina.weibo.png"}});
    }
    if (_backgroundGrid != nullptr)
        fillBackgroundList();
    if (_maskGrid != nullptr)
        fillSingleList(_mask, _maskGrid, "icon_mask.png", kMaskLayer);
    if (_coverGrid != nullptr)
        fillSingleList(_cover, _coverGrid, "icon_border.png", kCoverLayer);
    if (_backdrop != nullptr)
        _backdrop->SetBkImage(GetUiLanguage() == 1 ? L"thirdicon_en.jpg" : L"thirdicon_cn.jpg");
    AddOtherIconStatusBar(_preview, paintManager());
}

// The cell for adding a background. Its fixed flag is what tells it from a real background: a
// click on it opens the file dialog, addBackground looks for it, and deleting it is refused.
PictureItemInfo CResEditOtherIconSample::placeholder() const {
    PictureItemInfo entry;
    entry.filePath = GetProgramFolderPath() + L"skin/ZRThemeDesign/png/add-new.png";
    entry.fixed = true;
    return entry;
}

// Collects the theme's backgrounds, up to kMaxBackgrounds cells, and restarts the numbering state.
// Freed numbers are dropped because they belong to the list that is being replaced.
void CResEditOtherIconSample::fillBackgroundList() {
    _backgrounds.clear();
    _freedNumbers.clear();
    _highestNumber = -1;
    for (const auto& [name, path] : _style) {
        if (name.find(kBackgroundMark) == std::string::npos)
            continue;
        const std::wstring wide = zth::sys::utf8ToWide(name);
        // Taken before the limit is checked, so that backgrounds beyond the four shown still count
        // and a new one does not get a number at or below theirs.
        _highestNumber = std::max(_highestNumber, BackgroundNumber(wide));
        if (static_cast<int>(_backgrounds.size()) >= kMaxBackgrounds)
            continue;
        PictureItemInfo entry;
        entry.resourceName = wide;
        entry.displayName = wide;
        entry.filePath = zth::sys::pathToWide(path);
        _backgrounds.push_back(std::move(entry));
    }
    // Taken before the placeholder is appended, so that the add picture never becomes the sample
    // icon's background.
    const std::wstring first = _backgrounds.empty() ? L"" : _backgrounds.front().filePath;
    // Two backgrounds give three cells, three give four, and four leave no room for the
    // placeholder. The other methods rely on this: fewer than four backgrounds means that a
    // placeholder is present.
    if (static_cast<int>(_backgrounds.size()) < kMaxBackgrounds)
        _backgrounds.push_back(placeholder());
    setLayer(kBackgroundLayer, first);
    showBackgrounds();
}

// Fills a list of exactly one cell. A picture the theme lacks still gets its cell with its name,
// because onReplacePicture stores the chosen file under that name.
void CResEditOtherIconSample::fillSingleList(std::vector<PictureItemInfo>& list, ZResPicturePage* grid,
                                             const char* name, int layer) {
    list.clear();
    const auto found = _style.find(name);
    PictureItemInfo entry;
    entry.resourceName = zth::sys::utf8ToWide(name);
    entry.displayName = entry.resourceName;
    // The cell's first line shows formatText, the second sizeText.
    entry.formatText = GetLanguageText(L"kIcon_thirdIcon_picfomat") + L"png";
    entry.sizeText = GetLanguageText(L"kIcon_thirdIcon_picsize") + L"192*192";
    entry.filePath = found != _style.end() ? zth::sys::pathToWide(found->second) : L"";
    list.push_back(entry);
    setLayer(layer, entry.filePath);
    grid->setItems(list, false);
    grid->reload();
}

// To be called after adding, deleting or refilling _backgrounds, because the grid shows the new
// list only once it is handed over and reloaded. The grid must exist; this is not checked here.
void CResEditOtherIconSample::showBackgrounds() {
    _backgroundGrid->setItems(_backgrounds, false);
    _backgroundGrid->reload();
}

// Changes only the preview, never the theme. Any layer number other than background or mask is
// treated as the cover.
void CResEditOtherIconSample::setLayer(int layer, const std::wstring& path) {
    if (_preview == nullptr)
        return;
    if (layer == kBackgroundLayer)
        _preview->setItemsLayerPicture1(path);
    else if (layer == kMaskLayer)
        _preview->setItemsLayerPicture2(path);
    else
        _preview->setItemsLayerPicture3(path);
    _preview->Invalidate();
}

// Asks _style and not the visible list, so that backgrounds beyond the four shown are found too.
// For this to hold, every add and delete must also update _style.
bool CResEditOtherIconSample::numberInUse(int number) const {
    const std::string name = zth::sys::wideToUtf8(backgroundName(number));
    return _style.contains(name);
}

// Gives back freed numbers first, the last freed one first, then counts up from the highest number
// seen. With a highest number of 5 and 2 and then 4 freed, the next results are 4, 2 and 6. A
// freed number that is taken again by then is dropped.
int CResEditOtherIconSample::nextBackgroundNumber() {
    while (!_freedNumbers.empty()) {
        const int number = _freedNumbers.back();
        _freedNumbers.pop_back();
        if (number > 0 && !numberInUse(number))
            return number;
    }
    // With no numbered background the highest number is -1 or 0, and counting starts at 1.
    int number = std::max(_highestNumber, 0) + 1;
    // If everything up to 99 is taken, the result is 100, so the caller has to check the code that
    // setIconBackground returns.
    while (number <= kHighestNumber && numberInUse(number))
        ++number;
    return number;
}

// A click on a real background only shows it on the sample icon; the theme stays as it is. A click
// on the placeholder asks for a file and adds it.
void CResEditOtherIconSample::onClickBackground(ZResPicturePage* grid, int index) {
    if (grid != _backgroundGrid || _preview == nullptr || index < 0 || index >= static_cast<int>(_backgrounds.size()))
        return;
    if (!_backgrounds[index].fixed) {
        setLayer(kBackgroundLayer, _backgrounds[index].filePath);
        return;
    }
    // The buffer starts zeroed, so if the dialog writes nothing, addBackground gets an empty name
    // and returns.
    std::array<wchar_t, kDialogPathCapacity> file{};
    OpenPictureFileDialog(file.data(), kPngFilter, g_mainWindowHandle);
    addBackground(file.data());
}

void CResEditOtherIconSample::onAddBackground(ZResPicturePage* grid) {
    if (grid == _backgroundGrid && grid != nullptr)
        addBackground(grid->chosenFile());
}

// Stores the file in the theme first and updates _style, the highest number and the grid only
// after that succeeded, so a refused file leaves the page's pictures unchanged.
void CResEditOtherIconSample::addBackground(const std::wstring& file) {
    if (file.empty() || !CheckLowerCaseExtension(file) || g_currentTheme == nullptr)
        return;
    const auto slot = std::find_if(_backgrounds.begin(), _backgrounds.end(),
                                   [](const PictureItemInfo& entry) { return entry.fixed; });
    // No placeholder means that four backgrounds are already shown, and no further one is taken.
    if (slot == _backgrounds.end())
        return;
    const int number = nextBackgroundNumber();
    const std::string path = zth::sys::wideToUtf8(file);
    const int code = g_currentTheme->setIconBackground(static_cast<std::uint32_t>(number), path);
    if (code != 0) {
        // The number was not used, so it goes back and the next attempt gets it again.
        _freedNumbers.push_back(number);
        WarnIconUploadCode(code);
        return;
    }
    const std::wstring name = backgroundName(number);
    _style[zth::sys::wideToUtf8(name)] = path;
    _highestNumber = std::max(_highestNumber, number);
    PictureItemInfo entry;
    entry.resourceName = name;
    entry.displayName = name;
    entry.filePath = file;
    // The placeholder counts as a cell. Three backgrounds and the placeholder make four, so the
    // new picture overwrites the placeholder; with fewer it is inserted before it and the
    // placeholder stays last.
    const bool full = static_cast<int>(_backgrounds.size()) >= kMaxBackgrounds;
    if (full)
        *slot = entry;
    else
        _backgrounds.insert(slot, entry);
    showBackgrounds();
    setLayer(kBackgroundLayer, file);
}

// Removes the picture from the theme, then from _style and the list, and frees its number for the
// next upload.
void CResEditOtherIconSample::onDeleteBackground(ZResPicturePage* grid, int index) {
    // Two cells are one background and the placeholder, so the last background cannot be deleted.
    if (static_cast<int>(_backgrounds.size()) <= 2) {
        zth::win::MessageBoxW(nullptr, L"Only One", L"Remind", zth::win::MB_OK);
        return;
    }
    if (grid != _backgroundGrid || index < 0 || index >= static_cast<int>(_backgrounds.size()) ||
        _backgrounds[index].fixed || g_currentTheme == nullptr)
        return;
    const int number = BackgroundNumber(_backgrounds[index].resourceName);
    // A name that contains the mark but does not follow the numbering gives -1 and is refused
    // here, before it is cast to an unsigned number.
    if (number < 0 || g_currentTheme->removeIconBackground(static_cast<std::uint32_t>(number)) != 0) {
        WarnByKey(L"kWarn_delete_icon_background_fail");
        return;
    }
    _style.erase(zth::sys::wideToUtf8(_backgrounds[index].resourceName));
    // Zero stands for the unnumbered picture. New backgrounds always get a numbered name, so it is
    // not kept for reuse.
    if (number > 0)
        _freedNumbers.push_back(number);
    _backgrounds.erase(_backgrounds.begin() + index);
    // A full list of four had no placeholder; now that a place is free, it has to come back or
    // nothing could be added.
    if (std::none_of(_backgrounds.begin(), _backgrounds.end(),
                     [](const PictureItemInfo& entry) { return entry.fixed; }))
        _backgrounds.push_back(placeholder());
    // The sample icon goes back to the first background, even when the deleted one was not the one
    // shown.
    setLayer(kBackgroundLayer, _backgrounds.front().fixed ? L"" : _backgrounds.front().filePath);
    showBackgrounds();
}

// Puts another file behind an existing name, so a replaced background keeps its number and its
// place in the grid. It serves all three grids; the grid decides which list and which layer are
// updated.
void CResEditOtherIconSample::onReplacePicture(ZResPicturePage* grid, int index) {
    if (grid == nullptr || (grid != _backgroundGrid && grid != _maskGrid && grid != _coverGrid))
        return;
    const std::wstring file = grid->chosenFile();
    if (file.empty() || !CheckLowerCaseExtension(file) || index < 0 || index >= static_cast<int>(grid->items().size()))
        return;
    PictureItemInfo& entry = grid->items()[index];
    const std::string path = zth::sys::wideToUtf8(file);
    // Without an open theme the code is set to 1, so the case ends in the same warning as a
    // refused file.
    const int code = g_currentTheme != nullptr
                         ? g_currentTheme->setValue(kModeNode, zth::sys::wideToUtf8(entry.resourceName), path)
                         : 1;
    if (code != 0) {
        WarnIconUploadCode(code);
        return;
    }
    _style[zth::sys::wideToUtf8(entry.resourceName)] = path;
    entry.filePath = file;
    // The page's own list has to get the new path as well as the grid's entry. Otherwise the next
    // showBackgrounds would hand the grid the old picture.
    std::vector<PictureItemInfo>& list = grid == _backgroundGrid ? _backgrounds : grid == _maskGrid ? _mask : _cover;
    if (index < static_cast<int>(list.size()))
        list[index].filePath = file;
    // The replaced picture is shown at once, so a replaced background also becomes the chosen one
    // on the sample icon.
    setLayer(grid == _backgroundGrid ? kBackgroundLayer : grid == _maskGrid ? kMaskLayer : kCoverLayer, file);
    grid->reload();
}
