// The title bar's layout, tutorial link and title refresh.
#include "app/mainTittleBarUI.h"

#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/dialogs.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

// Shows the open theme's name behind a version label and opens a tutorial file on a click.
// initControls looks up the link, and onNotify routes by sender: a reload notice without one goes
// to updateTitle, a click from the remembered link to openTutorial. The title control itself holds
// the theme name between refreshes, as updateTitle reads it back from the shown text.
MainTittleBarUI::MainTittleBarUI(CPaintManagerUI* manager) : ZLayoutPage(manager, L"toptitle.xml") {}

std::wstring MainTittleBarUI::titleFor(int version, const std::wstring& themeName) {
    const wchar_t* label = L"VEXO5.0:";
    if (version == kVersionVexo91)
        label = L"VEXO9.1:";
    else if (version == kVersionVexo80)
        label = L"VEXO8.0:";
    return label + themeName;
}

void MainTittleBarUI::initControls() {
    for (const wchar_t* name : {L"top_connect_text", L"myphone"}) {
        if (auto* label = dynamic_cast<CLabelUI*>(paintManager()->FindControl(name)))
            label->SetAutoWidth(true);
    }
    // Null when the layout has no such control; no click matches then, because onNotify has
    // already returned for messages without a sender.
    _tutorialLink = paintManager()->FindControl(L"newcourse");
}

void MainTittleBarUI::onNotify(TNotifyUI& msg) {
    if (msg.pSender == nullptr) {
        if (msg.sType == kNotifyReloadDataMsg)
            updateTitle();
        return;
    }
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == _tutorialLink && _tutorialLink != nullptr)
        openTutorial();
}

void MainTittleBarUI::openTutorial() {
    const std::wstring path = GetModuleDir() + GetLanguageText(L"kNovic_tutorial_path");
    const INT_PTR result =
        zth::win::ShellExecuteW(g_mainWindowHandle, L"open", path.c_str(), nullptr, nullptr, zth::win::SW_SHOWNORMAL);
    if (result == zth::win::SE_ERR_FNF)
        WarnByKey(L"kWarn_cannot_find_the_file");
    else if (result == zth::win::SE_ERR_NOASSOC)
        WarnByKey(L"kWarn_no_desktop_opener");
}

void MainTittleBarUI::updateTitle() {
    if (g_currentTheme == nullptr || paintManager() == nullptr)
        return;
    CControlUI* title = paintManager()->FindControl(L"ThemeTitle");
    if (title == nullptr)
        return;
    const std::wstring text = title->GetText().str();
    // An empty title has no name to keep, so it stays empty instead of showing a bare version
    // label.
    if (text.empty())
        return;
    // In "VEXO8.0:Sea" the colon is at 7, so the name starts at 8 and a 9.1 theme gives
    // "VEXO9.1:Sea". Cutting the old label off first keeps repeated refreshes from stacking
    // labels.
    const std::size_t colon = text.find(L':');
    std::wstring name = text;
    if (colon != std::wstring::npos) {
        // The second piece of the text split at ':'.
        const std::size_t next = text.find(L':', colon + 1);
        name = text.substr(colon + 1, next == std::wstring::npos ? std::wstring::npos : next - colon - 1);
    }
    title->SetText(titleFor(g_currentTheme->getVersion(), name).c_str());
}
