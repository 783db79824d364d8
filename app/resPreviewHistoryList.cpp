// ResPreviewHistoryList's layout file.
#include "app/resPreviewHistoryList.h"

CResPreviewHistoryList::CResPreviewHistoryList(CPaintManagerUI* manager)
    : ZLayoutPage(manager, L"history_theme_res_list.xml") {}
