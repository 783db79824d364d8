// The choice of a new pendant's kind among the six kind cells of the pendant add page (static,
// zoom, move, fade, rotate, frame animation): a click chooses one kind and blocks the others, a
// click on the chosen kind frees them all again.
#pragma once

#include <array>
#include <optional>

#include "model/amazing/pendantEffects.h"

enum class KindCellState { Unchecked = 0, Checked = 1, Blocked = 2 };

// The kind cells stand in the order of the effect table: a kind is its effect's page code.
constexpr int kPendantKindCount = static_cast<int>(kPendantEffectCount);
constexpr PendantEffect PendantKindEffect(int kind) { return kPendantEffects[kind].effect; }

// The state of each kind cell, in kind order; none for a cell the grid has not made.
using KindCellStates = std::array<std::optional<KindCellState>, kPendantKindCount>;

// The "bkimage" of a kind cell's check box in the state: an open box, a ticked one, or a grey one
// for a kind that cannot be chosen now.
const wchar_t* KindCellStateImage(KindCellState state);

// The state a click on a cell asks for: checked from unchecked, unchecked from checked; a blocked
// cell stays blocked.
KindCellState ClickedKindState(KindCellState state);

// A click on kind k: nothing while another cell is checked (so nothing at all once a source
// pendant has checked two kinds); otherwise a newly checked k blocks every other made cell, and
// any other outcome unchecks them. Cells not made, and k outside the kinds or not made, are left.
void ApplyKindClick(KindCellStates& states, int k);
