// The lock screen's ten charge-level pictures as the preview canvas moves and resizes them with
// the item bound to them: the page that binds the item lends the canvas its way to the layout.
#pragma once

#include "model/utils/stringMap.h"

class ChargePictureAccess {
public:
    virtual ~ChargePictureAccess() = default;
    // Picture n's attributes ("x", "y", "w", "h" in pixels); empty when it has none.
    virtual StringMap chargePicture(int n) const = 0;
    // Merges the non-empty attributes into picture n.
    virtual void setChargePicture(int n, const StringMap& attrs) = 0;
};
