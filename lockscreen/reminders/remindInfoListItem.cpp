// Building the four kinds of reminder row and showing a text reminder's style in its row.
#include "lockscreen/reminders/remindInfoListItem.h"

#include <cstdio>

#include "editkit/colours/fontSizeCombo.h"
#include "editkit/pictures/labelButtonUI.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/alignButtons.h"
#include "lockscreen/shared/combo.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/listLabelElementUI.h"
#include "platform/duilib/textUI.h"
#include "platform/sys/utf.h"
#include "platform/win/screen.h"
#include "ui/codeBuiltControls.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"

namespace {

constexpr DWORD kControlBorder = 0xFFA7A6AA;
// Fill of the colour button until showAttributes paints the stored colour over it.
constexpr DWORD kUnsetSwatch = 0xFFFFDDDD;
constexpr DWORD kSizeTextColor = 0xFF007DFF;
constexpr DWORD kSeparator = 0xFFF1F2F2;
constexpr DWORD kPendantBorder = 0xFFE8E8E8;
constexpr DWORD kHintColor = 0xFF878E9D;
constexpr int kWideScreen = 1280;
// The message row's style combo and sample picture, on a wide and on a narrow screen, and the
// column of its pendant button.
constexpr int kStyleComboWidth = 110;
constexpr int kNarrowStyleComboWidth = 100;
constexpr int kSampleWidth = 110;
constexpr int kNarrowSampleWidth = 80;
constexpr int kPendantColumn = 60;
// How far below a message or charging row's top its pictures and its style combo start, and the
// combo's height: the combo stands level with the style picture beside it.
constexpr int kPictureTop = 7;
constexpr int kComboTop = 10;
constexpr int kComboHeight = 20;
// Level index n stands for (n + 1) * 10 percent, so 0 is 10% and 9 is 100%.
constexpr int kBatteryLevels = 10;
// The order is shared by the button array in buildAlignColumn and the lit index in
// showAlignButtons. The words are also part of the picture file names and the buttons' user data,
// so renaming one changes which file is loaded.
constexpr const char* kAlignWords[] = {"left", "center", "right"};

// A file of the skin folder, below the program folder whatever the working folder is.
std::wstring skinFile(const std::wstring& relative) {
    return CPaintManagerUI::GetInstancePath().str() + L"skin/ZRThemeDesign/" + relative;
}

// Compares the width of a full-screen window's client area with the limit: 1279 counts as narrow,
// 1280 as wide. It is measured anew at each call, so two rows built at different times can differ
// if the resolution changed between them.
bool narrowScreen() {
    return zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN) < kWideScreen;
}

// The row's address travels in the control's tag, so a notification handler can get from the
// control back to its row. It is valid only as long as the row lives, and a list reload makes the
// rows anew.
UINT_PTR tagOf(CRemindInfoListItem* cell) {
    return reinterpret_cast<UINT_PTR>(cell);
}

// A combo entry of fixed height 16 with the language text of the key.
void addComboEntry(CComboUI* combo, const wchar_t* textKey, const wchar_t* name) {
    auto* entry = new CListLabelElementUI;
    entry->SetFixedHeight(16);
    entry->SetText(GetLanguageText(textKey).c_str());
    // The charging row passes null: its entries stay unnamed and can be told apart only by their
    // index.
    if (name != nullptr)
        entry->SetName(name);
    combo->Add(entry);
}

// The style combo's common look: border, drop arrow picture, centred entries.
void styleTheCombo(CComboUI* combo, const wchar_t* arrowImage) {
    combo->SetFixedHeight(kComboHeight);
    combo->SetBorderColor(kControlBorder);
    combo->SetBorderSize(1);
    combo->SetNormalImage(arrowImage);
    combo->SetAttribute(L"itemalign", L"center");
    // The negative padding moves the text's left edge out by the width of the arrow, so centred
    // text stands in the middle of the part left of the arrow. On a combo 110 wide the text area
    // runs from -16 to 110, its centre is 47, and that is the middle of 0 to 94.
    combo->SetTextPadding(RECT{-16, 0, 0, 0});
}

