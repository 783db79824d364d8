// Colour points packed into runs give back exactly the points they were made of, in their order.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "editkit/simple/imagePointRuns.h"

namespace {

// Reads the runs through forEach alone and keeps the points as they arrive, so comparing the
// result with the source list checks order, repeats and alpha values at once.
ImagePoints unpacked(const ImagePointRuns& runs) {
    ImagePoints points;
    runs.forEach([&](std::int32_t x, std::int32_t y, std::uint8_t alpha) { points.push_back({x, y, alpha}); });
    return points;
}

// A picture scanned column by column: an opaque block with a soft edge, as the scan records it.
ImagePoints scannedBlock() {
    ImagePoints points;
    // Twenty columns of twenty points, with y innermost so that neighbours in the list step
    // downwards. Column 10 is 128 throughout; in the other columns the first point is 128 and the
    // remaining nineteen are 255, so each has one alpha change.
    for (int x = 10; x < 30; ++x)
        for (int y = 5; y < 25; ++y)
            points.push_back({x, y, static_cast<std::uint8_t>(y == 5 || x == 10 ? 128 : 255)});
    return points;
}

// One step past kMax does not fit a signed 32-bit coordinate. The edge case ends a column at y ==
// kMax and continues at kMin, so a run must not be extended by computing a wrapped neighbour.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

}  // namespace

TEST(ImagePointRuns, GiveBackThePointsInTheirOrder) {
    struct Case {
        const char* what;
        ImagePoints points;
    };
    const Case cases[] = {
        {"none", {}},
        {"one", {{3, 4, 255}}},
        {"down a column", {{1, 1, 9}, {1, 2, 9}, {1, 3, 9}}},
        {"along a row", {{1, 1, 9}, {2, 1, 9}, {3, 1, 9}}},
        {"a row then a column", {{1, 1, 9}, {2, 1, 9}, {2, 2, 9}, {2, 3, 9}}},
        {"an alpha change splits", {{1, 1, 9}, {1, 2, 8}, {1, 3, 8}}},
        {"a gap splits", {{1, 1, 9}, {1, 3, 9}}},
        {"upwards is no run", {{1, 3, 9}, {1, 2, 9}, {1, 1, 9}}},
        {"a point repeated stays twice", {{1, 1, 9}, {1, 1, 9}, {1, 2, 9}}},
        {"a diagonal", {{1, 1, 9}, {2, 2, 9}, {3, 3, 9}}},
        {"at the edges of the numbers", {{kMax, kMax - 1, 1}, {kMax, kMax, 1}, {kMin, kMin, 2}, {kMin + 1, kMin, 2}}},
        {"off the picture", {{-3, 70000, 1}, {0, 0, 255}}},
        {"a scanned block", scannedBlock()},
    };
    for (const Case& c : cases) {
        const ImagePointRuns runs(c.points);
        EXPECT_EQ(unpacked(runs), c.points) << c.what;
        EXPECT_EQ(runs.size(), c.points.size()) << c.what;
        EXPECT_EQ(runs.empty(), c.points.empty()) << c.what;
        if (c.points.empty())
            continue;
        // The same runs packed straight from the bytes of the file.
        const std::string bytes = EncodeImagePointRecord("skin/a.png", c.points);
        const std::vector<ImagePointRecordBytes> records = SplitImagePointRecords(bytes);
        // Stops the test here on a mismatch, since the next line reads records[0].
        ASSERT_EQ(records.size(), 1u) << c.what;
        EXPECT_EQ(ImagePointRuns(records[0]), runs) << c.what;
    }
}

TEST(ImagePointRuns, EqualPointsGiveEqualRuns) {
    EXPECT_EQ(ImagePointRuns(scannedBlock()), ImagePointRuns(scannedBlock()));
    ImagePoints other = scannedBlock();
    // Index 100 is the top of the sixth column: x = 10 + 100 / 20 = 15, y = 5, with alpha 128
    // before the change. Coordinates and count stay the same, so alpha alone must make the runs
    // differ.
    other[100].alpha = 1;
    EXPECT_NE(ImagePointRuns(other), ImagePointRuns(scannedBlock()));
}
