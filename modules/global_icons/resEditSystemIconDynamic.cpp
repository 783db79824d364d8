// The dynamic icons page: its grids, switches, text colours, preview row, uploads and rules.
#include "modules/global_icons/resEditSystemIconDynamic.h"

#include <algorithm>
#include <cstring>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/colours/colorPick.h"
#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/pictureViewCell.h"
#include "editkit/pictures/zResPicturePage.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "model/utils/pathUtils.h"
#include "model/utils/textUtils.h"
#include "modules/global_icons/dynamicIconTables.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/checkUploadImage.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/previewMasks.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"
#include "ui/wallpaperBrightness.h"

namespace {

// Pictures are read and stored one by one under this path, while readValues fetches the same node
// whole as the child "dynamic_icons" of {"icons", "system"}. The two spellings have to change
// together.
const NodePath kDynamicIconPath{"icons", "system", "dynamic_icons"};
const NodePath kLauncherText{"launcher", "text"};
// Compared with GetUiLanguage(); any other value gets the Chinese texts and widths on this page.
constexpr int kEnglish = 1;
constexpr int kDynamicTab = 1;
// What a replace answers when no theme is open.
constexpr int kNoThemeOpen = -1;
// The model's code for a file of a forbidden type.
constexpr int kForbiddenType = -23;
// Every batch picture is judged as an icon of this side (the model takes 256 too before VEXO9.1).
constexpr int kIconSide = 192;
constexpr int kScalableIconSide = 256;
constexpr int kIconSizeRule = 9;
// A chosen folder longer than this many UTF-8 bytes is dropped.
constexpr std::size_t kFolderUtf8Limit = 520;
// List and hint widths on narrow desktops.
constexpr int kWideScreen = 1280;
constexpr int kNarrowScreen = 1024;
constexpr int kListWidth = 530;
constexpr int kHintWidth = 345;

// The filter is passed on with sizeof, so it has to stay an array: a pointer would give the wrong
// size, and the embedded nulls rule out measuring it as an ordinary string.
constexpr wchar_t kPngFilter[] = L"png文件(*.png)\0*.png\0\0";

constexpr const char* kTitleItem = "systemDyIconItemTop";
// Before VEXO9.1 the title is a strip 75 high at the top; on VEXO9.1 its picture spans the full
// 1080 x 2160 canvas.
constexpr RECT kTitleOld{0, 0, 1080, 75};
constexpr RECT kTitleNine{0, 0, 1080, 2160};

// The colour buttons and the resources they edit, in the order the preview loads them; the shadow
// comes last because it is laid over the calendar texts.
struct ColourButton {
    const wchar_t* button;
    const char* resource;
};
constexpr ColourButton kColourButtons[] = {
    {L"ResEditIconSystemDynamicBtnOptimize", "widget_text_color"},
    {L"ResEditIconSystemDynamicBtnClock", "clock_dynamic_icon_color"},
    {L"ResEditIconSystemDynamicBtnDate", "calendar_dynamic_date"},
    {L"ResEditIconSystemDynamicBtnWeek", "calendar_dynamic"},
    {L"ResEditIconSystemDynamicBtnShadow", "calendar_dynamic_shadow"},
};
// Index of the shadow row in kColourButtons and also the end of the first loop in loadColors, so
// the shadow has to stay the last row.
constexpr std::size_t kShadowButton = 4;
// These names serve twice: as the colour's resource in the theme and, for the week and date, as
// the name of the text item on the canvas. setPreviewTextColor depends on the two being equal.
constexpr const char* kWeekColour = "calendar_dynamic";
constexpr const char* kDateColour = "calendar_dynamic_date";
constexpr const char* kShadowColour = "calendar_dynamic_shadow";

// One row per grid, indexed by the Group value, so the rows have to keep the order of that enum. A
// null switchBox means that the group has no switch.
struct GridSetting {
    const wchar_t* name;
    const wchar_t* container;
    const wchar_t* switchBox;
    // Full cells have the name edit and the info area and are 75 x 75; the others are 70 x 70.
    bool fullCells;
    bool verticalScroll;
    int leftPadding;
};
constexpr GridSetting kGridSettings[] = {
    {L"ResEditIconSystemDynamicFirst", L"ResEditIconSystemDynamicFirstMid", nullptr, false, true, 0},
    {L"ResEditIconSystemDynamicSec", L"ResEditIconSystemDynamicSecMid", L"ResEditIconSystemDynamicLabClock_checkbox",
     false, false, 28},
    {L"ResEditIconSystemDynamicThird", L"ResEditIconSystemDynamicThirdMid",
     L"ResEditIconSystemDynamicLabCalendar_checkbox", false, false, 28},
    {L"ResEditIconSystemDynamicFour", L"ResEditIconSystemDynamicFourTop",
     L"ResEditIconSystemDynamicLabSkyvane_checkbox", true, true, 0},
};

// The sample text drawn over an icon: the fractions of the icon's width and height that its box
// keeps clear on the left, top, right and bottom.
struct SampleText {
    // The picture the text lies on; addIconItem passes its own name to find the rows that belong
    // to it.
    const char* icon;
    const char* item;
    int fontSize;
    double nine[4];
    double older[4];
};
// Two rows share calendar_background.png, the weekday and the day number, so addSampleTexts goes
// through the whole table and does not stop at the first match.
constexpr SampleText kSampleTexts[] = {
    {"ic_widget_glowline_safe.png", "widget_text_color", 7, {0.34, 0.4, 0.24, 0.2}, {0.31, 0.4, 0.25, 0.2}},
    {"deskclock_bg.png", "clock_dynamic_icon_color", 7, {0.22, 0.4, 0.1, 0.2}, {0.22, 0.4, 0.25, 0.2}},
    {"calendar_background.png", kWeekColour, 6, {0.25, 0.15, 0.9, 0.8}, {0.22, 0.15, 0.9, 0.8}},
    {"calendar_background.png", kDateColour, 18, {0.2, 0.4, 0.2, 0.2}, {0.2, 0.4, 0.2, 0.2}},
};
// The weekday box of an English UI starts a little more to the left on VEXO9.1.
constexpr double kEnglishWeekLeftNine = 0.24;

// The items rebuildIconRow takes off before it draws again, pictures and sample texts alike. An
// item that the row can add but that is absent here would survive a switch being turned off.
constexpr const char* kRowItems[] = {"ic_widget_bg.png", "ic_widget_circle.png", "ic_widget_glowline_safe.png",
                                     "widget_text_color", "deskclock_bg.png", "clock_dynamic_icon_color",
                                     "calendar_background.png", kWeekColour, kDateColour, "cloudy.png"};
// All three are drawn into slot 0, over the same rectangle, in this order.
constexpr const char* kWidgetLayers[] = {"ic_widget_bg.png", "ic_widget_circle.png", "ic_widget_glowline_safe.png"};

// False without an open theme too, so the layout then falls back to the measures used before
// VEXO9.1.
bool isNine() { return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91; }
bool isFive() { return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo50; }

// The picture names of a group, in cell order; the first one also stands for the clock, calendar
// or weather in the preview row. The two local arrays are static because the returned span only
// points at them.
std::span<const char* const> namesOf(CResEditSystemIconDynamic::Group group) {
    static constexpr const char* kClock[] = {kDynamicClockIcon};
    static constexpr const char* kCalendar[] = {kDynamicCalendarIcon};
    switch (group) {
    case CResEditSystemIconDynamic::kClock:
        return kClock;
    case CResEditSystemIconDynamic::kCalendar:
        return kCalendar;
    case CResEditSystemIconDynamic::kWeather:
        return DynamicWeatherIcons();
    default:
        return DynamicOptimiserIcons();
    }
}

// The picture to show for a stored value: the theme's file, or the template's picture of the
// resource when the theme has none; resolved under the program folder as every theme picture is.
std::wstring DisplayPicturePath(const std::string& value, const std::string& name) {
    // The file test uses the stored text as it is, and only the final choice is resolved. Without
    // an open theme there is no template to ask, so the stored value is kept even when its file is
    // missing.
    std::string path = value;
    if (!fileExists(value) && g_currentTheme != nullptr)
        path = g_currentTheme->getDefaultValue(kDynamicIconPath, name);
    return ResolveModulePath(zth::sys::pathToWide(path));
}

// The colour carries its alpha in the top byte, which applyIconShadow reads as the on/off state of
// the shadow.
std::uint32_t storedColour(const char* resource) {
    std::string text = g_currentTheme != nullptr ? g_currentTheme->getValue(kLauncherText, resource) : std::string();
    return TextToColor(text);
}

// Import results are keyed by the lower-case name. markImportResults lowers the entry's name in
// the same way; if the two differed, finished imports would not find their cells.
std::wstring lowerName(const char* name) {
    std::wstring wide = zth::sys::utf8ToWide(name);
    ToLowerW(wide);
    return wide;
}

}  // namespace

