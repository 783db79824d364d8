// The about window: its content, fonts, placement and the close button.
#include "app/resEditAboutWn.h"

#include <string>

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/textUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "ui/codeBuiltControls.h"
#include "ui/imageFileText.h"
#include "ui/languageTables.h"

namespace win = zth::win;

namespace {

// Builds a fixed-size modal window wholly in code and runs it until its close button is clicked.
// showModalAbout creates the window when there is none, centres and raises it, then enters the
// modal loop. createContent stacks rows made by the helpers below, and setupWindowSize registers
// the fonts those rows refer to by index. The close button is tied to the constructor and to
// Notify by its name alone.
constexpr int kWidth = 610;
constexpr int kHeight = 385;

// Shared by the button, the Escape and Return settings and the click test in Notify; all of them
// must use the same name.
constexpr const wchar_t* kCloseName = L"btnClose";
constexpr const wchar_t* kClosePicture = L"skin/ZRThemeDesign/png/off@2x.png";

// The window has no skin file to define fonts; these are the ones its texts name.
struct FontDef {
    int index;
    int size;
    bool bold;
};
// The indexes must match the font numbers passed to SetFont and textColumn; a text with a new
// number needs an entry here.
constexpr FontDef kFonts[] = {{2, 12, false}, {5, 14, false}, {10, 20, true}};

constexpr DWORD kCaptionTextColor = 0xFFFFFFFF;
constexpr DWORD kTitleColor = 0x262626;
constexpr DWORD kGreyColor = 0x8F8F8F;

// A layout without fixed size: it takes the free room.
CControlUI* space() { return new CVerticalLayoutUI; }

// A row holding `column` between two spaces; a height of 0 lets the row share the free room.
CHorizontalLayoutUI* centredRow(int height, CControlUI* column) {
    // The two spaces share what the column leaves: in a row 610 wide, a column of 300 gets 155 on
    // each side. duilib containers delete their children by default, so the controls made here are
    // not deleted by hand.
    auto* row = new CHorizontalLayoutUI;
    if (height > 0)
        row->SetFixedHeight(height);
    row->Add(space());
    row->Add(column);
    row->Add(space());
    return row;
}

// A row without fixed size holding only a space.
CHorizontalLayoutUI* freeRow() {
    auto* row = new CHorizontalLayoutUI;
    row->Add(space());
    return row;
}

// A centred text of the language table in a column of `width` (and `height` when not 0).
CVerticalLayoutUI* textColumn(int width, int height, const wchar_t* key, int font, RECT padding, DWORD color) {
    auto* text = new CTextUI;
    text->SetText(GetLanguageText(key).c_str());
    text->SetAttribute(L"align", L"center");
    // A negative font sets no index, which leaves the text with the control's default font.
    if (font >= 0)
        text->SetFont(font);
    text->SetPadding(padding);
    text->SetTextColor(color);
    auto* column = new CVerticalLayoutUI;
    column->SetFixedWidth(width);
    // Without a fixed height the column takes the height of its row, as the version text does in
    // its row of 20.
    if (height > 0)
        column->SetFixedHeight(height);
    column->Add(text);
    return column;
}

CHorizontalLayoutUI* captionRow() {
    auto* title = new CLabelUI;
    title->SetName(L"ResEditAboutTheme");
    title->SetText(GetLanguageText(L"kAbout").c_str());
    title->SetAttribute(L"align", L"left");
    title->SetPadding(RECT{10, 5, 0, 0});
    title->SetFont(5);
    title->SetTextColor(kCaptionTextColor);
    auto* titleBox = new CHorizontalLayoutUI;
    titleBox->SetFixedWidth(80);
    titleBox->SetFixedHeight(35);
    titleBox->Add(title);

    auto* close = new CButtonUI;
    close->SetName(kCloseName);
    close->SetFixedWidth(13);
    close->SetFixedHeight(13);
    close->SetPadding(RECT{0, 5, 0, 0});
    // One picture serves all three states, so the button looks the same at rest, under the mouse
    // and when pressed.
    const std::wstring picture = ImageFileText(CPaintManagerUI::GetInstancePath().str() + kClosePicture);
    for (const wchar_t* state : {L"normalimage", L"hotimage", L"pushedimage"})
        close->SetAttribute(state, picture.c_str());
    auto* closeBox = new CHorizontalLayoutUI;
    closeBox->SetFixedWidth(20);
    closeBox->Add(close);

    auto* margin = new CHorizontalLayoutUI;
    margin->SetFixedWidth(10);

    // The fixed parts take 80 + 20 + 10 of the width, so at 610 the space between gets 500 and
    // pushes the close button to the right edge, short of it by the margin.
    auto* row = new CHorizontalLayoutUI;
    row->SetFixedHeight(35);
    row->Add(titleBox);
    row->Add(space());
    row->Add(closeBox);
    row->Add(margin);
    return row;
}

}  // namespace

