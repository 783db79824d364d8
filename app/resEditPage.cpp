// The editing page: module switching, capture buttons, the big/small switch, export, save and the
// start of the phone sync.
#include "app/resEditPage.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/bigThemeButtons.h"
#include "editkit/device/consoleSession.h"
#include "editkit/simple/imagePointTable.h"
#include "export/resEditOutPutDlg.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/defaultLockExplain.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/win/screen.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/pendingEdits.h"
#include "ui/shellState.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// The position in this array is the module number. It must match the Module values below and the
// page order of both tab layouts, because the same index picks the button and is passed to
// SelectItem on each tab.
constexpr const wchar_t* kModuleButtonNames[] = {L"ResEditUnlockBtn",   L"ResEditWallpaperBtn", L"ResEditIconBtn",
                                                 L"ResEditLauncherBtn", L"ResEditGobleSetBtn",  L"ResEditContactsBtn",
                                                 L"ResEditMmsBtn",      L"ResEditSystemuiBtn"};
// These values run from 0 to 7 and index _moduleButtons, so a new module also needs a button name
// above, a larger kModuleCount and a page in each tab layout.
enum Module { kLockScreen, kWallpaper, kIcons, kLauncher, kGlobalSettings, kContacts, kMessaging, kNotificationPanel };

constexpr DWORD kActiveCaption = 0xFF007DFF;
constexpr DWORD kInactiveCaption = 0xFF4B4F59;
// Two limits make three bands: up to 1024 pixels the narrow widths apply unscaled and the toolbar
// is compacted, from 1025 to 1279 the widths are scaled up, and from 1280 on the layout stays as
// built.
constexpr int kNarrowWidth = 1024;
constexpr int kWideWidth = 1280;
const wchar_t* const kWarningTitle = L"kDialog_Title_Waning_Info";
// Sent to the page itself, queued, by the save button: the answer reads the save flag once every
// page has seen the click, whichever order the notifiers run in.
const wchar_t* const kSaveAnswer = L"ResEditPage_save_answer";

// maxWidth is the limit for a screen 1024 pixels wide; applyScreenWidthLayout multiplies it on
// screens between the two limits.
struct NarrowWidth {
    const wchar_t* name;
    int maxWidth;
};
constexpr NarrowWidth kNarrowWidths[] = {{L"Hor_ResPreviewReturn", 12},   {L"ResRightTopTool", 300},
                                         {L"Hor_unlocksilder", 460},      {L"Hor_unlockchangependant", 80},
                                         {L"Ver_unlock_change_page", 537}, {L"Hor_editpage_Contacts", 610}};

// The parts of the open theme that a write failed and that fail once more, one line each with
// why, after the pages' lines of what they show and could not write; empty when every part is in
// its files.
std::wstring unsavedReport(const PendingEdits& pending) {
    std::wstring report;
    for (const std::wstring& line : pending.unsaved)
        report += L"\n" + line;
    // The second attempt to write happens here, so building the report has a side effect.
    // g_currentTheme is used unchecked: the caller must make sure a theme is open.
    for (const NodePath& path : g_currentTheme->commitUnsaved()) {
        if (path == NodePath{"unlock", "amazing"}) {
            report += L"\n" + AmazingLayoutAccess::notSavedText();
            continue;
        }
        std::wstring part;
        for (const std::string& name : path) {
            const std::wstring segment = Utf8ToWstring(name);
            // Each path segment is tried as a language key and falls back to its raw name. With no
            // text for either segment, {"wallpaper", "image_set"} reads "wallpaper/image_set".
            const std::wstring text = GetLanguageText(segment);
            part += (part.empty() ? L"" : L"/") + (text.empty() ? segment : text);
        }
        std::wstring line = GetLanguageText(L"kWarn_save_theme_part_not_saved");
        // Only the first %s is replaced; a language text without one is shown as it stands,
        // without naming the part.
        if (const std::size_t at = line.find(L"%s"); at != std::wstring::npos)
            line.replace(at, 2, part);
        report += L"\n" + line;
    }
    // Every line starts with its own line break, so the heading can go straight in front. An empty
    // report must stay empty, without the heading, since the caller takes that as success.
    return report.empty() ? report : GetLanguageText(L"kWarn_save_theme_not_saved") + report;
}

// Accepts null because the controls come from lookups by name, and one that the page's layout
// lacks is simply skipped.
void setVisible(CControlUI* control, bool visible) {
    if (control != nullptr)
        control->SetVisible(visible);
}

