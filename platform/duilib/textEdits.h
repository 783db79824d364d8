// The one-character changes a user types into a text, with the caret that follows them, and what
// the editing keys do; shared by the edit controls.
#pragma once

#include "platform/duilib/duiString.h"
#include "platform/duilib/duiTypes.h"

namespace zth::duilib {

// Puts `ch` before the character at `caret` (0 to the text's length) and moves the caret past it.
void InsertCharAt(CDuiString& text, int& caret, wchar_t ch);
// Removes the character at `index` and puts the caret there; false, with nothing changed, when
// `index` lies outside the text.
bool EraseCharAt(CDuiString& text, int& caret, int index);

// What an editing key does to a text with a caret.
struct KeyEdit {
    enum class Kind {
        // Not an editing key: the control handles it otherwise.
        None,
        // An editing key that changes nothing here (erasing in a text that takes no typing).
        Ignored,
        Erase,
        MoveCaret,
    };
    Kind kind = Kind::None;
    // The character to erase, or where the caret goes (may lie outside the text).
    int index = 0;
};

// Backspace erases before the caret and Delete at it, both only where the text is `editable`;
// Left and Right move the caret by one, Home and End to the text's ends.
KeyEdit EditForKey(TCHAR key, int caret, int length, bool editable);

}  // namespace zth::duilib
