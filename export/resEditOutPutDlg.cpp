// The export dialog: its tree, the pre-filled fields, the version options with the number clamp,
// the help buttons, the field checks at OK and the export run.
#include "export/resEditOutPutDlg.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/tooltipHelpers.h"
#include "editkit/pictures/zResPicturePage.h"
#include "export/themeCheckAndPack.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/duilib/textUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/messages.h"
#include "platform/win/shellDrop.h"
#include "platform/win/screen.h"
#include "platform/win/window.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/codeBuiltControls.h"
#include "ui/ruleExplainDlg.h"
#include "ui/shellState.h"
#include "ui/themeNameRules.h"
#include "ui/uiHelpers.h"
#include "ui/zMessageBoxDlg.h"

namespace win = zth::win;

// The number part last known for each VEXO version. fillVersionFromDescription stores the opened
// theme's number in the one that fits, and onVersionChosen shows the matching one when the
// designer switches versions. They are globals, so a value outlives the dialog object that stored
// it; the other two keep what they held before.
std::wstring g_versionNumber5 = L"1";
std::wstring g_versionNumber8 = L"1";
std::wstring g_versionNumber9 = L"100";

namespace {

constexpr int kWidth = 716;
// Inside the work area of a 1280 x 720 screen.
constexpr int kHeight = 700;

constexpr DWORD kWhite = 0xFFFFFFFF;
constexpr DWORD kBorderGrey = 0xFFE5E5E5;
constexpr DWORD kBackgroundGrey = 0xFFF3F4F5;
constexpr DWORD kBlue = 0xFF007DFF;

// The VEXO9.1 theme version accepted at OK, and the range the clamp keeps.
constexpr long kVersion9Lowest = 100;
constexpr long kVersion9Highest = 1000;
constexpr long kVersion9ClampHighest = 999;

constexpr const wchar_t* kCloseName = L"btnClose";
constexpr const wchar_t* kOkName = L"ResOutDlgOKBtn";
constexpr const wchar_t* kHintName = L"ResOutDlgHint";
constexpr const wchar_t* kPreviewName = L"ResEditOutPutThemeList";
constexpr const wchar_t* kPreviewHelpName = L"ResEditOutPutThemeList_Btn";
constexpr const wchar_t* kWarningTitleKey = L"kDialog_Title_Waning_Info";
constexpr const wchar_t* kPrefix5 = L"5.0.";
constexpr const wchar_t* kPrefix8 = L"8.0.";
constexpr const wchar_t* kPrefix9 = L"9.0.";
// Message box style: OK only, no icon.
constexpr int kOkButtonOnly = 1;
// GetUiLanguage of the Chinese user interface.
constexpr int kChineseLanguage = 0;

constexpr const wchar_t* kClosePicture = L"skin/ZRThemeDesign/png/gb.png";
// Resolved in the paint manager's resource folder.
constexpr const wchar_t* kHelpPicture = L"msgh.png";

// The buttons whose name is the key of the rule they explain.
constexpr const wchar_t* kHelpButtons[] = {
    L"ResOutDlgENThemeName_Btn",  L"ResOutDlgCHThemeName_Btn", L"ResOutDlgDeveloper_Btn", L"ResOutDlgDesigner_Btn",
    L"ResOutDlgThemeVersion_Btn", L"ResOutDlgSummary_Btn",     kPreviewHelpName,
};

// All three version options get the same group name, so that choosing one releases the others.
// onVersionChosen and exportTheme rely on this: they test the options one after another and take
// the first match.
COptionUI* versionOption(const wchar_t* name, int left) {
    COptionUI* option = MakeRadioOption(name, L"newcheckgroup", RECT{left, 10, 0, 0});
    option->SetTextColor(kDialogTextColor);
    return option;
}

// Leading decimal digits as a number, 0 when there are none.
long leadingNumber(const std::wstring& text) {
    // wcstol stops at the first character that is no digit, so "12ab" gives 12, and an empty text
    // gives 0. A number too long for a long comes back as LONG_MAX, which the range checks of the
    // callers still see as too high.
    return std::wcstol(text.c_str(), nullptr, 10);
}

}  // namespace

// The menu entries have to be complete before the tree is built, because createPreviewRow hands
// them to the grid. The keys 0 to 2 are there for each theme; a big theme adds 3 to 5.
CResEditOutPutDlg::CResEditOutPutDlg(CPaintManagerUI* mainPaintManager) : mainPaintManager(mainPaintManager) {
    addMenuKeys = {{0, "kMenu_unlock"}, {1, "kMenu_widget"}, {2, "kMenu_icons"}};
    if (g_currentTheme != nullptr && g_currentTheme->isBigTheme())
        addMenuKeys.insert({{3, "kMenu_contacts"}, {4, "kMenu_mms"}, {5, "kMenu_systemui"}});
    // The capture window is created without an owner and hidden at once, so it exists as long as
    // this object does, whether or not the dialog itself is ever shown.
    captureWindow = captureDialog.createWindow(nullptr, nullptr);
    captureDialog.hideWindowHandle(captureWindow);
}

