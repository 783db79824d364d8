// The messaging module page's layout, sub-pages, buttons and example pictures.
#include "modules/mms/mmsModulePageTable.h"

#include "modules/mms/mmsScreenPages.h"
#include "modules/mms/resEditModuleGobleMms.h"
#include "modules/mms/resEditSearchMms.h"
#include "modules/mms/resEditSettingMms.h"
#include "modules/mms/resEditSmartMms.h"
#include "modules/mms/simpleMmsPage.h"

namespace {

// Each instantiation is an ordinary function with the one signature that SelectionPageMaker takes,
// so a table can name a page class without creating the page. The page comes into being when the
// entry is called. It is made with new and no pointer to it is kept here, so the caller takes it
// over. Page must derive from CControlUI and have a constructor that takes the paint manager.
template <class Page>
CControlUI* make(CPaintManagerUI* manager) {
    return new Page(manager);
}

// The position of CResEditModuleGobleMms in kSubPages, counted from 0. The button table and the
// sheet both use it, so it has to follow if that entry moves.
constexpr int kGlobalTab = 5;

// Tabs 0 to 5; the simple page is tab 6.
constexpr SelectionPageMaker kSubPages[] = {
    make<CResEditMmslistMms>, make<CResEditSearchMms>,  make<CResEditDialogueMms>,
    make<CResEditSmartMms>,   make<CResEditSettingMms>, make<CResEditModuleGobleMms>,
};

// The number is an index into kSubPages, not the row's own position: the first row opens tab 5,
// while ResEditMmsSmartBtn with 3 opens CResEditSmartMms. Reordering kSubPages therefore means
// renumbering these rows. The simple page, tab 6, has no row here.
constexpr ModuleTabButton kButtons[] = {
    {L"ResEditMmsGobletBtn", kGlobalTab, true},
    {L"ResEditMmsListBtn", 0},
    {L"ResEditMmsSearchBtn", 1},
    {L"ResEditMmsDialogueBtn", 2},
    {L"ResEditMmsSmartBtn", 3},
    {L"ResEditMmsSetBtn", 4},
};

// The large previews (the first six) and the preview items of the sub-pages.
constexpr ModulePreviewPicture kPictures[] = {
    {L"ResEditMmsListPreviewPic", L"mms/mmsList_ch.jpg", L"mms/mmsList_en.jpg"},
    {L"ResEditMmsSearchPreviewPic", L"mms/mmsSearchA_ch.jpg", L"mms/mmsSearchA_en.jpg"},
    {L"ResEditMmsDialoguePreviewPic", L"mms/mmsDlgA_ch.jpg", L"mms/mmsDlgA_en.jpg"},
    {L"ResEditMmsSmartPreviewPic", L"mms/mmsSmartA_ch.jpg", L"mms/mmsSmartA_en.jpg"},
    {L"ResEditMmsSettingPreviewPic", L"mms/mmsSetA_ch.jpg", L"mms/mmsSetA_en.jpg"},
    {L"ResEditMmsGlobalModulePreviewPic", L"globalsetting/globalsetting_ch_01.jpg",
     L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResMmsGlobalModulePreviewSelectItemA", L"globalsetting/globalsetting_ch_01.jpg",
     L"globalsetting/globalsetting_en_01.jpg"},
    {L"ResMmsGlobalModulePreviewSelectItemB", L"globalsetting/globalsetting_ch_02.jpg",
     L"globalsetting/globalsetting_en_02.jpg"},
    {L"ResMmsGlobalModulePreviewSelectItemC", L"globalsetting/globalsetting_ch_03.jpg",
     L"globalsetting/globalsetting_en_03.jpg"},
    {L"ResMmsGlobalModulePreviewSelectItemD", L"globalsetting/globalsetting_ch_04.jpg",
     L"globalsetting/globalsetting_en_04.jpg"},
    {L"ResMmsGlobalModulePreviewSelectItemE", L"globalsetting/globalsetting_ch_05.jpg",
     L"globalsetting/globalsetting_en_05.jpg"},
    {L"ResMmsGlobalModulePreviewSelectItemF", L"globalsetting/globalsetting_ch_06.jpg",
     L"globalsetting/globalsetting_en_06.jpg"},
    {L"ResMmsGlobalModulePreviewSelectItemG", L"globalsetting/globalsetting_ch_07.jpg",
     L"globalsetting/globalsetting_en_07.jpg"},
    {L"ResSystemuiMmsListPreviewSelectItemA", L"mms/mmsList_ch.jpg", L"mms/mmsList_en.jpg"},
    {L"ResMmsSmartSelectItemA", L"mms/mmsSmartA_ch.jpg", L"mms/mmsSmartA_en.jpg"},
    {L"ResMmsSmartSelectItemB", L"mms/mmsSmartB_ch.jpg", L"mms/mmsSmartB_en.jpg"},
    {L"ResMmsSmartSelectItemC", L"mms/mmsSmartC_ch.jpg", L"mms/mmsSmartC_en.jpg"},
    {L"ResMmsSearchtSelectItemA", L"mms/mmsSearchA_ch.jpg", L"mms/mmsSearchA_en.jpg"},
    {L"ResMmsSearchtSelectItemB", L"mms/mmsSearchB_ch.jpg", L"mms/mmsSearchB_en.jpg"},
    {L"ResMmsSearchtSelectItemC", L"mms/mmsSearchC_ch.jpg", L"mms/mmsSearchC_en.jpg"},
    {L"ResMmsSettingtSelectItemA", L"mms/mmsSetA_ch.jpg", L"mms/mmsSetA_en.jpg"},
    {L"ResMmsSettingtSelectItemB", L"mms/mmsSetB_ch.jpg", L"mms/mmsSetB_en.jpg"},
    {L"ResMmsSettingtSelectItemC", L"mms/mmsSetC_ch.jpg", L"mms/mmsSetC_en.jpg"},
    {L"ResMmsDialoguePreviewSelectItemA", L"mms/mmsDlgA_ch.jpg", L"mms/mmsDlgA_en.jpg"},
    {L"ResMmsDialoguePreviewSelectItemB", L"mms/mmsDlgB_ch.jpg", L"mms/mmsDlgB_en.jpg"},
    {L"ResMmsDialoguePreviewSelectItemC", L"mms/mmsDlgC_ch.jpg", L"mms/mmsDlgC_en.jpg"},
    {L"ResMmsDialoguePreviewSelectItemD", L"mms/mmsDlgD_ch.jpg", L"mms/mmsDlgD_en.jpg"},
    {L"ResMmsDialoguePreviewSelectItemE", L"mms/mmsDlgE_ch.jpg", L"mms/mmsDlgE_en.jpg"},
};

// The simple page has its own maker instead of an entry in kSubPages; with six sub-pages at 0 to 5
// it comes next, as tab 6. The first button named is the row for tab 0, although it stands second
// in kButtons. The init message has the same text as kInitMessage in mmsPicturePageTables.cpp;
// both are plain strings, so the compiler would not notice if one changed alone. Designated
// initializers must keep the order in which ModulePageSheet declares its fields.
const ModulePageSheet kSheet{
    .layoutFile = L"res_edit_mms_page.xml",
    .tabLayout = L"ResEditMmsModule",
    .subPages = kSubPages,
    .makeSimplePage = make<CSimpleMmsPage>,
    .globalTab = kGlobalTab,
    .buttons = kButtons,
    .firstButton = L"ResEditMmsListBtn",
    .title = L"systemTitleMms",
    .subPageBar = L"ResEditMmsScreenBar",
    .initMessage = L"Notify_Select_initItem_mms_Msg",
    .moduleButton = L"ResEditMmsBtn",
    .moduleKey = "mms",
    .captureFile = "preview_mms_0.jpg",
    .pictures = kPictures,
};

}  // namespace

// Hands out the one sheet of this file by reference. It lives as long as the program, so a page
// may keep the reference, and it is const, so pages cannot alter it for each other.
const ModulePageSheet& MmsModulePageSheet() { return kSheet; }