// The layout gets no width of its own, so the row can give it a share while the control inside
// keeps its size.
CControlUI* inHorizontalLayout(CControlUI* control) {
    auto* layout = new CHorizontalLayoutUI;
    layout->Add(control);
    return layout;
}

// For "left" and selected this gives skin/ZRThemeDesign/png/sel_left.png, unselected the same path
// without "sel_".
std::wstring alignPicture(const char* word, bool selected) {
    const std::wstring file =
        std::wstring(L"skin/ZRThemeDesign/png/") + (selected ? L"sel_" : L"") + zth::sys::utf8ToWide(word) + L".png";
    return ProgramPicture(file.c_str());
}

}  // namespace

// The style is set in the initialiser list because the builders read it for the combo's entry, the
// sample picture and the pendant button. A name other than the four leaves the row without
// content. The row number is not used here; showAttributes sets the element's row later.
CRemindInfoListItem::CRemindInfoListItem(const std::wstring& name, int /*row*/, bool pictureStyleOn)
    : pictureStyle(pictureStyleOn), rowName(name) {
    if (rowName == L"UnReadMms" || rowName == L"UnReadPhone")
        buildMessageRow();
    else if (rowName == L"ChargingRemind")
        buildChargingRow();
    else if (rowName == L"PicSample")
        buildPictureSampleRow();
    // showAttributes reads these by position: 1 is the colour, 2 the size, 3 the alignment. Keep
    // the order when adding a name.
    attributeNames = {"src", "color", "size", "align"};
    SetName(rowName.c_str());
}

CRemindInfoListItem::~CRemindInfoListItem() = default;

ZHorizontalBox* CRemindInfoListItem::wrapColumn(CControlUI* control, int width) {
    return CentredInColumn(control, width);
}

// Minimum widths in the order in which buildMessageRow adds its columns: combo, sample picture,
// colour, size, alignment, pendants. The zeros leave the colour and size columns without a
// minimum. A narrow screen starts with 100 and 80, a wide one with 110 and 110.
std::vector<int> CRemindInfoListItem::messageColumnWidths() {
    const bool narrow = narrowScreen();
    return {narrow ? kNarrowStyleComboWidth : kStyleComboWidth, narrow ? kNarrowSampleWidth : kSampleWidth, 0, 0,
            kAlignButtonsWidth, kPendantColumn};
}

ZResPicturePage* CRemindInfoListItem::newPicturePage() {
    return new ZResPicturePage(this, false, nullptr, 80, 80, 0, 0);
}

// The vertical box puts the line directly beneath the row's controls. The battery picture row
// makes its own box and goes without the line.
void CRemindInfoListItem::addWithSeparator(ZHorizontalBox* rowBox) {
    auto* box = new ZVerticalBox;
    box->Add(rowBox);
    box->addLine(kSeparator, 0, 0);
    Add(box);
}

