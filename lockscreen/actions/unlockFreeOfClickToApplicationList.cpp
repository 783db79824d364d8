// The free action's names of the target list.
#include "lockscreen/actions/unlockFreeOfClickToApplicationList.h"

const TargetListSheet kFreeTargetListSheet{L"UnlockFreeOfClickToApp", L"ListUnlock_FreeOfSlideToApply_EndPendant",
                                           L"FreeOfPicSampleLeft"};
