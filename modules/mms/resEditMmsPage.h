// The messaging module page: the message list, search, conversation, smart messages, settings and
// module-global sub-pages of VEXO5.0 and VEXO8.0 themes, and the simple page of VEXO9.1 themes.
#pragma once

#include "editkit/modulePage/resEditModulePage.h"

class CResEditMmsPage final : public CResEditModulePage {
public:
    // Builds "res_edit_mms_page.xml" into the page.
    explicit CResEditMmsPage(CPaintManagerUI* manager);
};
