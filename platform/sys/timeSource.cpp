// The system clock, a manual clock, and the switch between them.
#include "platform/sys/timeSource.h"

#include <time.h>

namespace zth::sys {
namespace {

// Converts between milliseconds since 1970 and calendar fields with integer arithmetic, and
// supplies the clocks built on it. Callers reach the clock in use through an atomic pointer, which
// starts at the system clock and can be switched to a manual one. Both conversions count in
// 400-year eras of 146'097 days and in years that begin in March, so they must change together.
constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years, March-based years).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) noexcept {
    // January and February belong to the previous March-based year, which puts the leap day at the
    // year's end.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too: -1 gives era -1 and yearOfEra 399, where plain division
    // would give era 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March counts as month 0, so 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719'468 is the number of days from 0000-03-01 to 1970-01-01, which makes the latter day 0.
    return era * 146'097 + dayOfEra - 719'468;
}

class SystemTimeSource final : public TimeSource {
public:
    CalendarTime localTime() const override {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        tm fields{};
        ::localtime_r(&now.tv_sec, &fields);
        CalendarTime time;
        time.year = fields.tm_year + 1900;
        time.month = fields.tm_mon + 1;
        time.day = fields.tm_mday;
        time.dayOfWeek = fields.tm_wday;
        time.hour = fields.tm_hour;
        time.minute = fields.tm_min;
        time.second = fields.tm_sec;
        time.millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
        return time;
    }

    CalendarTime utcTime() const override {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return calendarFromEpochMs(static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000);
    }

    std::uint64_t tickCount() const override {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        // The monotonic clock is not moved when someone sets the system time, so differences
        // between ticks stay usable as durations.
        return static_cast<std::uint64_t>(now.tv_sec) * 1000 + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000;
    }
};

SystemTimeSource g_systemTimeSource;
std::atomic<TimeSource*> g_timeSource{&g_systemTimeSource};

}  // namespace

CalendarTime calendarFromEpochMs(std::int64_t epochMs) noexcept {
    std::int64_t days = epochMs / kMsPerDay;
    std::int64_t msOfDay = epochMs % kMsPerDay;
    // Division truncates toward zero, so moments before 1970 borrow a day: -1 ms becomes day -1
    // with 86'399'999 ms, which is 1969-12-31 23:59:59.999.
    if (msOfDay < 0) {
        msOfDay += kMsPerDay;
        --days;
    }
    CalendarTime time;
    time.hour = static_cast<int>(msOfDay / 3'600'000);
    time.minute = static_cast<int>(msOfDay / 60'000 % 60);
    time.second = static_cast<int>(msOfDay / 1000 % 60);
    time.millisecond = static_cast<int>(msOfDay % 1000);
    // 1970-01-01 was a Thursday.
    time.dayOfWeek = static_cast<int>((days % 7 + 11) % 7);

    const std::int64_t shifted = days + 719'468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146'096) / 146'097;
    const std::int64_t dayOfEra = shifted - era * 146'097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146'096, this is
    // (146'096 - 100 + 4 - 1) / 365 = 399; without the final term it would be 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of daysFromCivil: day 306 gives index 10, which is January, and
    // day 1 below.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
    return time;
}

std::int64_t epochMsFromCalendar(const CalendarTime& time) noexcept {
    return daysFromCivil(time.year, time.month, time.day) * kMsPerDay + time.hour * 3'600'000LL +
           time.minute * 60'000LL + time.second * 1000LL + time.millisecond;
}

TimeSource& timeSource() { return *g_timeSource.load(); }

void setTimeSource(TimeSource* source) { g_timeSource = source != nullptr ? source : &g_systemTimeSource; }

CalendarTime ManualTimeSource::localTime() const {
    return calendarFromEpochMs(_utcEpochMs + _utcOffsetMinutes * 60'000LL);
}

CalendarTime ManualTimeSource::utcTime() const { return calendarFromEpochMs(_utcEpochMs); }

std::uint64_t ManualTimeSource::tickCount() const { return _tickCount; }

void ManualTimeSource::setLocalTime(const CalendarTime& time) {
    // Takes the offset off again, so the offset has to be set first: 08:00 at 480 minutes is
    // stored as 00:00 UTC, and a later change of offset shifts the local time.
    _utcEpochMs = epochMsFromCalendar(time) - _utcOffsetMinutes * 60'000LL;
}

void ManualTimeSource::advance(std::uint64_t ms) {
    _utcEpochMs += static_cast<std::int64_t>(ms);
    _tickCount += ms;
}

}  // namespace zth::sys