// Adds exactly six columns, since the minimum widths are handed out by position at the end. A
// column added, dropped or moved here needs the same change in messageColumnWidths.
void CRemindInfoListItem::buildMessageRow() {
    auto* rowBox = new ZHorizontalBox;
    const bool narrow = narrowScreen();

    const std::vector<int> columns = messageColumnWidths();
    styleCombo = new CComboUI;
    const int comboWidth = columns[0];
    ZHorizontalBox* comboColumn = CentredInColumn(styleCombo, comboWidth, kComboTop);
    styleTheCombo(styleCombo, L"file='png\\sl-a@2x1.png' dest='94,5,110,21'");
    if (narrow) {
        styleCombo->SetFixedWidth(comboWidth);
        // The arrow's rectangle is counted from the combo's own left edge, so the narrower combo
        // needs its own: 84 to 100 keeps the 16-pixel arrow flush right, while 94 to 110 would
        // reach 10 pixels past the edge.
        styleCombo->SetNormalImage(L"file='png\\sl-a@2x1.png' dest='84,5,100,21'");
    }
    // The entry order carries meaning: index 0 is the picture style and index 1 the text style, as
    // the selection below assumes.
    addComboEntry(styleCombo, L"kTransformation_lock_message_remind_picture_number", L"picsz");
    addComboEntry(styleCombo, L"kTransformation_lock_message_remind_text", L"wz");
    styleCombo->SetName(L"yltp");
    styleCombo->SetTag(tagOf(this));
    styleCombo->SelectItem(pictureStyle ? 0 : 1, false);
    rowBox->Add(comboColumn);

    stylePicturePage = newPicturePage();
    stylePicturePage->setFramedPictureStyle();
    PictureItemInfo sample;
    sample.displayName = L"ResPicStyle";
    sample.filePath = stylePicturePath();
    stylePictureItems = {sample};
    stylePicturePage->setNotifyClicks(true);
    stylePicturePage->setShowCellBorder(false);
    const int sampleWidth = columns[1];
    // Cell and picture have the same size, so the sample fills its cell, and its width follows the
    // column's: 110 or, on a narrow screen, 80.
    stylePicturePage->setCellSize(sampleWidth, 28);
    stylePicturePage->setPictureSize(sampleWidth, 28);
    stylePicturePage->setName(L"ResPicStyle");
    stylePicturePage->setItems(stylePictureItems, false);
    stylePicturePage->SetPadding(RECT{0, kPictureTop, 0, 0});
    rowBox->Add(stylePicturePage);

    buildTextStyleControls(rowBox);

    // The button exists only in the picture style. As this is decided while building, a change of
    // style shows it only once the row is made anew.
    if (pictureStyle) {
        addPendantButton = new CLabelButtonUI(L"png/add-new.png", false, false);
        addPendantButton->SetName(L"DUI_ADD_BTN_MsgPage");
        addPendantButton->SetTag(tagOf(this));
        addPendantButton->SetBorderSize(RECT{1, 1, 1, 1});
        addPendantButton->SetBorderColor(kPendantBorder);
        SetControlSize(addPendantButton, 30, 30, RECT{15, 0, 0, 0});
        rowBox->Add(CentredInColumn(addPendantButton, kPendantColumn, kPictureTop));
    } else {
        // An empty box holds the sixth place in the text style. Without it the 60-pixel minimum
        // would find no column and the other five would spread over its space.
        rowBox->Add(new ZHorizontalBox);
    }
    // The columns share the row but keep what their controls need: the combo's caption needs all
    // of its width.
    for (int i = 0; i < rowBox->GetCount() && i < static_cast<int>(columns.size()); ++i)
        rowBox->GetItemAt(i)->SetMinWidth(columns[i]);
    addWithSeparator(rowBox);
}

// Uses the same controls as a message row but has no sample picture, no pendant button and no
// minimum widths: four columns, each taking a share of the row.
void CRemindInfoListItem::buildChargingRow() {
    auto* rowBox = new ZHorizontalBox;
    styleCombo = new CComboUI;
    ZHorizontalBox* comboColumn = CentredInColumn(styleCombo, 85, kComboTop);
    styleTheCombo(styleCombo, L"file='png\\sl-a@2x1.png' dest='69,5,85,21'");
    // Index 0 is pictures and index 1 is text, matching the selection below.
    addComboEntry(styleCombo, L"kTransformation_lock_message_remind_picture_text", nullptr);
    addComboEntry(styleCombo, L"kTransformation_lock_message_remind_charging_text", nullptr);
    rowBox->Add(inHorizontalLayout(comboColumn));
    styleCombo->SetName(L"charging");
    styleCombo->SetTag(tagOf(this));
    styleCombo->SelectItem(pictureStyle ? 0 : 1, false);

    buildTextStyleControls(rowBox);
    addWithSeparator(rowBox);
}

