// The page of each effect. The effect table lives in the model, which names no page: the pages
// are chosen here, by the table's effect.
#include "lockscreen/pendants/pendantEffectPages.h"

#include "lockscreen/pendants/resEditChangeUnlockPendantAlpha.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantFrame.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantRotate.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantScale.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantStatic.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantTranslate.h"

// Chooses the page class for an effect and creates it with the given manager, index and opening
// mode, which pass through unchanged. Each call makes a new page and keeps no pointer to it, so
// the caller must take charge of the result. The switch has a case for each effect that has a page
// here.
CPendantEffectPage* MakePendantEffectPage(PendantEffect effect, CPaintManagerUI* manager, int pageIndex,
                                          bool fromItem) {
    switch (effect) {
        case PendantEffect::Still:
            return new CResEditChangeUnlockPendantStatic(manager, pageIndex, fromItem);
        case PendantEffect::Scale:
            return new CResEditChangeUnlockPendantScale(manager, pageIndex, fromItem);
        case PendantEffect::Translate:
            return new CResEditChangeUnlockPendantTranslate(manager, pageIndex, fromItem);
        case PendantEffect::Alpha:
            return new CResEditChangeUnlockPendantAlpha(manager, pageIndex, fromItem);
        case PendantEffect::Rotate:
            return new CResEditChangeUnlockPendantRotate(manager, pageIndex, fromItem);
        case PendantEffect::Frames:
            return new CResEditChangeUnlockPendantFrame(manager, pageIndex, fromItem);
    }
    // Reached only by a value that matches no case above, so an effect added to the enum also
    // needs its case here.
    return nullptr;
}