// The capture dialog's base destroys its window with it.
CResEditOutPutDlg::~CResEditOutPutDlg() = default;

// The result is the code given to Close: 1 after an OK that ended the dialog, 2 after the close
// button, and 0 when the window could not be created. g_exportDialogOpen is cleared on the failure
// path as well, since no handler of this window would run to do it.
UINT CResEditOutPutDlg::showModal(HWND owner, LPCTSTR title) {
    if (!showCentred(owner, title)) {
        g_exportDialogOpen = false;
        return 0;
    }
    // Pictures dropped on the preview grid.
    win::ChangeWindowMessageFilter(win::WM_DROPFILES, win::MSGFLT_ADD);
    // Windows holds back drop messages from a process of lower integrity, such as Explorer when
    // this program runs elevated. WM_COPYGLOBALDATA carries the file list of such a drop, so it
    // has to be let through together with WM_DROPFILES.
    win::ChangeWindowMessageFilter(win::WM_COPYGLOBALDATA, win::MSGFLT_ADD);
    // Needs the window handle, so it can come only after showCentred has succeeded, and it must
    // precede ShowModal, which does not return until the dialog is closed.
    win::DragAcceptFiles(m_hWnd, true);
    const UINT result = ShowModal();
    // Also after a close by the window manager: the grids show their save buttons again.
    g_exportDialogOpen = false;
    return result;
}

LPCTSTR CResEditOutPutDlg::GetWindowClassName() const {
    return L"CResEditOutPutDlg";
}

// Two messages are treated specially: a file drop, which is taken only over the preview grid, and
// the release of the left mouse button, after which the version number is put back into range. The
// rest goes straight to ZBaseDialog.
LRESULT CResEditOutPutDlg::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == win::WM_DROPFILES) {
        const auto drop = reinterpret_cast<win::HDROP>(wParam);
        // The grid does not exist until createPreviewRow has run, hence the null test. A drop
        // beside the grid is swallowed without effect.
        if (previewPage != nullptr && IsDropPointInControl(drop, previewPage))
            addPreviewPictures(GetDroppedFiles(drop));
        return 0;
    }
    if (uMsg != win::WM_LBUTTONUP)
        return ZBaseDialog::HandleMessage(uMsg, wParam, lParam);
    // The handle is copied because the click handlers run inside the paint manager's
    // MessageHandler and may close the window. The copy can still be tested with IsWindow
    // afterwards, and the controls are touched only if the window has survived.
    const HWND hwnd = m_hWnd;
    LRESULT result = 0;
    if (_paintManager.MessageHandler(uMsg, wParam, lParam, result))
        return result;
    if (!win::IsWindow(hwnd))
        return result;
    // Runs after the paint manager has dealt with the release, so a click on a version option has
    // already changed the prefix and the number by the time the clamp reads them.
    clampVersionNumber();
    return WindowImplBase::HandleMessage(uMsg, wParam, lParam);
}

CControlUI* CResEditOutPutDlg::createTitleBar() {
    auto* bar = new CHorizontalLayoutUI;
    bar->SetFixedHeight(30);
    // The spacers place the title and the close button by hand: 250 + 150 + 278 + 17 make 695 of
    // the 714 pixels that the one-pixel inset leaves of kWidth. Changing the dialog's width means
    // changing these too.
    bar->Add(MakeSpacer(250));
    titleLabel = new CLabelUI;
    SetControlSize(titleLabel, 150, 30, RECT{});
    titleLabel->SetAttribute(L"align", L"center");
    titleLabel->SetText(titleText.c_str());
    titleLabel->SetFont(kDialogTextFont);
    titleLabel->SetTextColor(kDialogTextColor);
    bar->Add(titleLabel);
    bar->Add(MakeSpacer(278));
    auto* close = new CButtonUI;
    close->SetName(kCloseName);
    SetControlSize(close, 17, 17, RECT{0, 6, 0, 0});
    const std::wstring closePicture = ProgramPicture(kClosePicture);
    close->SetNormalImage(closePicture.c_str());
    close->SetHotImage(closePicture.c_str());
    close->SetPushedImage(closePicture.c_str());
    bar->Add(close);
    bar->SetBkColor(kBackgroundGrey);
    return bar;
}