// The canvas may be null. The entry points of the drawing code test for it, but addIconItem and
// addSampleTexts do not: they rely on rebuildIconRow having done so.
CResEditSystemIconDynamic::CResEditSystemIconDynamic(CPaintManagerUI* manager, CDrawPreview* canvas)
    : ZLayoutPage(manager, L"res_edit_icon_system_dynamic_page.xml"), _canvas(canvas) {}

void CResEditSystemIconDynamic::initControls() {
    CPaintManagerUI* pm = paintManager();
    _list = pm->FindControl(L"listsystemdynamic");
    _pictureHint = pm->FindControl(L"ResEditIconSystemDynamicLabPicture");
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (width < kWideScreen) {
        // Only widths between the two limits are scaled, and upwards: at 1200 the list gets 530 *
        // 1200 / 1024 = 621. At 1024 or less the full value is used unchanged.
        const auto narrowed = [width](int full) { return width > kNarrowScreen ? full * width / kNarrowScreen : full; };
        if (_list != nullptr)
            _list->SetMaxWidth(narrowed(kListWidth));
        if (_pictureHint != nullptr)
            _pictureHint->SetMaxWidth(narrowed(kHintWidth));
    }
    _batchButton = pm->FindControl(L"ResEditIconSystemDynamicBatchUpload");
    _ruleButton = pm->FindControl(L"ResEditIconSystemDynamicRuleExplainBtn");
    _topLayout = pm->FindControl(L"ResEditIconSystemDynamicTopLayout");
    _dropArea = pm->FindControl(L"VerListDynamicWeather");
    _dateButton = pm->FindControl(L"ResEditIconSystemDynamicBtnDate");
    _dateLabel = pm->FindControl(L"ResEditIconSystemDynamicLabDate");
    // The positions match kColourButtons, so one index leads from a button to its resource. A
    // button absent from the layout stays null and is skipped by loadColors.
    for (std::size_t i = 0; i < std::size(kColourButtons); ++i)
        _colourButtons[i] = pm->FindControl(kColourButtons[i].button);
    for (int group = kOptimiser; group < kGroupCount; ++group) {
        // The grid is given this page as its first argument, and its replace notices are accepted
        // in onNotify only when their sender is this page.
        const GridSetting& setting = kGridSettings[group];
        // No drop reordering, no owner window; cells and pictures are sized below.
        auto* grid = new ZResPicturePage(this, false, nullptr, 80, 80, 0, 0);
        grid->setShowFileButtons(true);
        if (setting.fullCells) {
            grid->setShowNameEdit(true);
            grid->setShowInfoArea(true);
            grid->setCellSize(75, 75);
        } else {
            grid->setCellSize(70, 70);
        }
        grid->setFileFilter(0);
        grid->setPictureSize(55, 55);
        grid->EnableScrollBar(setting.verticalScroll, false);
        grid->enableScrollBar(setting.verticalScroll, false);
        grid->setName(setting.name);
        grid->setShowAddCell(false);
        grid->setFramedPictureStyle();
        grid->SetPadding({setting.leftPadding, 5, 0, 0});
        CControlUI* container = pm->FindControl(setting.container);
        // A grid without a container is deleted at once and gets no place in _grids. The other
        // methods therefore test a grid for null before using it, and syncSwitches treats such a
        // group specially.
        if (container == nullptr) {
            delete grid;
            continue;
        }
        AddToContainer(container, grid);
        _grids[group] = grid;
    }
}

