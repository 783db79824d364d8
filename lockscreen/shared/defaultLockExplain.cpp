// The default explanation of the lock-screen previews' description labels.
#include "lockscreen/shared/defaultLockExplain.h"

#include "lockscreen/shared/lockElementKinds.h"

void ShowDefaultLockExplain(bool video) {
    ShowLockExplainKey(video, video ? L"" : L"kTransformation_lock_explain");
}
