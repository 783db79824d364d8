// The font-size choice of the pages that edit canvas texts.
#pragma once

#include "ui/duiNames.h"

// Appends one entry per size of the program's font-size list, in order: a list label of height 16
// whose tag is the size and whose text is the size. Nothing for a null combo.
void fillFontSizeCombo(CComboUI* combo);