// Adds three columns in a fixed order: colour, size, alignment. Both the message and the charging
// row use it, and messageColumnWidths counts on these three in the middle of the message row.
void CRemindInfoListItem::buildTextStyleControls(ZHorizontalBox* rowBox) {
    colorButton = new CButtonUI;
    colorButton->SetBorderSize(1);
    colorButton->SetBorderColor(kControlBorder);
    colorButton->SetBkColor(kUnsetSwatch);
    SetControlSize(colorButton, 16, 16, RECT{});
    colorButton->SetName(L"color");
    colorButton->SetTag(tagOf(this));
    rowBox->Add(inHorizontalLayout(wrapColumn(colorButton, 17)));

    rowBox->Add(buildSizeColumn());
    // The three buttons centred under their caption, whatever the share of the row.
    rowBox->Add(inHorizontalLayout(wrapColumn(buildAlignColumn(), kAlignButtonsWidth)));
}

CControlUI* CRemindInfoListItem::buildSizeColumn() {
    // The combo comes first: it paints its own text only until the row has its edit.
    fontSizeCombo = new Combo(this);
    fontSizeEdit = new CEditUI;
    fontSizeEdit->SetTextColor(kSizeTextColor);
    // Keeps letters out, but an empty edit or a 0 can still be entered, so the value needs
    // checking when it is taken over.
    fontSizeEdit->SetNumberOnly(true);
    fontSizeEdit->SetAttribute(L"align", L"center");
    fontSizeEdit->SetBorderColor(kControlBorder);
    // No border on the right, where the combo's own border follows at once, so the two look like
    // one field.
    fontSizeEdit->SetBorderSize(RECT{1, 1, 0, 2});
    SetControlSize(fontSizeEdit, 28, 28, RECT{});
    fontSizeEdit->SetName(L"font1");
    fontSizeEdit->SetTag(tagOf(this));

    fillFontSizeCombo(fontSizeCombo);
    // Only the width is changed: 28 for the edit plus 16 for the combo gives 44, so the list is as
    // wide as the whole box. The height stays as it was.
    fontSizeCombo->SetDropBoxSize(SIZE{44, fontSizeCombo->GetDropBoxSize().cy});
    fontSizeCombo->SetBorderColor(kControlBorder);
    fontSizeCombo->SetBorderSize(1);
    SetControlSize(fontSizeCombo, 16, 28, RECT{});
    fontSizeCombo->SetNormalImage(L"file='png\\sl-a@2x1.png' dest='0,5,16,21'");
    fontSizeCombo->SetAttribute(L"itemalign", L"center");
    // Places the combo's text over the edit at its left: the text area runs from -44 to 16, its
    // centre is -14, which is the middle of the 28-pixel edit.
    fontSizeCombo->SetTextPadding(RECT{-44, 0, 0, 0});
    fontSizeCombo->SetSelectedItemTextColor(kSizeTextColor);
    fontSizeCombo->SetName(L"font");
    fontSizeCombo->SetTag(tagOf(this));

    auto* box = new CHorizontalLayoutUI;
    SetControlSize(box, 44, 28, RECT{0, 8, 0, 0});
    box->Add(fontSizeEdit);
    box->Add(fontSizeCombo);
    // The combo is the box's arrow: its list opens under the whole box, the size edit included.
    fontSizeCombo->SetDropAnchor(box);
    auto* column = new CHorizontalLayoutUI;
    // The empty controls on both sides share the remaining width equally and so keep the box in
    // the middle of the column.
    column->Add(new CControlUI);
    column->Add(box);
    column->Add(new CControlUI);
    return column;
}

