// The calendar arithmetic against the C library, and the clock that tests set.
#include "platform/sys/timeSource.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>

using zth::sys::CalendarTime;

namespace {

// A sweep of moments before, at and after the epoch, around leap days and century years.
const std::int64_t kEpochSeconds[] = {
    0,           -1,          86'399,      86'400,      -86'400,     -86'401,     951'782'400 /* 2000-02-29 */,
    951'868'799, 4'107'542'400 /* 2100-03-01 */,         4'107'455'999, -2'208'988'800 /* 1900-01-01 */,
    -2'203'891'201,           1'551'949'503 /* 2019-03-07 09:05:03 */,  253'402'300'799 /* 9999-12-31 */,
    -62'135'596'800 /* 0001-01-01 */,                     1'709'251'199,                951'868'800,
};

}  // namespace

// Seconds before the epoch check that the division rounds down: -1 s with 999 ms is -1 ms in all,
// which must read as 23:59:59.999 on 31 December 1969. Rounding toward zero would give 00:00:00 in
// 1970 and a negative millisecond.
TEST(CalendarTime, BreaksEpochMillisecondsLikeGmtime) {
    for (const std::int64_t seconds : kEpochSeconds) {
        for (const int ms : {0, 1, 999}) {
            const time_t t = static_cast<time_t>(seconds);
            tm expected{};
            ASSERT_NE(gmtime_r(&t, &expected), nullptr) << seconds;
            const CalendarTime got = zth::sys::calendarFromEpochMs(seconds * 1000 + ms);
            // gmtime_r counts years from 1900 and months from 0, while CalendarTime holds the full
            // year and months from 1, hence the two corrections.
            EXPECT_EQ(got.year, expected.tm_year + 1900) << seconds;
            EXPECT_EQ(got.month, expected.tm_mon + 1) << seconds;
            EXPECT_EQ(got.day, expected.tm_mday) << seconds;
            EXPECT_EQ(got.dayOfWeek, expected.tm_wday) << seconds;
            EXPECT_EQ(got.hour, expected.tm_hour) << seconds;
            EXPECT_EQ(got.minute, expected.tm_min) << seconds;
            EXPECT_EQ(got.second, expected.tm_sec) << seconds;
            EXPECT_EQ(got.millisecond, ms) << seconds;
            EXPECT_EQ(zth::sys::epochMsFromCalendar(got), seconds * 1000 + ms) << seconds;
        }
    }
}

TEST(ManualTimeSource, LocalTimeFollowsTheOffsetAndAdvanceMovesBothClocks) {
    zth::sys::ManualTimeSource clock;
    // 480 minutes put local time eight hours ahead of UTC, so 09:05 local is 01:05 UTC on the same
    // day.
    clock.setUtcOffsetMinutes(480);
    CalendarTime sundayMorning;  // Sunday 3 March 2019, 09:05:00 local time
    sundayMorning.year = 2019;
    sundayMorning.month = 3;
    sundayMorning.day = 3;
    sundayMorning.hour = 9;
    sundayMorning.minute = 5;
    clock.setLocalTime(sundayMorning);
    clock.setTickCount(1000);

    CalendarTime local = clock.localTime();
    // sundayMorning was handed over without a dayOfWeek; Sunday counts as 0, as in tm_wday.
    EXPECT_EQ(local.dayOfWeek, 0);
    EXPECT_EQ(local.hour, 9);
    EXPECT_EQ(local.minute, 5);
    EXPECT_EQ(clock.utcTime().hour, 1);
    EXPECT_EQ(clock.utcTime().day, 3);

    // Sixteen hours on: past midnight locally, still the same day in UTC.
    clock.advance(16 * 3'600'000ULL);
    // 09:05 plus sixteen hours is 01:05 on Monday the 4th, while UTC goes from 01:05 to 17:05 and
    // stays on the 3rd.
    local = clock.localTime();
    EXPECT_EQ(local.day, 4);
    EXPECT_EQ(local.dayOfWeek, 1);
    EXPECT_EQ(local.hour, 1);
    EXPECT_EQ(clock.utcTime().day, 3);
    EXPECT_EQ(clock.utcTime().hour, 17);
    EXPECT_EQ(clock.tickCount(), 1000 + 16 * 3'600'000ULL);
}

TEST(TimeSource, ASetClockIsReadUntilTheSystemClockIsRestored) {
    zth::sys::ManualTimeSource clock;
    clock.setTickCount(42);
    zth::sys::setTimeSource(&clock);
    EXPECT_EQ(&zth::sys::timeSource(), &clock);
    EXPECT_EQ(zth::sys::timeSource().tickCount(), 42u);
    // The source in use is this test's local object, so nullptr has to bring the system clock back
    // before the object goes out of scope.
    zth::sys::setTimeSource(nullptr);
    EXPECT_NE(&zth::sys::timeSource(), &clock);

    // The system clock's UTC fields agree with the C library's.
    const time_t before = time(nullptr);
    // Read between two calls of time(), the clock must lie within them even if the second turns
    // during the test.
    const CalendarTime utc = zth::sys::timeSource().utcTime();
    const time_t after = time(nullptr);
    const std::int64_t seconds = zth::sys::epochMsFromCalendar(utc) / 1000;
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
}
