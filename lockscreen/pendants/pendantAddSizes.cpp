// Sizes of the pendant add page by screen size.
#include "lockscreen/pendants/pendantAddSizes.h"

namespace {

// The height of the room of a full-screen window below which the kind cells keep the sizes of a
// 1024-wide screen: with the larger ones the module page leaves the grid too little height for a
// whole row, and the first row's tick boxes and labels lie below its view.
constexpr int kLeastHeightForLargeCells = 750;

}  // namespace

PendantAddSizes PendantAddSizesFor(int screenWidth, int screenHeight) {
    const double factor = screenWidth <= 1024 ? 1.0 : screenWidth / 1024.0;
    const auto scaled = [](int size, double by) { return static_cast<int>(size * by); };
    const std::optional<int> cap = screenWidth >= 1280 ? std::nullopt : std::optional<int>(scaled(924, factor));
    if (screenHeight < kLeastHeightForLargeCells)
        return {140, 250, 140, 220, cap};
    if (screenWidth >= 1280)
        return {180, 330, 180, 300, std::nullopt};
    return {scaled(140, factor), scaled(250, factor), scaled(140, factor), scaled(220, factor), cap};
}