// Takes a fresh copy of the theme's values; nothing updates it when the theme changes, so it has
// to be called after a store and before drawing. Clearing first leaves the map empty without a
// theme, which ReloadAll and reloadGrid take as nothing to load.
void CResEditSystemIconDynamic::readValues() {
    _values.clear();
    if (g_currentTheme != nullptr)
        g_currentTheme->getChildMap({"icons", "system"}, "dynamic_icons", _values);
}

// Asks the check box, not the theme, so syncSwitches has to have brought the boxes in line with
// the theme. A group whose box is missing counts as off; the optimiser has no switch and is always
// on.
bool CResEditSystemIconDynamic::groupOn(Group group) const {
    if (group == kOptimiser)
        return true;
    const CCheckBoxUI* box = switchBox(group);
    return box != nullptr && box->IsSelected();
}

// Null for the optimiser, for a name the layout lacks and for a control that is not a check box.
CCheckBoxUI* CResEditSystemIconDynamic::switchBox(Group group) const {
    const wchar_t* name = kGridSettings[group].switchBox;
    return name != nullptr ? dynamic_cast<CCheckBoxUI*>(paintManager()->FindControl(name)) : nullptr;
}

// Refills the grids and then draws the whole preview. When the theme yields no values it returns
// early and leaves the grids and the preview as they were.
void CResEditSystemIconDynamic::ReloadAll() {
    readValues();
    if (_values.empty())
        return;
    // On VEXO5.0 the date text takes the weekday's colour (see loadColors), so the date has no
    // button or label of its own there.
    if (_dateButton != nullptr) {
        _dateButton->SetVisible(!isFive());
        if (_dateLabel != nullptr)
            _dateLabel->SetVisible(!isFive());
    }
    for (int group = kOptimiser; group < kGroupCount; ++group)
        reloadGrid(static_cast<Group>(group));
    buildBasePreview();
}

