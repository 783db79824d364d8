// The static system icons page: its grid, first screen, single and batch uploads and rules.
#include "modules/global_icons/resEditSystemIconStatic.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "modules/global_icons/drawnIconPreview.h"
#include "modules/global_icons/iconGridLayout.h"
#include "modules/global_icons/iconNameTables.h"
#include "modules/global_icons/resEditSystemIconText.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "platform/win/dialogs.h"
#include "platform/win/screen.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/previewMasks.h"
#include "ui/resourceDisplayNames.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"
#include "ui/wallpaperBrightness.h"

namespace {

// The node under which this page reads, replaces, adds, deletes and batch stores its icons; a
// child's name is the icon's file name.
const NodePath kStaticIconPath{"icons", "system", "static"};
constexpr int kEnglish = 1;
// What a replace or add answers when no theme is open.
constexpr int kNoThemeOpen = 1;
// The model's code for a file of a forbidden type.
constexpr int kForbiddenType = -23;
// The first screen shows at most this many icons.
constexpr int kPreviewLength = 16;
constexpr int kGridCellSide = 160;
constexpr int kGridPictureSide = 80;
// Hint label widths on narrow desktops.
constexpr int kWideScreen = 1280;
constexpr int kNarrowScreen = 1024;
constexpr int kHintWidth = 300;
// A chosen folder longer than this many UTF-8 bytes is dropped.
constexpr std::size_t kFolderUtf8Limit = 520;

// Must stay an array: the embedded nulls separate the filter's label from its pattern, and sizeof
// passes the full length in bytes, which a pointer would lose.
constexpr wchar_t kPngFilter[] = L"png文件(*.png)\0*.png\0\0";

constexpr RECT kStatusBarOld{0, 0, 1080, 75};
// The 9.1 picture is laid over the full screen, so no separate dock bar is added for that version.
constexpr RECT kStatusBarNine{0, 0, 1080, 2160};
constexpr RECT kDockBar{0, 1570, 1080, 1920};

constexpr const char* kStatusBarItem = "systemIconItemTop";
constexpr const char* kDockBarItem = "systemIconItemBottom";

// False without a theme too, so the older versions' texts, sizes and bars are the fallback.
bool isNine() {
    return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
}

bool isSecondSectionIcon(const std::string& name) {
    const auto list = StaticSecondSectionIcons();
    return std::any_of(list.begin(), list.end(), [&name](const char* icon) { return name == icon; });
}

std::wstring pictureOrMissing(const std::wstring& path) {
    return fileExists(zth::sys::wideToUtf8(path)) ? path : GetMissingPicturePath();
}

// One separator is chosen for the whole path: a forward slash if the path has one, else a
// backslash. "C:\skin\a.png" and "C:/skin/a.png" both give "a.png", and a bare name comes back
// unchanged.
std::wstring fileNameOfDropped(const std::wstring& path) {
    const wchar_t separator = path.find(L'/') != std::wstring::npos ? L'/' : L'\\';
    const std::size_t last = path.rfind(separator);
    return last == std::wstring::npos ? path : path.substr(last + 1);
}

}  // namespace

// The canvas is only borrowed. The grid and the controls stay unset until initControls runs.
CResEditSystemIconStatic::CResEditSystemIconStatic(CPaintManagerUI* manager, CDrawPreview* canvas)
    : ZLayoutPage(manager, L"res_edit_icon_system_static_page.xml"), _canvas(canvas) {}

