// Building a set page and filling its colour list from the theme's simple mode.
#include "editkit/simple/colorAndPictureSetPage.h"

#include "editkit/colours/colorSetPage.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/simple/pictrueArrySetPage.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/shellState.h"

namespace {

constexpr int kTabBarHeight = 35;
constexpr int kOptionWidth = 120;
// A tab's caption is centred in the room right of its icon, this far from it.
constexpr int kIconTextGap = 6;
constexpr int kCellWidth = 250;
constexpr int kCellHeight = 68;
constexpr DWORD kUploadHotText = 0xFF007DFE;

// The launcher's folder preview shows "shadow switch" on the text shadow's row, not as a row.
const char* const kShadowSwitchKey = "shadow switch";

// Makes one of the page's two tab buttons. The group makes them exclude each other, and the tag
// carries a bare pointer to the tab they switch, so whoever deletes the tab has to reset the tag.
COptionUI* tabOption(const std::wstring& name, const std::wstring& group, CTabLayoutUI* tab) {
    auto* option = new COptionUI;
    option->SetFixedWidth(kOptionWidth);
    option->SetFixedHeight(kTabBarHeight);
    option->SetTextColor(0xFF333333);
    option->SetEnabled(true);
    option->SetGroup(group.c_str());
    option->SetBkColor(0xF4F4F4);
    option->SetAttribute(L"selectedbkcolor", L"#ffffffff");
    option->SetTag(reinterpret_cast<UINT_PTR>(tab));
    option->SetName(name.c_str());
    return option;
}

}  // namespace

// Builds the two tab buttons and, if a theme is open, the colour list and the picture list behind
// them. Without a theme the page has just its buttons, which is why the other methods test the
// lists and the tab for null.
CColorAndPictureSetPage::CColorAndPictureSetPage(const std::wstring& moduleKey, const std::wstring& previewName,
                                                 CPaintManagerUI* manager)
    : _moduleKey(moduleKey), _previewName(previewName), _manager(manager) {
    auto* column = new ZVerticalBox;
    _tab = new CTabLayoutUI;

    auto* bar = new ZHorizontalBox;
    bar->SetFixedHeight(kTabBarHeight);
    // Part of the options' names and also their group, so that both options of this page share one
    // group.
    const std::wstring key = pageKey();
    _colorOption = tabOption(key + L"|color|option", key, _tab);
    _colorOption->SetText(GetLanguageText(L"kCommon_edit_item_color").c_str());
    _colorOption->SetNormalImage(L"file='png\\col.png' dest='25, 8, 44, 27'");
    _colorOption->SetSelectedImage(L"file='png\\col-s.png' dest='25, 8, 44, 27'");
    // The icon ends at x = 44, so the text's room starts at 50 and has 70 of the 120 pixels. The
    // picture option's icon ends at 40 and its text starts at 46.
    _colorOption->SetTextPadding(RECT{44 + kIconTextGap, 0, 0, 0});
    _colorOption->Selected(true);
    bar->Add(_colorOption);
    _pictureOption = tabOption(key + L"|picture|option", key, _tab);
    _pictureOption->SetText(GetLanguageText(L"kCommon_edit_item_pic").c_str());
    _pictureOption->SetNormalImage(L"file='png\\pic-q.png' dest='22, 9, 40, 27'");
    _pictureOption->SetSelectedImage(L"file='png\\pic-s.png' dest='22, 9, 40, 27'");
    _pictureOption->SetTextPadding(RECT{40 + kIconTextGap, 0, 0, 0});
    bar->Add(_pictureOption);
    column->Add(bar);

    if (g_currentTheme != nullptr) {
        auto* holder = new ZHorizontalBox;
        _colorList = new CColorSetPage(manager);
        _colorList->setCellSize(kCellWidth, kCellHeight);
        fillColorList();
        // The order of the two Add calls fixes the tab's indexes: the colour list is 0 and the
        // picture side is 1. setData selects 1 by number, so a new tab must not be put between
        // them.
        _tab->Add(_colorList);
        auto* pictureSide = new ZVerticalBox;
        pictureSide->Add(buildUploadRow());
        _pictureList = new CPictrueArrySetPage(_moduleKey, _previewName, key + L"|picture|page");
        pictureSide->Add(_pictureList);
        _tab->Add(pictureSide);
        holder->Add(_tab);
        column->Add(holder);
    } else {
        // Nothing holds the tab without a theme: it is the options' tag only.
        delete _tab;
        _tab = nullptr;
        _colorOption->SetTag(0);
        _pictureOption->SetTag(0);
    }
    Add(column);
}