// The name does double duty: onFieldButton looks it up in kHelpButtons and then uses it as the
// language key of the explanation. A button whose name is missing from that list does nothing when
// clicked.
CButtonUI* CResEditOutPutDlg::createHelpButton(const wchar_t* name, int leftPadding, int topPadding) {
    auto* button = new CButtonUI;
    button->SetName(name);
    button->SetBkImage(kHelpPicture);
    SetControlSize(button, 16, 16, RECT{leftPadding, topPadding, 0, 0});
    // Tab goes from field to field; the explanations are for the mouse.
    button->SetKeyboardEnabled(false);
    return button;
}

CControlUI* CResEditOutPutDlg::createVersionRow() {
    auto* versionRow = MakeRow(35, RECT{});
    versionLabel = MakeDialogText<CLabelUI>(L"ResOutDlgVEXOVersion", 100, 35, RECT{150, 0, 0, 0}, L"right", L"VEXO版本：");
    versionRow->Add(versionLabel);
    version9Option = versionOption(L"VEXO9Btn", 20);
    version8Option = versionOption(L"VEXO8Btn", 40);
    version5Option = versionOption(L"VEXO5Btn", 40);
    CLabelUI* version5Label = nullptr;
    // Builds each option with its caption beside it. The captions are not kept as members; the one
    // for VEXO5.0 is remembered for the rest of this method because it may have to be greyed
    // together with its option.
    for (auto [option, text] : {std::pair{version9Option, L"VEXO9.1"}, std::pair{version8Option, L"VEXO8.0"},
                                std::pair{version5Option, L"VEXO5.0"}}) {
        versionRow->Add(option);
        auto* name = MakeDialogText<CLabelUI>(nullptr, 64, 35, RECT{}, L"center", text);
        versionRow->Add(name);
        if (option == version5Option)
            version5Label = name;
    }
    // A video lock screen does not exist in VEXO5.0.
    if (g_currentTheme != nullptr)
        unlockKind = g_currentTheme->getValue({}, "unlock");
    // Disabling the option stops the clicks; the grey caption is set separately, because the label
    // is a control of its own and does not follow the option's state.
    if (unlockKind == "video") {
        version5Option->SetEnabled(false);
        version5Label->SetTextColor(kBorderGrey);
    }
    return versionRow;
}

CControlUI* CResEditOutPutDlg::createPreviewRow() {
    auto* previewRow = MakeRow(112, RECT{0, 3, 0, 0});
    previewLabel = MakeDialogText<CLabelUI>(L"ResOutDlgPreview", 100, 30, RECT{150, 0, 0, 0}, L"right", L"预览图：");
    previewRow->Add(previewLabel);
    previewPage = new ZResPicturePage(previewRow, false, m_hWnd, 80, 80, 0, 0);
    previewPage->setEditableCells(false);
    // A 1080 x 1920 screen at one twentieth.
    previewPage->setPictureSize(54, 96);
    previewPage->setCellSize(54, 96);
    previewPage->setName(kPreviewName);
    previewPage->setShowAddCell(true);
    previewPage->setShowNameEdit(true);
    previewPage->setShowInfoArea(true);
    previewPage->setShowFirstLabel(true);
    previewPage->setShowFileButtons(true);
    previewPage->setUseAddMenu(true);
    // Takes the list the constructor filled, with three entries for a small theme and six for a
    // big one.
    previewPage->setMenuEntries(addMenuKeys);
    previewPage->SetFixedWidth(300);
    previewPage->enableScrollBar(false, true);
    previewRow->Add(previewPage);
    previewRow->Add(createHelpButton(kPreviewHelpName, 10, 10));
    previewPage->SetPadding(RECT{20, 0, 0, 0});
    return previewRow;
}

