// The notification-panel module page's layout, sub-pages, buttons and example pictures.
#include "modules/launcher_wallpaper_systemui/systemuiModulePageTable.h"

#include "modules/launcher_wallpaper_systemui/resEditModuleGobleSystemui.h"
#include "modules/launcher_wallpaper_systemui/simpleSystemPage.h"
#include "modules/launcher_wallpaper_systemui/systemuiScreenPages.h"

namespace {

// Describes the module page as constant data that SystemuiModulePageSheet() hands out. The
// sub-pages are given as functions that create them, in tab order, while the simple page has a
// maker of its own outside that list. Buttons find their tab by its index in the list, and preview
// controls are paired by name with a "_ch" and an "_en" picture. Reordering the sub-pages
// therefore means changing the button indexes and the global tab number as well.
template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    // The new page is returned as its base class and not kept here, so whoever calls the maker has
    // to take charge of it. Being a plain function with one signature for every page type, it can
    // stand in a constant table.
    return new Page(manager);
}

// Must stay the index of the module-global maker in kSubPages; both its button and the sheet's
// globalTab use it.
constexpr int kGlobalTab = 3;

// Tabs 0 to 3; the simple page is tab 4.
constexpr SelectionPageMaker kSubPages[] = {
    make<CResEditNoticeSystemui>,
    make<CResEditTaskSystemui>,
    make<CResEditOtherSystemui>,
    make<CResEditModuleGobleSystemui>,
};

// The second value is the tab, so the order of the rows is free: the module-global button comes
// first yet opens tab 3, and ResEditSystemuiTaskBtn with 1 leads to the maker of
// CResEditTaskSystemui. No row names tab 4.
constexpr ModuleTabButton kButtons[] = {
    {L"ResEditSystemuiGobleBtn", kGlobalTab, true},
    {L"ResEditSystemuiNoticeBtn", 0},
    {L"ResEditSystemuiTaskBtn", 1},
    {L"ResEditSystemuiOtherBtn", 2},
};

// The large previews (the first four) and the preview items of the sub-pages.
constexpr ModulePreviewPicture kPictures[] = {
    {L"ResEditSystemuiTaskPreviewPic", L"notice/task_ch.jpg", L"notice/task_en.jpg"},
    {L"ResEditSystemuiOtherPreviewPic", L"notice/otherA_ch.jpg", L"notice/otherA_en.jpg"},
    {L"ResEditSystemuiNoitcePreviewPic", L"notice/noticeA_ch.jpg", L"notice/noticeA_en.jpg"},
    {L"ResEditSystemuiGlobalModlePreviewPic", L"globalsetting/globalsetting_ch_01.jpg",
     L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResSystemuiGlobalModulePreviewSelectItemA", L"globalsetting/globalsetting_ch_01.jpg",
     L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResSystemuiGlobalModulePreviewSelectItemB", L"globalsetting/globalsetting_ch_02.jpg",
     L"globalsetting/globalsetting_en_02.jpg"},
    {L"ResSystemuiGlobalModulePreviewSelectItemC", L"globalsetting/globalsetting_ch_03.jpg",
     L"globalsetting/globalsetting_en_03.jpg"},
    {L"ResSystemuiGlobalModulePreviewSelectItemD", L"globalsetting/globalsetting_ch_04.jpg",
     L"globalsetting/globalsetting_en_04.jpg"},
    {L"ResSystemuiGlobalModulePreviewSelectItemE", L"globalsetting/globalsetting_ch_05.jpg",
     L"globalsetting/globalsetting_en_05.jpg"},
    {L"ResSystemuiGlobalModulePreviewSelectItemF", L"globalsetting/globalsetting_ch_06.jpg",
     L"globalsetting/globalsetting_en_06.jpg"},
    {L"ResSystemuiGlobalModulePreviewSelectItemG", L"globalsetting/globalsetting_ch_07.jpg",
     L"globalsetting/globalsetting_en_07.jpg"},
    {L"ResSystemuiNoticeSelectItemA", L"notice/noticeA_ch.jpg", L"notice/noticeA_en.jpg"},
    {L"ResSystemuiNoticeSelectItemB", L"notice/noticeB_ch.jpg", L"notice/noticeB_en.jpg"},
    {L"ResSystemuiOtherPreviewSelectItemA", L"notice/otherA_ch.jpg", L"notice/otherA_en.jpg"},
    {L"ResSystemuiOtherPreviewSelectItemB", L"notice/otherB_ch.jpg", L"notice/otherB_en.jpg"},
    {L"ResSystemuiTaskPreviewSelectItemA", L"notice/task_ch.jpg", L"notice/task_en.jpg"},
};

// The opening of the module only switches the tabs; the simple page of a VEXO9.1 theme is set up
// by the click on the main window's module button, which every notifier hears, and by a reload.
const ModulePageSheet kSheet{
    .layoutFile = L"res_edit_systemui_page.xml",
    .tabLayout = L"ResEditSystemuiModule",
    .subPages = kSubPages,
    .makeSimplePage = make<CSimpleSystemPage>,
    .globalTab = kGlobalTab,
    .buttons = kButtons,
    .firstButton = L"ResEditSystemuiNoticeBtn",
    .title = L"systemTitle",
    .subPageBar = L"ResEditSystemuiScreenBar",
    .initMessage = L"Notify_Select_initItem_System_Msg",
    .moduleButton = L"ResEditSystemuiBtn",
    .moduleKey = "systemui",
    .captureFile = "preview_systemui_0.jpg",
    .pictures = kPictures,
    .openRefreshesSimplePage = false,
    .switchRefreshesSimplePage = false,
    .moduleButtonRefreshesSimplePage = true,
};

}  // namespace

// Every caller gets the same constant object, which lives until the program ends, as do the tables
// it refers to.
const ModulePageSheet& SystemuiModulePageSheet() { return kSheet; }