CColorAndPictureSetPage::~CColorAndPictureSetPage() = default;

// Makes the row above the picture list with the batch upload button and its hint button. Both
// carry the module and preview as user data, for example "launcher_folder", and have fixed names
// by which their clicks can be told apart.
CControlUI* CColorAndPictureSetPage::buildUploadRow() {
    auto* row = new ZHorizontalBox;
    row->SetFixedHeight(28);
    row->SetBkColor(0xFFFFFFFF);
    row->addSpacing(98);
    auto* icon = new CLabelUI;
    icon->SetFixedWidth(15);
    icon->SetFixedHeight(20);
    icon->SetAttribute(L"bkimage", L"file='png\\moreb.png' dest='0,5,15,20'");
    row->Add(icon);
    row->addSpacing(5);
    const std::wstring userData = _moduleKey + L"_" + _previewName;
    _uploadButton = new CButtonUI;
    _uploadButton->SetFixedWidth(92);
    _uploadButton->SetFixedHeight(20);
    _uploadButton->SetName(L"Btn_Upload_Mulite_Files");
    _uploadButton->SetUserData(userData.c_str());
    _uploadButton->SetPadding(RECT{0, 3, 0, 0});
    _uploadButton->SetText(GetLanguageText(L"kIcon_systemIcon_static_icon_batch_upload").c_str());
    _uploadButton->SetHotTextColor(kUploadHotText);
    _uploadButton->SetPushedTextColor(kUploadHotText);
    row->Add(_uploadButton);
    row->addSpacing(5);
    auto* hint = new CButtonUI;
    hint->SetFixedWidth(16);
    hint->SetFixedHeight(16);
    hint->SetName(L"Btn_Upload_Mulite_File_Msg");
    hint->SetUserData(userData.c_str());
    hint->SetPadding(RECT{0, 5, 0, 0});
    hint->SetAttribute(L"bkimage", L"file='msgh.png' dest='0,0,16,16'");
    row->Add(hint);
    return row;
}

// Reads the preview's simple mode keys and values from the theme into the colour list. Returns
// whether the theme has keys for the preview, which setData uses to decide if the colour tab
// stays; false also means that there is no theme or no list.
bool CColorAndPictureSetPage::fillColorList() {
    if (g_currentTheme == nullptr || _colorList == nullptr)
        return false;
    const std::string module = zth::sys::wideToUtf8(_moduleKey);
    const std::string preview = zth::sys::wideToUtf8(_previewName);
    const std::vector<std::string> path{module, preview};
    const std::vector<std::string> keys = g_currentTheme->getSimpleModeKeys(path);
    const bool folderPage = module == "launcher" && preview == "folder";
    std::vector<ColorListEntry> entries;
    for (const std::string& key : keys) {
        if (folderPage && key == kShadowSwitchKey)
            continue;
        // Each row gets an id made of module, preview and key, so equal keys of two previews stay
        // distinct: "launcher_folder_" and then the key.
        entries.push_back(ColorListEntry{key, g_currentTheme->getSimpleModeValue({module, preview, key}),
                                         zth::sys::utf8ToWide(module + "_" + preview + "_" + key)});
    }
    _colorList->setColorList(pageKey(), entries);
    _colorList->setPath(path);
    return !keys.empty();
}

