// The default explanation of the lock-screen previews' description labels.
#include "lockscreen/shared/defaultLockExplain.h"

#include "lockscreen/shared/lockElementKinds.h"
#include "platform/duilib/controlUI.h"
#include "ui/languageTables.h"

void ShowDefaultLockExplain(bool video) {
    CControlUI* label = video ? g_videoPreviewDesc : g_amazingPreviewDesc;
    if (label != nullptr)
        label->SetText(video ? L"" : GetLanguageText(L"kTransformation_lock_explain").c_str());
}