// The early return in ReloadAll does not stop the rest: the hint and the widths follow the version
// and language even when there are no values to show.
void CResEditSystemIconDynamic::ApplyVersionAndLanguage() {
    ReloadAll();
    if (_pictureHint != nullptr)
        _pictureHint->SetText(GetLanguageText(isNine() ? L"kicon_systemIcon_dynamic_icon_picture_size_9"
                                                       : L"kicon_systemIcon_dynamic_icon_picture_size")
                                  .c_str());
    if (_batchButton != nullptr && _topLayout != nullptr) {
        const bool chinese = GetUiLanguage() != kEnglish;
        _batchButton->SetAttribute(L"width", chinese ? L"50" : L"80");
        _topLayout->SetAttribute(L"width", chinese ? L"135" : L"165");
    }
}

// Takes off the title and mask items as well. rebuildIconRow alone does not bring those back;
// buildBasePreview does.
void CResEditSystemIconDynamic::ClearPreview() {
    if (_canvas != nullptr)
        _canvas->removeAllItems();
}

// Reads the values again itself, so a caller that has just changed the theme needs no readValues
// before it.
void CResEditSystemIconDynamic::reloadGrid(Group group) {
    readValues();
    ZResPicturePage* grid = _grids[group];
    if (_values.empty() || grid == nullptr)
        return;
    std::vector<PictureItemInfo> entries;
    const std::span<const char* const> names = namesOf(group);
    for (std::size_t position = 0; position < names.size(); ++position) {
        const auto value = _values.find(names[position]);
        // A name without a stored value gets no cell, but index keeps the position in the name
        // list: with the second of three names absent, the two entries have the indexes 0 and 2.
        if (value == _values.end())
            continue;
        PictureItemInfo entry;
        entry.index = group == kClock || group == kCalendar ? 0 : static_cast<int>(position);
        entry.resourceName = zth::sys::utf8ToWide(names[position]);
        // Weather icons are labelled with a text looked up by their name, the other groups with
        // the stored value itself.
        entry.displayName = group == kWeather ? GetKeyMapText(names[position]) : zth::sys::utf8ToWide(value->second);
        // The optimiser's entries keep the stored path as it is, while the other groups fall back
        // to the template's picture when the file is missing.
        entry.filePath = group == kOptimiser ? zth::sys::pathToWide(value->second)
                                             : DisplayPicturePath(value->second, names[position]);
        entries.push_back(std::move(entry));
    }
    grid->clearItems();
    grid->setItems(entries, false);
    grid->reload();
    grid->flowView()->setNotifyIconCreatShow(true);
}

// Draws from an empty canvas in a fixed order: title, mask items, then the icon row with its
// colours. Later changes to icons or switches need only rebuildIconRow.
void CResEditSystemIconDynamic::buildBasePreview() {
    if (_canvas == nullptr)
        return;
    _canvas->removeAllItems();
    const bool video = IsVideoUnlockChecked(paintManager());
    const int showType = video ? 4 : 0;
    bool light = true;
    std::wstring title = GetResourcePicturePath(L"icon_title_deep_9.png", L"icon_title_tint_9.png",
                                                L"icon_title_deep_5.png", L"icon_title_tint_5.png", light, true, video,
                                                showType);
    // A picture that cannot be found is replaced by the general missing picture, so the title item
    // is added in either case.
    if (!fileExists(zth::sys::wideToUtf8(title)))
        title = GetMissingPicturePath();
    _canvas->removeItem(kTitleItem);
    _canvas->addFixedPicture(kTitleItem, isNine() ? kTitleNine : kTitleOld, title);
    AddMaskPreviewItems(_canvas, true, video, showType, true);
    rebuildIconRow();
    _canvas->Invalidate();
}

// Removes and adds only the row's own items, so the title and masks stay. It draws from _values,
// which therefore has to be current when this is called.
void CResEditSystemIconDynamic::rebuildIconRow() {
    if (_canvas == nullptr)
        return;
    for (const char* name : kRowItems)
        _canvas->removeItem(name);
    for (const char* layer : kWidgetLayers)
        addIconItem(layer, 0);
    // The slot advances only for a group that is on, so the icons close up: with the clock off,
    // the calendar takes slot 1 and the weather slot 2.
    int slot = 1;
    for (const Group group : {kClock, kCalendar, kWeather})
        if (g_currentTheme != nullptr && groupOn(group))
            addIconItem(namesOf(group)[0], slot++);
    // The texts have to be on the canvas first: colours are set on items found by name, and the
    // ones just added have none yet.
    loadColors();
    applyIconShadow();
    _canvas->Invalidate();
}

