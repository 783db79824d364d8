// The main window's notifications: its buttons, the switch between the start side and the editing
// side, a new or imported theme, the about window, the title and the theme's size switch.
#include "app/mainFrameWnd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/bigThemeButtons.h"
#include "app/resEditAboutWn.h"
#include "app/resPreviewNewDlg.h"
#include "editkit/pictures/fileDialogs.h"
#include "export/resApkPackPage.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/screen.h"
#include "ui/failureCause.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "ui/themeNameRules.h"

namespace win = zth::win;

namespace {

// The full-screen width from which the maximised start side widens its left column.
constexpr int kWideScreenWidth = 1280;
constexpr int kHistoryColumnWidth = 116;
constexpr int kWideHistoryColumnWidth = 430;
constexpr DWORD kStartSideBarColor = 0xFF8BBDFB;
constexpr DWORD kEditingSideBarColor = 0xFF46434D;
// The theme-size labels: the one of the theme's size, and the other.
constexpr DWORD kActiveSizeColor = 0xFF007DFF;
constexpr DWORD kInactiveSizeColor = 0xFF4B4F59;

constexpr wchar_t kPackageFilter[] = L"zth文件(*.zth)\0*.zth\0";

void setVisible(CControlUI* control, bool visible) {
    if (control != nullptr)
        control->SetVisible(visible);
}

void selectTab(CControlUI* control, int page) {
    if (auto* tab = dynamic_cast<CTabLayoutUI*>(control))
        tab->SelectItem(page);
}

void selectOption(CControlUI* control) {
    if (auto* option = dynamic_cast<COptionUI*>(control))
        option->Selected(true);
}

void setTextColor(CControlUI* control, DWORD color) {
    if (auto* label = dynamic_cast<CLabelUI*>(control))
        label->SetTextColor(color);
}

std::string asciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The theme-name test of an imported package's name; the warning key of the first fault, or null.
const wchar_t* importNameFault(const std::wstring& name) {
    // An empty name, "." or ".." would unpack into res/ itself or above it.
    if (name.empty() || name.front() == L'.' || name.back() == L'.')
        return L"kWarn_newtheme_special_char";
    if (std::any_of(name.begin(), name.end(), IsForbiddenEnglishNameChar))
        return L"kWarn_newtheme_special_sign";
    const std::string lowered = asciiLower(zth::sys::wideToUtf8(name));
    for (const std::string& theme : ThemeResource::listThemes("")) {
        if (asciiLower(theme) == lowered)
            return L"kWarn_File_hadExist";
    }
    return nullptr;
}

}  // namespace

void CMainFrameWnd::Notify(TNotifyUI& msg) {
    if (msg.pSender != nullptr) {
        // The pages make their sub-pages on "windowinit", after the start language labelled the
        // window: they are labelled once that is done.
        if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
            zth::win::PostMessageW(m_hWnd, kRelabelLanguageMessage, 0, 0);
        else if (msg.sType == DUI_MSGTYPE_CLICK)
            onClick(msg.pSender);
        else if (msg.sType == kNotifyChangeTheme && msg.wParam != 0)
            onChangeTheme(*reinterpret_cast<const std::wstring*>(msg.wParam));
        else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == _videoCheck && _videoClickRefused)
            restoreUnlockStyle();
        return;
    }
    if (msg.sType == kNotifyVideoToMainframeMsg)
        _videoUnlockAvailable = true;
    else if (msg.sType == kNotifyVideoToMainframeWithoutMsg)
        _videoUnlockAvailable = false;
    else if (msg.sType == kNotifyReloadBigorSmall)
        onReloadBigOrSmall();
    else if (msg.sType == kNotifyReloadTopTitleText)
        onReloadTopTitleText();
}

void CMainFrameWnd::onClick(CControlUI* sender) {
    updateUnlockWayChecks();
    _videoClickRefused = false;
    onTitleButtonClick(sender);
    if (sender == _chineseButton && _chineseButton != nullptr)
        switchToChinese();
    else if (sender == _englishButton && _englishButton != nullptr)
        switchToEnglish();
    else if (sender == _slideCheck && _slideCheck != nullptr)
        selectSlideUnlock();
    else if (sender == _videoCheck && _videoCheck != nullptr)
        selectVideoUnlock();
    else if (sender == _magazineCheck && _magazineCheck != nullptr)
        selectMagazineUnlock();
    if (sender == _amazingCheck && _amazingCheck != nullptr)
        selectAmazingUnlock();
    if (sender == _errorToggleButton && _errorToggleButton != nullptr)
        toggleErrorPage();
}

