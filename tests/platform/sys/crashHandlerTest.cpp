// The crash report: its name against printf, and real crashes of child processes.
#include "platform/sys/crashHandler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/tempDir.h"

using zth::sys::CalendarTime;

namespace {

// The reference for formatCrashDumpName. A width of 4 pads with spaces and never cuts: year 999
// gives \" 999\", -5 gives \"  -5\" and 12345 keeps its five digits.
std::string printfDumpName(const CalendarTime& t) {
    char name[128];
    std::snprintf(name, sizeof name, "%4d.%02d.%02d_%02d.%02d.%02d.dmp", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return name;
}

// The report names the handler may choose for a crash between the two moments.
std::set<std::string> namesBetween(time_t first, time_t last) {
    std::set<std::string> names;
    // Both ends are included, as the crash may fall in any second from the first to the last. Two
    // equal moments give one name.
    for (time_t t = first; t <= last; ++t) {
        // The conversion uses the zone of this process, which has to be the one the child used. tm
        // counts years from 1900 and months from 0, hence the corrections below.
        tm fields{};
        localtime_r(&t, &fields);
        CalendarTime local;
        local.year = fields.tm_year + 1900;
        local.month = fields.tm_mon + 1;
        local.day = fields.tm_mday;
        local.hour = fields.tm_hour;
        local.minute = fields.tm_min;
        local.second = fields.tm_sec;
        names.insert(printfDumpName(local));
    }
    return names;
}

// Ways to die, each raising its signal the way a real fault does where one is at hand.
void writeReadOnlyPage() {
    // The page may be read but not written, so the store raises SIGSEGV; volatile keeps the
    // compiler from dropping it.
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

void readPastEndOfMappedFile() {
    // The file goes beside the child's folder, not into it, because the test expects the report to
    // be the only file there.
    const int fd = open("../empty.bin", O_RDWR | O_CREAT | O_TRUNC, 0600);
    // Mapping an empty file succeeds, but no page lies behind it, so the first access raises
    // SIGBUS and not SIGSEGV.
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
    (void)*static_cast<volatile char*>(page);
}

void raiseFpe() { raise(SIGFPE); }
// On x86 this is an invalid instruction, which raises the SIGILL that the table expects.
void trap() { __builtin_trap(); }
void callAbort() { std::abort(); }

// The volatile array takes at least 4 KiB per call, and reading it after the inner call prevents a
// tail call. Counting up from 1 does not reach the exit at 0 before the stack ends: 8 MiB last for
// about 2000 calls.
int recurse(int depth) {
    volatile char frame[4096];
    frame[depth % sizeof frame] = static_cast<char>(depth);
    if (depth == 0)
        return 0;
    return recurse(depth + 1) + frame[0];
}
// With the stack used up there is no room left for a handler on it, so this case passes only if
// the handler runs on a stack of its own.
void overflowStack() { recurse(1); }

// Runs `crash` in a child whose current directory is `folder`, with the handler installed, and
// returns the child's wait status.
int crashInChild(const std::string& folder, void (*crash)()) {
    const pid_t pid = fork();
    if (pid == 0) {
        // A core file written to the current directory would count as a second file beside the
        // report.
        const rlimit noCoreFile{0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        // The folder is changed before any crash because the report is looked for there. _exit
        // skips the exit handlers and stream buffers copied from the parent. Code 90 means the
        // set-up failed and 91 that the crash function returned; both are normal exits, so
        // WIFSIGNALED rejects them.
        if (chdir(folder.c_str()) != 0 || !zth::sys::installCrashHandler())
            _exit(90);
        crash();
        _exit(91);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::vector<std::string> fileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(CrashHandler, NameMatchesThePrintfFormat) {
    // The fourth and the last value of each entry do not appear in the name: the first case reads
    // 2019.03.07_09.05.03.
    const CalendarTime cases[] = {
        {2019, 3, 7, 4, 9, 5, 3, 0},  {1999, 12, 31, 5, 23, 59, 59, 0}, {999, 1, 1, 0, 0, 0, 0, 0},
        {12345, 10, 10, 0, 10, 10, 10, 0}, {-5, 1, 2, 0, 3, 4, 5, 0},
    };
    for (const CalendarTime& c : cases) {
        char name[128];
        const std::string expected = printfDumpName(c);
        EXPECT_EQ(zth::sys::formatCrashDumpName(c, name, sizeof name), expected.size()) << expected;
        EXPECT_EQ(std::string(name), expected);
    }
    char name[128];
    // The length leaves out the closing NUL: 10 characters of date, the underscore, 8 of time and
    // 4 of extension are 23. So a buffer of 23 is refused with 0 and one of 24 is just enough.
    ASSERT_EQ(zth::sys::formatCrashDumpName(cases[0], name, sizeof name), 23u);
    EXPECT_STREQ(name, "2019.03.07_09.05.03.dmp");
    EXPECT_EQ(zth::sys::formatCrashDumpName(cases[0], name, 23), 0u) << "no room for the NUL";
    EXPECT_EQ(zth::sys::formatCrashDumpName(cases[0], name, 24), 23u);
}

TEST(CrashHandler, FatalSignalWritesTheNamedReportAndEndsTheProcess) {
    struct Case {
        const char* name;
        int signal;
        void (*crash)();
    };
    const Case cases[] = {
        {"SIGSEGV", SIGSEGV, writeReadOnlyPage}, {"SIGBUS", SIGBUS, readPastEndOfMappedFile},
        {"SIGFPE", SIGFPE, raiseFpe},            {"SIGILL", SIGILL, trap},
        {"SIGABRT", SIGABRT, callAbort},         {"SIGSEGV", SIGSEGV, overflowStack},
    };
    // A zone away from UTC (UTC+8, no daylight saving) shows that the name is in local time.
    const char* const oldZone = std::getenv("TZ");
    // Copied, because setenv may invalidate the text getenv points to. The pointer itself is later
    // tested for null only, which keeps an unset variable apart from an empty one.
    const std::string savedZone = oldZone != nullptr ? oldZone : "";
    // POSIX counts the offset westward, so the minus sign means east of Greenwich.
    setenv("TZ", "CST-8", 1);
    // Done before any fork, so the children inherit the zone and their names can be compared with
    // those computed here.
    tzset();
    for (const Case& c : cases) {
        zth::test::TempDir dir;
        // A folder of its own for the child inside the temporary one, which leaves the parent
        // folder free for files a crash function needs.
        const std::string folder = dir / "run";
        std::filesystem::create_directory(folder);

        // Taken around the whole life of the child, so the second the handler used lies between
        // the two even if the clock ticks over meanwhile.
        const time_t before = time(nullptr);
        const int status = crashInChild(folder, c.crash);
        const time_t after = time(nullptr);

        ASSERT_TRUE(WIFSIGNALED(status)) << c.name << " status " << status;
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;
        const std::vector<std::string> files = fileNamesIn(folder);
        ASSERT_EQ(files.size(), 1u) << c.name << ": exactly the report, no temporary file";
        EXPECT_TRUE(namesBetween(before, after).count(files[0])) << c.name << ": " << files[0];
        const std::string report = zth::test::TempDir::read(folder + "/" + files[0]);
        EXPECT_NE(report.find(std::string("(") + c.name + ")"), std::string::npos) << report;
        EXPECT_NE(report.find("backtrace:\n"), std::string::npos) << c.name;
        EXPECT_NE(report.find("memory map:\n"), std::string::npos) << c.name;
        EXPECT_NE(report.find("[stack]"), std::string::npos) << c.name << ": the memory map is copied";
    }
    if (oldZone != nullptr)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    // The zone data has to be read again for the restored variable to take effect.
    tzset();
}