void CResEditSystemIconDynamic::addIconItem(const char* name, int slot) {
    _canvas->registerItemName(name);
    // The lookup inserts an empty entry for a name that the theme lacks, and DisplayPicturePath
    // then chooses the picture. The next readValues drops such entries.
    const std::string value = _values[name];
    const bool nine = isNine();
    const int side = nine ? 146 : 139;
    // Slots are 264 apart. On VEXO9.1 slot 2 starts at 71 + 528 = 599 and ends at 745; on older
    // versions slot 3 starts at 74 + 792 = 866 and ends at 1005, within the 1080 wide canvas.
    const int left = (nine ? 71 : 74) + 264 * slot;
    const int top = nine ? 110 : 119;
    const RECT rect{left, top, left + side, top + side};
    _canvas->addFixedPicture(name, rect, DisplayPicturePath(value, name));
    // The sample table has no row for these two layers. The percentage belongs to
    // ic_widget_glowline_safe.png, the last layer added, and so appears once for the three.
    if (std::strcmp(name, "ic_widget_bg.png") != 0 && std::strcmp(name, "ic_widget_circle.png") != 0)
        addSampleTexts(name, rect);
}

void CResEditSystemIconDynamic::addSampleTexts(const char* name, const RECT& icon) {
    const bool nine = isNine();
    const bool english = GetUiLanguage() == kEnglish;
    const double width = icon.right - icon.left;
    const double height = icon.bottom - icon.top;
    for (const SampleText& sample : kSampleTexts) {
        if (std::strcmp(sample.icon, name) != 0)
            continue;
        // A copy, because the English weekday changes the left margin below while the table is
        // constant.
        double margins[4];
        std::copy_n(nine ? sample.nine : sample.older, 4, margins);
        std::wstring text;
        if (std::strcmp(sample.item, "widget_text_color") == 0) {
            text = L"15%";
        } else if (std::strcmp(sample.item, "clock_dynamic_icon_color") == 0) {
            text = Utc8TimeText();
        } else if (std::strcmp(sample.item, kWeekColour) == 0) {
            text = english ? L"Monday" : L"星期一";
            if (nine && english)
                margins[0] = kEnglishWeekLeftNine;
        } else {
            text = L"31";
        }
        // Margins are fractions of the icon's side, and the results are cut to whole pixels. The
        // VEXO9.1 clock in slot 1 covers 335 to 481 across and 110 to 256 down; its margins 0.22,
        // 0.4, 0.1 and 0.2 give the box 367, 168, 466, 226.
        const RECT box{static_cast<int>(icon.left + width * margins[0]), static_cast<int>(icon.top + height * margins[1]),
                       static_cast<int>(icon.right - width * margins[2]),
                       static_cast<int>(icon.bottom - height * margins[3])};
        _canvas->registerItemName(sample.item);
        auto* item = new CDrawItem(box.left, box.top, box.right, box.bottom);
        item->setFixed(true);
        item->setText(text.c_str());
        item->setFontSize(sample.fontSize);
        // Once the canvas has accepted the item it must not be deleted here; only a refused one is
        // still this method's to free.
        if (!_canvas->addItem({box, sample.item, item}))
            delete item;
    }
}

// Brings the buttons and the preview texts to the theme's colours. It changes only items that
// already exist, so rebuildIconRow calls it after adding them.
void CResEditSystemIconDynamic::loadColors() {
    if (g_currentTheme == nullptr)
        return;
    const auto load = [this](std::size_t index) {
        CControlUI* button = _colourButtons[index];
        if (button == nullptr)
            return;
        const std::uint32_t colour = storedColour(kColourButtons[index].resource);
        // The button shows the colour without its transparency, the preview text with it: for
        // 0x80FF0000 the button's colour is worked out from 0xFFFF0000, while the text gets
        // 0x80FF0000.
        button->SetBkColor(FlattenColorOnWhite(colour | 0xFF000000u) | 0xFF000000u);
        button->Invalidate();
        setPreviewTextColor(kColourButtons[index].resource, colour);
    };
    for (std::size_t i = 0; i < kShadowButton; ++i)
        load(i);
    // Has to follow the loop, which has just given the date its own stored colour; on VEXO5.0 the
    // weekday's colour replaces it.
    if (isFive())
        setPreviewTextColor(kDateColour, storedColour(kWeekColour));
    load(kShadowButton);
}