// The three buttons have the same name and tag; only the user data, the alignment word itself,
// tells a handler which was clicked. They start unlit until setAlign is called.
CControlUI* CRemindInfoListItem::buildAlignColumn() {
    auto* box = new ZHorizontalBox;
    box->SetFixedHeight(kAlignButtonSide);
    // Addresses of the member pointers, so that the loop can store each new button in its own
    // member.
    CButtonUI** buttons[] = {&alignLeftButton, &alignCenterButton, &alignRightButton};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* button = new CButtonUI;
        SetControlSize(button, kAlignButtonSide, kAlignButtonSide, RECT{});
        button->SetBkImage(alignPicture(kAlignWords[i], false).c_str());
        button->SetName(L"align");
        button->SetUserData(zth::sys::utf8ToWide(kAlignWords[i]).c_str());
        button->SetTag(tagOf(this));
        box->Add(button);
        if (i < 2)
            box->addSpacing(kAlignButtonGap);
        *buttons[i] = button;
    }
    return box;
}

void CRemindInfoListItem::buildPictureSampleRow() {
    // Without a current theme the row stays empty and neither picture page is made.
    if (g_currentTheme == nullptr)
        return;
    auto* rowBox = new ZHorizontalBox;
    rowBox->SetMaxHeight(150);

    leftPicturePage = newPicturePage();
    leftPicturePage->SetMaxHeight(150);
    leftPicturePage->setFramedPictureStyle();
    PictureItemInfo sample;
    sample.index = 0;
    sample.displayName = L"picleft";
    sample.filePath = skinFile(L"png/chargin30.png");
    leftPictureItems = {sample};
    leftPicturePage->setNotifyClicks(true);
    leftPicturePage->setShowCellBorder(true);
    leftPicturePage->setCellSize(80, 55);
    leftPicturePage->setPictureSize(40, 40);
    leftPicturePage->setName(L"PicSampleLeft1111");
    leftPicturePage->setShowNameEdit(false);
    leftPicturePage->setShowInfoArea(true);
    leftPicturePage->setShowFirstLabel(true);
    leftPicturePage->setItems(leftPictureItems, false);

    auto* left = new ZVerticalBox;
    left->SetFixedWidth(240);
    left->SetMaxHeight(150);
    auto* gridLine = new ZHorizontalBox;
    // The picture's line ends with the column it is indented in.
    gridLine->SetFixedWidth(190);
    gridLine->SetMaxHeight(70);
    gridLine->SetPadding(RECT{50, 10, 0, 0});
    gridLine->addSpacing(20);
    gridLine->Add(leftPicturePage);
    left->Add(gridLine);
    auto* hint = new CTextUI;
    hint->SetFixedWidth(240);
    hint->SetMaxHeight(80);
    hint->SetText(GetLanguageText(L"kTransformation_lock_picture_time_cut_batch_upload").c_str());
    hint->SetTextColor(kHintColor);
    hint->SetFont(1);
    hint->SetPadding(RECT{});
    left->Add(hint);
    rowBox->Add(left);

    batteryPicturePage = newPicturePage();
    batteryPicturePage->setReplaceByBatch(true);
    batteryPicturePage->SetMaxHeight(150);
    batteryPicturePage->setFramedPictureStyle();
    batteryPictureItems.clear();
    // Makes one cell for each level, with or without a stored picture, so a cell's index equals
    // the charge level's index. The third cell has index 2 and the label 30%.
    for (int n = 0; n < kBatteryLevels; ++n) {
        wchar_t label[8];
        // The longest label, "100%", takes four characters and the terminator, so it fits in the
        // eight.
        std::swprintf(label, 8, L"%d%%", (n + 1) * 10);
        const StringMap image = AmazingLayoutAccess().chargePicture(n);
        const auto src = image.find("src");
        PictureItemInfo entry;
        entry.index = n;
        entry.displayName = label;
        entry.resourceName = label;
        // A level with no "src", or an empty one, falls back to a path in the skin folder. The end
        // check must come first, as the iterator may not be read otherwise.
        entry.filePath = src != image.end() && !src->second.empty() ? zth::sys::pathToWide(src->second) : skinFile(L"");
        batteryPictureItems.push_back(entry);
    }
    batteryPicturePage->setNotifyClicks(true);
    batteryPicturePage->setShowCellBorder(true);
    batteryPicturePage->setCellSize(50, 60);
    batteryPicturePage->setPictureSize(45, 45);
    batteryPicturePage->setName(L"PicSampleRight1111");
    batteryPicturePage->setShowNameEdit(true);
    batteryPicturePage->setShowInfoArea(true);
    batteryPicturePage->setShowFirstLabel(true);
    batteryPicturePage->setShowFileButtons(true);
    batteryPicturePage->setItems(batteryPictureItems, false);
    rowBox->SetPadding(RECT{0, 20, 0, 0});
    rowBox->Add(batteryPicturePage);

    auto* box = new ZVerticalBox;
    box->Add(rowBox);
    Add(box);
}

