// The scale page's sheet.
#include "lockscreen/pendants/resEditChangeUnlockPendantScale.h"

// Hands the scale sheet to the shared transform page; the page adds no behaviour of its own.
CResEditChangeUnlockPendantScale::CResEditChangeUnlockPendantScale(CPaintManagerUI* manager, int pageIndex,
                                                                    bool fromItem)
    : CPendantTransformPage(manager, kScalePageSheet, pageIndex, fromItem) {}