// A resource that has a canvas item of the same name colours that text. The shadow has no item, so
// it falls through to the two calendar texts. Any other resource without an item changes nothing,
// which is the normal case while its icon is switched off.
void CResEditSystemIconDynamic::setPreviewTextColor(const char* resource, std::uint32_t colour) {
    if (_canvas == nullptr)
        return;
    if (CDrawItem* item = _canvas->findItem(resource)) {
        item->setTextColor(colour);
        return;
    }
    if (std::strcmp(resource, kShadowColour) != 0)
        return;
    // With the calendar switched off neither text exists and the shadow is not applied; the next
    // rebuildIconRow loads it again.
    for (const char* name : {kWeekColour, kDateColour})
        if (CDrawItem* item = _canvas->findItem(name)) {
            item->setShadowEnabled(true);
            item->setShadowColor(colour);
            item->invalidate();
        }
}

void CResEditSystemIconDynamic::applyIconShadow() {
    if (_canvas == nullptr || g_currentTheme == nullptr)
        return;
    const std::uint32_t colour = storedColour("icon_shadow");
    // A fully transparent colour means no shadow: 0x00FFFFFF turns the tint off, 0x80000000 turns
    // it on. The setting holds for the whole canvas, not for single icons.
    _canvas->setItemsTintEnabled((colour >> 24) != 0);
    _canvas->setItemsTintColor(colour);
}

// Notices without a sender go to the whole page and are dealt with first; those from a control are
// passed on by type. The early return keeps a null sender away from the handlers below.
void CResEditSystemIconDynamic::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            auto* tabs = dynamic_cast<CTabLayoutUI*>(paintManager()->FindControl(L"ResEditIconSystemModule"));
            // Only a reload with lParam 1 also renews the size hint and the widths. With another
            // value the test of the tab button further down still refills the grids and the
            // preview.
            if (msg.lParam == 1 && tabs != nullptr && tabs->GetCurSel() == kDynamicTab)
                ApplyVersionAndLanguage();
            // Set whichever tab shows. On VEXO5.0 this one colour serves both calendar texts, so
            // the label gets a different text there.
            if (CControlUI* week = paintManager()->FindControl(L"ResEditIconSystemDynamicLabWeek");
                week != nullptr && g_currentTheme != nullptr)
                week->SetText(GetLanguageText(isFive() ? L"kicon_systemIcon_dynamic_icon_date"
                                                       : L"kicon_systemIcon_dynamic_icon_week")
                                  .c_str());
            auto* tab = dynamic_cast<COptionUI*>(paintManager()->FindControl(L"ResEditIconSystemDynamicBtn"));
            if (tab != nullptr && tab->IsSelected())
                ReloadAll();
        } else if (msg.sType == kNotifyDragFile) {
            const auto drop = reinterpret_cast<zth::win::HDROP>(msg.wParam);
            // The files have to be dropped on the weather list's area, but they are matched by
            // name against every group that is on, not just the weather icons.
            if (IsDropPointInControl(drop, _dropArea)) {
                uploadFiles(GetDroppedFiles(drop));
                rebuildIconRow();
            }
        } else if (msg.sType == kNotifyDynamicIconCreatShow) {
            syncSwitches();
        }
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK)
        onClick(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        onSwitchChanged(msg.pSender);
    else if (msg.sType == kReplacePictureNotify && msg.pSender == this)
        onReplacePicture(reinterpret_cast<ZResPicturePage*>(msg.wParam), static_cast<int>(msg.lParam));
}

// The sender is never null here, so a colour button that the layout lacks cannot match by
// accident.
void CResEditSystemIconDynamic::onClick(CControlUI* sender) {
    for (std::size_t i = 0; i < std::size(kColourButtons); ++i)
        if (sender == _colourButtons[i]) {
            chooseColor(sender, kColourButtons[i].resource);
            // chooseColor changes only the weekday's item, so the date has to be given the same
            // colour afterwards. The value is read back from the theme.
            if (std::strcmp(kColourButtons[i].resource, kWeekColour) == 0 && isFive())
                setPreviewTextColor(kDateColour, storedColour(kWeekColour));
            return;
        }
    if (sender == _batchButton) {
        chooseAndUpload();
        rebuildIconRow();
    } else if (sender == _ruleButton) {
        showRules();
    }
}

void CResEditSystemIconDynamic::chooseColor(CControlUI* button, const char* resource) {
    if (button == nullptr)
        return;
    // The callback holds this method's parameters by reference, so it may run only while the call
    // lasts.
    PickResourceColor(g_mainWindowHandle, kLauncherText, resource, {}, UnheldColor::stored, [&](std::uint32_t colour) {
        ShowColorOnControl(button, colour);
        button->Invalidate();
        setPreviewTextColor(resource, colour);
    });
}

