// The theme list of the start side: the themes on disk, opened with a click.
// The page takes part in the main window's notifications; its content is still to come.
#pragma once

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResPreviewHistoryList : public ZLayoutPage {
public:
    // Builds "history_theme_res_list.xml" into the page.
    explicit CResPreviewHistoryList(CPaintManagerUI* manager);
};
