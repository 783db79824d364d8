// What Ctrl+Z of an edit control goes back to: the text and selection before each of the user's
// last edits, the newest last.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace zth::win {

class EditHistory {
public:
    // A text with its selection, from `anchor` to `caret`.
    struct State {
        std::wstring text;
        int anchor = 0;
        int caret = 0;
    };

    // Edits remembered; the oldest is forgotten when another comes.
    static constexpr std::size_t kDepth = 100;

    // Remembers the state before an edit of the user.
    void record(State before);
    // The state before the last edit, forgotten here; none when there is nothing to undo.
    std::optional<State> undo();
    // Forgets every edit, as when the program puts a new text in the control.
    void clear() { m_states.clear(); }
    bool empty() const { return m_states.empty(); }

private:
    std::deque<State> m_states;
};

}  // namespace zth::win
