// The fade animation page of a pendant; the transform page design with the fade sheet.
#pragma once

#include "lockscreen/pendants/pendantTransformPage.h"

class CResEditChangeUnlockPendantAlpha : public CPendantTransformPage {
public:
    CResEditChangeUnlockPendantAlpha(CPaintManagerUI* manager, int pageIndex, bool fromItem);
};
