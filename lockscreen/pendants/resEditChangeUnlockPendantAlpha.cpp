// The fade page's sheet.
#include "lockscreen/pendants/resEditChangeUnlockPendantAlpha.h"

// Hands the transform page design the fade sheet; the page's behaviour all comes from that base
// class.
CResEditChangeUnlockPendantAlpha::CResEditChangeUnlockPendantAlpha(CPaintManagerUI* manager, int pageIndex,
                                                                    bool fromItem)
    : CPendantTransformPage(manager, kAlphaPageSheet, pageIndex, fromItem) {}
