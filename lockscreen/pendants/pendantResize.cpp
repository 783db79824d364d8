// Proportional resizing from the position panel.
#include "lockscreen/pendants/pendantResize.h"

#include <climits>
#include <cmath>
#include <string>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "model/theme/themeResource.h"

namespace {

// The panel's numbers can be anything the designer typed: products and sums are taken in 64 bits
// and held at the int range, where the placement check refuses them as off the screen.
int toInt(long long value) {
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int truncateToInt(float value) {
    // NaN fails both range comparisons below and would reach the cast, whose result is then
    // undefined.
    if (std::isnan(value))
        return 0;
    // INT_MAX rounds up to 2147483648 as a float, so the test must include equality to keep that
    // value away from the cast.
    if (value >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

// A key that the map lacks reads as 0, so an absent panel, which leaves the map empty, gives zeros
// throughout.
int numberOf(const StringMap& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : LeadingInt(found->second);
}

// The other side for an edited one, at least 1.
int followingSide(int edited, int referenceEdited, int referenceOther) {
    // Multiplying before dividing keeps the fraction: a 200 by 100 item set to width 50 gives 100
    // * 50 / 200 = 25. The divisor must not be zero, which the caller checks.
    const int side = toInt(static_cast<long long>(referenceOther) * edited / referenceEdited);
    return side == 0 ? 1 : side;
}

}  // namespace

void ResizePendantProportionally(CPositionFrame* panel, int oldW, int oldH, bool heightEdited, CDrawPreview* canvas) {
    if (oldW == 0 || oldH == 0)
        return;
    StringMap values;
    if (panel != nullptr)
        panel->getValues(values);
    const int x = numberOf(values, "x");
    const int y = numberOf(values, "y");
    int w = 0;
    int h = 0;
    if (heightEdited) {
        h = numberOf(values, "h");
        w = followingSide(h, oldH, oldW);
        // Only a side the panel itself reported is written back; no new key is added to its
        // values.
        if (values.count("w") != 0)
            values["w"] = std::to_string(w);
    } else {
        w = numberOf(values, "w");
        h = followingSide(w, oldW, oldH);
        if (values.count("h") != 0)
            values["h"] = std::to_string(h);
    }
    // The centre uses the new size with the position unchanged: x 10 and width 101 give 50 + 10 =
    // 60.
    const int cx = toInt(static_cast<long long>(w / 2) + x);
    const int cy = toInt(static_cast<long long>(h / 2) + y);
    // This call reads the edited side from the panel again, so it doesn't depend on the following
    // side, which is only written back below.
    ResizeChargeImagesWithSelection(panel, oldW, oldH, heightEdited, canvas, cx, cy);
    if (panel != nullptr)
        panel->setValues(values);
}

void ResizeChargeImagesWithSelection(CPositionFrame* panel, int oldW, int oldH, bool heightEdited,
                                     CDrawPreview* canvas, int cx, int cy) {
    if (g_currentTheme == nullptr || canvas == nullptr || oldW == 0 || oldH == 0)
        return;
    CDrawItem* selection = canvas->getSelection();
    // Group index -1 means that the selection is bound to no charge picture.
    if (selection == nullptr || selection->getGroupIndex() == -1)
        return;
    StringMap values;
    if (panel != nullptr)
        panel->getValues(values);
    const int edited = numberOf(values, heightEdited ? "h" : "w");
    const int reference = heightEdited ? oldH : oldW;
    if (edited == reference)
        return;
    const float factor = static_cast<float>(edited) / static_cast<float>(reference);
    // The whole set zooms by one factor, not just the selected picture, so the pictures keep their
    // sizes relative to each other apart from rounding.
    for (int n = 0; n < CDrawPreview::kChargeImageCount; ++n)
        ZoomChargeImageAboutCentre(n, heightEdited, factor, cx, cy, selection);
}

void ZoomChargeImageAboutCentre(int n, bool heightEdited, float factor, int cx, int cy, CDrawItem* selection) {
    if (g_currentTheme == nullptr)
        return;
    const StringMap picture = AmazingLayoutAccess().chargePicture(n);
    if (picture.empty())
        return;
    int nh = truncateToInt(static_cast<float>(numberOf(picture, "h")) * factor);
    int nw = truncateToInt(static_cast<float>(numberOf(picture, "w")) * factor);
    // Only the side that follows is raised from 0 to 1; the edited side keeps its truncated value.
    if (!heightEdited && nh == 0)
        nh = 1;
    if (heightEdited && nw == 0)
        nw = 1;
    // Halving rounds down, so for an odd size the spare pixel falls to the right or bottom: centre
    // 100 and width 51 give 75 to 126.
    const int x = toInt(static_cast<long long>(cx) - nw / 2);
    const int y = toInt(static_cast<long long>(cy) - nh / 2);
    AmazingLayoutAccess().setChargePicture(
        n, {{"x", std::to_string(x)}, {"y", std::to_string(y)}, {"w", std::to_string(nw)}, {"h", std::to_string(nh)}});
    if (selection != nullptr && selection->getGroupIndex() == n)
        selection->setPictureRect(x, y, toInt(static_cast<long long>(x) + nw), toInt(static_cast<long long>(y) + nh));
}
