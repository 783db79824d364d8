// The font-size choice of the pages that edit canvas texts.
#pragma once

#include <string>

#include "ui/duiNames.h"

// Appends one entry per size of the program's font-size list, in order: a list label of height 16
// whose tag is the size and whose text is the size. Nothing for a null combo.
void fillFontSizeCombo(CComboUI* combo);

// A font size the designer typed: its value when the whole text is a positive whole number, else 0
// (an empty or zero size would hide the text on the phone).
int TypedFontSize(const std::string& text);
