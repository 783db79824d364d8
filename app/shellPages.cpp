// The shell's page table: each tag of the layouts with its comparison and its page class.
#include "app/shellPages.h"

#include "app/mainTittleBarUI.h"
#include "app/resEditPage.h"
#include "app/resPreviewEmptyThemePage.h"
#include "app/resPreviewHistoryList.h"
#include "app/resPreviewPage.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "modules/contacts/resEditContactsPage.h"
#include "modules/global_icons/resEditGoblePage.h"
#include "modules/global_icons/resEditIconPage.h"
#include "modules/launcher_wallpaper_systemui/resEditLauncherPage.h"
#include "modules/launcher_wallpaper_systemui/resEditSystemuiPage.h"
#include "modules/launcher_wallpaper_systemui/resEditWallpaperPage.h"
#include "modules/mms/resEditMmsPage.h"
#include "ui/dialogBuilderCallbackEx.h"

namespace {

// The first three tags keep their case; the others match whatever their case.
constexpr PageCreator kShellPages[] = {
    {L"toptitle", TagMatch::exact, &CreatePageOf<MainTittleBarUI>},
    {L"resPreviewPage", TagMatch::exact, &CreatePageOf<CResPreviewPage>},
    {L"resEditPage", TagMatch::exact, &CreatePageOf<CResEditPage>},
    {L"history_theme_res_list", TagMatch::withoutCase, &CreatePageOf<CResPreviewHistoryList>},
    {L"res_edit_unlock_page", TagMatch::withoutCase, &CreatePageOf<CResEditUnlockPage>},
    {L"res_edit_wallpaper_page", TagMatch::withoutCase, &CreatePageOf<CResEditWallpaperPage>},
    {L"res_edit_icon_page", TagMatch::withoutCase, &CreatePageOf<CResEditIconPage>},
    {L"res_edit_launcher_page", TagMatch::withoutCase, &CreatePageOf<CResEditLauncherPage>},
    {L"res_edit_goble_page", TagMatch::withoutCase, &CreatePageOf<CResEditGoblePage>},
    {L"res_edit_mms_page", TagMatch::withoutCase, &CreatePageOf<CResEditMmsPage>},
    {L"res_edit_contacts_page", TagMatch::withoutCase, &CreatePageOf<CResEditContactsPage>},
    {L"res_edit_systemui_page", TagMatch::withoutCase, &CreatePageOf<CResEditSystemuiPage>},
    {L"res_preview_emptytheme_page", TagMatch::withoutCase, &CreatePageOf<CResPreviewEmptyThemePage>},
};

}  // namespace

// Publishes the table above in one call. Its rows hold only function pointers, so no page object
// is built here; a page comes into being when its creator is called for a matching tag. That is
// why the call has to come before a layout using these tags is built. A new page needs a row in
// the table and nothing in this function.
void InstallShellPages() {
    // The array has static storage, so its rows and tag texts stay valid for the whole run. Case
    // matters by row: "RES_EDIT_ICON_PAGE" finds the icon page, while "respreviewpage" does not
    // match "resPreviewPage".
    InstallPageCreators(kShellPages);
}
