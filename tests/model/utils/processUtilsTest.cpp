// Console tools run with captured output, command-line words, and ending the program's own tools.
#include "model/utils/processUtils.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>

#include "model/utils/textUtils.h"
#include "platform/sys/process.h"
#include "support/tempDir.h"

namespace fs = std::filesystem;
using zth::sys::ChildProcess;
using zth::test::TempDir;

namespace {

// Runs real programs to check the process helpers: small shell scripts for capturing output, and
// private copies of sleep for ending processes. The ending helpers go by the executable's path,
// which is why the copies sit in separate folders under a temporary one. Scripts get their execute
// permission here; a file written without it serves as a program that cannot start.
std::string writeScript(const TempDir& dir, const std::string& name, const std::string& body) {
    const std::string path = dir.write(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

// A copy of the system's sleep named `name` in `folder`, so that its executable path is ours alone.
std::string copySleep(const std::string& folder, const std::string& name = "sleep") {
    // An existing folder is no error here, and the copy below overwrites, so the same copy can be
    // asked for twice.
    fs::create_directories(folder);
    const std::string path = folder + "/" + name;
    fs::copy_file("/bin/sleep", path, fs::copy_options::overwrite_existing);
    return path;
}

// True when this process has no child left, running or unreaped.
bool noChildLeft() {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while children still run and an id when it reaps one; only -1
    // with ECHILD means there are none. A call that finds an ended child reaps it, so a second
    // call could answer differently.
    return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

// Runs `program`, below the fixture folder `folder`, as the user "nobody" when this test may
// switch users (as root); its id once it runs the program, or 0 when it cannot run (not root,
// or a temporary folder that user cannot reach).
pid_t startAsOtherUser(const std::string& folder, const std::string& program) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0)
        return 0;
    // Opens each folder from the program's own up to the fixture folder, comparing lengths only,
    // so program must lie below folder. For /tmp/x and /tmp/x/tools/adb it changes /tmp/x/tools
    // and /tmp/x, then stops at /tmp.
    for (fs::path up = fs::path(program).parent_path(); up.string().size() >= folder.size(); up = up.parent_path())
        ::chmod(up.c_str(), 0755);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. If a step fails, _exit ends the child without running the test program's own exit
        // handlers a second time.
        if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
            ::execl(program.c_str(), "adb", "60", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid < 0)
        return 0;
    // All three must hold: right after the fork the child still runs the test's own executable as
    // root, and the caller needs it to be the tool already.
    const auto runsProgram = [&](const zth::sys::RunningProcess& p) {
        return p.pid == pid && p.user == kNobody && p.executable == program;
    };
    int status = 0;
    // A result of 0 means the child is still alive. If it could not run the program it exits with
    // 127, is reaped here and ends the loop.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        const auto processes = zth::sys::listProcesses();
        if (std::any_of(processes.begin(), processes.end(), runsProgram))
            return pid;
        ::usleep(10000);
    }
    std::cerr << "the tool could not run as another user; that case is not checked\n";
    return 0;
}

// The brackets make empty words and blanks inside a word visible in the output.
const char* kPrintArguments = R"(for a in "$@"; do printf '[%s]\n' "$a"; done)";

}  // namespace

