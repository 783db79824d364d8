// The new-theme dialog: its tree, the size choice, the input checks and the making of the theme.
#include "app/resPreviewNewDlg.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "model/utils/textUtils.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/textUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "ui/checkUploadImage.h"
#include "ui/codeBuiltControls.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/themeNameRules.h"

namespace {

// Asks for a new theme's names, version and size, checks them and makes the theme the open one.
// buildLayout() creates the controls in code and keeps pointers to those used later; InitWindow()
// then gives them their texts. A click on OK runs validateNames(), which stores the choices in
// members, and then createTheme(), which reads them, so the two must run in that order. The dialog
// closes with 1 only when both succeed; otherwise it stays open for another try.
constexpr int kWidth = 716;
constexpr int kHeight = 472;

constexpr DWORD kWhite = 0xFFFFFFFF;
constexpr DWORD kChosenSizeColor = 0xFF1E90FF;


constexpr const wchar_t* kCloseName = L"btnClose";
constexpr const wchar_t* kOkName = L"ResNewDlgOKBtn";
constexpr const wchar_t* kSizeTextName = L"ThemeTypeText";
constexpr const wchar_t* kWarningTitleKey = L"kDialog_Title_Waning_Info";
// Message box style: OK only, no icon.
constexpr int kOkButtonOnly = 1;
// GetUiLanguage of the Chinese user interface.
constexpr int kChineseLanguage = 0;

constexpr const wchar_t* kClosePicture = L"skin/ZRThemeDesign/png/gb.png";

CLabelUI* label(const wchar_t* name, int width, int height, RECT padding) {
    return MakeDialogText<CLabelUI>(name, width, height, padding, L"center");
}

// The hint stands in the edit while it is empty and is looked up here, at build time;
// applyLanguageTexts() does not touch it.
CEditUI* nameEdit(const wchar_t* hintKey) {
    CEditUI* edit = MakeDialogEdit(300, RECT{20, 10, 0, 0});
    edit->SetTextColor(0xFF000000);
    edit->SetTipValue(GetLanguageText(hintKey).c_str());
    edit->SetTipValueColor(L"#FFA4A4A4");
    return edit;
}

// The options of one group exclude each other, so choosing a version clears the one chosen before.
COptionUI* versionOption(const wchar_t* name, int left) {
    COptionUI* option = MakeRadioOption(name, L"newcheckgroup", RECT{left, 15, 0, 0});
    option->SetFont(kDialogTextFont);
    option->SetTextColor(kDialogTextColor);
    option->SetBkColor(kWhite);
    return option;
}

// A group of its own keeps the size choice independent of the version choice.
COptionUI* sizeOption(const wchar_t* name, int left, DWORD color) {
    auto* option = new COptionUI;
    option->SetName(name);
    // The row is as high as the option, so the option starts at its top.
    SetControlSize(option, 90, 50, RECT{left, 0, 1, 0});
    option->SetAttribute(L"align", L"center");
    option->SetGroup(L"ThemeTypegroup");
    option->SetFont(kDialogTextFont);
    option->SetTextColor(color);
    option->SetBkColor(kWhite);
    return option;
}

int warn(const wchar_t* key, HWND owner) {
    return ShowMessageBoxByKeys(key, kWarningTitleKey, owner, kOkButtonOnly, 0, L"", L"");
}

}  // namespace

// Return confirms as the OK button does (Escape closes, as in every dialog).
CResPreviewNewDlg::CResPreviewNewDlg() { _paintManager.SetDefaultButton(kOkName); }

CResPreviewNewDlg::~CResPreviewNewDlg() = default;

UINT CResPreviewNewDlg::showModalCentered(HWND owner, LPCTSTR title) {
    // A result of 0 means the dialog never ran, which keeps it apart from 1 for a theme made and 2
    // for the close button.
    if (!showCentred(owner, title))
        return 0;
    // The designer types the name at once: the English name's edit has the keyboard from the start.
    paintManager().SetFocus(_englishEdit);
    return ShowModal();
}

LPCTSTR CResPreviewNewDlg::GetWindowClassName() const { return L"CResPreviewNewDlg"; }

CControlUI* CResPreviewNewDlg::createContent() { return buildLayout(); }

