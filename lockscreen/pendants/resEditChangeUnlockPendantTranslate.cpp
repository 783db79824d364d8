// The translate page's sheet.
#include "lockscreen/pendants/resEditChangeUnlockPendantTranslate.h"

// Hands the translate sheet to the shared transform page, which does the work; this class only
// selects the sheet.
CResEditChangeUnlockPendantTranslate::CResEditChangeUnlockPendantTranslate(CPaintManagerUI* manager, int pageIndex,
                                                                            bool fromItem)
    : CPendantTransformPage(manager, kTranslatePageSheet, pageIndex, fromItem) {}
