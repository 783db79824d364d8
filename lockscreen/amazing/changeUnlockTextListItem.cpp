// Building a text element row and showing an element's attributes in it.
#include "lockscreen/amazing/changeUnlockTextListItem.h"

#include "lockscreen/shared/alignButtons.h"
#include "lockscreen/shared/combo.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/sys/utf.h"
#include "editkit/colours/fontSizeCombo.h"
#include "ui/codeBuiltControls.h"
#include "ui/colorHelpers.h"
#include "ui/linesAndBoxes.h"

namespace {

// Builds one row of controls in code and later fills it from an attribute map. The constructor
// stacks a horizontal box of four cells over a separator line, and the build methods store the
// pointers that setup and showAlignment use afterwards. The colour button, the combo, the edit and
// the alignment buttons carry the row's address as their tag, so whoever handles their
// notifications can get back to the row. Nothing here writes to the layout or reacts to input.
constexpr UINT kCentredSingleLine = 0x25;
constexpr DWORD kControlBorder = 0xFFA7A6AA;
constexpr DWORD kUnsetSwatch = 0xFFFFDDDD;
constexpr DWORD kSizeTextColor = 0xFF007DFF;
constexpr DWORD kSeparator = 0xFFF1F2F2;
constexpr const char* kAlignWords[] = {"left", "center", "right"};

// A word of kAlignWords is both a file name and an attribute value: "left" gives
// skin/ZRThemeDesign/png/left.png, or sel_left.png when selected. Renaming a word therefore needs
// pictures of the same name.
std::wstring alignPicture(const char* word, bool selected) {
    const std::wstring file = std::wstring(L"skin/ZRThemeDesign/png/") + (selected ? L"sel_" : L"") +
                              zth::sys::utf8ToWide(word) + L".png";
    return ProgramPicture(file.c_str());
}

}  // namespace

CChangeUnlockTextListItem::CChangeUnlockTextListItem(const std::string& key, const wchar_t* name) {
    SetName(name);
    // The tag is a bare address without a type, so a reader has to cast it back to
    // CChangeUnlockTextListItem* and use it only while the row lives.
    SetTag(reinterpret_cast<UINT_PTR>(this));
    auto* content = new ZVerticalBox;
    content->SetName(zth::sys::utf8ToWide(key).c_str());
    auto* cells = new ZHorizontalBox;
    cells->Add(buildNameCell());
    cells->Add(buildColorCell());
    cells->Add(buildSizeCell());
    cells->Add(buildAlignCell());
    content->Add(cells);
    content->addLine(kSeparator, 0, 0);
    Add(content);
}

CControlUI* CChangeUnlockTextListItem::buildNameCell() {
    // The name takes its column's share of the row, its text centred: a narrow table keeps it whole.
    _nameLabel = new CLabelUI;
    _nameLabel->SetTextStyle(kCentredSingleLine);
    return _nameLabel;
}

CControlUI* CChangeUnlockTextListItem::buildColorCell() {
    _colorButton = new CButtonUI;
    _colorButton->SetName(L"color");
    _colorButton->SetTag(reinterpret_cast<UINT_PTR>(this));
    SetControlSize(_colorButton, 16, 16, RECT{});
    _colorButton->SetBorderSize(1);
    _colorButton->SetBorderColor(kControlBorder);
    // This colour stays until setup finds a "color" attribute.
    _colorButton->SetBkColor(kUnsetSwatch);
    return CentredInColumn(_colorButton, 24);
}