TEST(SplitCommandLine, SplitsIntoWordsWithQuotesAndEscapes) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    // A backslash is special only before a double quote: each pair gives one backslash, and an odd
    // one left over makes the quote a plain character. Three backslashes and a quote thus give one
    // backslash and a quote, while two and a quote give one backslash and open a quoted part.
    // Single quotes and shell characters are ordinary text.
    const Case cases[] = {
        {"adb.exe devices", {"adb.exe", "devices"}},
        {"  a \t b  ", {"a", "b"}},
        {"", {}},
        {"   ", {}},
        {R"(push "D:/my themes/a b.zth" /sdcard/ZRThemes)", {"push", "D:/my themes/a b.zth", "/sdcard/ZRThemes"}},
        {R"(a "" b)", {"a", "", "b"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"(say \"hi\")", {"say", "\"hi\""}},
        {R"("x;y" 'z' $HOME `id` a|b)", {"x;y", "'z'", "$HOME", "`id`", "a|b"}},
        {R"(C:\tools\adb.exe)", {R"(C:\tools\adb.exe)"}},
        {R"(a\\"b c")", {R"(a\b c)"}},
        {R"(a\\\"b)", {R"(a\"b)"}},
        {R"(end\)", {R"(end\)"}},
        {R"("unterminated arg)", {"unterminated arg"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitCommandLine(c.line), c.words) << c.line;
}

TEST(RunCommandCapture, AppendsNothingForASilentCommand) {
    TempDir dir;
    std::string output = "before";
    // Starts at a value the call cannot leave by chance, so the 0 below must have been written by
    // it.
    std::size_t count = 99;
    EXPECT_EQ(RunCommandCapture(writeScript(dir, "silent", "exit 0"), "silent", output, count), 0);
    EXPECT_EQ(output, "before");
    EXPECT_EQ(count, 0u);
}

TEST(RunCommandCapture, AppendsTheOutputWhateverTheExitCode) {
    TempDir dir;
    std::string output = "before:";
    std::size_t count = 0;
    // The 0 says that the command ran to its end, not how it exited. Its error stream is not
    // captured, and count covers the four new bytes "out" and newline, not the text already in
    // output.
    EXPECT_EQ(
        RunCommandCapture(writeScript(dir, "failing", "echo out; echo err >&2; exit 7"), "failing", output, count), 0);
    EXPECT_EQ(output, "before:out\n");
    EXPECT_EQ(count, 4u);
}

TEST(RunCommandCapture, ReadsMoreThanAPipeFullWhileTheCommandRuns) {
    TempDir dir;
    // Far more than a pipe holds: a helper that waited for the exit before reading would leave the
    // command blocked on its write. The script turns the zeros into x because output is cut at NUL
    // bytes.
    const std::size_t size = 1'500'000;
    const std::string script = writeScript(dir, "big", "head -c " + std::to_string(size) + " /dev/zero | tr '\\0' x");
    std::string output;
    std::size_t count = 0;
    EXPECT_EQ(RunCommandCapture(script, "big", output, count), 0);
    EXPECT_EQ(count, size);
    EXPECT_EQ(output, std::string(size, 'x'));
}

TEST(RunCommandCapture, CutsEach260BytePieceAtItsFirstNul) {
    TempDir dir;
    std::string data;
    for (int i = 0; i < 600; ++i)
        data += static_cast<char>('a' + i % 26);
    data[100] = '\0';
    data[300] = '\0';
    const std::string dataPath = dir.write("data.bin", data);
    std::string output;
    std::size_t count = 0;
    EXPECT_EQ(RunCommandCapture(writeScript(dir, "dump", "cat \"$1\""), "dump \"" + dataPath + "\"", output, count), 0);
    EXPECT_EQ(count, 600u);
    // The pieces start at 0, 260 and 520. The NUL at 100 keeps bytes 0 to 99 of the first, the one
    // at 300 keeps 260 to 299 of the second, and the last 80 bytes stay whole. That leaves 220
    // characters, while count still reports the 600 bytes read.
    EXPECT_EQ(output, data.substr(0, 100) + data.substr(260, 40) + data.substr(520));
}

TEST(RunCommandCapture, PassesEveryWordUnchangedAndNeverAShell) {
    TempDir dir;
    const std::string script = writeScript(dir, "args", kPrintArguments);
    std::string output;
    std::size_t count = 0;
    const std::string line = R"(args "a b; c" "say \"hi\"" ';' $HOME "" "x && touch pwned" `id`)";
    EXPECT_EQ(RunCommandCapture(script, line, output, count), 0);
    EXPECT_EQ(output, "[a b; c]\n[say \"hi\"]\n[';']\n[$HOME]\n[]\n[x && touch pwned]\n[`id`]\n");
    // A shell would have run touch and left this file in the current folder.
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(RunCommandCapture, TakesABareProgramNameFromTheCurrentFolderOnly) {
    TempDir dir;
    writeScript(dir, "args", kPrintArguments);
    zth::test::ScopedCurrentDir inFixture(dir.path());
    std::string output;
    std::size_t count = 0;
    EXPECT_EQ(RunCommandCapture("args", "args one", output, count), 0);
    EXPECT_EQ(output, "[one]\n");
    // The fixture folder holds no sh, so this fails although the system has one: the search path
    // is not consulted.
    EXPECT_EQ(RunCommandCapture("sh", "sh -c true", output, count), -1);
}

TEST(RunCommandCapture, FailsForWhatCannotBeStarted) {
    TempDir dir;
    const std::string notExecutable = dir.write("plain", "#!/bin/sh\necho never\n");
    // In order: no such file, a file without execute permission, a folder, and an empty name.
    for (const std::string& program : {dir / "missing", notExecutable, dir.path(), std::string()}) {
        std::string output = "kept";
        std::size_t count = 99;
        EXPECT_EQ(RunCommandCapture(program, "x devices", output, count), -1) << program;
        EXPECT_EQ(output, "kept");
        EXPECT_EQ(count, 0u);
    }
}

TEST(RunCommandCapture, EndsAndReapsACommandThatOutlivesTheTimeOut) {
    TempDir dir;
    const std::string sleeper = copySleep(dir / "bin");
    const std::string script = writeScript(dir, "slow", "echo partial; \"$1\" 60");
    // Children left by earlier tests would spoil the same check at the end, so there must be none
    // at the start.
    ASSERT_TRUE(noChildLeft());
    std::string output = "kept";
    std::size_t count = 99;
    // The script waits for its 60 second sleep when the 200 ms run out. What it printed before
    // that is dropped and output stays as it was.
    EXPECT_EQ(RunCommandCapture(script, "slow " + sleeper, output, count, 200), -1);
    EXPECT_EQ(output, "kept");
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(noChildLeft());
}

TEST(RunCommandCapture, ReturnsWhenTheCommandEndsThoughADescendantKeepsTheOutputOpen) {
    TempDir dir;
    const std::string sleeper = copySleep(dir / "bin");
    // The sleep in the background inherits the output pipe and holds it open for 60 seconds,
    // longer than the 10 second limit. Success therefore shows that the helper goes by the end of
    // the script, not by the end of the output. The id written to the second argument lets the
    // test end the sleep afterwards.
    const std::string script = writeScript(dir, "starter", "\"$1\" 60 & echo $! > \"$2\"; echo started");
    std::string output;
    std::size_t count = 0;
    EXPECT_EQ(RunCommandCapture(script, "starter " + sleeper + " " + (dir / "pid"), output, count, 10000), 0);
    EXPECT_EQ(output, "started\n");
    ::kill(std::stoi(TempDir::read(dir / "pid")), SIGKILL);
}

TEST(KillProcessByPath, EndsOnlyTheCopyInTheGivenFolder) {
    TempDir dir;
    // The paths are compared with resolved executable paths, so a temporary folder reached through
    // a link has to be resolved first.
    const std::string folder = fs::canonical(dir.path()).string();
    const std::string tools = folder + "/tools";
    ChildProcess mine;
    ChildProcess other;
    ASSERT_TRUE(mine.start(copySleep(tools), {"sleep", "60"}));
    ASSERT_TRUE(other.start(copySleep(folder + "/other"), {"sleep", "60"}));

    struct Case {
        std::wstring name, folder;
    };
    // None of these may match: the name is case-sensitive, an empty name fits nothing, and the
    // folder must be the program's own, not one above it.
    const Case misses[] = {
        {L"SLEEP.exe", Utf8ToWstring(tools)},
        {L"", Utf8ToWstring(tools)},
        {L"sleep", Utf8ToWstring(folder)},
        {L"sleep", Utf8ToWstring(tools + "/sub/..x")},
    };
    for (const Case& c : misses)
        EXPECT_EQ(KillProcessByPath(c.name, c.folder), 0) << WstringToUtf8(c.name) << " in " << WstringToUtf8(c.folder);
    EXPECT_FALSE(mine.waitFor(0));

    // The result is the number of processes ended, and a trailing ".exe" in the name is ignored.
    EXPECT_EQ(KillProcessByPath(L"sleep.exe", Utf8ToWstring(tools)), 1);
    EXPECT_TRUE(mine.waitFor(30000));
    EXPECT_FALSE(other.waitFor(0));

    EXPECT_EQ(KillProcessByPath(L"sleep", Utf8ToWstring(folder + "/other/")), 1);
    EXPECT_TRUE(other.waitFor(30000));
}

// This once asserted that nothing is ended, which left the program's own tools running at
// shutdown; the program's own copy is ended now, a same-named program of another path or user
// and the spared id are not.
TEST(KillProcessByName, EndsOnlyTheProgramsOwnToolOfThisUser) {
    TempDir dir;
    const std::string folder = fs::canonical(dir.path()).string();
    // The program folder is reached through a link: /proc shows the resolved path.
    fs::create_directory_symlink(folder, folder + "/linked");
    zth::test::ScopedProgramFolder program(folder + "/linked");
    const std::string tool = copySleep(folder + "/tools", "adb");
    ChildProcess spared;
    ChildProcess mine;
    ChildProcess elsewhere;
    ASSERT_TRUE(spared.start(tool, {"adb", "60"}));
    ASSERT_TRUE(elsewhere.start(copySleep(folder + "/other", "adb"), {"adb", "60"}));
    const pid_t otherUser = startAsOtherUser(folder, tool);

    // At this point the spared process is this user's only copy at the tool's path, so even the
    // right name ends nothing.
    for (const wchar_t* name : {L"adb.exe", L"ADB.exe", L"", L".exe", L"../tools/adb", L"tools/adb", L".."})
        EXPECT_EQ(KillProcessByName(name, spared.pid()), 0) << WstringToUtf8(name);
    EXPECT_FALSE(spared.waitFor(0));

    // Runs the same file as the spared process, so only the id tells the two apart.
    ASSERT_TRUE(mine.start(tool, {"adb", "60"}));
    EXPECT_EQ(KillProcessByName(L"adb.exe", spared.pid()), 1);
    EXPECT_TRUE(mine.waitFor(30000));
    // An id of 0 spares no process, so the copy spared until now is ended too.
    EXPECT_EQ(KillProcessByName(L"adb", 0), 1);
    EXPECT_TRUE(spared.waitFor(30000));
    EXPECT_EQ(KillProcessByName(L"adb", 0), 0);

    EXPECT_TRUE(elsewhere.running());
    EXPECT_FALSE(elsewhere.waitFor(0));
    if (otherUser > 0) {
        int status = 0;
        // A result of 0 means that the process is still running. It is then killed and reaped
        // here, so that it does not remain as a child of the test program.
        EXPECT_EQ(::waitpid(otherUser, &status, WNOHANG), 0) << "the other user's process was ended";
        ::kill(otherUser, SIGKILL);
        ::waitpid(otherUser, &status, 0);
    }
}
