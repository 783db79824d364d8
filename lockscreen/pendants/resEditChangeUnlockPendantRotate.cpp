// The rotate page's sheet.
#include "lockscreen/pendants/resEditChangeUnlockPendantRotate.h"

// Hands the rotate sheet to the shared transform page, which supplies all behaviour; nothing is
// added or overridden here.
CResEditChangeUnlockPendantRotate::CResEditChangeUnlockPendantRotate(CPaintManagerUI* manager, int pageIndex,
                                                                      bool fromItem)
    : CPendantTransformPage(manager, kRotatePageSheet, pageIndex, fromItem) {}
