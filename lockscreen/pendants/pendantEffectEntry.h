// One effect in the strip of the pendant being edited: its place, its effect and its name.
#pragma once

#include <string>

#include "model/amazing/pendantEffects.h"

struct PendantEffectEntry {
    // Its position in the strip, also that of its page on the edit page's tabs.
    int index = 0;
    // The strip's closing add entry has the still picture's effect and no name.
    PendantEffect effect = PendantEffect::Still;
    // The effect's name in the current language.
    std::wstring name;
};
