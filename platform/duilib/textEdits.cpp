// Editing an edit's text: selection, typing, the editing keys and the clipboard.
#include "platform/duilib/textEdits.h"

#include <algorithm>
#include <cstddef>
#include <cwctype>
#include <optional>
#include <utility>

#include "platform/win/clipboard.h"

namespace zth::duilib {

namespace {

// Edits a text that the caller owns, while the editor holds the caret, the anchor, the drag state
// and the undo history. Typed and pasted input passes through AcceptedText, and typing, pasting,
// cutting and erasing meet in replaceSelection, which records the old state before it changes the
// text. Undo restores such a state directly. The outcome tells the control whether the text
// changed, the caret moved or the event is left to it. The indexes fit the text last passed in, so
// after replacing the text from outside, set the caret or selection again before using the
// selection.
bool isWordChar(wchar_t ch) { return std::iswalnum(static_cast<wint_t>(ch)) != 0 || ch == L'_'; }

}  // namespace

std::wstring AcceptedText(std::wstring_view input, int length, int selected, const TextLimits& limits) {
    std::wstring accepted;
    for (std::size_t i = 0; i < input.size(); ++i) {
        wchar_t ch = input[i];
        if (ch == L'\r' || ch == L'\n') {
            if (!limits.multiLine)
                break;
            // A carriage return and line feed pair counts as one break, so "a\r\nb" becomes "a\nb"
            // in several lines.
            if (ch == L'\r' && i + 1 < input.size() && input[i + 1] == L'\n')
                ++i;
            ch = L'\n';
        } else if (ch < L' ' || ch == 0x7F) {
            continue;
        }
        // Line breaks fail this test too, so a number-only text gets none even when it has several
        // lines.
        if (limits.numberOnly && (ch < L'0' || ch > L'9'))
            continue;
        accepted.push_back(ch);
    }
    // The selected characters will go, so their places count as free: a maximum of 10, a length of
    // 8 and 3 selected leave room for 5. A text already over the maximum gives 0, not a negative
    // size.
    const long room = std::max(0L, static_cast<long>(limits.maxChars) - (length - selected));
    if (static_cast<long>(accepted.size()) > room)
        accepted.resize(static_cast<std::size_t>(room));
    return accepted;
}

TextRange WordAt(std::wstring_view text, int index) {
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return {};
    // An index behind the last character, as from a click past the end, picks the run that ends
    // the text.
    index = std::clamp(index, 0, length - 1);
    // The character at the index decides which kind of run is taken. In "ab, cd", index 0 gives
    // [0, 2) and index 2 gives [2, 4), the comma and the space together.
    const bool word = isWordChar(text[static_cast<std::size_t>(index)]);
    const auto same = [&](int i) { return isWordChar(text[static_cast<std::size_t>(i)]) == word; };
    int start = index;
    while (start > 0 && same(start - 1))
        --start;
    int end = index + 1;
    while (end < length && same(end))
        ++end;
    return {start, end};
}

TextRange TextEditor::selection() const { return {std::min(m_iCaret, m_iAnchor), std::max(m_iCaret, m_iAnchor)}; }

std::wstring TextEditor::selectedText(const CDuiString& text) const {
    const TextRange range = selection();
    return text.str().substr(static_cast<std::size_t>(range.start), static_cast<std::size_t>(range.end - range.start));
}

void TextEditor::setCaret(const CDuiString& text, int index, bool extend) {
    m_iCaret = std::clamp(index, 0, text.GetLength());
    if (!extend)
        m_iAnchor = m_iCaret;
    // Clamped even when extending, as the text may have become shorter since the anchor was set.
    m_iAnchor = std::clamp(m_iAnchor, 0, text.GetLength());
}

void TextEditor::select(const CDuiString& text, int anchor, int caret) {
    m_iAnchor = std::clamp(anchor, 0, text.GetLength());
    m_iCaret = std::clamp(caret, 0, text.GetLength());
}

void TextEditor::selectWord(const CDuiString& text, int index) {
    const TextRange word = WordAt(text.str(), index);
    select(text, word.start, word.end);
}

TextEditor::Outcome TextEditor::pointer(const CDuiString& text, const TEventUI& event, bool enabled,
                                       const std::function<int(POINT)>& indexAt) {
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
        if (!enabled)
            return Outcome::Nothing;
        setCaret(text, indexAt(event.ptMouse), (event.wKeyState & win::MK_SHIFT) != 0);
        m_bDragging = true;
        return Outcome::Moved;
    case UIEVENT_DBLCLICK:
        if (!enabled)
            return Outcome::Nothing;
        selectWord(text, indexAt(event.ptMouse));
        return Outcome::Moved;
    case UIEVENT_MOUSEMOVE:
        if (!m_bDragging || !enabled)
            return Outcome::Nothing;
        setCaret(text, indexAt(event.ptMouse), true);
        return Outcome::Moved;
    // Handled without asking for the enabled state, so that an edit disabled during a drag does
    // not keep dragging.
    case UIEVENT_BUTTONUP:
        m_bDragging = false;
        return Outcome::Nothing;
    default:
        return Outcome::NotMine;
    }
}