// Also called for other controls whose selection changes; a sender that is none of the three boxes
// is ignored.
void CResEditSystemIconDynamic::onSwitchChanged(CControlUI* sender) {
    for (const Group group : {kClock, kCalendar, kWeather}) {
        CCheckBoxUI* box = switchBox(group);
        if (box == nullptr || box != sender)
            continue;
        // The theme is switched before the grid is reloaded, because reloadGrid reads its values
        // back from the theme. The other way round would show the pictures of the former state.
        if (g_currentTheme != nullptr) {
            const bool on = box->IsSelected();
            if (group == kClock)
                g_currentTheme->setDeskclockDynamicIcon(on);
            else if (group == kCalendar)
                g_currentTheme->setCalendarDynamicIcon(on);
            else
                g_currentTheme->setWeatherDynamicIcon(on);
        }
        reloadGrid(group);
        rebuildIconRow();
        return;
    }
}

// Carries the theme's state to the check boxes, the reverse of onSwitchChanged.
void CResEditSystemIconDynamic::syncSwitches() {
    if (g_currentTheme == nullptr)
        return;
    const struct {
        Group group;
        bool on;
    } switches[] = {{kCalendar, g_currentTheme->isDynamicCalendar()},
                    {kClock, g_currentTheme->isDynamicClock()},
                    {kWeather, g_currentTheme->isDynamicWeather()}};
    for (const auto& [group, on] : switches)
        if (CCheckBoxUI* box = switchBox(group))
            box->Selected(on || _grids[group] == nullptr);
}

// Stores the chosen file for one cell, then brings the cell, the values and the preview row up to
// date. The grid arrives as a bare pointer in a message, so it is compared with the known grids
// before it is used.
void CResEditSystemIconDynamic::onReplacePicture(ZResPicturePage* grid, int index) {
    if (grid == nullptr || std::find(_grids.begin(), _grids.end(), grid) == _grids.end())
        return;
    const std::wstring file = grid->chosenFile();
    if (file.empty() || !CheckLowerCaseExtension(file))
        return;
    PictureItemInfo* entry = grid->selectItem(index);
    if (entry == nullptr)
        return;
    const std::string name = zth::sys::wideToUtf8(entry->resourceName);
    const int code = g_currentTheme != nullptr
                         ? g_currentTheme->setValue(kDynamicIconPath, name, zth::sys::wideToUtf8(file))
                         : kNoThemeOpen;
    // On a refusal the cell and the preview keep their former picture. A forbidden file type has
    // its own text; for any other code the warning depends on the theme's version.
    if (code != 0) {
        WarnByKey(code == kForbiddenType ? L"KWarn_upload_JPGPNG"
                  : isNine()             ? L"kWarn_upload_static_icon_9"
                                         : L"kWarn_upload_static_icon");
        return;
    }
    // The entry now shows the theme's own file, which the template picture stood in for.
    entry->filePath = DisplayPicturePath(g_currentTheme->getValue(kDynamicIconPath, name), name);
    entry->fileMissing = false;
    // The values are read again before the row is drawn, since the row takes its paths from
    // _values and would otherwise show the former picture.
    grid->updateItem(*entry);
    readValues();
    rebuildIconRow();
}

void CResEditSystemIconDynamic::chooseAndUpload() {
    std::vector<std::wstring> names;
    wchar_t folder[kDialogPathCapacity] = {};
    if (!OpenPictureFilesDialog(names, folder, kPngFilter, sizeof(kPngFilter)))
        return;
    std::wstring folderText = folder;
    // The limit counts bytes, not characters: at three bytes for a common Chinese character, 173
    // of them (519) still pass and 174 (522) do not.
    if (zth::sys::wideToUtf8(folderText).size() > kFolderUtf8Limit)
        folderText.clear();
    std::vector<std::wstring> files;
    // Folder and name are joined as they are, so the folder has to end with its separator.
    for (const std::wstring& name : names)
        files.push_back(folderText + name);
    uploadFiles(files);
    readValues();
}

// Lists what an import may fill: the pictures of the groups that are on. A file for a switched-off
// group finds no target.
PictureImportMap CResEditSystemIconDynamic::buildImportGroups() const {
    // Before VEXO9.1 the importer's icon mode takes any size for a 256 target and the model then
    // takes 192 x 192 or 256 x 256; on VEXO9.1 only 192 x 192 passes the importer.
    const int side = isNine() ? kIconSide : kScalableIconSide;
    PictureImportMap targets;
    for (int group = kOptimiser; group < kGroupCount; ++group) {
        if (!groupOn(static_cast<Group>(group)))
            continue;
        for (const char* name : namesOf(static_cast<Group>(group))) {
            PictureImportInfo target;
            target.width = side;
            target.height = side;
            target.sizeRule = kIconSizeRule;
            target.name = zth::sys::utf8ToWide(name);
            // The key is lowered for matching, while the target's name keeps its spelling, because
            // storeAccepted stores the picture under that name.
            targets[lowerName(name)] = target;
        }
    }
    return targets;
}

