// The one clock the program reads: local time, UTC time and a millisecond tick count. Tests and the
// headless window backend replace it with a clock they move themselves.
#pragma once

#include <atomic>
#include <cstdint>

namespace zth::sys {

// A moment broken into calendar fields: month 1 to 12, day of the week 0 (Sunday) to 6.
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int dayOfWeek = 4;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Calendar fields of a count of milliseconds since 1970-01-01 00:00:00 (proleptic Gregorian).
// Plain arithmetic with no locks or allocation, so a signal handler may call it.
CalendarTime calendarFromEpochMs(std::int64_t epochMs) noexcept;
// The inverse: milliseconds since 1970-01-01 00:00:00 of the fields (dayOfWeek is not read).
std::int64_t epochMsFromCalendar(const CalendarTime& time) noexcept;

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual CalendarTime localTime() const = 0;
    virtual CalendarTime utcTime() const = 0;
    // Milliseconds since an arbitrary start; never goes back.
    virtual std::uint64_t tickCount() const = 0;
};

// The clock in use: the system clock unless another one was set.
TimeSource& timeSource();
// Makes `source` the clock in use; nullptr restores the system clock. The caller keeps the source
// alive while it is set.
void setTimeSource(TimeSource* source);

// A clock that moves only when told to. It starts at 1970-01-01 00:00:00 UTC with local time equal
// to UTC and a tick count of 0.
class ManualTimeSource final : public TimeSource {
public:
    CalendarTime localTime() const override;
    CalendarTime utcTime() const override;
    std::uint64_t tickCount() const override;

    void setUtcEpochMs(std::int64_t epochMs) { _utcEpochMs = epochMs; }
    // Sets the wall clock so that localTime() gives these fields under the current UTC offset.
    void setLocalTime(const CalendarTime& time);
    // Local time = UTC + offset; east of Greenwich is positive (UTC+8 is 480).
    void setUtcOffsetMinutes(int minutes) { _utcOffsetMinutes = minutes; }
    void setTickCount(std::uint64_t ms) { _tickCount = ms; }
    // Moves the wall clock and the tick count forward together.
    void advance(std::uint64_t ms);

private:
    std::atomic<std::int64_t> _utcEpochMs{0};
    std::atomic<int> _utcOffsetMinutes{0};
    std::atomic<std::uint64_t> _tickCount{0};
};

}  // namespace zth::sys
