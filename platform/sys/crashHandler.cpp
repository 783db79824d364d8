// The fatal-signal handler. Everything it calls once a signal arrived is async-signal-safe, or made
// so beforehand: the time zone offset is read and the unwinder loaded when it is installed.
#include "platform/sys/crashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace zth::sys {
namespace {

struct FatalSignal {
    int number;
    const char* name;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};

constexpr int kMaxFrames = 128;
// Room for the report writer, the unwinder and, in sanitizer builds, their larger frames.
constexpr std::size_t kSpareStackSize = 256 * 1024;
constexpr std::size_t kNameSize = 128;

// Seconds from UTC to local time, read at install time: the time zone database must not be
// consulted inside a signal handler. A daylight-saving change after that shifts the name by an hour.
std::atomic<long> g_utcOffsetSeconds{0};
// Kernel id of the thread writing a report; 0 while none is.
std::atomic<long> g_reportingThread{0};

// Appends a decimal number the way printf's "%<width>d" (pad ' ') or "%0<width>d" (pad '0') does.
// Returns the new end, or nullptr when it does not fit before `end`.
char* putDecimal(char* out, char* end, long value, int width, char pad) noexcept {
    char digits[24];
    int count = 0;
    unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const int length = count + (value < 0 ? 1 : 0);
    const int padding = width > length ? width - length : 0;
    if (end - out < length + padding)
        return nullptr;
    if (pad == ' ')
        for (int i = 0; i < padding; ++i)
            *out++ = ' ';
    if (value < 0)
        *out++ = '-';
    if (pad == '0')
        for (int i = 0; i < padding; ++i)
            *out++ = '0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

char* putText(char* out, char* end, const char* text) noexcept {
    for (; out != nullptr && *text != '\0'; ++text) {
        if (out == end)
            return nullptr;
        *out++ = *text;
    }
    return out;
}

void writeAll(int fd, const char* data, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Collects the report's text lines in a fixed buffer and writes them out in one go.
class ReportLine {
public:
    void text(const char* value) noexcept { _end = putText(_end, _buffer + sizeof _buffer, value); }
    void decimal(long value) noexcept {
        if (_end != nullptr)
            _end = putDecimal(_end, _buffer + sizeof _buffer, value, 0, ' ');
    }
    void hex(std::uintptr_t value) noexcept {
        char digits[2 * sizeof value + 3] = "0x";
        char* p = digits + 2;
        for (int shift = 8 * sizeof value - 4; shift >= 0; shift -= 4)
            *p++ = "0123456789abcdef"[(value >> shift) & 0xF];
        *p = '\0';
        text(digits);
    }
    void writeTo(int fd) noexcept {
        if (_end != nullptr)
            writeAll(fd, _buffer, static_cast<std::size_t>(_end - _buffer));
        _end = _buffer;
    }

private:
    char _buffer[256];
    char* _end = _buffer;
};

const char* signalName(int number) noexcept {
    for (const FatalSignal& signal : kFatalSignals)
        if (signal.number == number)
            return signal.name;
    return "unknown";
}

void copyMemoryMap(int fd) noexcept {
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char chunk[1024];
    for (;;) {
        const ssize_t got = ::read(maps, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        writeAll(fd, chunk, static_cast<std::size_t>(got));
    }
    ::close(maps);
}

// Writes the report under a temporary name and renames it, so that the named file is complete.
void writeReport(int number, const siginfo_t* info) noexcept {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return;
    const std::int64_t localMs = (static_cast<std::int64_t>(now.tv_sec) + g_utcOffsetSeconds.load()) * 1000 +
                                 now.tv_nsec / 1'000'000;
    char name[kNameSize];
    const std::size_t nameLength = formatCrashDumpName(calendarFromEpochMs(localMs), name, sizeof name);
    if (nameLength == 0)
        return;
    char partName[kNameSize + 4];
    char* const partEnd = putText(putText(partName, partName + sizeof partName - 1, name),
                                  partName + sizeof partName - 1, ".tmp");
    if (partEnd == nullptr)
        return;
    *partEnd = '\0';

    const int fd = ::open(partName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    ReportLine line;
    line.text("signal ");
    line.decimal(number);
    line.text(" (");
    line.text(signalName(number));
    line.text(")");
    if (info != nullptr) {
        line.text(", code ");
        line.decimal(info->si_code);
        if (number != SIGABRT) {
            line.text(", address ");
            line.hex(reinterpret_cast<std::uintptr_t>(info->si_addr));
        }
    }
    line.text("\nbacktrace:\n");
    line.writeTo(fd);
    void* frames[kMaxFrames];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, kMaxFrames), fd);
    line.text("memory map:\n");
    line.writeTo(fd);
    copyMemoryMap(fd);
    ::close(fd);
    ::rename(partName, name);
}

// Restores the default action and delivers the signal again, so the process ends as it would have
// without the handler (and its parent sees which signal ended it).
[[noreturn]] void endWithSignal(int number) noexcept {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigemptyset(&fallback.sa_mask);
    ::sigaction(number, &fallback, nullptr);
    sigset_t unblock;
    ::sigemptyset(&unblock);
    ::sigaddset(&unblock, number);
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(number);
    ::_exit(128 + number);
}

void onFatalSignal(int number, siginfo_t* info, void*) {
    const long self = ::syscall(SYS_gettid);
    long writer = 0;
    if (!g_reportingThread.compare_exchange_strong(writer, self)) {
        if (writer == self)
            endWithSignal(number);  // the report itself faulted
        for (;;)
            ::pause();  // another thread writes the report and then ends the process
    }
    writeReport(number, info);
    endWithSignal(number);
}

// Gives the calling thread a spare stack for the handler unless it already has one, so that a
// stack overflow can still be reported.
void ensureSpareStack() {
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0)
        return;
    void* memory = ::mmap(nullptr, kSpareStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return;
    stack_t spare{};
    spare.ss_sp = memory;
    spare.ss_size = kSpareStackSize;
    if (::sigaltstack(&spare, nullptr) != 0)
        ::munmap(memory, kSpareStackSize);
}

}  // namespace

std::size_t formatCrashDumpName(const CalendarTime& localTime, char* out, std::size_t size) noexcept {
    if (size == 0)
        return 0;
    char* const end = out + size - 1;  // room for the NUL
    char* p = putDecimal(out, end, localTime.year, 4, ' ');
    const int fields[] = {localTime.month, localTime.day, localTime.hour, localTime.minute, localTime.second};
    const char* separators[] = {".", ".", "_", ".", "."};
    for (int i = 0; i < 5 && p != nullptr; ++i) {
        p = putText(p, end, separators[i]);
        if (p != nullptr)
            p = putDecimal(p, end, fields[i], 2, '0');
    }
    p = putText(p, end, ".dmp");
    if (p == nullptr)
        return 0;
    *p = '\0';
    return static_cast<std::size_t>(p - out);
}

bool installCrashHandler() {
    const time_t now = ::time(nullptr);
    tm fields{};
    if (::localtime_r(&now, &fields) != nullptr)
        g_utcOffsetSeconds = fields.tm_gmtoff;
    // The first backtrace loads the unwinder, which may allocate; do it here, not in the handler.
    void* frame = nullptr;
    ::backtrace(&frame, 1);
    ensureSpareStack();

    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    bool installed = true;
    for (const FatalSignal& signal : kFatalSignals)
        installed = ::sigaction(signal.number, &action, nullptr) == 0 && installed;
    return installed;
}

}  // namespace zth::sys