// Shared by the button and by dropping files: match the files to targets, store the accepted ones,
// mark the cells, show the counts. The preview row is left to the callers.
void CResEditSystemIconDynamic::uploadFiles(const std::vector<std::wstring>& files) {
    PictureBatchImporter importer;
    if (g_currentTheme != nullptr && !isNine())
        importer.setIconMode(true);
    PictureImportMap results = importer.importFiles(buildImportGroups(), files);
    // Has to come before markImportResults: it changes the code of a record the theme refused, and
    // the cell would otherwise be marked as a success.
    const int refused = storeAccepted(results);
    markImportResults(results);
    const std::vector<int32_t> summary = importer.summary();
    BatchUploadCounts counts{};
    // Copies only as many numbers as both sides hold; the rest stay zero.
    std::copy_n(summary.begin(), std::min(summary.size(), counts.size()), counts.begin());
    // A file the theme did not take failed after all, for a reason of its own.
    counts[1] -= refused;
    // With five accepted files of which the theme refuses two, counts[1] falls to 3, and counts[2]
    // and counts[6] each rise by 2.
    counts[2] += refused;
    counts[6] += refused;
    ShowBatchUploadResult(counts, true);
}

// Changes the records in place and returns how many accepted ones could not be stored. Without an
// open theme that is each accepted record that has a name.
int CResEditSystemIconDynamic::storeAccepted(PictureImportMap& results) {
    int refused = 0;
    for (auto& [key, record] : results) {
        if (record.code != kImportAccepted || record.name.empty())
            continue;
        const int code = g_currentTheme != nullptr ? g_currentTheme->setValue(kDynamicIconPath,
                                                                              zth::sys::wideToUtf8(record.name),
                                                                              zth::sys::wideToUtf8(record.path))
                                                   : kNoThemeOpen;
        if (code != 0) {
            record.code = kImportStoreFailed;
            ++refused;
        }
    }
    return refused;
}

// Reads the values first, because a successful cell shows the path the theme now holds rather than
// the file that was imported.
void CResEditSystemIconDynamic::markImportResults(const PictureImportMap& results) {
    readValues();
    for (int group = kOptimiser; group < kGroupCount; ++group) {
        ZResPicturePage* grid = _grids[group];
        if (grid == nullptr || !groupOn(static_cast<Group>(group)))
            continue;
        std::vector<PictureItemInfo>& entries = grid->items();
        for (std::size_t cell = 0; cell < entries.size(); ++cell) {
            PictureItemInfo& entry = entries[cell];
            std::wstring key = entry.resourceName;
            ToLowerW(key);
            const auto result = results.find(key);
            // Entries and cells are matched by position, so the grid must not have been refilled
            // or reordered without its view following.
            auto* view = dynamic_cast<CPictureViewCell*>(grid->flowView()->cellAt(static_cast<int>(cell)));
            if (result == results.end() || view == nullptr || result->second.code == kImportUntouched)
                continue;
            // Set for each cell the import touched, whatever the outcome; setMarked then tells a
            // failure (true) from a success (false).
            view->setMarkedFlag(true);
            if (result->second.code != kImportAccepted) {
                view->setMarked(true);
                continue;
            }
            const std::string name = zth::sys::wideToUtf8(entry.resourceName);
            entry.filePath = DisplayPicturePath(_values[name], name);
            entry.fileMissing = false;
            view->setPicture(entry.filePath);
            view->setMarked(false);
        }
    }
}

void CResEditSystemIconDynamic::showRules() {
    const bool english = GetUiLanguage() == kEnglish;
    std::wstring text =
        english ? L"The icon file name should be the same with package name of APP. For example, the file name of "
                  L"browser icon should be com.android.browser.png"
                : L"应用图标名称必须跟包名相同，比如浏览器包名com.androd.browser对应的图标名称必须是com.androd.browser.png";
    text += L" \n \n";
    // One line for each rule: the picture's file name, then its explanation in the UI language.
    for (const DynamicIconRule& rule : DynamicIconRules())
        text += zth::sys::utf8ToWide(rule.picture) + L" --- " + (english ? rule.english : rule.chinese) + L" \n";
    auto* dialog = new CRuleExplainDlg;
    dialog->SetRuleText(text);
    // The text has to be set before this modal call, and the dialog is deleted only once the call
    // has returned.
    dialog->ShowModalAt(g_mainWindowHandle, L"", kRulePlaceCentred);
    delete dialog;
}
