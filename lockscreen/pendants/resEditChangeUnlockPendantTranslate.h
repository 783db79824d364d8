// The translate animation page of a pendant; the transform page design with the translate sheet.
#pragma once

#include "lockscreen/pendants/pendantTransformPage.h"

class CResEditChangeUnlockPendantTranslate : public CPendantTransformPage {
public:
    CResEditChangeUnlockPendantTranslate(CPaintManagerUI* manager, int pageIndex, bool fromItem);
};
