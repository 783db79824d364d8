// The messaging colour selection pages, one class per page. They handle their own swatches: each
// paints them from {"mms","text"} when the module opens or the theme reloads, and writes a picked
// colour there.
#pragma once

#include "editkit/colorSelectPage.h"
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
