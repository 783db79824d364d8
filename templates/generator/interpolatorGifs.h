// The demonstration GIFs of the pendant pages' interpolators: for each of the four transform kinds
// and each of the nine interpolators, a dot running along the interpolator's curve beside a square
// that fades, turns, grows or moves by the same amount.
#pragma once

#include <string>

// Writes "skin/ZRThemeDesign/interpolators/" + kind prefix + name + ".gif" for every kind and
// interpolator; false, with a message, when one cannot be written.
bool WriteInterpolatorGifs(const std::string& programFolder);
