// What a user does to the text of an edit control: the caret and the selection it moves, typing,
// erasing, the editing keys, and copy, cut and paste through the clipboard; shared by the edit
// controls, which lay out and paint the text themselves.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <string_view>

#include "platform/duilib/duiString.h"
#include "platform/duilib/duiTypes.h"
#include "platform/duilib/uiEvents.h"
#include "platform/win/editHistory.h"

namespace zth::duilib {

// Characters [start, end) of a text.
struct TextRange {
    int start = 0;
    int end = 0;
    bool empty() const { return start == end; }
    bool operator==(const TextRange&) const = default;
};

// What an edit lets the user put in: at most `maxChars` characters, only the digits 0 to 9, and
// line breaks only in several lines.
struct TextLimits {
    int maxChars = INT_MAX;
    bool numberOnly = false;
    bool multiLine = false;
};

// The part of `input` that may replace `selected` characters of a text of `length` characters:
// a single line keeps what comes before the first line break, several lines keep their breaks
// as '\n'; other control characters, and for number-only anything but digits, are dropped; what
// would pass the maximum is cut off.
std::wstring AcceptedText(std::wstring_view input, int length, int selected, const TextLimits& limits);

// The word (letters and digits, or one run of other characters) around `index`; empty where the
// text is empty.
TextRange WordAt(std::wstring_view text, int index);

// The caret and the selection of an edit's text: the selection reaches from an anchor to the
// caret. Every index is kept within the text it is given.
class TextEditor {
public:
    // What a call did.
    enum class Outcome {
        // Not an editing key: the control handles it otherwise.
        NotMine,
        // Handled, nothing changed (erasing in a read-only text, copying).
        Nothing,
        // The caret or the selection moved.
        Moved,
        // The text changed.
        Changed,
    };

    int caret() const { return m_iCaret; }
    TextRange selection() const;
    std::wstring selectedText(const CDuiString& text) const;

    // Moves the caret; with `extend` the anchor stays, else the selection goes.
    void setCaret(const CDuiString& text, int index, bool extend = false);
    // Selects from `anchor` to `caret`.
    void select(const CDuiString& text, int anchor, int caret);
    void selectWord(const CDuiString& text, int index);

    // A character typed: it replaces the selection when the limits let it in.
    Outcome type(CDuiString& text, wchar_t ch, const TextLimits& limits);
    // An editing key with the modifiers held: Left, Right, Home and End move the caret (with
    // Shift they extend the selection; without it Left and Right first collapse a selection to
    // its side); Backspace and Delete erase the selection or the character before (at) the
    // caret; Ctrl+A selects all; Ctrl+C (Ctrl+Insert) copies the selection; Ctrl+X (Shift+Delete)
    // cuts it; Ctrl+V (Shift+Insert) pastes over it within the limits; Ctrl+Z puts back the text
    // and selection before the last change, one change a press. A text that is not `editable`
    // only moves, selects and copies.
    Outcome key(CDuiString& text, TCHAR key, bool shift, bool ctrl, bool editable, const TextLimits& limits);

    // The clipboard operations of the keys above.
    Outcome copy(const CDuiString& text) const;
    Outcome cut(CDuiString& text, bool editable);
    Outcome paste(CDuiString& text, bool editable, const TextLimits& limits);

    // The pointer's part in selecting: a press puts the caret (with Shift the anchor stays) and
    // starts a drag, a move while dragging extends the selection, a release ends the drag and a
    // double click selects the word. `indexAt` gives the text's index under a point. A disabled
    // edit only ends its drag; NotMine for any other event.
    Outcome pointer(const CDuiString& text, const TEventUI& event, bool enabled,
                    const std::function<int(POINT)>& indexAt);
    // Ends a drag, as when the edit loses the focus.
    void endDrag() { m_bDragging = false; }
    // Forgets the changes Ctrl+Z would undo, for a text the program puts in.
    void forgetChanges() { m_history.clear(); }

private:
    Outcome replaceSelection(CDuiString& text, std::wstring_view insert);
    Outcome undo(CDuiString& text, bool editable);

    int m_iCaret = 0;
    int m_iAnchor = 0;
    bool m_bDragging = false;
    win::EditHistory m_history;
};

}  // namespace zth::duilib
