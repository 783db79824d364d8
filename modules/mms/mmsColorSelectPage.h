// The messaging colour selection pages, one class per page. They handle their own swatches: each
// paints them from {"mms","text"} when the theme reloads (most also when the module opens), and
// writes a picked colour there.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"
#include "modules/mms/mmsColorPageTables.h"

template <MmsColorPageId Id>
class MmsColorPage final : public CColorSelectPage {
public:
    explicit MmsColorPage(CPaintManagerUI* manager) : CColorSelectPage(manager, MmsColorPageSheetOf(Id)) {}
};

using CResEditMmsDialogueSelectAColor = MmsColorPage<MmsColorPageId::dialogueA>;
using CResEditMmsDialogueSelectBColor = MmsColorPage<MmsColorPageId::dialogueB>;
using CResEditMmsDialogueSelectCColor = MmsColorPage<MmsColorPageId::dialogueC>;
using CResEditMmsDialogueSelectDColor = MmsColorPage<MmsColorPageId::dialogueD>;
using CResEditMmsDialogueSelectEColor = MmsColorPage<MmsColorPageId::dialogueE>;
using CResEditMmslistSelectAColor = MmsColorPage<MmsColorPageId::listA>;
using CResEditMmsSearchSelectAColor = MmsColorPage<MmsColorPageId::searchA>;
using CResEditMmsSearchSelectBColor = MmsColorPage<MmsColorPageId::searchB>;
using CResEditMmsSearchSelectCColor = MmsColorPage<MmsColorPageId::searchC>;
using CResEditMmsSettingSelectAColor = MmsColorPage<MmsColorPageId::settingA>;
using CResEditMmsSettingSelectBColor = MmsColorPage<MmsColorPageId::settingB>;
using CResEditMmsSettingSelectCColor = MmsColorPage<MmsColorPageId::settingC>;
using CResEditMmsSmartSelectAColor = MmsColorPage<MmsColorPageId::smartA>;
using CResEditMmsSmartSelectBColor = MmsColorPage<MmsColorPageId::smartB>;
using CResEditMmsSmartSelectCColor = MmsColorPage<MmsColorPageId::smartC>;
