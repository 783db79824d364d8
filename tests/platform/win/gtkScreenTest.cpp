// Screen metrics from the desktop's monitors: the primary first and a full-screen client area of
// its work area less one caption.
#include "platform/win/gtkScreen.h"

#include <gtest/gtest.h>

namespace zth::win::test {
namespace {

// The primary moves to the front and the others keep their order, even when one of them lies to
// its left at negative coordinates.
TEST(GtkScreen, ThePrimaryMonitorComesFirstAndGivesTheFullScreenClientArea) {
    const MonitorDesc left{{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}, false};
    const MonitorDesc main{{0, 0, 1920, 1080}, {0, 32, 1920, 1080}, true};
    const MonitorDesc right{{1920, 0, 3200, 800}, {1920, 0, 3200, 760}, false};
    const ScreenMetrics metrics = ScreenMetricsFromMonitors({left, main, right}, 96.0);
    EXPECT_EQ(metrics.monitors, (std::vector<MonitorDesc>{main, left, right}));
    // The work area is 1080 - 32 = 1048 high because of the panel at the top, and one caption is
    // taken off that.
    EXPECT_EQ(metrics.fullScreenClient, (SIZE{1920, 1048 - kCaptionHeight}));
    EXPECT_EQ(metrics.dpiX, 96);
    EXPECT_EQ(metrics.dpiY, 96);
}

TEST(GtkScreen, WithoutAPrimaryTheFirstMonitorIsPrimaryAndResolutionDefaults) {
    struct Case {
        double dpi;
        int expected;
    };
    // A resolution of zero or less means none is known and gives 96; others are rounded to the
    // nearest whole number, so 143.6 becomes 144.
    const Case cases[] = {{-1.0, 96}, {0.0, 96}, {120.4, 120}, {143.6, 144}};
    const MonitorDesc a{{0, 0, 1366, 768}, {0, 0, 1366, 728}, false};
    const MonitorDesc b{{1366, 0, 2646, 1024}, {1366, 0, 2646, 1024}, false};
    for (const Case& c : cases) {
        const ScreenMetrics metrics = ScreenMetricsFromMonitors({a, b}, c.dpi);
        ASSERT_EQ(metrics.monitors.size(), 2u);
        // The flag is set on the first monitor in the result, although neither description passed
        // in has it.
        EXPECT_TRUE(metrics.monitors[0].primary);
        EXPECT_FALSE(metrics.monitors[1].primary);
        EXPECT_EQ(metrics.monitors[0].work, a.work);
        EXPECT_EQ(metrics.fullScreenClient, (SIZE{1366, 728 - kCaptionHeight}));
        EXPECT_EQ(metrics.dpiX, c.expected) << c.dpi;
    }
    // Even with no monitors the list holds one entry, so code that reads the first needs no check,
    // and the client area is 0 by 0 rather than negative by a caption.
    const ScreenMetrics none = ScreenMetricsFromMonitors({}, 96);
    ASSERT_EQ(none.monitors.size(), 1u);
    EXPECT_EQ(none.fullScreenClient, (SIZE{0, 0}));
}

// Monitors come in logical pixels whatever the scale; the scale is passed on, never below 1.
TEST(GtkScreen, TheDisplaysScaleIsPassedOnAndAtLeastOne) {
    struct Case {
        int scale;
        int expected;
    };
    const Case cases[] = {{2, 2}, {1, 1}, {3, 3}, {0, 1}, {-1, 1}};
    const MonitorDesc main{{0, 0, 1280, 800}, {0, 0, 1280, 800}, true};
    for (const Case& c : cases) {
        const ScreenMetrics metrics = ScreenMetricsFromMonitors({main}, 96.0, c.scale);
        EXPECT_EQ(metrics.scale, c.expected) << c.scale;
        // The scale must not multiply or divide the monitor's rectangle or the resolution.
        EXPECT_EQ(metrics.monitors.front().monitor, main.monitor) << c.scale;
        EXPECT_EQ(metrics.dpiX, 96) << c.scale;
    }
}

}  // namespace
}  // namespace zth::win::test
