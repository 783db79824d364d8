// Controls of the dialogs built in code.
#include "ui/codeBuiltControls.h"

#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/imageFileText.h"

namespace {

// Builds the small controls that code-made dialogs share. SetControlSize applies size and padding
// for the row, radio and edit makers, and ProgramPicture turns a path under the program folder
// into image text. The makers return a control created with new and not yet attached, so the
// caller has to place it in a control tree or delete it.
constexpr DWORD kWhite = 0xFFFFFFFF;
constexpr const wchar_t* kRadioPicture = L"skin/ZRThemeDesign/radio_un.png";
constexpr const wchar_t* kRadioSelectedPicture = L"skin/ZRThemeDesign/radio_sel.png";

}  // namespace

std::wstring ProgramPicture(const wchar_t* relativePath) {
    // The two parts are joined as they are, so the separator has to come from the program path.
    return ImageFileText(CPaintManagerUI::GetInstancePath().str() + relativePath);
}

void SetControlSize(CControlUI* control, int width, int height, RECT padding) {
    // Zero leaves that axis unfixed; MakeRow passes width 0 for this reason.
    if (width > 0)
        control->SetFixedWidth(width);
    if (height > 0)
        control->SetFixedHeight(height);
    control->SetPadding(padding);
}

CHorizontalLayoutUI* MakeRow(int height, RECT padding, bool white) {
    auto* layout = new CHorizontalLayoutUI;
    SetControlSize(layout, 0, height, padding);
    if (white)
        layout->SetBkColor(kWhite);
    return layout;
}

CControlUI* MakeSpacer(int width) {
    auto* control = new CControlUI;
    control->SetFixedWidth(width);
    return control;
}

COptionUI* MakeRadioOption(const wchar_t* name, const wchar_t* group, RECT padding) {
    auto* option = new COptionUI;
    option->SetName(name);
    SetControlSize(option, 15, 15, padding);
    option->SetGroup(group);
    const std::wstring normal = ProgramPicture(kRadioPicture);
    option->SetNormalImage(normal.c_str());
    // Hot repeats the normal picture, so hovering changes nothing.
    option->SetHotImage(normal.c_str());
    option->SetSelectedImage(ProgramPicture(kRadioSelectedPicture).c_str());
    return option;
}

CEditUI* MakeDialogEdit(int width, RECT padding) {
    auto* edit = new CEditUI;
    SetControlSize(edit, width, 30, padding);
    edit->SetBorderSize(1);
    edit->SetBorderColor(0xFFE5E5E5);
    edit->SetAttribute(L"focusbordercolor", L"#FF007DFF");
    edit->SetFont(kDialogTextFont);
    return edit;
}