// Each control belongs to the container it is added to, and the root to whoever takes it from
// createContent(). The member pointers are borrowed and hold only as long as the window's controls
// do.
CControlUI* CResPreviewNewDlg::buildLayout() {
    auto* root = new CVerticalLayoutUI;
    root->SetInset(RECT{1, 1, 1, 1});
    root->SetBkColor(kWhite);

    // The fixed widths 300 + 80 + 300 + 17 make 697, which fits in the 714 that the inset leaves
    // of the window's 716. A wider title has to take its room from the spacers, or the close
    // button is pushed out.
    auto* titleBar = MakeRow(30, RECT{}, false);
    titleBar->SetBkColor(0xFFF3F4F5);
    titleBar->Add(MakeSpacer(300));
    _titleLabel = label(L"ResNewDlgNewBuildTheme", 80, 30, RECT{});
    // On the band's grey, not on the body's white.
    _titleLabel->SetBkColor(0);
    titleBar->Add(_titleLabel);
    titleBar->Add(MakeSpacer(300));
    auto* close = new CButtonUI;
    close->SetName(kCloseName);
    SetControlSize(close, 17, 17, RECT{0, 6, 0, 0});
    const std::wstring closePicture = ProgramPicture(kClosePicture);
    // The same picture serves all three states, so the button looks alike at rest, under the mouse
    // and pressed.
    close->SetNormalImage(closePicture.c_str());
    close->SetHotImage(closePicture.c_str());
    close->SetPushedImage(closePicture.c_str());
    titleBar->Add(close);
    root->Add(titleBar);

    // The label's margin of 150, its width of 110 and the edit's margin of 20 put the edit at 280.
    // The next row uses the same numbers, so the two edits line up.
    auto* englishRow = MakeRow(50, RECT{0, 50, 0, 0}, true);
    _englishLabel = label(L"ResNewDlgThemeName", 110, 30, RECT{150, 10, 0, 0});
    englishRow->Add(_englishLabel);
    _englishEdit = nameEdit(L"kInvalidChar");
    englishRow->Add(_englishEdit);
    root->Add(englishRow);

    auto* chineseRow = MakeRow(50, RECT{0, 5, 0, 0}, true);
    _chineseLabel = label(L"ResNewDlgThemeNameCN", 110, 30, RECT{150, 10, 0, 0});
    chineseRow->Add(_chineseLabel);
    _chineseEdit = nameEdit(L"kExport_theme_edit_notice_CN");
    chineseRow->Add(_chineseEdit);
    root->Add(chineseRow);

    auto* versionRow = MakeRow(50, RECT{}, true);
    _versionLabel = label(L"ResNewDlgThemeVersion", 110, 50, RECT{150, 0, 0, 0});
    versionRow->Add(_versionLabel);
    _vexo91Option = versionOption(L"VEXO9Btn", 20);
    _vexo80Option = versionOption(L"VEXO8Btn", 10);
    _vexo50Option = versionOption(L"VEXO5Btn", 10);
    // The version names are the same in each language, so they are set here and not in
    // applyLanguageTexts(). Their labels have no name, as nothing looks them up.
    const struct {
        COptionUI* option;
        const wchar_t* text;
    } versions[] = {{_vexo91Option, L"VEXO9.1"}, {_vexo80Option, L"VEXO8.0"}, {_vexo50Option, L"VEXO5.0"}};
    for (const auto& version : versions) {
        versionRow->Add(version.option);
        CLabelUI* text = label(nullptr, 70, 50, RECT{});
        text->SetText(version.text);
        versionRow->Add(text);
    }
    // One version is chosen from the start, so a designer who leaves the row alone still passes
    // the last check of validateNames().
    _vexo91Option->Selected(true);
    root->Add(versionRow);

    auto* sizeRow = MakeRow(50, RECT{}, true);
    _choiceLabel = label(L"ResNewDlgThemeChoice", 110, 50, RECT{150, 0, 0, 0});
    sizeRow->Add(_choiceLabel);
    _bigOption = sizeOption(L"ResNewDlgBigTheme", 30, kChosenSizeColor);
    _smallOption = sizeOption(L"ResNewDlgSmallTheme", 50, kDialogTextColor);
    sizeRow->Add(_bigOption);
    sizeRow->Add(_smallOption);
    // This does not go through selectSize(), so the colours given above and the description set
    // below must match the big theme by hand. Changing the default size means changing all of
    // them.
    _bigOption->Selected(true);
    root->Add(sizeRow);

    auto* descriptionRow = MakeRow(80, RECT{}, false);
    _sizeText = new CTextUI;
    _sizeText->SetName(kSizeTextName);
    SetControlSize(_sizeText, 0, 75, RECT{270, 5, 0, 0});
    _sizeText->SetMaxWidth(270);
    _sizeText->SetTextColor(kDialogTextColor);
    _sizeText->SetText(GetLanguageText(L"kBig_theme_content").c_str());
    descriptionRow->Add(_sizeText);
    root->Add(descriptionRow);

    // The last row: heights and margins add up to 30 + 100 + 55 + 50 + 50 + 80 + 62 = 427, within
    // the 470 inside the inset. A new row has about 40 left before kHeight must grow.
    _okButton = new CButtonUI;
    _okButton->SetName(kOkName);
    SetControlSize(_okButton, 185, 32, RECT{263, 30, 0, 0});
    _okButton->SetBkColor(0xFF007DFF);
    _okButton->SetTextColor(0xFFFFFFFF);
    root->Add(_okButton);
    return root;
}