// Builds the tree from top to bottom and stores the controls in members. InitWindow, the click
// handlers and the checks at OK use those pointers, most of them without a null test, so each
// control has to be created here.
CControlUI* CResEditOutPutDlg::createContent() {
    auto* root = new CVerticalLayoutUI;
    root->Add(createTitleBar());

    // The first two columns are references to the pointer members, so the assignments in the loop
    // below set englishNameLabel, englishNameEdit and the others directly. Another plain text
    // field needs a row here, and its button name in kHelpButtons.
    const struct {
        CLabelUI*& label;
        CEditUI*& edit;
        const wchar_t* name;
        const wchar_t* text;
        int width;
        const wchar_t* help;
    } fields[] = {
        {englishNameLabel, englishNameEdit, L"ResOutDlgENThemeName", L"主题名称-En：", 120,
         L"ResOutDlgENThemeName_Btn"},
        {chineseNameLabel, chineseNameEdit, L"ResOutDlgCHThemeName", L"主题名称-Ch：", 120,
         L"ResOutDlgCHThemeName_Btn"},
        {developerLabel, developerEdit, L"ResOutDlgDeveloper", L"开发者：", 100, L"ResOutDlgDeveloper_Btn"},
        {designerLabel, designerEdit, L"ResOutDlgDesigner", L"设计师：", 100, L"ResOutDlgDesigner_Btn"},
    };
    for (const auto& field : fields) {
        auto* fieldRow = MakeRow(50, RECT{0, 5, 0, 0});
        // The labels end where the edits begin, whatever their width.
        field.label = MakeDialogText<CLabelUI>(field.name, field.width, 30, RECT{250 - field.width, 18, 0, 0}, L"right",
                                               field.text);
        fieldRow->Add(field.label);
        // Each label ends at 250 (130 + 120 or 150 + 100), so with 20 pixels of padding the edit
        // starts at 270. The text paddings of the two tips and the left edge of the hint repeat
        // that 270.
        field.edit = MakeDialogEdit(300, RECT{20, 10, 0, 0});
        fieldRow->Add(field.edit);
        fieldRow->Add(createHelpButton(field.help, 10, 10));
        root->Add(fieldRow);
    }

    root->Add(createVersionRow());

    auto* tipRow = MakeRow(20, RECT{});
    followTipsText = MakeDialogText<CTextUI>(L"FoolwantTips", 0, 20, RECT{}, nullptr, L"目前VEXO9.1只支持小主题");
    followTipsText->SetMaxWidth(590);
    // The tip is indented through its text padding, so the indent counts towards the maximum
    // width: 590 - 270 leaves 320 pixels for a line of text.
    followTipsText->SetAttribute(L"textpadding", L"270,0,0,0");
    tipRow->Add(followTipsText);
    root->Add(tipRow);

    auto* numberRow = MakeRow(50, RECT{0, 5, 0, 0});
    themeVersionLabel =
        MakeDialogText<CLabelUI>(L"ResOutDlgThemeVersion", 100, 30, RECT{150, 18, 0, 0}, L"right", L"主题版本：");
    numberRow->Add(themeVersionLabel);
    versionPrefixLabel = new CLabelUI;
    SetControlSize(versionPrefixLabel, 30, 30, RECT{20, 10, 0, 0});
    versionPrefixLabel->SetBorderSize(1);
    versionPrefixLabel->SetBorderColor(kBorderGrey);
    versionPrefixLabel->SetAttribute(L"align", L"center");
    numberRow->Add(versionPrefixLabel);
    // Prefix and number together fill the space of one ordinary edit: 30 + 3 + 267 = 300, so the
    // right edge and the help button line up with the rows above.
    versionNumberEdit = MakeDialogEdit(267, RECT{3, 10, 0, 0});
    versionNumberEdit->SetNumberOnly(true);
    numberRow->Add(versionNumberEdit);
    numberRow->Add(createHelpButton(L"ResOutDlgThemeVersion_Btn", 10, 10));
    root->Add(numberRow);

    auto* summaryRow = MakeRow(116, RECT{0, 5, 0, 0});
    summaryLabel = MakeDialogText<CLabelUI>(L"ResOutDlgSummary", 120, 30, RECT{130, 18, 0, 0}, L"right", L"简介：");
    summaryRow->Add(summaryLabel);
    summaryEdit = new CRichEditUI;
    SetControlSize(summaryEdit, 300, 100, RECT{20, 10, 0, 0});
    summaryEdit->SetBkColor(kBackgroundGrey);
    summaryEdit->SetRich(true);
    summaryEdit->SetAttribute(L"vscrollbar", L"true");
    summaryRow->Add(summaryEdit);
    summaryRow->Add(createHelpButton(L"ResOutDlgSummary_Btn", 10, 10));
    root->Add(summaryRow);

    root->Add(createPreviewRow());

    // The hint starts where the fields and the screenshot tip under it start.
    hintText = MakeDialogText<CTextUI>(kHintName, 320, 17, RECT{270, 1, 0, 0}, nullptr, L"(提示:拖动图片可调换顺序)");
    root->Add(hintText);

    auto* screenshotRow = MakeRow(36, RECT{});
    screenshotTipsText =
        MakeDialogText<CTextUI>(L"screenshotTips", 0, 36, RECT{}, nullptr, L"说明：请到相应页面截屏输出预览图");
    // Room for the tip on one line in a face wider than the dialog's own (two lines of a face
    // with a taller line do not fit the row).
    screenshotTipsText->SetMaxWidth(680);
    screenshotTipsText->SetAttribute(L"textpadding", L"270,0,0,0");
    screenshotRow->Add(screenshotTipsText);
    root->Add(screenshotRow);

    okButton = new CButtonUI;
    okButton->SetName(kOkName);
    SetControlSize(okButton, 185, 32, RECT{263, 3, 0, 0});
    okButton->SetText(okText.c_str());
    okButton->SetBkColor(kBlue);
    okButton->SetTextColor(kWhite);
    okButton->SetFont(kDialogTextFont);
    root->Add(okButton);

    // The rows are fixed in height and nothing scrolls. With their top paddings they take 30 + 4 x
    // 55 + 35 + 20 + 55 + 121 + 115 + 18 + 36 + 35 = 685 of the 698 pixels inside the inset, so
    // there are 13 left before a taller row pushes the OK button out.
    root->SetInset(RECT{1, 1, 1, 1});
    root->SetBkColor(kWhite);
    return root;
}

