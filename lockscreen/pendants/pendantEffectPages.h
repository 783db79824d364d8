// The page that edits each effect of a pendant on the pendant edit page.
#pragma once

#include "model/amazing/pendantEffects.h"
#include "ui/duiNames.h"

class CPendantEffectPage;

// A new page for the effect, numbered `pageIndex` among the edit page's pages; opened from a
// preview item the edit page lends it, or with one of its own.
CPendantEffectPage* MakePendantEffectPage(PendantEffect effect, CPaintManagerUI* manager, int pageIndex, bool fromItem);