void CResPreviewNewDlg::setupWindowSize() {
    setDialogSize(kWidth, kHeight);
}

void CResPreviewNewDlg::InitWindow() {
    // The base goes first: the texts are set through the control pointers without null checks, so
    // buildLayout() must have run.
    ZBaseDialog::InitWindow();
    applyLanguageTexts();
}

void CResPreviewNewDlg::applyLanguageTexts() {
    // Holds the controls whose text is a plain lookup. The size description is not among them,
    // because it depends on the chosen size.
    const struct {
        CControlUI* control;
        const wchar_t* key;
    } texts[] = {
        {_titleLabel, L"kNew_theme"},       {_englishLabel, L"kTheme_name"}, {_chineseLabel, L"kChinese_theme_name"},
        {_versionLabel, L"kTheme_version"}, {_choiceLabel, L"kTheme_choice"}, {_bigOption, L"kBig_theme"},
        {_smallOption, L"kSmall_theme"},    {_okButton, L"kConfirm"},
    };
    for (const auto& text : texts)
        text.control->SetText(GetLanguageText(text.key).c_str());
}

void CResPreviewNewDlg::Notify(TNotifyUI& msg) {
    // A click that onClick() took ends here; all else, including clicks on other controls, goes on
    // to the base.
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr && onClick(msg.pSender))
        return;
    // The close button is the dialog base's: it closes with 2.
    ZBaseDialog::Notify(msg);
}

bool CResPreviewNewDlg::onClick(CControlUI* sender) {
    if (sender->GetName() == kOkName) {
        // createTheme() runs only after the checks passed. The click counts as handled even when
        // either fails, as the warning has already been shown.
        if (validateNames() && createTheme())
            Close(1);
        return true;
    }
    if (sender == _bigOption || sender == _smallOption) {
        selectSize(sender == _bigOption);
        return true;
    }
    return false;
}

// Both options are recoloured, since the colour does not follow the selection by itself. Selecting
// the chosen one clears the other through their group.
void CResPreviewNewDlg::selectSize(bool big) {
    COptionUI* chosen = big ? _bigOption : _smallOption;
    COptionUI* other = big ? _smallOption : _bigOption;
    other->SetTextColor(kDialogTextColor);
    chosen->SetTextColor(kChosenSizeColor);
    chosen->Selected(true);
    _sizeText->SetText(GetLanguageText(big ? L"kBig_theme_content" : L"kSmall_theme_content").c_str());
}

