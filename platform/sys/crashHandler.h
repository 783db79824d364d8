// Leaves a crash report behind when the program dies of a fatal signal: a file in the current
// directory named from the local time, holding the signal, a backtrace and the memory map.
#pragma once

#include <cstddef>

#include "platform/sys/timeSource.h"

namespace zth::sys {

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. After writing the report it
// lets the signal end the process as it would have without the handler. Stack overflows of the
// calling thread are handled on a spare stack. Returns false when a handler could not be set.
bool installCrashHandler();

// Writes the report name for a local time, "%4d.%02d.%02d_%02d.%02d.%02d.dmp" of year, month, day,
// hour, minute and second, NUL-terminated, into `out`; returns its length, or 0 when it does not
// fit. Safe inside a signal handler.
std::size_t formatCrashDumpName(const CalendarTime& localTime, char* out, std::size_t size) noexcept;

}  // namespace zth::sys
