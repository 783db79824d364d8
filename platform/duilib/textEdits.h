// The one-character changes a user types into a text, with the caret that follows them; shared
// by the edit controls.
#pragma once

#include "platform/duilib/duiString.h"

namespace zth::duilib {

// Puts `ch` before the character at `caret` (0 to the text's length) and moves the caret past it.
void InsertCharAt(CDuiString& text, int& caret, wchar_t ch);
// Removes the character at `index` and puts the caret there; false, with nothing changed, when
// `index` lies outside the text.
bool EraseCharAt(CDuiString& text, int& caret, int index);

}  // namespace zth::duilib
