// The messaging picture selection pages, one class per page: the grid of the screen's pictures in
// {"mms","image"}, built anew when the module opens or the theme reloads.
#pragma once

#include "editkit/modulePage/pictureSelectPage.h"
#include "modules/mms/mmsPicturePageTables.h"

template <MmsPicturePageId Id>
class MmsPicturePage final : public CPictureSelectPage {
public:
    explicit MmsPicturePage(CPaintManagerUI* manager) : CPictureSelectPage(manager, MmsPicturePageSheetOf(Id)) {}
};

using CResEditMmsDialogueSelectAPicture = MmsPicturePage<MmsPicturePageId::dialogueA>;
using CResEditMmslistSelectAPic = MmsPicturePage<MmsPicturePageId::listA>;
using CResEditMmsSettingSelectAPic = MmsPicturePage<MmsPicturePageId::settingA>;
