// The shared theme check and packing.
#include "export/themeCheckAndPack.h"

#include <filesystem>
#include <vector>

#include "editkit/device/runWithWaitWindow.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/failureCause.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"

namespace {

constexpr const wchar_t* kWarningTitleKey = L"kDialog_Title_Waning_Info";
// Message box style: OK only, no icon.
constexpr int kOkButtonOnly = 1;

void warn(const std::wstring& key, HWND owner) {
    ShowMessageBoxByKeys(key, kWarningTitleKey, owner, kOkButtonOnly, 0, L"", L"");
}

// The main window's error area "ResEditErrorHorLayout", shown or hidden with the error page.
void showErrorArea(CPaintManagerUI* mainPaintManager, bool shown) {
    if (mainPaintManager != nullptr)
        if (CControlUI* area = mainPaintManager->FindControl(L"ResEditErrorHorLayout"))
            area->SetVisible(shown);
}

void showErrorPage(bool shown) {
    if (g_errorPage != nullptr) {
        g_errorPage->SetVisible(shown);
        g_errorPage->setShownFlag(shown);
    }
}

// Sends the list with the theme's title to the error page and shows it.
void showErrorList(CPaintManagerUI* mainPaintManager, std::vector<std::string>& errors) {
    std::wstring title = ThemeDescriptionValue("title");
    if (mainPaintManager != nullptr)
        mainPaintManager->SendNotify(g_errorPage, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                                     reinterpret_cast<LPARAM>(&title));
    showErrorPage(true);
}

}  // namespace

CheckAndPackResult CheckAndPackTheme(CPaintManagerUI* mainPaintManager, HWND owner, const std::string& packagePath) {
    ThemeResource* theme = g_currentTheme;
    std::vector<std::string> errors;
    bool checked = false;
    ZipResult packed{ZipResultCode::kCancelled};
    // The theme and the windows outlive the worker: the call returns once it has.
    const bool finished =
        RunWithWaitWindow(owner, GetLanguageText(L"kExport_checking_packing"), [&](std::stop_token stop) {
            checked = theme->checkTheme(errors);
            if (checked && !stop.stop_requested())
                packed = theme->exportPackage(packagePath, [&stop] { return stop.stop_requested(); });
        });
    // A package written whole before the stop arrived is kept and reported.
    if (!finished && !packed)
        return CheckAndPackResult::Cancelled;
    // A theme that passed the check but could not be written for a cause the check names (the
    // theme changed on the disk meanwhile) shows that cause the same way.
    if (checked && packed.code == ZipResultCode::kThemeCheckFailed) {
        checked = false;
        errors = packed.checkErrors;
    }
    if (!checked) {
        showErrorArea(mainPaintManager, true);
        warn(L"kWarn_export_theme_error", owner);
        showErrorList(mainPaintManager, errors);
        return CheckAndPackResult::CheckFailed;
    }
    showErrorArea(mainPaintManager, false);
    showErrorPage(false);
    std::error_code error;
    if (!packed || !std::filesystem::is_regular_file(packagePath, error)) {
        warn(FailureText(L"kWarn_popout_failed", packed), owner);
        return CheckAndPackResult::PackFailed;
    }
    return CheckAndPackResult::Packed;
}

void ShowRefusedThemeFiles(CPaintManagerUI* mainPaintManager) {
    if (g_currentTheme == nullptr)
        return;
    std::vector<std::string> errors = g_currentTheme->refusedFileErrors();
    if (errors.empty())
        return;
    showErrorArea(mainPaintManager, true);
    showErrorList(mainPaintManager, errors);
}

std::wstring ThemeDescriptionValue(const char* key) {
    if (g_currentTheme == nullptr)
        return {};
    const StringMap values = g_currentTheme->getChildren({});
    const auto found = values.find(key);
    return found == values.end() ? std::wstring() : Utf8ToWstring(found->second);
}