void CResEditSystemIconStatic::initControls() {
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    // From 1280 pixels up the hint keeps its layout width. Below that the limit grows with the
    // screen from 300 at 1024: a width of 1152 gives 300 * 1152 / 1024 = 337 in whole numbers, and
    // 1024 or less gives 300.
    if (CControlUI* hint = paintManager()->FindControl(L"ResEditIconSystemStatic_page_hint"); hint != nullptr &&
                                                                                          width < kWideScreen)
        hint->SetMaxWidth(width > kNarrowScreen ? kHintWidth * width / kNarrowScreen : kHintWidth);
    _gridHost = paintManager()->FindControl(L"ResEditIconSystemStaticFirst");
    _uploadButton = paintManager()->FindControl(L"ResEditIconSystemStatictureRuleLoadBtn");
    _topLayout = paintManager()->FindControl(L"ResEditIconSystemStaticTopLayout");
    _iconLabel = paintManager()->FindControl(L"ResEditIconSystemStaticiconlab");
    // Has to run before the grid is filled, since it builds the two item lists handed over below.
    // It also draws the first screen.
    loadIcons();
    // No drop reordering, no owner window; the cell size is set below.
    _grid = new ZResPicturePage(this, false, nullptr, kGridPictureSide, kGridPictureSide, 0, 0);
    _grid->setEditableCells(false);
    _grid->setShowFileButtons(true);
    _grid->setShowInfoArea(true);
    _grid->setShowNameEdit(true);
    _grid->setShowSecondLabel(true);
    _grid->setShowFirstLabel(true);
    _grid->setCellSize(kGridCellSide, kGridCellSide);
    _grid->setFileFilter(kPictureFilterPng);
    _grid->setName(L"ResEditIconSystemStatic");
    // The flag names the section: false fills the first one, true the second.
    _grid->setItems(_firstItems, false);
    _grid->setItems(_secondItems, true);
    // Two different methods whose names differ only in the first letter; both are called.
    _grid->EnableScrollBar(true, false);
    _grid->enableScrollBar(true, false);
    _grid->setFramedPictureStyle();
    // If the layout has no host control, the grid goes straight into the page.
    AddToContainer(_gridHost != nullptr ? _gridHost : this, _grid);
    _grid->reload();
    // Only prepared here; the texts are applied on the data reload message and after an upload
    // from the button.
    _tooltips = {{"ResEditIconSystemStatic_page_hint", "kCommon_picture_hint_not_support_no_build_nine_picture_icon"}};
}

// Rereads the theme and hands both lists to the grid. Before initControls has made the grid, only
// the icons and the preview are refreshed.
void CResEditSystemIconStatic::reload() {
    loadIcons();
    if (_grid == nullptr)
        return;
    // setItems replaces both lists: one rebuild of the cells.
    _grid->setItems(_firstItems, false);
    _grid->setItems(_secondItems, true);
    _grid->reload();
}

// Any language other than English gets the Chinese widths, in which the button and its layout are
// each 30 narrower.
void CResEditSystemIconStatic::reloadTexts() {
    const bool chinese = GetUiLanguage() != kEnglish;
    if (_uploadButton != nullptr && _topLayout != nullptr) {
        _uploadButton->SetAttribute(L"width", chinese ? L"50" : L"80");
        _topLayout->SetAttribute(L"width", chinese ? L"135" : L"165");
    }
    for (const wchar_t* key : {L"explain_editable_item_begin", L"explain_editable_item_end",
                               L"kIcon_systemIcon_static_icon_hint_not_support_no_build_nine_picture",
                               L"kIcon_systemIcon_static_size", L"kIcon_systemIcon_static_format"})
        ApplyLanguageTextForKey(key);
    // The note's start is as wide as its text, so that its end follows it as one line.
    if (auto* begin = dynamic_cast<CLabelUI*>(paintManager()->FindControl(L"ResEditIconSystemStatic_hint_begin"))) {
        // Measured after the loop above, so that a text it has just changed is measured in the new
        // language. The extra pixel leaves a little room beyond the measured width.
        const SIZE text = CRenderEngine::GetTextSize(nullptr, paintManager(), begin->GetText(), begin->GetFont(),
                                                     DT_SINGLELINE);
        begin->SetFixedWidth(static_cast<int>(text.cx) + 1);
    }
}

