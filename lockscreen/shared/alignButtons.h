// The three alignment buttons (left, centre, right) that the text rows of the amazing lock screen's
// text table and of the reminder lists show: their side, the gap between two, and the width of the
// three, which the column centring them under their caption asks.
#pragma once

inline constexpr int kAlignButtonSide = 15;
inline constexpr int kAlignButtonGap = 5;
inline constexpr int kAlignButtonsWidth = 3 * kAlignButtonSide + 2 * kAlignButtonGap;
