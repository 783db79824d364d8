// The clock-and-text page's register of preview items.
#include "lockscreen/amazing/timerPreviewItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"

namespace {

TEST(TimerPreviewItems, RegisterReplacesByNameAndIgnoresNull) {
    CDrawItem date(0, 0, 1, 1);
    CDrawItem later(0, 0, 1, 1);
    RegisterTimerPreviewItem("system.date", &date);
    RegisterTimerPreviewItem("system.date", &later);
    // A null must neither erase nor overwrite: this name keeps `later`, and the unregistered name
    // below gains no entry.
    RegisterTimerPreviewItem("system.date", nullptr);
    RegisterTimerPreviewItem("system.time.ampm", nullptr);
    RegisterTimerPreviewItem("Houre_0", &date);
    std::vector<std::string> names;
    for (const auto& [name, item] : TimerPreviewItems())
        names.push_back(name);
    // Houre_0 was registered last yet comes first, as capital H sorts before s.
    EXPECT_EQ(names, (std::vector<std::string>{"Houre_0", "system.date"}));
    EXPECT_EQ(TimerPreviewItems().find("system.date"), &later);
    // The register is global and holds pointers to this test's stack items, so it is emptied
    // before they go.
    g_timerPreviewItems.clear();
}

}  // namespace