bool CResPreviewNewDlg::validateNames() {
    // The choices are stored before any check, so that createTheme() works from the same state
    // that was checked.
    _vexo50Selected = _vexo50Option->IsSelected();
    _vexo80Selected = _vexo80Option->IsSelected();
    _vexo91Selected = _vexo91Option->IsSelected();
    _bigSelected = _bigOption->IsSelected();
    _smallSelected = _smallOption->IsSelected();
    _englishName = _englishEdit->GetText().str();
    const std::wstring chineseText = _chineseEdit->GetText().str();

    // The checks see the trimmed name, while _englishName keeps the text as typed; each later use
    // trims it again.
    const std::wstring english = TrimString(_englishName);
    // The first fault found is the one reported, and the order matters: the test for empty must
    // come first, because front() and back() need at least one character. A name of exactly
    // kEnglishNameLimit characters still passes.
    const wchar_t* fault = nullptr;
    if (english.empty())
        fault = L"kWarn_theme_name_canot_empty_EN";
    else if (english.front() == L'.' || english.back() == L'.')
        fault = L"kWarn_newtheme_special_char";
    else if (std::any_of(english.begin(), english.end(), IsForbiddenEnglishNameChar))
        fault = L"kWarn_newtheme_special_sign";
    else if (english.size() > kEnglishNameLimit)
        fault = L"kWarn_theme_name_limit";
    else if (chineseText.empty())
        fault = L"kWarn_theme_name_canot_empty_CH";
    // The Chinese name is looked at only when the English one has no fault, so the designer gets
    // one warning at a time.
    if (fault == nullptr) {
        const std::wstring chinese = TrimString(chineseText);
        if (std::any_of(chinese.begin(), chinese.end(), IsForbiddenChineseNameChar))
            fault = L"kWarn_newtheme_special_ch_sign";
        else if (chinese.size() > kChineseNameLimit)
            fault = L"kWarn_theme_name_cn_limit";
    }
    if (fault != nullptr) {
        warn(fault, m_hWnd);
        return false;
    }
    // Comes after the character checks, so the theme folders are listed only for a name that could
    // be used. It is trimmed in the same way as in createTheme(), so the name checked is the name
    // made.
    if (!checkNameFree(trimName(WstringToUtf8(_englishName))))
        return false;
    if (!(_vexo50Selected || _vexo80Selected || _vexo91Selected) || !(_bigSelected || _smallSelected)) {
        warn(L"kWarn_theme_config_not_complite", m_hWnd);
        return false;
    }
    return true;
}

// A name without double-byte characters is compared without regard to case, as Windows does with
// folder names: "Blue" is refused when "blue" exists. A name with such characters must match
// exactly to be refused.
bool CResPreviewNewDlg::checkNameFree(const std::string& name) {
    const std::vector<std::string> themes = ThemeResource::listThemes("");
    if (!HasDoubleByteChar(name.c_str())) {
        std::string lowered = name;
        ToLowerA(lowered);
        // Taken by value, so lowering the case does not change the list.
        for (std::string theme : themes) {
            ToLowerA(theme);
            if (theme == lowered) {
                warn(L"kWarn_File_hadExist", g_mainWindowHandle);
                return false;
            }
        }
        return true;
    }
    if (std::find(themes.begin(), themes.end(), name) != themes.end()) {
        warn(L"kWarn_File_hadExist", m_hWnd);
        return false;
    }
    return true;
}

// Cuts blanks at both ends and keeps those inside: "  my theme " becomes "my theme". The search
// from the back stops at `first`, so a text of blanks alone gives an empty string and not a range
// that runs backwards.
std::string CResPreviewNewDlg::trimName(const std::string& text) {
    // The cast keeps UTF-8 bytes above 0x7F from reaching the test as negative values.
    const auto blank = [](char c) { return IsBlankChar(static_cast<unsigned char>(c)); };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank);
    return std::string(first, last.base());
}

// Relies on the members that validateNames() filled. Returns false, with the dialog still open and
// the warning shown, when the theme cannot be made.
bool CResPreviewNewDlg::createTheme() {
    // VEXO5.0 also when no version is chosen.
    int version = kVersionVexo50;
    if (!_vexo50Selected && _vexo80Selected)
        version = kVersionVexo80;
    else if (!_vexo50Selected && _vexo91Selected)
        version = kVersionVexo91;
    // Small only when big is not chosen, so big wins if both flags were set.
    const bool small = !_bigSelected && _smallSelected;
    std::string name;
    WidePtrToUtf8Into(_englishName.c_str(), name);
    name = trimName(name);
    // Read from the edit again, since validateNames() keeps only the English name in a member.
    const std::string chineseName = trimName(WstringToUtf8(_chineseEdit->GetText().str()));

    // The theme open until now stays open when the new one cannot be made.
    std::unique_ptr<ThemeResource> theme =
        ThemeResource::create(name, version, small, GetUiLanguage() == kChineseLanguage, "");
    if (theme == nullptr) {
        warn(L"kWarn_newtheme_create_fail", m_hWnd);
        return false;
    }
    // Its destructor writes the side file of the theme it closes.
    delete g_currentTheme;
    // From here the global pointer owns the theme, and whoever replaces it must delete it first.
    // The size mode is set along with it so that the two agree.
    g_currentTheme = theme.release();
    g_bigThemeMode = !small;

    // The Chinese name is the only value written here; without one the map stays empty, and the
    // theme is committed all the same.
    StringMap description;
    if (!chineseName.empty())
        description["title-cn"] = chineseName;
    g_currentTheme->setValues({}, description);
    g_currentTheme->commit({});
    return true;
}
