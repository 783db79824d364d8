// The kind cells' choice rule.
#include "lockscreen/pendants/pendantKindChoice.h"

// Gives each check box state its picture and turns a click on one cell into new states for the
// whole row. A blocked cell stays blocked when clicked.
const wchar_t* KindCellStateImage(KindCellState state) {
    switch (state) {
        case KindCellState::Unchecked:
            return L"file='png\\ryx-n.png' dest='0,5,15,20'";
        case KindCellState::Checked:
            return L"file='png\\ryx-x.png' dest='0,5,15,20'";
        case KindCellState::Blocked:
            break;
    }
    return L"file='png\\ryx.png' dest='0,5,15,20'";
}

KindCellState ClickedKindState(KindCellState state) {
    switch (state) {
        case KindCellState::Unchecked:
            return KindCellState::Checked;
        case KindCellState::Checked:
            return KindCellState::Unchecked;
        case KindCellState::Blocked:
            break;
    }
    return KindCellState::Blocked;
}

void ApplyKindClick(KindCellStates& states, int k) {
    if (k < 0 || k >= kPendantKindCount || !states[k])
        return;
    // Tested before anything is written, so a refused click leaves the array as it was. Cell k
    // itself is skipped, or a checked kind could not be unchecked.
    for (int i = 0; i < kPendantKindCount; ++i) {
        if (i != k && states[i] == KindCellState::Checked)
            return;
    }
    const KindCellState chosen = ClickedKindState(*states[k]);
    const KindCellState others = chosen == KindCellState::Checked ? KindCellState::Blocked : KindCellState::Unchecked;
    for (std::optional<KindCellState>& state : states) {
        if (state)
            state = others;
    }
    // The loop has just overwritten cell k with the state of the others, so its own state must be
    // written last.
    states[k] = chosen;
}