// The steps build on each other: the icon map, then the names of the first screen, then the key
// made from both, then the grid's lists. Without a theme the previous icons and lists stay as they
// are.
void CResEditSystemIconStatic::loadIcons() {
    if (g_currentTheme == nullptr)
        return;
    _icons = g_currentTheme->getChildren(kStaticIconPath);
    _iconCount = static_cast<int>(_icons.size());
    buildPreviewList();
    // The first screen is drawn afresh unless the canvas still holds the drawing of the same
    // pictures: a reload that changed none of them leaves the preview as it is, undecoded and
    // unpainted.
    std::string key = firstScreenKey();
    if (!_drawn.holds(key, _canvas)) {
        // The value -1 stands for no page drawn, which makes showPreviewPage treat page 0 as a new
        // page and draw it in full.
        _currentIndex = -1;
        showPreviewPage(0);
        // Recorded after the drawing, so that the next load with the same pictures finds the
        // canvas already holding them.
        _drawn.record(std::move(key), _canvas);
    } else {
        // The canvas still shows the first page, so the index has to agree with it without a
        // redraw.
        _currentIndex = 0;
    }
    buildGridItems();
}

// Pairs each first screen name with its picture's path. Names the theme lacks are left out, just
// as drawPreviewIcons leaves them out, so the key describes what is really drawn.
std::string CResEditSystemIconStatic::firstScreenKey() const {
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const std::string& name : _previewIcons) {
        const auto icon = _icons.find(name);
        if (icon != _icons.end())
            pictures.emplace_back(name, icon->second);
    }
    return DrawnIconPreview::keyOf(paintManager(), pictures);
}

// Needs an open theme and does not check for one; loadIcons has done so before calling.
void CResEditSystemIconStatic::buildPreviewList() {
    _previewIcons.clear();
    for (const char* name : StaticPreviewIcons(g_currentTheme->getVersion(), GetUiLanguage()))
        _previewIcons.emplace_back(name);
}

// Builds one grid cell from an icon's name and path. The number is provisional, as buildGridItems
// numbers the cells again once their order is settled.
PictureItemInfo CResEditSystemIconStatic::makeItem(const std::string& name, const std::string& value,
                                                   int number) const {
    PictureItemInfo item;
    item.index = number;
    item.resourceName = zth::sys::utf8ToWide(name);
    // The borrowed name changes the label alone. The resource name stays the icon's own, so an
    // upload is still stored under the right file.
    const bool borrowed = isNine() && name == kStaticBorrowedNameIcon;
    item.displayName = GetResourceDisplayName(borrowed ? kStaticBorrowedName : name);
    const std::wstring path = zth::sys::pathToWide(value);
    // A VEXO9.1 theme without the optional icon shows the add button in its cell.
    const bool optional = isNine() && name == ThemeResource::kOptionalStaticIcon;
    // Three cases: an existing file shows itself, the absent optional icon gets an empty path, and
    // any other absent file shows the missing picture.
    item.filePath = fileExists(value) ? path : optional ? std::wstring() : GetMissingPicturePath();
    item.sizeText = GetLanguageText(L"kIcon_systemIcon_static_size") + (isNine() ? L"192*192" : L"192*192/256*256");
    item.formatText = GetLanguageText(L"kIcon_systemIcon_static_format") + L"png";
    return item;
}