// Escape and Return close the window as its close button does: it has nothing else to answer.
CResEditAboutWn::CResEditAboutWn() {
    _paintManager.SetCancelButton(kCloseName);
    _paintManager.SetDefaultButton(kCloseName);
}

CResEditAboutWn::~CResEditAboutWn() = default;

UINT CResEditAboutWn::showModalAbout(HWND owner, LPCTSTR title) {
    // An existing window is used again. The zero size passed here is not the final one:
    // setupWindowSize gives the real measures.
    if (m_hWnd == nullptr)
        Create(owner, title, kDialogStyle, 0, 0, 0, 0, 0);
    CenterWindow();
    constexpr UINT keep = win::SWP_NOMOVE | win::SWP_NOSIZE;
    // Going topmost and straight back lifts the window above the other normal windows without
    // leaving it pinned there. The flags make both calls ignore the zero position and size, so the
    // centring stays.
    win::SetWindowPos(m_hWnd, win::HWND_TOPMOST, 0, 0, 0, 0, keep);
    win::SetWindowPos(m_hWnd, win::HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    return ShowModal();
}

LPCTSTR CResEditAboutWn::GetWindowClassName() const { return L"CresEditAbout"; }

CControlUI* CResEditAboutWn::createContent() {
    auto* root = new CVerticalLayoutUI;
    root->SetBkImage(L"aboutbk.png");
    // The fixed rows take 35 + 70 + 50 + 20 + 20 = 195 of the height of 385; the three free rows
    // share the other 190, about 63 each.
    root->Add(captionRow());
    root->Add(freeRow());

    auto* logo = new CVerticalLayoutUI;
    logo->SetFixedWidth(70);
    logo->SetPadding(RECT{15, 0, 0, 0});
    logo->SetBkImage(L"aboutLogo.png");
    root->Add(centredRow(70, logo));

    root->Add(centredRow(50, textColumn(300, 50, L"kZRTheme_edit_tool_about", 10, RECT{20, 15, 0, 0}, kTitleColor)));
    root->Add(centredRow(20, textColumn(300, 0, L"kVersion_about", 2, RECT{20, 0, 0, 0}, kGreyColor)));
    root->Add(freeRow());
    root->Add(centredRow(20, textColumn(500, 0, L"kLastLabel_about", -1, RECT{}, kGreyColor)));
    root->Add(freeRow());
    return root;
}

void CResEditAboutWn::setupWindowSize() {
    _paintManager.SetInitSize(kWidth, kHeight);
    // The smallest size equals the initial one, so the window cannot be shrunk below the room its
    // fixed rows and columns were measured for.
    _paintManager.SetMinInfo(kWidth, kHeight);
    for (const FontDef& font : kFonts)
        _paintManager.AddFont(font.index, kFontFace, font.size, font.bold, false, false);
}

void CResEditAboutWn::Notify(TNotifyUI& msg) {
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr && msg.pSender->GetName() == kCloseName)
        Close(2);
}