// A missing control and one that is no label both fail the cast and are left alone.
void setTextColor(CControlUI* control, DWORD color) {
    if (auto* label = dynamic_cast<CLabelUI*>(control))
        label->SetTextColor(color);
}

// Whether the control, or any control in it, is more than an empty box.
bool holdsControls(CControlUI* control) {
    if (control == nullptr)
        return false;
    auto* container = dynamic_cast<CContainerUI*>(control);
    if (container == nullptr)
        return true;
    // Containers are searched to any depth, and a container alone does not count: a box holding
    // only empty boxes gives false, while a single label three levels down gives true. Visibility
    // plays no part.
    for (int i = 0; i < container->GetCount(); ++i)
        if (holdsControls(container->GetItemAt(i)))
            return true;
    return false;
}

// A missing control or one that is no tab layout gives -1. Callers must allow for it: -1 fails a
// test such as page >= 0 but passes one such as != 0.
int selectedIndexOf(CControlUI* control) {
    auto* tab = dynamic_cast<CTabLayoutUI*>(control);
    return tab != nullptr ? tab->GetCurSel() : -1;
}

}  // namespace

CResEditPage::CResEditPage(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"res_edit_page.xml"), _adbRunning(IsAdbRunning) {}

CResEditPage::~CResEditPage() {
    CloseLogFile();
}

void CResEditPage::initControls() {
    CPaintManagerUI* pm = paintManager();
    // The lookups come before the layout calls at the end, which already use these pointers. A
    // name that is missing, or a control of another type where a cast is made, leaves null, so
    // later uses check first.
    _moduleTab = dynamic_cast<CTabLayoutUI*>(pm->FindControl(L"TabLayoutModule"));
    _secondModuleTab = dynamic_cast<CTabLayoutUI*>(pm->FindControl(L"TabLayoutSecondModule"));
    for (int i = 0; i < kModuleCount; ++i)
        _moduleButtons[i] = dynamic_cast<COptionUI*>(pm->FindControl(kModuleButtonNames[i]));
    _themeCheck = dynamic_cast<CCheckBoxUI*>(pm->FindControl(L"ThemeMenuCheck"));
    _bigText = pm->FindControl(L"ThemeMenuBigText");
    _smallText = pm->FindControl(L"ThemeMenuSmallText");
    _syncButton = pm->FindControl(L"ResSyncPhoneBtn0");
    _syncBusy = pm->FindControl(L"ResSyncPhoneBtn");
    _exportButton = pm->FindControl(L"ResOutputBtn");
    _saveButton = pm->FindControl(L"ResMenuSaveBtn");
    _screenshot = pm->FindControl(L"ScreenCaptureBtn");
    _newScreenshot = pm->FindControl(L"ScreenCaptureBtnNew");
    _cover = pm->FindControl(L"CoverCaptureBtn");
    g_moduleTabLayout = _moduleTab;
    // This only colours the two captions for the big theme as the starting state; neither the
    // theme's flag nor g_bigThemeMode is touched.
    drawSwitchCaptions(true);
    applyScreenWidthLayout();
    updateSecondColumn();
    setVisible(_syncBusy, false);
    if (_themeCheck != nullptr)
        _themeCheck->SetEnabled(true);
}

