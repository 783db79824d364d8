// The messaging screen pages, one class per page: the message list (tab 0 of the module page) and
// the conversation (tab 2), each with its colour and picture selection pages.
#pragma once

#include "editkit/modulePage/moduleScreenPage.h"
#include "modules/mms/mmsScreenPageTables.h"

template <MmsScreenPageId Id>
class MmsScreenPage final : public CModuleScreenPage {
public:
    explicit MmsScreenPage(CPaintManagerUI* manager) : CModuleScreenPage(manager, MmsScreenPageSheetOf(Id)) {}
};

using CResEditMmslistMms = MmsScreenPage<MmsScreenPageId::messageList>;
using CResEditDialogueMms = MmsScreenPage<MmsScreenPageId::dialogue>;
