// Child processes: argument vectors, working folder, input, session, output, waiting and ending;
// the process list and ending processes by the exact path of their executable.
#include "platform/sys/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/sys/fileChanges.h"
#include "support/tempDir.h"

namespace fs = std::filesystem;
using zth::sys::ChildOptions;
using zth::sys::ChildProcess;
using zth::test::TempDir;

namespace {

// Writes a shell script and sets its execute bit, without which it could not be started. The name
// may include a folder, as in "bin/where".
std::string writeScript(const TempDir& dir, const std::string& name, const std::string& body) {
    const std::string path = dir.write(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

// A copy of the system's sleep under `folder`, so that its executable path is ours alone.
std::string copySleep(const std::string& folder) {
    fs::create_directories(folder);
    const std::string path = folder + "/sleep";
    // The copy takes the permission bits along, so it can be run without a chmod, and a link at
    // the source is followed to the real file.
    fs::copy_file("/bin/sleep", path, fs::copy_options::overwrite_existing);
    return path;
}

// The canonical form of a fixture folder, as /proc shows paths below it.
std::string canonicalFolder(const TempDir& dir) { return fs::canonical(dir.path()).string(); }

// Signal 0 delivers nothing and only checks that the process exists. A child that has ended but
// was not yet waited for still exists, so a true result also shows that it was reaped.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Paths are compared as plain text, so the caller has to pass the canonical one.
bool isListed(pid_t pid, const std::string& executable) {
    const auto processes = zth::sys::listProcesses();
    return std::any_of(processes.begin(), processes.end(), [&](const zth::sys::RunningProcess& process) {
        return process.pid == pid && process.executable == executable;
    });
}

// Runs a started child to its end and returns its captured output.
std::string collect(ChildProcess& child) {
    std::string output;
    // Output may arrive in pieces, hence the append. This is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(child.waitFor(30000, [&](const char* data, std::size_t size) { output.append(data, size); }));
    return output;
}

}  // namespace

TEST(ChildProcess, PassesEveryArgumentUnchanged) {
    TempDir dir;
    // The brackets make an empty argument visible as "[]" and show any spaces that were lost or
    // added.
    const std::string script = writeScript(dir, "args", R"(for a in "$@"; do printf '[%s]\n' "$a"; done)");
    const std::vector<std::string> arguments = {"args", "a b", "\"quoted\"", "x;y", "$(id)", "", "*", "'single'", "tab\there"};
    ChildProcess child;
    ASSERT_TRUE(child.start(script, arguments, {.captureOutput = true}));
    std::string expected;
    // Starts at 1, since the first entry is the program's own name, which "$@" does not include.
    for (std::size_t i = 1; i < arguments.size(); ++i)
        expected += "[" + arguments[i] + "]\n";
    EXPECT_EQ(collect(child), expected);
    EXPECT_EQ(child.exitCode(), 0);
}

// A child may write files the program then reads: its end counts as a file change of the program.
TEST(ChildProcess, AChildThatEndedCountsAsAFileChange) {
    TempDir dir;
    const std::string script = writeScript(dir, "touch", R"(: > "$1")");
    ChildProcess child;
    ASSERT_TRUE(child.start(script, {"touch", dir / "made"}));
    // Read after the start, so that a rise caused by starting the child cannot satisfy the check.
    const std::uint64_t before = zth::sys::fileChangeCount();
    ASSERT_TRUE(child.wait());
    EXPECT_GT(zth::sys::fileChangeCount(), before);
}

TEST(ChildProcess, CapturesStandardErrorOnlyWhenAsked) {
    TempDir dir;
    const std::string script = writeScript(dir, "both", "echo out; echo err >&2");
    struct Case {
        bool captureErrors;
        const char* expected;
    };
    // With both captured, the two streams arrive as one text in the order they were written. The
    // empty argument vector is accepted as well.
    for (const Case c : {Case{false, "out\n"}, Case{true, "out\nerr\n"}}) {
        ChildProcess child;
        ASSERT_TRUE(child.start(script, {}, {.captureOutput = true, .captureErrors = c.captureErrors}));
        EXPECT_EQ(collect(child), c.expected) << c.captureErrors;
    }
}

// The program's path is resolved against the caller's folder, not the child's: "work" holds no
// bin/where, so looking there would fail.
TEST(ChildProcess, StartsInTheWorkingFolderAndFindsARelativeProgramFromTheCaller) {
    TempDir dir;
    writeScript(dir, "bin/where", "pwd");
    fs::create_directories(dir / "work");
    zth::test::ScopedCurrentDir inFixture(dir.path());
    ChildProcess child;
    ASSERT_TRUE(child.start("./bin/where", {}, {.workingFolder = dir / "work", .captureOutput = true}));
    EXPECT_EQ(collect(child), canonicalFolder(dir) + "/work\n");
}

TEST(ChildProcess, ReadsNothingFromInputByDefault) {
    TempDir dir;
    // cat returns only when its input ends. If the child had been given an input that stays open,
    // "end" would not be printed.
    const std::string script = writeScript(dir, "reader", "cat; echo end");
    ChildProcess child;
    ASSERT_TRUE(child.start(script, {}, {.captureOutput = true}));
    EXPECT_EQ(collect(child), "end\n");
}

TEST(ChildProcess, RunsInASessionOfItsOwn) {
    TempDir dir;
    ChildProcess child;
    // The child has to be alive while its session is asked for, hence the long sleep that is ended
    // by hand.
    ASSERT_TRUE(child.start(copySleep(dir / "bin"), {"sleep", "60"}));
    EXPECT_EQ(::getsid(child.pid()), child.pid());
    EXPECT_NE(::getsid(child.pid()), ::getsid(0));
    child.end();
}

TEST(ChildProcess, ReportsTheExitCode) {
    TempDir dir;
    ChildProcess child;
    ASSERT_TRUE(child.start(writeScript(dir, "three", "exit 3"), {}));
    EXPECT_TRUE(child.wait());
    EXPECT_FALSE(child.running());
    EXPECT_EQ(child.exitCode(), 3);
}

TEST(ChildProcess, RefusesWhatCannotBeStarted) {
    TempDir dir;
    const std::string plain = dir.write("plain", "#!/bin/sh\necho never\n");
    const std::string script = writeScript(dir, "ok", "true");
    struct Case {
        std::string program;
        std::string workingFolder;
    };
    // In order: no such file, a file without the execute bit, a folder, an empty name, a bare name
    // that is not found, and a good program with a missing working folder.
    const Case cases[] = {
        {dir / "missing", ""},
        {plain, ""},
        {dir.path(), ""},
        {"", ""},
        {"zth-no-such-program-on-the-path", ""},
        {script, dir / "no-such-folder"},
    };
    for (const Case& c : cases) {
        ChildProcess child;
        EXPECT_FALSE(child.start(c.program, {}, {.workingFolder = c.workingFolder})) << c.program << " in " << c.workingFolder;
        // A failed start leaves no pid behind, and waiting afterwards reports false instead of a
        // child that ended.
        EXPECT_EQ(child.pid(), 0);
        EXPECT_FALSE(child.waitFor(0));
    }
}

TEST(ChildProcess, TimesOutWhileTheChildRunsAndEndsItOnRequest) {
    TempDir dir;
    ChildProcess child;
    ASSERT_TRUE(child.start(copySleep(dir / "bin"), {"sleep", "60"}));
    const pid_t pid = child.pid();
    // A wait of 0 only polls. Running out of time returns false and leaves the child alone, as the
    // running check below confirms.
    EXPECT_FALSE(child.waitFor(0));
    EXPECT_FALSE(child.waitFor(50));
    EXPECT_TRUE(child.running());
    child.end();
    EXPECT_FALSE(child.running());
    // The child was ended by a signal and so gave no exit code of its own, which reads as -1.
    EXPECT_EQ(child.exitCode(), -1);
    EXPECT_TRUE(processGone(pid));
}

TEST(ChildProcess, KillsAChildThatIgnoresTheRequestToEnd) {
    TempDir dir;
    // "ready" is printed after the trap is set. Ending the child before that text arrives could
    // let the first request succeed, and the forced kill would go untested.
    const std::string script = writeScript(dir, "stubborn", "trap '' TERM; echo ready; while :; do sleep 1; done");
    ChildProcess child;
    ASSERT_TRUE(child.start(script, {}, {.captureOutput = true}));
    std::string output;
    // Up to 600 waits of 50 add up to 30000, the same limit that collect uses.
    for (int i = 0; i < 600 && output.find("ready") == std::string::npos; ++i)
        child.waitFor(50, [&](const char* data, std::size_t size) { output.append(data, size); });
    ASSERT_EQ(output, "ready\n");
    const pid_t pid = child.pid();
    // Allows a grace time of 100 before the child is killed, as this one never gives way to the
    // request.
    child.end(100);
    EXPECT_FALSE(child.running());
    EXPECT_TRUE(processGone(pid));
}

TEST(ChildProcess, EndsARunningChildWhenDestroyed) {
    TempDir dir;
    // Kept outside the inner block, because the child object is gone when the pid is checked. Its
    // destructor must also reap the child, or processGone would still find it.
    pid_t pid = 0;
    {
        ChildProcess child;
        ASSERT_TRUE(child.start(copySleep(dir / "bin"), {"sleep", "60"}));
        pid = child.pid();
    }
    EXPECT_TRUE(processGone(pid));
}

TEST(ChildProcess, StopsWaitingWhenTheChildEndsThoughADescendantHoldsTheOutput) {
    TempDir dir;
    const std::string sleeper = copySleep(dir / "bin");
    // The background sleep inherits the script's output and keeps it open after the script has
    // ended. Waiting for the end of the output would therefore last as long as the sleep does.
    const std::string script = writeScript(dir, "daemonise", "\"$1\" 60 & echo $! > \"$2\"; echo started");
    ChildProcess child;
    ASSERT_TRUE(child.start(script, {"daemonise", sleeper, dir / "pid"}, {.captureOutput = true}));
    // The script writes the pid file before it prints "started", so the file is complete by the
    // time it is read below.
    EXPECT_EQ(collect(child), "started\n");
    ::kill(std::stoi(TempDir::read(dir / "pid")), SIGKILL);
}

TEST(ChildProcess, ListsAChildByItsExecutable) {
    TempDir dir;
    // The canonical folder is needed because the process list shows resolved paths, and a link in
    // the fixture's path would prevent a match.
    const std::string sleeper = copySleep(canonicalFolder(dir) + "/bin");
    ChildProcess child;
    ASSERT_TRUE(child.start(sleeper, {"sleep", "60"}));
    EXPECT_TRUE(isListed(child.pid(), sleeper));
    child.end();
    EXPECT_FALSE(isListed(child.pid(), sleeper));
}

TEST(EndProcessesWithExecutable, EndsOnlyProcessesOfExactlyThatPath) {
    TempDir dir;
    const std::string folder = canonicalFolder(dir);
    const std::string mine = copySleep(folder + "/tools");
    const std::string other = copySleep(folder + "/other");
    fs::create_directory_symlink(folder + "/tools", folder + "/linked");
    ChildProcess target;
    ChildProcess bystander;
    ASSERT_TRUE(target.start(mine, {"sleep", "60"}));
    // Runs the same program with the same arguments from another folder, so only the path tells
    // the two apart.
    ASSERT_TRUE(bystander.start(other, {"sleep", "60"}));

    struct Case {
        std::string path;
        int expected;
    };
    // The linked path leads to the very file that is running and still does not match, so links
    // are not resolved. A shortened name, a folder and an empty path must not match either.
    const Case misses[] = {
        {folder + "/linked/sleep", 0},
        {folder + "/tools/slee", 0},
        {folder + "/tools/", 0},
        {folder + "/tools", 0},
        {"", 0},
    };
    for (const Case& c : misses)
        EXPECT_EQ(zth::sys::endProcessesWithExecutable(c.path), c.expected) << c.path;
    EXPECT_TRUE(target.running());

    zth::test::ScopedCurrentDir inFixture(folder);
    // A relative path is taken from the current folder and its "." and ".." parts are removed,
    // which gives the tools path. The result is the number of processes ended.
    EXPECT_EQ(zth::sys::endProcessesWithExecutable("./other/../tools/sleep"), 1);
    // The target is still this test's child, so its end has to be collected here. The -1 shows
    // that a signal ended it.
    EXPECT_TRUE(target.waitFor(30000));
    EXPECT_EQ(target.exitCode(), -1);
    EXPECT_FALSE(bystander.waitFor(0));
    EXPECT_TRUE(bystander.running());
}