CControlUI* CChangeUnlockTextListItem::buildSizeCell() {
    // The combo comes first: it paints its own text only until the row has its edit.
    _sizeCombo = new Combo(this);
    _sizeCombo->SetName(L"font");
    _sizeCombo->SetTag(reinterpret_cast<UINT_PTR>(this));
    SetControlSize(_sizeCombo, 16, 28, RECT{});
    fillFontSizeCombo(_sizeCombo);
    _sizeCombo->SetBorderSize(1);
    _sizeCombo->SetBorderColor(kControlBorder);
    _sizeCombo->SetNormalImage(L"file='png/sl-a@2x1.png' dest='0,5,16,21'");
    _sizeCombo->SetAttribute(L"itemalign", L"center");
    // 46 is the width of the edit plus the combo, 30 + 16, and also the fixed width of the box
    // below; the three numbers change together.
    _sizeCombo->SetTextPadding(RECT{-46, 0, 0, 0});
    _sizeCombo->SetSelectedItemTextColor(kSizeTextColor);

    fontSizeEdit = new CEditUI;
    fontSizeEdit->SetName(L"font1");
    fontSizeEdit->SetTag(reinterpret_cast<UINT_PTR>(this));
    SetControlSize(fontSizeEdit, 30, 28, RECT{});
    fontSizeEdit->SetTextColor(kSizeTextColor);
    fontSizeEdit->SetNumberOnly(true);
    fontSizeEdit->SetAttribute(L"align", L"center");
    fontSizeEdit->SetBorderColor(kControlBorder);
    // The right side has no border because the combo beside it draws its own.
    fontSizeEdit->SetBorderSize(RECT{1, 1, 0, 2});

    auto* box = new ZHorizontalBox;
    SetControlSize(box, 46, 28, RECT{0, 15, 0, 0});
    box->Add(fontSizeEdit);
    box->Add(_sizeCombo);
    // The combo is the box's arrow: its list opens under the whole box, the size edit included.
    _sizeCombo->SetDropAnchor(box);
    auto* cell = new ZHorizontalBox;
    cell->addStretch();
    cell->Add(box);
    cell->addStretch();
    return cell;
}

CControlUI* CChangeUnlockTextListItem::buildAlignCell() {
    auto* box = new ZHorizontalBox;
    box->SetFixedHeight(kAlignButtonSide);
    for (std::size_t i = 0; i < _alignButtons.size(); ++i) {
        auto* button = new CButtonUI;
        button->SetName(L"align");
        button->SetTag(reinterpret_cast<UINT_PTR>(this));
        // The three buttons share one name and one tag, so the word in the user data is what tells
        // a handler which alignment was clicked.
        button->SetUserData(zth::sys::utf8ToWide(kAlignWords[i]).c_str());
        SetControlSize(button, kAlignButtonSide, kAlignButtonSide, RECT{});
        button->SetBkImage(alignPicture(kAlignWords[i], false).c_str());
        box->Add(button);
        if (i + 1 < _alignButtons.size())
            box->addSpacing(kAlignButtonGap);
        _alignButtons[i] = button;
    }
    // The three buttons centred under their caption, whatever the share of the row.
    return CentredInColumn(box, kAlignButtonsWidth);
}

// An early return leaves the remaining controls as they were: a row filled before and now given a
// map without "size" takes the new name and colour but keeps its former size and alignment.
void CChangeUnlockTextListItem::setup(const StringMap& attributes, const std::string& key, const std::string& label,
                                      int row) {
    if (attributes.empty() || row < 0)
        return;
    _row = row;
    _key = key;
    _nameLabel->SetText(zth::sys::utf8ToWide(label).c_str());
    const auto colour = attributes.find("color");
    if (colour == attributes.end())
        return;
    std::string text = colour->second;
    ShowColorOnControl(_colorButton, TextToColor(text));
    const auto size = attributes.find("size");
    if (size == attributes.end())
        return;
    fontSizeEdit->SetText(zth::sys::utf8ToWide(size->second).c_str());
    const auto align = attributes.find("align");
    if (align == attributes.end())
        return;
    showAlignment(align->second);
}

void CChangeUnlockTextListItem::showAlignment(const std::string& alignment) {
    // The word is kept as given, even an unknown one that lights the right button, so alignment()
    // returns what was passed in.
    _alignment = alignment;
    const std::size_t lit = alignment == "left" ? 0 : alignment == "center" ? 1 : 2;
    // All three pictures are set again, which also puts out the button lit before.
    for (std::size_t i = 0; i < _alignButtons.size(); ++i)
        _alignButtons[i]->SetBkImage(alignPicture(kAlignWords[i], i == lit).c_str());
}