void CResEditOutPutDlg::setupWindowSize() {
    setDialogSize(kWidth, kHeight);
}

// Fills the finished tree from the current theme's description. The version has to be filled in
// before applyTexts, because the hint and the small-theme tip depend on whether the VEXO9.1 option
// is selected.
void CResEditOutPutDlg::InitWindow() {
    ZBaseDialog::InitWindow();
    fillFieldFromDescription(chineseNameEdit, "title-cn", L"主题中文名称", L"Chinese Name");
    fillFieldFromDescription(englishNameEdit, "title", L"English Name", L"English Name");
    // A theme whose description holds no English name yet goes by its folder name, which the
    // new-theme dialog made from the English name typed there.
    if (englishNameEdit->GetText().IsEmpty() && g_currentTheme != nullptr)
        englishNameEdit->SetText(Utf8ToWstring(g_currentTheme->getName()).c_str());
    fillFieldFromDescription(developerEdit, "author", L"制作者名称", L"Author Name");
    fillFieldFromDescription(designerEdit, "designer", L"设计师名称", L"Designer Name");
    fillVersionFromDescription();
    summaryEdit->SetText(ThemeDescriptionValue("briefinfo").c_str());
    fillPreviewList();
    // One file at a time through the add and replace buttons; several arrive as a drop.
    previewPage->setMultiWallpaperMode(false);
    initPreviewPrefixes();
    applyTexts();
}

void CResEditOutPutDlg::fillFieldFromDescription(CEditUI* edit, const char* key, const wchar_t* chineseTip,
                                                 const wchar_t* englishTip) {
    if (edit == nullptr)
        return;
    // The stored value is compared with the tips of both languages, whichever one is shown, so a
    // placeholder saved under the other interface language is dropped as well. The edit then stays
    // empty and shows its tip; for the English name, InitWindow goes on to offer the folder name.
    const std::wstring value = ThemeDescriptionValue(key);
    edit->SetTipValueColor(L"#FFA4A4A4");
    edit->SetTipValue(GetUiLanguage() == kChineseLanguage ? chineseTip : englishTip);
    // A stored tip text is the template's placeholder, not a name.
    if (value != chineseTip && value != englishTip)
        edit->SetText(value.c_str());
}

// Splits a stored version into option, prefix and number. "8.0.12" selects VEXO8.0, shows "8.0."
// and puts 12 in the edit and in g_versionNumber8. An empty version selects nothing, and
// checkConfigComplete refuses the export until the designer picks an option.
void CResEditOutPutDlg::fillVersionFromDescription() {
    const std::wstring version = ThemeDescriptionValue("version");
    if (version.empty())
        return;
    COptionUI* option = version[0] == L'8'   ? version8Option
                        : version[0] == L'5' ? version5Option
                        : version[0] == L'9' ? version9Option
                                             : nullptr;
    // A version that starts with another digit leaves the options and the prefix alone, though its
    // number is still shown below.
    if (option != nullptr) {
        option->Selected(true);
        versionPrefixLabel->SetText((version.substr(0, 3) + L".").c_str());
    }
    // The number is whatever follows the last dot. Without a dot, or with nothing after it, the
    // edit and the remembered numbers stay as they are.
    const std::size_t dot = version.rfind(L'.');
    if (dot == std::wstring::npos || dot + 1 == version.size())
        return;
    std::wstring number = version.substr(dot + 1);
    // A VEXO9.1 number outside the accepted range is replaced by the lowest one: "9.0.57" shows
    // 100, and 100 is also what g_versionNumber9 remembers.
    if (version[0] == L'9' && (leadingNumber(number) < kVersion9Lowest || leadingNumber(number) > kVersion9Highest))
        number = std::to_wstring(kVersion9Lowest);
    versionNumberEdit->SetText(number.c_str());
    if (version[0] == L'9')
        g_versionNumber9 = number;
    else if (version[0] == L'8')
        g_versionNumber8 = number;
    else if (version[0] == L'5')
        g_versionNumber5 = number;
}

