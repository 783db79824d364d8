// Sizes of the pendant add page by screen width.
#include "lockscreen/pendants/pendantAddSizes.h"

PendantAddSizes PendantAddSizesFor(int screenWidth) {
    if (screenWidth >= 1280)
        return {180, 330, 180, 300, std::nullopt};
    const double factor = screenWidth <= 1024 ? 1.0 : screenWidth / 1024.0;
    const auto scaled = [factor](int size) { return static_cast<int>(size * factor); };
    return {scaled(140), scaled(250), scaled(140), scaled(220), scaled(924)};
}