// Sorts the icons into the grid's two sections in the order of the map, then numbers them as one
// run. Outside VEXO9.1 the second section stays empty.
void CResEditSystemIconStatic::buildGridItems() {
    _firstItems.clear();
    _secondItems.clear();
    const bool nine = isNine();
    const bool chinese = GetUiLanguage() != kEnglish;
    std::vector<PictureItemInfo> heldBack;
    for (const auto& [name, value] : _icons) {
        if (nine && name == ThemeResource::kOptionalStaticIcon) {
            // Held back until the loop ends, so that the optional icon comes last in the first
            // section wherever the map has it.
            heldBack.push_back(makeItem(name, value, 0));
            continue;
        }
        // In a language other than English one icon of the second section's list is kept in the
        // first section instead.
        if (nine && isSecondSectionIcon(name) && !(chinese && name == kStaticChineseFirstIcon)) {
            _secondItems.push_back(makeItem(name, value, _secondCounter++));
            continue;
        }
        PictureItemInfo item = makeItem(name, value, static_cast<int>(_firstItems.size()));
        auto place = _firstItems.end();
        // The moved icon goes in front of its target: with A, B and the target already listed, it
        // lands between B and the target. If the target has not been listed yet, the search
        // returns the end and the icon is appended.
        if (name == kStaticMovedIcon)
            place = std::find_if(_firstItems.begin(), _firstItems.end(), [](const PictureItemInfo& other) {
                return other.resourceName == zth::sys::utf8ToWide(kStaticMovedTo);
            });
        _firstItems.insert(place, std::move(item));
    }
    for (PictureItemInfo& item : heldBack)
        _firstItems.push_back(std::move(item));
    // The insertion and the held-back icon have upset the numbers given above, so positions are
    // assigned afresh.
    for (std::size_t i = 0; i < _firstItems.size(); ++i)
        _firstItems[i].index = static_cast<int>(i);
    // The second section was counted from 0 and now continues after the first: with 20 icons in
    // the first section and 5 in the second, the latter become 20 to 24.
    for (PictureItemInfo& item : _secondItems)
        item.index += static_cast<int>(_firstItems.size());
    // The counter is a member, so without this the next build would number the second section from
    // where this one stopped.
    _secondCounter = 0;
}

// Shows the page that holds an icon, given by index or by name. A name that is not on the first
// screen leaves the index as passed, and an index out of range changes nothing.
void CResEditSystemIconStatic::showPreviewPage(int index, const std::string* itemName) {
    if (itemName != nullptr) {
        const auto found = std::find(_previewIcons.begin(), _previewIcons.end(), *itemName);
        if (found != _previewIcons.end())
            index = static_cast<int>(found - _previewIcons.begin());
    }
    if (index < 0 || index >= kPreviewLength || index > _iconCount || _canvas == nullptr)
        return;
    int first = 0;
    // Whole division gives the page of each index, and a negative current index counts as another
    // page, so a fresh load always draws.
    const bool otherPage = _currentIndex < 0 || index / _pageSize != _currentIndex / _pageSize;
    if (otherPage) {
        _canvas->removeAllItems();
        // Rounds the index down to the start of its page: with a page size of 8, index 11 would
        // give 11 / 8 * 8 = 8.
        first = index / _pageSize * _pageSize;
    }
    _currentIndex = index;
    // Within the page already shown, a repaint is enough. Index 0 is the exception and goes on to
    // lay the page out again.
    if (!otherPage && index != 0) {
        _canvas->Invalidate();
        return;
    }
    drawPreviewIcons(first);
    // The layout has replaced the canvas items, so the text page, when one is set, is refreshed
    // after the drawing and not before.
    if (_textPage != nullptr)
        _textPage->refresh();
    _canvas->Invalidate();
}

// Lays out the icons from the given offset on, then adds the bars around them.
void CResEditSystemIconStatic::drawPreviewIcons(int first) {
    if (g_currentTheme == nullptr)
        return;
    IconGridLayout layout(_canvas);
    layout.setMode(g_currentTheme->getVersion(), GetUiLanguage());
    // Needed although showPreviewPage empties the canvas for a new page: a call for index 0 on the
    // page already shown arrives here with the old items still in place.
    _canvas->removeAllItems();
    std::vector<IconGridEntry> entries;
    int position = 0;
    for (const std::string& name : _previewIcons) {
        const auto icon = _icons.find(name);
        if (icon == _icons.end())
            continue;
        // The position counts only icons the theme has, so the offset skips drawn icons and not
        // names. With offset 2 and the names A, B, C, D where B is absent, A and C are skipped and
        // D is the first one drawn.
        if (position++ < first)
            continue;
        IconGridEntry entry;
        entry.name = name;
        entry.picturePath = icon->second;
        entries.push_back(std::move(entry));
    }
    layout.arrange(IconGridLayout::kLabelled, entries);
    drawScreenBars();
}