void CResEditOutPutDlg::applyTexts() {
    // Replaces the Chinese texts given at creation with those of the interface language. The hint
    // has two wordings, chosen by the selected version; onVersionChosen makes the same choice on
    // each switch.
    const struct {
        CControlUI* control;
        const wchar_t* key;
    } texts[] = {
        {chineseNameLabel, L"kChinese_theme_name"},
        {englishNameLabel, L"kEnglish_theme_name"},
        {developerLabel, L"kDeveloper"},
        {designerLabel, L"kDesigner"},
        {versionLabel, L"kVEXO_version"},
        {themeVersionLabel, L"kTheme_version_emport"},
        {summaryLabel, L"kTheme_introduce"},
        {previewLabel, L"kPreview"},
        {screenshotTipsText, L"kExport_screenshot_tip"},
        {hintText, version9Option->IsSelected() ? L"kEmport_theme_hint_nine" : L"kEmport_theme_hint"},
    };
    for (const auto& text : texts)
        text.control->SetText(GetLanguageText(text.key).c_str());
    // Kept out of the table because this text carries line break tags, which have to be turned
    // into real breaks before it is shown.
    std::wstring tips = GetLanguageText(L"kFoolwantTips");
    ReplaceLineBreakTags(tips);
    followTipsText->SetText(tips.c_str());
    showSmallThemeTip();
}

void CResEditOutPutDlg::showSmallThemeTip() {
    // With no theme open the tip is hidden, and the null test must stay ahead of the call to
    // isBigTheme.
    followTipsText->SetVisible(version9Option->IsSelected() && g_currentTheme != nullptr &&
                               !g_currentTheme->isBigTheme());
}

// checkPreviewPicture sees each notification first and can end its handling. The two picture
// notifications are acted on and then still passed to the base, whereas a click that onClick has
// settled is not.
void CResEditOutPutDlg::Notify(TNotifyUI& msg) {
    if (checkPreviewPicture(msg))
        return;
    if (msg.sType == kAddPictureNotify) {
        onAddPicture(msg);
    } else if (msg.sType == kAddMultiWallpaperNotify) {
        // The grid hands its list over.
        using FileList = std::vector<std::wstring>;
        // The list arrives as a raw pointer in wParam and is deleted when this block ends, so the
        // sender must have allocated it with new and must not use it again.
        const std::unique_ptr<FileList> files(reinterpret_cast<FileList*>(msg.wParam));
        if (files != nullptr)
            addPreviewPictures(*files);
    }
    if (msg.sType == DUI_MSGTYPE_CLICK && onClick(msg.pSender))
        return;
    ZBaseDialog::Notify(msg);
}

// True means the click is settled and the base must not see it. Help buttons and unknown controls
// return false even if an explanation was shown, so the base handles those clicks as well.
bool CResEditOutPutDlg::onClick(CControlUI* sender) {
    if (sender == nullptr)
        return false;
    const CDuiString name = sender->GetName();
    if (name == kCloseName) {
        g_exportDialogOpen = false;
        Close(2);
        return true;
    }
    if (name == kOkName) {
        // The big-theme mode is taken from the main window's check box before the export starts,
        // and it stays set even if a check then refuses the export.
        if (g_themeMenuCheck != nullptr)
            g_bigThemeMode = g_themeMenuCheck->GetCheck();
        // True means the dialog has done its work, which includes a cancelled folder question and
        // a theme that failed its check; false keeps it open for corrections.
        if (checkAndExport()) {
            // The window ends after this handler; the pages reload from the exported theme now.
            Close(1);
            for (const wchar_t* type :
                 {kNotifyReloadDataMsg, kNotifyReloadBigorSmall, kNotifyReloadTopTitleText, kNotifySetFirstPage})
                if (mainPaintManager != nullptr)
                    mainPaintManager->SendNotify(nullptr, type);
        }
        return true;
    }
    if (sender == version5Option || sender == version8Option || sender == version9Option) {
        onVersionChosen(static_cast<COptionUI*>(sender));
        return true;
    }
    onFieldButton(sender);
    return false;
}

void CResEditOutPutDlg::onVersionChosen(COptionUI* option) {
    const bool nine = option == version9Option;
    versionPrefixLabel->SetText(nine ? kPrefix9 : option == version8Option ? kPrefix8 : kPrefix5);
    option->Selected(true);
    hintText->SetText(GetLanguageText(nine ? L"kEmport_theme_hint_nine" : L"kEmport_theme_hint").c_str());
    // The number shown is the remembered one of the chosen version, not the one in the edit. For a
    // theme opened with 9.0.250, switching to VEXO8.0 and back shows 250 again, while a number
    // typed in between is replaced.
    const std::wstring& number = nine                       ? g_versionNumber9
                                 : option == version8Option ? g_versionNumber8
                                                            : g_versionNumber5;
    versionNumberEdit->SetText(number.c_str());
    showSmallThemeTip();
}