TextEditor::Outcome TextEditor::replaceSelection(CDuiString& text, std::wstring_view insert) {
    const TextRange range = selection();
    // Replacing nothing with nothing must not leave an entry in the history, or one Ctrl+Z would
    // seem to do nothing.
    if (range.empty() && insert.empty())
        return Outcome::Nothing;
    // The anchor and caret are stored rather than the ordered range, so undoing also restores the
    // direction of the selection.
    m_history.record({text.str(), m_iAnchor, m_iCaret});
    std::wstring changed = text.str();
    changed.replace(static_cast<std::size_t>(range.start), static_cast<std::size_t>(range.end - range.start), insert);
    text = CDuiString(std::move(changed));
    // The caret lands behind the inserted text with nothing selected: "abcd" with [1, 3) replaced
    // by "X" becomes "aXd" with the caret at 2.
    m_iCaret = m_iAnchor = range.start + static_cast<int>(insert.size());
    return Outcome::Changed;
}

TextEditor::Outcome TextEditor::undo(CDuiString& text, bool editable) {
    if (!editable)
        return Outcome::Nothing;
    std::optional<win::EditHistory::State> before = m_history.undo();
    if (!before)
        return Outcome::Nothing;
    // Assigned directly instead of through replaceSelection, which would record the undoing itself
    // as a new change.
    text = CDuiString(std::move(before->text));
    select(text, before->anchor, before->caret);
    return Outcome::Changed;
}

TextEditor::Outcome TextEditor::type(CDuiString& text, wchar_t ch, const TextLimits& limits) {
    const TextRange range = selection();
    // A control character comes back empty and leaves the selection alone. Carriage return is the
    // exception in several lines, where it is inserted as '\n'.
    const std::wstring accepted =
        AcceptedText(std::wstring_view(&ch, 1), text.GetLength(), range.end - range.start, limits);
    if (accepted.empty())
        return Outcome::Nothing;
    return replaceSelection(text, accepted);
}

TextEditor::Outcome TextEditor::copy(const CDuiString& text) const {
    if (!selection().empty())
        win::SetClipboardText(selectedText(text));
    return Outcome::Nothing;
}

TextEditor::Outcome TextEditor::cut(CDuiString& text, bool editable) {
    // Copying comes first because the replacement removes the selection. It also happens in a
    // read-only text, where cutting amounts to copying.
    copy(text);
    return editable ? replaceSelection(text, {}) : Outcome::Nothing;
}

TextEditor::Outcome TextEditor::paste(CDuiString& text, bool editable, const TextLimits& limits) {
    if (!editable)
        return Outcome::Nothing;
    const std::optional<std::wstring> clip = win::GetClipboardText();
    if (!clip)
        return Outcome::Nothing;
    const TextRange range = selection();
    const std::wstring accepted = AcceptedText(*clip, text.GetLength(), range.end - range.start, limits);
    // Nothing of it fits: the selection stays as it was.
    if (accepted.empty())
        return Outcome::Nothing;
    return replaceSelection(text, accepted);
}

TextEditor::Outcome TextEditor::key(CDuiString& text, TCHAR key, bool shift, bool ctrl, bool editable,
                                    const TextLimits& limits) {
    const auto is = [key](WPARAM virtualKey) { return key == static_cast<TCHAR>(virtualKey); };
    const TextRange range = selection();
    const int length = text.GetLength();
    // Ctrl combinations not matched here go on to the keys below, so Ctrl+Left moves by one
    // character just as Left does.
    if (ctrl && !shift) {
        if (is('A')) {
            select(text, 0, length);
            return Outcome::Moved;
        }
        if (is('C') || is(win::VK_INSERT))
            return copy(text);
        if (is('X'))
            return cut(text, editable);
        if (is('V'))
            return paste(text, editable, limits);
        if (is('Z'))
            return undo(text, editable);
    }
    // Must stand before the erasing branch, which also matches Delete and would erase the
    // selection without copying it.
    if (shift && !ctrl && is(win::VK_DELETE))
        return cut(text, editable);
    if (shift && !ctrl && is(win::VK_INSERT))
        return paste(text, editable, limits);
    if (is(win::VK_BACK) || is(win::VK_DELETE)) {
        if (!editable)
            return Outcome::Nothing;
        if (range.empty()) {
            // The character to erase is selected first, so that replaceSelection does the work. In
            // "abc" with the caret at 2, Backspace takes [1, 2) and Delete takes [2, 3). Backspace
            // at the start and Delete at the end find no character and do nothing. Since the
            // history records this selection, undoing brings the character back selected.
            const int erased = is(win::VK_BACK) ? m_iCaret - 1 : m_iCaret;
            if (erased < 0 || erased >= length)
                return Outcome::Nothing;
            m_iAnchor = erased;
            m_iCaret = erased + 1;
        }
        return replaceSelection(text, {});
    }
    // The target may fall one outside the text, as with Left at 0; setCaret brings it back. With
    // [2, 5) selected, Left goes to 2 and Right to 5.
    int target = 0;
    if (is(win::VK_LEFT))
        target = !shift && !range.empty() ? range.start : m_iCaret - 1;
    else if (is(win::VK_RIGHT))
        target = !shift && !range.empty() ? range.end : m_iCaret + 1;
    else if (is(win::VK_HOME))
        target = 0;
    else if (is(win::VK_END))
        target = length;
    else
        return Outcome::NotMine;
    setCaret(text, target, shift);
    return Outcome::Moved;
}

}  // namespace zth::duilib