// Adds the mask items, the status bar and, for older versions, the dock bar. It relies on
// drawPreviewIcons having emptied the canvas. The exempting loop at the end looks each bar up by
// name, so the absent dock bar of 9.1 is passed over.
void CResEditSystemIconStatic::drawScreenBars() {
    const bool nine = isNine();
    const bool video = IsVideoUnlockChecked(paintManager());
    const int showType = video ? 4 : 0;
    bool light = true;
    const std::wstring statusBar = pictureOrMissing(GetResourcePicturePath(
        L"icon_title_deep_9.png", L"icon_title_tint_9.png", L"icon_title_deep_5.png", L"icon_title_tint_5.png", light,
        true, video, showType));
    AddMaskPreviewItems(_canvas, true, video, showType, light);
    _canvas->addFixedPicture(kStatusBarItem, nine ? kStatusBarNine : kStatusBarOld, statusBar);
    if (!nine)
        _canvas->addFixedPicture(
            kDockBarItem, kDockBar,
            pictureOrMissing(zth::sys::pathToWide(zth::sys::programFolder() + "skin/ZRThemeDesign/dhd.png")));
    // The screen's own pictures keep their colours when the text page tints the icons.
    for (const char* name : {kStatusBarItem, kDockBarItem})
        if (CDrawItem* item = _canvas->findItem(name))
            item->tintExempt = true;
}

void CResEditSystemIconStatic::onNotify(TNotifyUI& msg) {
    // Messages without a sender are the broadcasts: the data reload and a file drop, whose handle
    // travels in wParam. The rest of them end here, so the code below can use the sender freely.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            ApplyTooltips(_tooltips, paintManager());
            reload();
            reloadTexts();
        } else if (msg.sType == kNotifyDragFile) {
            const auto drop = reinterpret_cast<zth::win::HDROP>(msg.wParam);
            // A drop counts only over the grid's host; elsewhere it is ignored.
            if (IsDropPointInControl(drop, _gridHost))
                uploadDropped(GetDroppedFiles(drop));
        }
        return;
    }
    // Clicks come from the buttons themselves, so they are handled before the test that lets only
    // the page's own notices through.
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        onClick(msg.pSender);
        return;
    }
    if (msg.pSender != this)
        return;
    // The grid's notices arrive with the page as their sender, and lParam carries the index of the
    // picture.
    if (msg.sType == kReplacePictureNotify)
        replacePicture(static_cast<int>(msg.lParam));
    else if (msg.sType == kAddPictureNotify)
        addOptionalIcon();
    else if (msg.sType == kDelPictureNotify)
        deleteOptionalIcon(static_cast<int>(msg.lParam));
}

void CResEditSystemIconStatic::onClick(CControlUI* sender) {
    const CDuiString& name = sender->GetName();
    // While an upload runs, a further click on its button does nothing.
    if (name == L"ResEditIconSystemStatictureRuleLoadBtn" && !_busy)
        uploadFromButton();
    else if (name == L"ResEditIconSystemStaticRuleExplainBtn")
        showRules();
}

void CResEditSystemIconStatic::uploadFromButton() {
    // Set for the whole run, because the file dialog and the message box keep handling messages
    // and a second click could otherwise start another upload inside this one.
    _busy = true;
    const auto dress = [this](const wchar_t* colour, const wchar_t* picture) {
        if (_uploadButton == nullptr)
            return;
        _uploadButton->SetAttribute(L"textcolor", colour);
        if (_iconLabel != nullptr)
            _iconLabel->SetAttribute(L"bkimage", picture);
    };
    dress(L"#FF6C6F78", L"file='png/morea.png' dest='0,15,15,30'");
    chooseAndUpload();
    ApplyTooltips(_tooltips, paintManager());
    // Runs after a cancelled dialog as well; after an upload it brings the newly stored icons into
    // the map and the grid.
    reload();
    reloadTexts();
    dress(L"#FF878E9D", L"file='png/moreb.png' dest='0,15,15,30'");
    _busy = false;
}