void CResEditOutPutDlg::clampVersionNumber() {
    // A mouse release can arrive before the tree is built, hence the null tests. The prefix
    // decides whether the limits apply, so numbers for 5.0 and 8.0 are left as typed.
    if (versionNumberEdit == nullptr || versionPrefixLabel == nullptr || versionPrefixLabel->GetText() != kPrefix9)
        return;
    const long number = leadingNumber(versionNumberEdit->GetText().str());
    // A number out of range goes back to 100, not to the nearer limit: 57, 5000 and an empty edit,
    // which reads as 0, all become 100. Since this waits for a mouse release, the designer can
    // type 2, 25, 250 without being interrupted.
    if (number < kVersion9Lowest || number > kVersion9ClampHighest)
        versionNumberEdit->SetText(L"100");
}

void CResEditOutPutDlg::onFieldButton(CControlUI* sender) {
    const CDuiString name = sender->GetName();
    const auto* key = std::find_if(std::begin(kHelpButtons), std::end(kHelpButtons),
                                   [&](const wchar_t* button) { return name == button; });
    // This is reached for each click that onClick did not recognise, so a name that is not in the
    // list is normal and simply ignored.
    if (key == std::end(kHelpButtons))
        return;
    std::wstring text = GetLanguageText(*key);
    if (text.empty())
        return;
    ReplaceLineBreakTags(text);
    const bool list = name == kPreviewHelpName;
    POINT at{};
    win::GetCursorPos(&at);
    // ShowModal returns once the explanation has been closed, so the object can be deleted right
    // after it. The preview rule gets a larger window than the others.
    auto* rule = new CRuleExplainDlg;
    rule->SetRuleText(text);
    rule->SetWidth(list ? 260 : 220);
    rule->SetHeight(list ? 330 : 150);
    rule->ShowModal(m_hWnd, L"", at.x, at.y, kRulePlaceBesideAnchor);
    delete rule;
}

int CResEditOutPutDlg::warn(const wchar_t* key, const wchar_t* titleKey) {
    return ShowMessageBoxByKeys(key, titleKey, m_hWnd, kOkButtonOnly, 0, L"", L"");
}

bool CResEditOutPutDlg::checkAndExport() {
    g_exportDialogOpen = false;
    // Takes a snapshot of the options and edits into members. The later checks, exportTheme,
    // writeDescription and writePackage work from these copies; the version prefix alone is read
    // from its label again.
    chosenVersion5 = version5Option->IsSelected();
    chosenVersion8 = version8Option->IsSelected();
    chosenVersion9 = version9Option->IsSelected();
    chineseNameText = chineseNameEdit->GetText().str();
    englishNameText = englishNameEdit->GetText().str();
    developerText = developerEdit->GetText().str();
    designerText = designerEdit->GetText().str();
    summaryText = summaryEdit->GetText().str();
    versionNumberText = versionNumberEdit->GetText().str();

    // An empty number reads as 0 and is refused here with the version warning, so for VEXO9.1 the
    // empty test in checkConfigComplete is never reached. For 5.0 and 8.0 that test is the one
    // that counts.
    if (chosenVersion9) {
        const long number = leadingNumber(versionNumberText);
        if (number < kVersion9Lowest || number > kVersion9Highest) {
            warn(L"kWarn_theme_version");
            return false;
        }
    }
    // checkEnglishName trims its argument in place, so it works on a copy and englishNameText
    // keeps the text as typed.
    std::wstring englishName = englishNameText;
    if (!checkEnglishName(englishName))
        return false;
    const wchar_t* fault = nullptr;
    if (chineseNameText.empty())
        fault = L"kWarn_theme_name_canot_empty_CH";
    else if (developerText.empty())
        fault = L"kWarn_theme_name_canot_empty_DEV";
    else if (designerText.empty())
        fault = L"kWarn_theme_name_canot_empty_DES";
    if (fault == nullptr) {
        // Surrounding spaces do not count towards the length limit. A forbidden character is
        // reported before an excessive length, so the designer sees one warning at a time.
        const std::wstring chineseName = TrimString(chineseNameText);
        if (std::any_of(chineseName.begin(), chineseName.end(), IsForbiddenChineseNameChar))
            fault = L"kWarn_newtheme_special_ch_sign";
        else if (chineseName.size() > kChineseNameLimit)
            fault = L"kWarn_theme_name_cn_limit";
    }
    if (fault != nullptr) {
        warn(fault);
        return false;
    }
    if (!checkConfigComplete(englishName))
        return false;
    return exportTheme();
}