void CResEditPage::onNotify(TNotifyUI& msg) {
    // Messages without a sender end here whether handled or not. This also protects the
    // comparisons below: a button that was not found is null and would otherwise match a null
    // sender.
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg) {
            reloadToolbarTexts();
            updateSecondColumn();
        }
        else if (msg.sType == kNotifySetFirstPage)
            showLockScreenModule();
        return;
    }
    if (msg.sType == kSaveAnswer && msg.pSender == this) {
        // Every edit is written when it is made, but for values a page holds until its own save:
        // the pages write those first. A write that failed is made once more here, and the
        // answer says so when it fails again.
        std::wstring unsaved;
        if (g_currentTheme != nullptr) {
            PendingEdits pending;
            // The message carries the address of a local, so it must be delivered at once and not
            // queued: the pages fill `pending` before the next line reads it, and it is gone when
            // this block ends.
            paintManager()->SendNotify(nullptr, kNotifyApplyPendingEdits, reinterpret_cast<WPARAM>(&pending), 0,
                                       false);
            unsaved = unsavedReport(pending);
        }
        // Parts that could not be written take precedence: when the lock wallpapers are unbalanced
        // as well, only the report of unsaved parts is shown.
        const std::wstring answer = !unsaved.empty()                ? unsaved
                                    : g_unlockWallpapersBalanced ? L"kWarn_save_theme_sucess"
                                                                 : L"kWarn_save_theme_unlockpic_failed";
        ShowMessageBoxByKeys(answer, kWarningTitle, g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
        return;
    }
    if (msg.sType != L"click")
        return;
    for (int i = 0; i < kModuleCount; ++i)
        if (msg.pSender == _moduleButtons[i]) {
            onModuleClick(i);
            return;
        }
    if (msg.pSender == _syncButton) {
        startPhoneSync();
    } else if (msg.pSender == _exportButton) {
        // Set before the checks in onExportClick, so each way out of that method that opens no
        // dialog has to clear it again.
        g_exportDialogOpen = true;
        onExportClick();
    } else if (msg.pSender == _themeCheck) {
        onModuleSetSwitch();
    } else if (msg.pSender == _saveButton) {
        onSaveClick();
    } else if (msg.pSender == _screenshot || msg.pSender == _newScreenshot) {
        // Both screenshot buttons send the same message; they differ only in which modules show
        // them. The sender is the page, not the button pressed.
        sendNotify(this, kNotifyScreenCaptureMsg);
    } else if (msg.pSender == _cover) {
        sendNotify(this, kNotifyCoverCaptureMsg);
    }
}

void CResEditPage::selectModule(int index) {
    // The page left holds no full-size pictures; what it shows at the size it shows stays kept.
    zth::gdiplus::PictureCache::instance().releaseFullSize();
    if (_moduleTab != nullptr)
        _moduleTab->SelectItem(index);
    if (_secondModuleTab != nullptr)
        _secondModuleTab->SelectItem(index);
    // Has to follow the SelectItem calls, because it judges the page that the second tab has
    // current at that moment.
    updateSecondColumn();
}

void CResEditPage::updateSecondColumn() {
    // A null page counts as empty, so the column is hidden then too.
    if (_secondModuleTab != nullptr)
        _secondModuleTab->SetVisible(holdsControls(_secondModuleTab->GetItemAt(_secondModuleTab->GetCurSel())));
}

void CResEditPage::applyScreenWidthLayout() {
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (width >= kWideWidth)
        return;
    CPaintManagerUI* pm = paintManager();
    // For a width of 1152 the factor is 1.125, so a limit of 80 becomes 90 and 300 becomes 337,
    // the fraction being cut off. At 1024 or less the factor stays 1.0 and never shrinks the
    // listed widths.
    const double factor = width > kNarrowWidth ? static_cast<double>(width) / kNarrowWidth : 1.0;
    for (const NarrowWidth& n : kNarrowWidths)
        if (CControlUI* control = pm->FindControl(n.name))
            control->SetMaxWidth(static_cast<int>(n.maxWidth * factor));
    if (width > kNarrowWidth)
        return;
    // From here on the sync and export buttons are made compact. The picture is drawn from y 5 to
    // 38 and the text padding starts the caption at 40, so picture and caption stack without
    // overlapping; changing one means checking the other.
    for (const wchar_t* name : {L"Hor_Syn", L"Hor_Output"})
        if (CControlUI* control = pm->FindControl(name))
            control->SetMaxHeight(10);
    for (const wchar_t* name : {L"Hor_Syn_In", L"Hor_Output_In", L"ResSyncPhoneBtn0", L"ResOutputBtn"})
        if (CControlUI* control = pm->FindControl(name))
            control->SetMaxHeight(55);
    for (CControlUI* button : {_syncButton, _exportButton})
        if (auto* label = dynamic_cast<CLabelUI*>(button))
            label->SetTextPadding(RECT{0, 40, 0, 5});
    if (_syncButton != nullptr)
        _syncButton->SetAttribute(L"bkimage", L"file='png\\syn.png' dest='32,5,65,38'");
    if (_exportButton != nullptr)
        _exportButton->SetAttribute(L"bkimage", L"file='png\\export.png' dest='32,5,65,38'");
    if (_syncBusy != nullptr)
        _syncBusy->SetPadding(RECT{30, 10, 0, 0});
}

