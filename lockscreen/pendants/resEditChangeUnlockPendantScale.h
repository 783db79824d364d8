// The scale animation page of a pendant; the transform page design with the scale sheet.
#pragma once

#include "lockscreen/pendants/pendantTransformPage.h"

class CResEditChangeUnlockPendantScale : public CPendantTransformPage {
public:
    CResEditChangeUnlockPendantScale(CPaintManagerUI* manager, int pageIndex, bool fromItem);
};