void CResEditSystemIconStatic::showRules() {
    const bool english = GetUiLanguage() == kEnglish;
    std::wstring text =
        english ? L"The icon file name should be the same with package name of APP. For example, the file name of "
                  L"browser icon should be com.android.browser.png "
                : L"应用图标名称必须跟包名相同，比如浏览器包名com.androd.browser对应的图标名称必须是com.androd.browser.png ";
    text += L"\r\n \r\n" + ruleList();
    auto* dialog = new CRuleExplainDlg;
    // The text is set before the dialog opens, since ShowModalAt returns only when it is closed;
    // the dialog is then deleted here.
    dialog->SetRuleText(text);
    dialog->ShowModalAt(g_mainWindowHandle, L"", kRulePlaceCentred);
    delete dialog;
}

// One line per icon the theme has and for which a text is known; icons without a text are left
// out.
std::wstring CResEditSystemIconStatic::ruleList() const {
    std::wstring list;
    for (const auto& [name, value] : _icons) {
        const std::wstring text = GetKeyMapText(name);
        if (!text.empty())
            list += zth::sys::utf8ToWide(name) + L" --- " + text + L"\r\n";
    }
    // The trailing blank lines follow a list with content only, so an empty list stays an empty
    // string.
    if (!list.empty())
        for (int i = 0; i < 68; ++i)
            list += L"\r\n";
    return list;
}

// An empty result covers three cases: no grid, no file chosen, or an extension that did not pass.
// A path that is not empty also proves that the grid exists, which replacePicture and
// addOptionalIcon rely on.
std::wstring CResEditSystemIconStatic::checkedChosenFile() const {
    if (_grid == nullptr)
        return {};
    const std::wstring path = _grid->chosenFile();
    return !path.empty() && CheckLowerCaseExtension(path) ? path : std::wstring();
}

// Stores the chosen file in the theme first and changes the cell only when that succeeded, so a
// refused file leaves the grid as it was.
void CResEditSystemIconStatic::replacePicture(int index) {
    const std::wstring path = checkedChosenFile();
    if (path.empty())
        return;
    PictureItemInfo* item = _grid->selectItem(index);
    if (item == nullptr)
        return;
    const std::string name = zth::sys::wideToUtf8(item->resourceName);
    // Without a theme the code is 1, which takes the same refusal path as an error from the model.
    const int code = g_currentTheme != nullptr
                         ? g_currentTheme->setValue(kStaticIconPath, name, zth::sys::wideToUtf8(path))
                         : kNoThemeOpen;
    if (code != 0) {
        warnUpload(code);
        return;
    }
    item->filePath = path;
    item->fileMissing = false;
    _grid->updateItem(*item);
    // For this one icon of a 9.1 theme the icons are read again before the preview is shown.
    if (isNine() && name == kMakerBrowserIcon)
        loadIcons();
    showPreviewPage(index);
}

// Fills the cell that stands in for the absent optional icon. As with a replace, the theme is
// written before the grid is touched.
void CResEditSystemIconStatic::addOptionalIcon() {
    const std::wstring path = checkedChosenFile();
    if (path.empty() || _grid->items().empty())
        return;
    const int code = g_currentTheme != nullptr ? g_currentTheme->setValue(kStaticIconPath,
                                                                          ThemeResource::kOptionalStaticIcon,
                                                                          zth::sys::wideToUtf8(path))
                                               : kNoThemeOpen;
    if (code != 0) {
        warnUpload(code);
        return;
    }
    // The cell is found by its place and not by its name. The count must be at least 1 here: it is
    // converted to an unsigned type before the subtraction, so 0 would wrap to a huge index.
    PictureItemInfo& item = _grid->items()[static_cast<std::size_t>(_grid->pictureCount()) - 1];
    item.filePath = path;
    _grid->reload();
}

