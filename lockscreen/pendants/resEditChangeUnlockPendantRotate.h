// The rotate animation page of a pendant; the transform page design with the rotate sheet.
#pragma once

#include "lockscreen/pendants/pendantTransformPage.h"

class CResEditChangeUnlockPendantRotate : public CPendantTransformPage {
public:
    CResEditChangeUnlockPendantRotate(CPaintManagerUI* manager, int pageIndex, bool fromItem);
};