void CMainFrameWnd::onTitleButtonClick(CControlUI* sender) {
    if (sender == _closeButton) {
        confirmClose();
    } else if (sender == _minButton) {
        SendMessage(win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
    } else if (sender == _maxButton) {
        CControlUI* column = _paintManager.FindControl(L"control_history_116");
        if (column != nullptr && win::GetSystemMetrics(win::SM_CXFULLSCREEN) >= kWideScreenWidth)
            column->SetFixedWidth(kWideHistoryColumnWidth);
        SendMessage(win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
        _paintManager.SendNotify(nullptr, kNotifyIconDtnamicBigMsg);
    } else if (sender == _restoreButton) {
        if (CControlUI* column = _paintManager.FindControl(L"control_history_116"))
            column->SetFixedWidth(kHistoryColumnWidth);
        SendMessage(win::WM_SYSCOMMAND, win::SC_RESTORE, 0);
        _paintManager.SendNotify(nullptr, kNotifyIconDtnamicSmaMsg);
    } else {
        const CDuiString& name = sender->GetName();
        if (name == L"ThemeResNewBtn") {
            onNewTheme();
        } else if (name == L"ThemeResLoadBtn") {
            onImportTheme();
        } else if (name == L"ThemesBtn") {
            showThemeList();
        } else if (name == L"ResPreviewReturn") {
            showThemeList();
            g_remindSampleShown = false;
        } else if (name == L"VideoWallBtn") {
            OpenApkPackPage(m_hWnd);
        } else if (name == L"aboutbtn") {
            showAbout();
        }
    }
}

void CMainFrameWnd::showAbout() {
    if (_aboutOpen)
        return;
    _aboutOpen = true;
    {
        CResEditAboutWn about;
        // Owned by the main window, which takes no input while it is up, and titled for the
        // desktop's window lists.
        about.showModalAbout(m_hWnd, GetLanguageText(L"kAbout").c_str());
    }
    _aboutOpen = false;
}

void CMainFrameWnd::onNewTheme() {
    {
        CResPreviewNewDlg dialog;
        if (dialog.showModalCentered(m_hWnd, GetLanguageText(L"kDialog_Title_new_theme").c_str()) != 1)
            return;
    }
    // The dialog opened the theme it made under the name it confirmed.
    const std::wstring name = g_currentTheme != nullptr ? zth::sys::utf8ToWide(g_currentTheme->getName()) : L"";
    showEditingSide();
    enterTheme();
    if (CControlUI* title = _paintManager.FindControl(L"ThemeTitle"))
        title->SetText((versionLabel() + name).c_str());
    SendMessage(kRelabelLanguageMessage, 0, 0);
    _paintManager.SendNotify(nullptr, kNotifyReloadDataMsg, 0, 0);
    updateErrorBar(name);
}

void CMainFrameWnd::onChangeTheme(const std::wstring& themeName) {
    showEditingSide();
    enterTheme();
    updateErrorBar(themeName);
}

void CMainFrameWnd::enterTheme() {
    if (_topTabBar != nullptr)
        _topTabBar->SetBkColor(kEditingSideBarColor);
    updateLanguageButtons();
    initThemeMenuCheck();
    // The save's answer reads this flag, which the lock-wallpaper page keeps as the designer edits
    // the lists; a theme just opened or made answers by the lists it has.
    if (g_currentTheme != nullptr) {
        std::vector<std::string> list1920;
        std::vector<std::string> list2160;
        AmazingLayoutAccess().wallpaperPictures(list1920, list2160);
        g_unlockWallpapersBalanced = list1920.size() == list2160.size();
    }
}

void CMainFrameWnd::onImportTheme() {
    wchar_t path[kDialogPathCapacity] = {};
    if (!OpenFileDialog(path, kDialogPathCapacity, kPackageFilter, sizeof(kPackageFilter)))
        return;
    const std::string package = zth::sys::wideToUtf8(path);
    // The name the model gives the theme folder: the file name without its extension.
    if (const wchar_t* fault = importNameFault(zth::sys::utf8ToWide(fileStemOf(package)))) {
        WarnByKey(fault);
        return;
    }
    std::string themeName;
    const ZipResult imported = ThemeResource::importPackage(package, themeName, "");
    if (!imported) {
        // A package the program could not read or write for a cause of this computer (a full disk,
        // a folder it may not write to) is no broken package: the box names that cause.
        WarnByKey(imported.sysError != 0 ? FailureText(L"kWarn_import_theme_failed", imported)
                                         : std::wstring(L"kWarn_import_correct_theme_config"));
        return;
    }
    WarnByKey(L"kWarn_Import_theme_sucess");
    if (!ThemeResource::listThemes("").empty())
        selectTab(_paintManager.FindControl(L"MainWelecomeTab"), 1);
    _paintManager.SendNotify(nullptr, kReloadHistoryThemes);
}

void CMainFrameWnd::showEditingSide() {
    selectTab(_paintManager.FindControl(L"MainFrameTab"), 1);
    selectOption(_paintManager.FindControl(L"ResEditUnlockBtn"));
    selectTab(_paintManager.FindControl(L"TabLayoutModule"), 0);
    selectTab(_paintManager.FindControl(L"TabLayoutSecondModule"), 0);
    selectOption(_paintManager.FindControl(L"ResEditUnlockSlideBtn"));
    setVisible(_paintManager.FindControl(L"ScreenCaptureBtn"), false);
    setVisible(_paintManager.FindControl(L"CoverCaptureBtn"), true);
    setVisible(_paintManager.FindControl(L"ScreenCaptureBtnNew"), true);
    selectTab(_paintManager.FindControl(L"ResEditUnlockModule"), 0);
}

void CMainFrameWnd::showThemeList() {
    _paintManager.SendNotify(nullptr, kReloadChangeUnlockRatio);
    if (CControlUI* title = _paintManager.FindControl(L"ThemeTitle"))
        title->SetText(L"");
    selectTab(_mainTab, 0);
    selectStartTab();
    if (_topTabBar != nullptr)
        _topTabBar->SetBkColor(kStartSideBarColor);
    updateLanguageButtons();
    _paintManager.SendNotify(nullptr, kReloadHistoryThemes);
    _paintManager.SendNotify(nullptr, kReloadChangeUnlockPendantRatio);
    zth::win::PostMessageW(m_hWnd, kReleaseEditingPicturesMessage, 0, 0);
}

std::wstring CMainFrameWnd::versionLabel() {
    if (g_currentTheme == nullptr)
        return L"";
    switch (g_currentTheme->getVersion()) {
        case kVersionVexo50:
            return L"VEXO5.0:";
        case kVersionVexo80:
            return L"VEXO8.0:";
        case kVersionVexo91:
            return L"VEXO9.1:";
        default:
            return L"";
    }
}

void CMainFrameWnd::onReloadTopTitleText() {
    CControlUI* title = _paintManager.FindControl(L"ThemeTitle");
    if (title == nullptr)
        return;
    const std::wstring text = title->GetText().str();
    // Every title is a label ending in ':' and a theme name, which holds no colon.
    std::wstring name = text;
    const std::size_t colon = text.find(L':');
    if (colon != std::wstring::npos) {
        const std::size_t next = text.find(L':', colon + 1);
        name = text.substr(colon + 1, next == std::wstring::npos ? std::wstring::npos : next - colon - 1);
    }
    title->SetText((versionLabel() + name).c_str());
}

void CMainFrameWnd::initThemeMenuCheck() {
    refreshThemeMenu(true);
}

void CMainFrameWnd::onReloadBigOrSmall() {
    refreshThemeMenu(false);
}

void CMainFrameWnd::refreshThemeMenu(bool store) {
    auto* check = dynamic_cast<CCheckBoxUI*>(_paintManager.FindControl(L"ThemeMenuCheck"));
    CControlUI* bigText = _paintManager.FindControl(L"ThemeMenuBigText");
    CControlUI* smallText = _paintManager.FindControl(L"ThemeMenuSmallText");
    if (store)
        g_themeMenuCheck = check;
    if (check == nullptr)
        return;
    check->SetEnabled(true);
    const bool big = g_bigThemeMode;
    check->SetCheck(big);
    setTextColor(bigText, big ? kActiveSizeColor : kInactiveSizeColor);
    setTextColor(smallText, big ? kInactiveSizeColor : kActiveSizeColor);
    setBigThemeMode(big);
}

void CMainFrameWnd::setBigThemeMode(bool big) {
    ShowBigThemeButtons(_paintManager, big);
    g_bigThemeMode = big;
}

void CMainFrameWnd::confirmClose() {
    CControlUI* title = _paintManager.FindControl(L"ThemeTitle");
    const bool themeShown = title != nullptr && !title->GetText().IsEmpty();
    // Pictures taken apart from GIF buttons live only as long as the program runs.
    DeleteDirectoryTree(GetModuleDir() + L"GifToImage");
    if (!themeShown ||
        ShowMessageBoxByKeys(L"kWarn_make_sure_close", L"kDialog_Title_Waning_Info", m_hWnd, 2, 0, L"", L"") == 1)
        Close(1);
}

void CMainFrameWnd::toggleErrorPage() {
    if (_errorPage == nullptr)
        return;
    const bool show = !_errorPage->shownFlag();
    _errorToggleButton->SetBkImage(show ? kErrorToggleShownImage : kErrorToggleHiddenImage);
    _errorPage->SetVisible(show);
    _errorPage->setShownFlag(show);
}

void CMainFrameWnd::updateErrorBar(const std::wstring& themeName) {
    if (_errorPage == nullptr || _errorPage->matchesText(themeName))
        return;
    setVisible(_paintManager.FindControl(L"ResEditErrorHorLayout"), false);
    _errorPage->SetVisible(false);
    _errorPage->setShownFlag(false);
}