// The index only picks the cell to empty; the file removed from the theme is always the optional
// icon's.
void CResEditSystemIconStatic::deleteOptionalIcon(int index) {
    PictureItemInfo* item = _grid != nullptr ? _grid->selectItem(index) : nullptr;
    if (item == nullptr || g_currentTheme == nullptr)
        return;
    NodePath path = kStaticIconPath;
    // Deleting takes the full path of the node, so the name is appended to a copy, whereas
    // setValue takes the parent path and the name apart.
    path.emplace_back(ThemeResource::kOptionalStaticIcon);
    // A failed delete ends quietly and the cell keeps its picture.
    if (g_currentTheme->deleteNodeFile(path) != 0)
        return;
    // The grid refuses an entry without a file, so its own entry is emptied in place.
    item->filePath.clear();
    _grid->reload();
}

// A forbidden file type has its own message. Any other code, the one for no open theme included,
// gets the message of the theme's version.
void CResEditSystemIconStatic::warnUpload(int code) const {
    const wchar_t* key = code == kForbiddenType ? L"KWarn_upload_JPGPNG"
                         : isNine()             ? L"kWarn_upload_static_icon_9"
                                                : L"kWarn_upload_static_icon";
    WarnByKey(key);
}

void CResEditSystemIconStatic::chooseAndUpload() {
    std::vector<std::wstring> names;
    wchar_t folder[kDialogPathCapacity] = {};
    // A cancelled dialog ends here, before any file is stored or any result shown.
    if (!OpenPictureFilesDialog(names, folder, kPngFilter, sizeof(kPngFilter)))
        return;
    std::string folderText = zth::sys::wideToUtf8(folder);
    // The limit is in bytes, not characters: a Chinese character usually takes 3 bytes in UTF-8,
    // so 173 of them (519 bytes) still fit. Beyond the limit the files are passed by bare name.
    if (folderText.size() > kFolderUtf8Limit)
        folderText.clear();
    StringMap files;
    // The key is the file name, which is also the icon's name in the theme. No separator is added,
    // so the folder must already end with one.
    for (const std::wstring& name : names)
        files[zth::sys::wideToUtf8(name)] = folderText + zth::sys::wideToUtf8(name);
    batchUpload(files, static_cast<int>(names.size()));
}

// Dropped files may come from several folders, so each keeps its full path and only the key is cut
// down to the file name.
void CResEditSystemIconStatic::uploadDropped(const std::vector<std::wstring>& paths) {
    StringMap files;
    for (const std::wstring& path : paths)
        files[zth::sys::wideToUtf8(fileNameOfDropped(path))] = zth::sys::wideToUtf8(path);
    // The number of paths is passed and not the size of the map: two dropped files of the same
    // name share one entry, the later path wins, and the total still says 2.
    batchUpload(files, static_cast<int>(paths.size()));
}

// Stores the files in one call and reports the outcome in one message, whether they came from the
// dialog or a drop.
void CResEditSystemIconStatic::batchUpload(const StringMap& files, int count) {
    ResultMap results;
    if (g_currentTheme != nullptr)
        results = g_currentTheme->setValues(kStaticIconPath, files);
    // A result of 0 means the file was stored.
    const int successes =
        static_cast<int>(std::count_if(results.begin(), results.end(), [](const auto& r) { return r.second == 0; }));
    if (count > 0) {
        // Failures are what is left of the total, so a file without a result counts as failed: 10
        // files with 7 zero results give 10, 7, 3, and without a theme 10 files give 10, 0, 10.
        const std::array<int, 3> values{count, successes, count - successes};
        const std::wstring text = FormatCountedText(L"kIcon_systemIcon_Upload_Situation", values);
        const std::wstring caption = GetLanguageText(L"vexo_message_text_color");
        zth::win::MessageBoxW(g_mainWindowHandle, text.c_str(), caption.c_str(), zth::win::MB_OK);
    }
    // Rebuilds the cells from the items the grid already holds; the theme is read again by
    // reload(), which uploadFromButton calls after this returns.
    if (_grid != nullptr)
        _grid->reload();
    if (_canvas != nullptr)
        _canvas->Invalidate();
}