// Trims `name` for the caller and shows the first fault found. The empty test has to come first,
// because front() and back() are undefined on an empty string.
bool CResEditOutPutDlg::checkEnglishName(std::wstring& name) {
    name = TrimString(name);
    if (name.empty()) {
        warn(L"kWarn_theme_name_canot_empty_EN");
        return false;
    }
    if (name.front() == L'.' || name.back() == L'.') {
        warn(L"kWarn_newtheme_special_char", L"kWarn_newtheme_special_char");
        return false;
    }
    const wchar_t* fault = nullptr;
    if (std::any_of(name.begin(), name.end(), IsForbiddenEnglishNameChar))
        fault = L"kWarn_newtheme_special_sign";
    else if (name.size() > kEnglishNameLimit)
        fault = L"kWarn_theme_name_limit";
    if (fault != nullptr) {
        warn(fault);
        return false;
    }
    return true;
}

// The last check before the export. It guarantees that a version is selected, which exportTheme
// needs because it treats "neither 5.0 nor 8.0" as VEXO9.1.
bool CResEditOutPutDlg::checkConfigComplete(const std::wstring& trimmedEnglishName) {
    if (!(chosenVersion5 || chosenVersion8 || chosenVersion9) || versionNumberText.empty() ||
        trimmedEnglishName.empty()) {
        warn(L"kWarn_theme_config_not_complite");
        return false;
    }
    return true;
}

// Writes the description first and packs afterwards, so the package is built from a theme that
// already holds the new names and version. False keeps the dialog open.
bool CResEditOutPutDlg::exportTheme() {
    if (g_currentTheme == nullptr)
        return false;
    const int version = chosenVersion5 ? kVersionVexo50 : chosenVersion8 ? kVersionVexo80 : kVersionVexo91;
    g_currentTheme->changeVersion(version);
    // The version is joined from the prefix and the number, "9.0." and "100" giving "9.0.100",
    // which is the form fillVersionFromDescription takes apart when the dialog is next opened.
    const StringMap values = {
        {"title-cn", WstringToUtf8(chineseNameText)},
        {"title", WstringToUtf8(englishNameText)},
        {"author", WstringToUtf8(developerText)},
        {"designer", WstringToUtf8(designerText)},
        {"version", WstringToUtf8(versionPrefixLabel->GetText().str() + versionNumberText)},
        {"briefinfo", WstringToUtf8(summaryText)},
    };
    if (!writeDescription(values))
        return false;
    // In this mode the committed description is the whole result: no folder is asked for and no
    // package is written.
    if (descriptionOnly)
        return true;
    wchar_t folder[kDialogPathCapacity] = {};
    // Kept as the designer knows it: a cancelled question closes the dialog without a package.
    if (!BrowseFolderDialog(folder, m_hWnd))
        return true;
    // For the folder D:\out and the name Sky the path is D:\out/Sky.zth; Windows accepts the mixed
    // separators.
    return writePackage(WstringToUtf8(std::wstring(folder) + L"/" + englishNameText + L".zth"));
}

bool CResEditOutPutDlg::writeDescription(const StringMap& values) {
    // setValues reports a result for each key, and anything but 0 counts as a refusal. One refused
    // key is enough to skip the commit; a refusal and a failed commit show the same warning.
    const ResultMap results = g_currentTheme->setValues({}, values);
    const bool refused =
        std::any_of(results.begin(), results.end(), [](const auto& result) { return result.second != 0; });
    if (refused || !g_currentTheme->commit({})) {
        warn(L"kWarn_popout_failed");
        return false;
    }
    return true;
}

bool CResEditOutPutDlg::writePackage(const std::string& path) {
    // With an error code the existence test does not throw. If the path cannot be examined it
    // counts as absent, and packing goes ahead without the question.
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        ZMessageBoxDlg question;
        const std::wstring text = englishNameText + L".zth" + GetLanguageText(L"kZth_ReName_Info");
        // Any answer but OK keeps the dialog open and the existing package untouched. The
        // description has been committed by then, so declining does not undo it.
        if (question.showModal(m_hWnd, GetLanguageText(kWarningTitleKey), text, kMessageBoxOkCancel, 0, L"", L"", 0) !=
            kMessageBoxOk)
            return false;
    }
    // Only Packed leaves the switch and reaches the success message; the other results return from
    // inside it.
    switch (CheckAndPackTheme(mainPaintManager, m_hWnd, path)) {
    case CheckAndPackResult::CheckFailed:
        // The error page shows what to mend; the dialog closes.
        return true;
    case CheckAndPackResult::PackFailed:
    case CheckAndPackResult::Cancelled:
        // The dialog stays open for another try.
        return false;
    case CheckAndPackResult::Packed:
        break;
    }
    warn(L"kWarn_popout_sucess", L"kDialog_Title_Desc_Info");
    return true;
}