void CResEditPage::onModuleClick(int index) {
    // Cases that return have settled the capture buttons themselves. Those that break, including
    // contacts through the default, get the plain screenshot button after the switch.
    switch (index) {
    case kLockScreen:
        // This is the fallback that stays when the lock-screen tab is not found or its page is
        // above 3. The next call selects the module, so this case does not do it.
        showCaptureButtons(false, true, true);
        updateLockScreenCaptureButtons();
        return;
    case kWallpaper:
        sendNotify(nullptr, kNotifyMainRefreshWallpaperVideo);
        selectModule(kWallpaper);
        showCaptureButtons(false, false, false);
        showWallpaperVideoLabel();
        return;
    case kIcons:
        selectModule(kIcons);
        showIconCaptureButtons();
        return;
    case kLauncher:
    case kGlobalSettings:
        selectModule(index);
        showCaptureButtons(false, false, false);
        return;
    case kMessaging:
        selectModule(index);
        sendNotify(this, kNotifySelectInitItemMmsMsg);
        break;
    case kNotificationPanel:
        selectModule(index);
        sendNotify(this, kNotifySelectInitItemSystemMsg);
        break;
    default:
        selectModule(index);
        break;
    }
    showCaptureButtons(true, false, false);
}

void CResEditPage::showCaptureButtons(bool screenshot, bool newScreenshot, bool cover) {
    setVisible(_screenshot, screenshot);
    setVisible(_newScreenshot, newScreenshot);
    setVisible(_cover, cover);
}

void CResEditPage::showWallpaperVideoLabel() {
    if (g_currentTheme == nullptr)
        return;
    const std::string video = g_currentTheme->getValue({"wallpaper", "image_set"}, "wallpaper.mp4");
    std::error_code error;
    // The error_code form makes a failed file query count as no video instead of throwing. The
    // label is left unchanged then, not cleared.
    if (video.empty() || !std::filesystem::is_regular_file(video, error))
        return;
    if (CControlUI* label = paintManager()->FindControl(L"Wallpaper_upon_video_file"))
        label->SetText(GetLanguageText(L"kWallpaper_video_added").c_str());
}

void CResEditPage::showIconCaptureButtons() {
    auto* iconTab = dynamic_cast<CTabLayoutUI*>(paintManager()->FindControl(L"ResEditIconMoudle"));
    // If one of these controls is missing, the capture buttons stay as the previous module left
    // them.
    if (iconTab == nullptr || _screenshot == nullptr || _newScreenshot == nullptr || _cover == nullptr)
        return;
    // Page 1 of the icon tab offers no capture and is told to reload, with that page itself as the
    // sender; the other pages get the plain screenshot button.
    if (iconTab->GetCurSel() == 1) {
        showCaptureButtons(false, false, false);
        sendNotify(iconTab->GetItemAt(1), kNotifyReloadOtherIconMsg);
    } else {
        showCaptureButtons(true, false, false);
    }
}

void CResEditPage::updateLockScreenCaptureButtons() {
    selectModule(kLockScreen);
    CPaintManagerUI* pm = paintManager();
    CControlUI* lockTab = pm->FindControl(L"ResEditUnlockModule");
    if (lockTab == nullptr)
        return;
    const int page = selectedIndexOf(lockTab);
    if (page >= 0 && page <= 3)
        showCaptureButtons(false, true, true);
    // On page 2 the buttons stay only while the inner tab shows its first page. With the inner tab
    // at 1, or missing and so -1, the buttons just shown are hidden again.
    if (page == 2 && selectedIndexOf(pm->FindControl(L"ResEditUnlockChangeModule")) != 0)
        showCaptureButtons(false, false, false);
}

void CResEditPage::showLockScreenModule() {
    if (g_currentTheme == nullptr || _moduleButtons[kLockScreen] == nullptr)
        return;
    _moduleButtons[kLockScreen]->Selected(true);
    updateLockScreenCaptureButtons();
}

void CResEditPage::reloadToolbarTexts() {
    for (const wchar_t* key : {L"kUnlock", L"kWallpaper", L"kIcon", L"kGlobal_setup", L"kDesktop", L"kContacts",
                               L"kSMS", L"kNotice", L"kSync", L"kEmport_left_toolbar"})
        ApplyLanguageTextForKey(key);
}

void CResEditPage::drawSwitchCaptions(bool big) {
    setTextColor(_bigText, big ? kActiveCaption : kInactiveCaption);
    setTextColor(_smallText, big ? kInactiveCaption : kActiveCaption);
}

// Looks at these four modules only: -1 also comes back when the lock screen, wallpaper, icon or
// launcher button is selected, not just when none is.
int CResEditPage::selectedModuleButton() const {
    for (Module module : {kNotificationPanel, kMessaging, kContacts, kGlobalSettings})
        if (_moduleButtons[module] != nullptr && _moduleButtons[module]->IsSelected())
            return module;
    return -1;
}