// The picture style has one image for all languages, the text style one for each: "UnReadMms"
// gives mmsNum.png or, in language 1, mmsText_en.png. Any other row name takes the phone images,
// which suits the message rows, the only callers here.
std::wstring CRemindInfoListItem::stylePicturePath() const {
    const std::wstring stem = rowName == L"UnReadMms" ? L"mms" : L"phone";
    if (pictureStyle)
        return skinFile(stem + L"Num.png");
    return skinFile(stem + (GetUiLanguage() == 1 ? L"Text_en.png" : L"Text_zh.png"));
}

// Shows colour, size and alignment in that order and stops at the first one missing; what was set
// before stays, the later controls keep their old state. Empty attributes or a negative row change
// nothing, not even the remembered row and key.
void CRemindInfoListItem::showAttributes(const StringMap& attributes, const std::string& key, int row) {
    if (attributes.empty() || row < 0)
        return;
    elementRow = row;
    elementKey = key;
    if (colorButton != nullptr) {
        const auto colour = attributes.find(attributeNames[1]);
        if (colour == attributes.end())
            return;
        std::string text = colour->second;
        // The swatch shows the colour as it looks on white. The alpha byte is then forced to full,
        // so a flattened 0x00112233 is painted as 0xFF112233.
        colorButton->SetBkColor(FlattenColorOnWhite(TextToColor(text)) | 0xFF000000);
    }
    // The combo's check covers the edit too, because buildSizeColumn makes both together. The size
    // goes into the edit only; the combo's selection is left alone.
    if (fontSizeCombo != nullptr) {
        const auto size = attributes.find(attributeNames[2]);
        if (size == attributes.end())
            return;
        fontSizeEdit->SetText(zth::sys::utf8ToWide(size->second).c_str());
    }
    const auto alignment = attributes.find(attributeNames[3]);
    if (alignment == attributes.end())
        return;
    setAlign(alignment->second);
}

// The word is stored as given and the buttons follow it. Go through here rather than setting the
// field, or the lit button and the stored word drift apart.
void CRemindInfoListItem::setAlign(const std::string& alignment) {
    align = alignment;
    showAlignButtons();
}

void CRemindInfoListItem::showAlignButtons() {
    // Rows without alignment buttons still store the word but have nothing to repaint.
    if (alignLeftButton == nullptr || alignCenterButton == nullptr || alignRightButton == nullptr)
        return;
    // Any word other than "left" and "center" lights the right button, an empty one included. With
    // "center" the index is 1, so the middle button gets the selected picture and the other two
    // get their plain ones back.
    const std::size_t lit = align == "left" ? 0 : align == "center" ? 1 : 2;
    CButtonUI* buttons[] = {alignLeftButton, alignCenterButton, alignRightButton};
    for (std::size_t i = 0; i < 3; ++i)
        buttons[i]->SetBkImage(alignPicture(kAlignWords[i], i == lit).c_str());
}