// Points the page at a preview and fills both sides. A tab with nothing to offer is hidden: the
// colour tab when the theme has no keys, the picture tab when there is no group list. This method
// hides tabs but does not show them again.
void CColorAndPictureSetPage::setData(int index, const std::wstring& previewName,
                                      std::vector<SimplePictureGroup>* pictureData) {
    _index = index;
    _previewName = previewName;
    _pictureData = pictureData;
    relabel();
    if (_colorList != nullptr && g_currentTheme != nullptr) {
        const bool hasKeys = fillColorList();
        _colorList->reload();
        if (!hasKeys)
            _colorOption->SetVisible(false);
    }
    // Null hides the tab, but an empty list does not: the tab then stays visible and
    // setPictureData clears its content.
    if (pictureData == nullptr)
        _pictureOption->SetVisible(false);
    // With the colour tab hidden, the page would open on a side that has no button, so the picture
    // side is selected, both the button and the tab's page.
    if (!_colorOption->IsVisible() && _pictureOption->IsVisible()) {
        _pictureOption->Selected(true);
        if (_tab != nullptr)
            _tab->SelectItem(1);
    }
    if (_pictureList != nullptr)
        setPictureData(pictureData);
}

// Lays out both lists again with the data they have. The vertical scroll bar is enabled before the
// picture list is laid out, so the layout can take it into account.
void CColorAndPictureSetPage::relayoutLists() {
    if (_pictureList != nullptr) {
        _pictureList->EnableScrollBar(true, false);
        _pictureList->relayout();
    }
    if (_colorList != nullptr)
        _colorList->reload();
}

// Keeps the pointer and does not own the groups. When their owner frees or rebuilds them, this has
// to be called again with the new list or with null.
void CColorAndPictureSetPage::setPictureData(std::vector<SimplePictureGroup>* pictureData) {
    _pictureData = pictureData;
    if (_pictureList != nullptr) {
        // Groups of an earlier call may have been freed with the tables they came from.
        if (pictureData == nullptr || pictureData->empty())
            _pictureList->clearGroups();
        else
            _pictureList->setGroups(pictureData);
        _pictureList->relayout();
    }
}

// Asks the button and not the tab, so it also gives an answer for a page built without a theme,
// where the tab is null.
bool CColorAndPictureSetPage::isPictureTabShown() const {
    return _pictureOption != nullptr && _pictureOption->IsSelected();
}

// Lets the user pick a nine-patch or a PNG file and returns its path, or an empty text when the
// dialog gives none. The chosen filter stays in _fileDialogKind.
std::wstring CColorAndPictureSetPage::choosePicture(bool ninePatch) {
    _fileDialogKind = ninePatch ? kPictureFilterNinePatch : kPictureFilterPng;
    wchar_t path[kDialogPathCapacity] = {};
    if (!OpenPictureFileDialog(path, _fileDialogKind, g_mainWindowHandle))
        return {};
    return path;
}

// The row is found from the sender alone; the name and the index are not used. Without a colour
// list the click has no effect.
void CColorAndPictureSetPage::pickEntryColor(CControlUI* sender, const std::wstring&, int) {
    if (_colorList != nullptr)
        _colorList->onRowClick(sender);
}

// As with the click, the sender alone identifies the row. An empty text is returned when there is
// no colour list.
std::string CColorAndPictureSetPage::entryColorText(CControlUI* sender, const std::wstring&, int) {
    return _colorList != nullptr ? _colorList->onRowEdit(sender) : std::string();
}

// Sets the three texts again in the current language. setData calls it, so a page follows a
// language change at the latest when its preview is shown again. The upload button is missing on a
// page built without a theme.
void CColorAndPictureSetPage::relabel() {
    if (_colorOption != nullptr)
        _colorOption->SetText(GetLanguageText(L"kCommon_edit_item_color").c_str());
    if (_pictureOption != nullptr)
        _pictureOption->SetText(GetLanguageText(L"kCommon_edit_item_pic").c_str());
    if (_uploadButton != nullptr)
        _uploadButton->SetText(GetLanguageText(L"kIcon_systemIcon_static_icon_batch_upload").c_str());
}
