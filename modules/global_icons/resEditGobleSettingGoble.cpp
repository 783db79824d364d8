// Screen fit, example pictures and the cover of the global-settings sub-page.
#include "modules/global_icons/resEditGobleSettingGoble.h"

#include "model/theme/themeResource.h"
#include "modules/global_icons/globalSettingTables.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/screen.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/zMessageBoxDlg.h"

namespace {

// Finds the sub-page's controls, fits them to narrow screens, and copies the global common
// settings into other modules of the open theme. initControls fills the box array and the picture
// map that the later handlers read, so it has to run first. A click on the cover button goes from
// OnItemClick to OnCoverClick, which checks theme, boxes and selection and asks the user, and from
// there to CoverModules. counts is the one filter for both steps, so what is asked about is also
// what gets copied.
constexpr const wchar_t* kWarningTitle = L"kDialog_Title_Waning_Info";
constexpr const wchar_t* kCoverButton = L"ResGlobalSettingCover_makesure";
constexpr const wchar_t* kCoverFailedKey = L"kWarn_cover_failed";
constexpr int kConfirmed = 1;

// In cover order: the box and the module (the contacts box covers the phone, recorder and telecom
// apps, whose colour files are committed after the contacts one).
struct CoverModule {
    const wchar_t* box;
    const char* module;
};
// Row n belongs to _coverBoxes[n], and kLauncher must stay the position of the launcher row.
constexpr CoverModule kCover[CResEditGobleSettingGoble::kCoverModules] = {
    {L"ResGlobalSettingCover_launcher", "launcher"},
    {L"ResGlobalSettingCover_mms", "mms"},
    {L"ResGlobalSettingCover_systemui", "systemui"},
    {L"ResGlobalSettingCover_contacts", "contacts"},
};
constexpr std::size_t kLauncher = 0;
constexpr const char* kContactsCommits[] = {"contacts", "phone", "recorder", "telecom"};

// Narrow screens: the cover title moves in, and below 1024 under the list, which is at most
// kNarrowWidth wide (growing with the screen up to 1280).
constexpr int kWideScreenWidth = 1280;
constexpr int kNarrowScreenWidth = 1024;
constexpr int kNarrowWidth = 540;
constexpr RECT kTitleIndent{70, 0, 0, 0};
constexpr RECT kTitleBelow{0, 20, 0, 0};

// Needs an open theme, which OnCoverClick tests before the cover starts; true means that the
// commit returned 0 as its error code is not reported further.
bool committed(const char* module) { return g_currentTheme->commit({module, "commonSetting", "text"}); }

}  // namespace

CResEditGobleSettingGoble::CResEditGobleSettingGoble(CPaintManagerUI* manager)
    : CModuleGlobalPage(manager, GlobalSettingTables().sheet()) {}

void CResEditGobleSettingGoble::initControls() {
    CModuleGlobalPage::initControls();
    FitToScreen();
    // A box that is missing from the layout or is no check box stays null, and OnCoverClick then
    // does nothing.
    for (std::size_t module = 0; module < kCoverModules; ++module)
        _coverBoxes[module] = dynamic_cast<CCheckBoxUI*>(paintManager()->FindControl(kCover[module].box));
    // Maps each control to a pair of paths, the Chinese picture as the key and the English one as
    // its value.
    _previewPictures.clear();
    const std::wstring folder = L"skin/ZRThemeDesign/itempic/";
    for (const ModulePreviewPicture& picture : GlobalSettingPreviewPictures())
        _previewPictures[picture.control][folder + picture.chinese] = folder + picture.english;
}

void CResEditGobleSettingGoble::FitToScreen() {
    const int width = zth::win::GetSystemMetrics(zth::win::SM_CXFULLSCREEN);
    if (width >= kWideScreenWidth)
        return;
    CControlUI* title = paintManager()->FindControl(L"ResGlobalSettingCoverTitle");
    CControlUI* column = paintManager()->FindControl(L"Ver_goble_setting");
    if (title != nullptr)
        title->SetPadding(width <= kNarrowScreenWidth ? kTitleBelow : kTitleIndent);
    // Multiplied before dividing so that the integer division only drops the fraction: 1152 gives
    // 540 * 1152 / 1024 = 607, while 1024 and less give 540.
    if (column != nullptr)
        column->SetMaxWidth(width <= kNarrowScreenWidth ? kNarrowWidth : kNarrowWidth * width / kNarrowScreenWidth);
}

void CResEditGobleSettingGoble::onNotify(TNotifyUI& msg) {
    CModuleGlobalPage::onNotify(msg);
    if (msg.pSender == nullptr)
        SetLocalizedBkImage(_previewPictures, paintManager());
}

void CResEditGobleSettingGoble::onReloadData() {
    // Without an open theme the box is shown.
    if (CCheckBoxUI* launcher = _coverBoxes[kLauncher])
        launcher->SetVisible(g_currentTheme == nullptr || g_currentTheme->getVersion() != kVersionVexo50);
    CModuleGlobalPage::onReloadData();
}

void CResEditGobleSettingGoble::OnItemClick(TNotifyUI& msg) {
    CModuleGlobalPage::OnItemClick(msg);
    if (msg.pSender->GetName() == kCoverButton)
        OnCoverClick();
}

// Expects an open theme and a box that is not null; OnCoverClick tests both before its first call.
bool CResEditGobleSettingGoble::counts(std::size_t module) const {
    // The launcher's common settings do not belong to a VEXO5.0 theme, whose page hides the box.
    if (module == kLauncher && g_currentTheme->getVersion() == kVersionVexo50)
        return false;
    return _coverBoxes[module]->IsSelected();
}

void CResEditGobleSettingGoble::OnCoverClick() {
    if (g_currentTheme == nullptr)
        return;
    // One missing box stops the whole cover, since counts dereferences the boxes unchecked.
    for (CCheckBoxUI* box : _coverBoxes)
        if (box == nullptr)
            return;
    bool any = false;
    for (std::size_t module = 0; module < kCoverModules; ++module)
        any = any || counts(module);
    if (!any) {
        ShowMessageBoxByKeys(L"kWarn_no_select_Item", kWarningTitle, g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
        return;
    }
    if (ShowMessageBoxByKeys(L"kWarn_cover_makesure", kWarningTitle, g_mainWindowHandle, kMessageBoxOkCancel, 0, L"",
                             L"") == kConfirmed)
        CoverModules();
}

void CResEditGobleSettingGoble::CoverModules() {
    bool failed = false;
    // A module that fails does not stop the ones after it.
    for (std::size_t module = 0; module < kCoverModules; ++module) {
        if (!counts(module))
            continue;
        const char* name = kCover[module].module;
        bool written = g_currentTheme->syncCommonSetting(name) == 0;
        if (std::string_view(name) == "contacts") {
            // The commit stands before && so that it runs even when the copy or an earlier commit
            // failed; the other way round, one failure would skip the remaining files.
            for (const char* commit : kContactsCommits)
                written = committed(commit) && written;
        } else {
            written = committed(name) && written;
        }
        // Only modules still checked are copied by the next click, so a retry repeats just the
        // failed ones.
        if (written)
            _coverBoxes[module]->SetCheck(false);
        failed = failed || !written;
    }
    if (failed)
        WarnByKey(kCoverFailedKey);
}