void CResEditPage::onModuleSetSwitch() {
    if (_themeCheck == nullptr)
        return;
    // The click comes before the box toggles: checked means the theme is big and a small one is asked for.
    const bool big = !_themeCheck->GetCheck();
    // Only the change to the small theme asks for confirmation; going back to big takes effect at
    // once.
    if (!big && ShowMessageBoxByKeys(L"Key_small_switch", kWarningTitle, g_mainWindowHandle, kMessageBoxOkCancel,
                                     0, L"", L"") != kMessageBoxOk) {
        // The toggle that follows checks the box again: the theme stays big.
        _themeCheck->SetCheck(false);
        return;
    }
    ShowDefaultLockExplain(false);
    ShowDefaultLockExplain(true);
    drawSwitchCaptions(big);
    setBigTheme(big);
    // If one of the four modules that selectedModuleButton checks was open, the page returns to
    // the lock screen, in either direction of the switch. Other modules stay where they are.
    if (_moduleButtons[kLockScreen] != nullptr && selectedModuleButton() >= 0) {
        _moduleButtons[kLockScreen]->Selected(true);
        updateLockScreenCaptureButtons();
    }
    // Sent last, so that whoever reloads finds the new theme flag and g_bigThemeMode in place.
    // This page answers it too, renewing its toolbar texts and second column.
    sendNotify(nullptr, kNotifyReloadDataMsg);
}

void CResEditPage::setBigTheme(bool big) {
    ShowBigThemeButtons(*paintManager(), big);
    if (g_currentTheme != nullptr)
        g_currentTheme->setBigTheme(big);
    g_bigThemeMode = big;
}

bool CResEditPage::tooFewLockWallpapers() const {
    if (g_currentTheme == nullptr || !AmazingLayoutAccess().lockWallpaperEnabled())
        return false;
    std::vector<std::string> list1920;
    std::vector<std::string> list2160;
    AmazingLayoutAccess().wallpaperPictures(list1920, list2160);
    // One list with two pictures is enough: sizes 1 and 2 pass, while 1 and 0, or 1 and 1, count
    // as too few. The phone sync applies the same test before it packs.
    return list1920.size() < 2 && list2160.size() < 2;
}

void CResEditPage::onExportClick() {
    auto* ownLockChange = dynamic_cast<COptionUI*>(paintManager()->FindControl(L"UserItSelfUnlockChangeCheck"));
    // Export is refused only while this option is selected, whereas startPhoneSync tests the
    // wallpapers alone.
    if (ownLockChange != nullptr && ownLockChange->IsSelected() && tooFewLockWallpapers()) {
        // No dialog opens to clear the flag, so it is cleared here.
        g_exportDialogOpen = false;
        ShowMessageBoxByKeys(L"kTransformation_lock_picture_wallpapers_output", kWarningTitle, g_mainWindowHandle,
                             kMessageBoxOk, 0, L"", L"");
        return;
    }
    // The dialog lives on the stack, which works because showModal returns only after it has
    // closed. Its texts are set beforehand, and an empty language text keeps the dialog's own.
    CResEditOutPutDlg dialog(paintManager());
    if (const std::wstring heading = GetLanguageText(L"kEmport_theme_package"); !heading.empty())
        dialog.setTitleText(heading);
    if (const std::wstring next = GetLanguageText(L"kNext"); !next.empty())
        dialog.setOkText(next);
    dialog.showModal(g_mainWindowHandle, GetLanguageText(L"kDialog_Title_export_theme").c_str());
    // Runs however the dialog ended, as its result is not read. The theme is tested afresh here,
    // and one of this version brings the lock-screen module back.
    if (g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo50) {
        selectModule(kLockScreen);
        if (_moduleButtons[kLockScreen] != nullptr)
            _moduleButtons[kLockScreen]->Selected(true);
    }
}

void CResEditPage::onSaveClick() {
    // With no theme open the click has no effect and gets no answer.
    if (g_currentTheme != nullptr)
        paintManager()->SendNotify(this, kSaveAnswer, 0, 0, true);
}

void CResEditPage::sendNotify(CControlUI* sender, LPCTSTR type) {
    TNotifyUI msg;
    msg.sType = type;
    msg.pSender = sender;
    // Sent unqueued, so the receivers have run when this returns and callers may rely on their
    // work being done.
    paintManager()->SendNotify(msg, false);
}
