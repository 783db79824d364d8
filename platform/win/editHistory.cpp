// The undo history of an edit control.
#include "platform/win/editHistory.h"

#include <utility>

namespace zth::win {

void EditHistory::record(State before) {
    if (m_states.size() == kDepth)
        m_states.pop_front();
    m_states.push_back(std::move(before));
}

std::optional<EditHistory::State> EditHistory::undo() {
    if (m_states.empty())
        return std::nullopt;
    State last = std::move(m_states.back());
    m_states.pop_back();
    return last;
}

}  // namespace zth::win
