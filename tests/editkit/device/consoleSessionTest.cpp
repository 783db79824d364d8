// adb runs against a stand-in tools/adb in a program folder of the test's own: the words it gets,
// its output and exit status, the device check's reading of "adb devices", and the process check.
#include "editkit/device/consoleSession.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/sys/process.h"
#include "support/tempDir.h"

namespace zth::test {
namespace {

class ConsoleSessionTest : public testing::Test {
protected:
    // tools/adb: a script that prints `output`, records its words in words.txt and ends with `status`.
    void writeAdb(const std::string& output, int status, const std::string& before = "") {
        const std::string path = _folder.write(
            "tools/adb", "#!/bin/sh\n" + before + "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + _folder.path() +
                             "words.txt\"; done\nprintf '%b' '" + output + "'\nexit " + std::to_string(status) + "\n");
        chmod(path.c_str(), 0755);
    }

    TempDir _folder;
    ScopedProgramFolder _programFolder{_folder.path()};
};

TEST_F(ConsoleSessionTest, EveryWordReachesAdbAsItsOwnArgument) {
    writeAdb("pushed\\n", 0);
    std::string output = "before:";
    // A quote or blank in a theme name must not make new words.
    const std::vector<std::string> words = {"push", "/x/my \"odd\" theme.zth", "/sdcard/Quelta/Themes"};
    EXPECT_EQ(ConsoleSession().runAdb(words, output), 0);
    EXPECT_EQ(output, "before:pushed\n");
    EXPECT_EQ(TempDir::read(_folder.path() + "words.txt"), "push\n/x/my \"odd\" theme.zth\n/sdcard/Quelta/Themes\n");
}

TEST_F(ConsoleSessionTest, RunReportsExitStatusFailureAndTimeOut) {
    struct Case {
        const char* what;
        int status;
        const char* before;
        int timeoutMs;
        int expected;
    };
    // A failed push must be told from a good one, so the exit status comes back.
    const Case cases[] = {{"clean", 0, "", 5000, 0},
                          {"failed", 1, "", 5000, 1},
                          {"hangs", 0, "sleep 30\n", 300, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAdb("x", c.status, c.before);
        std::string output;
        EXPECT_EQ(ConsoleSession().runAdb({"version"}, output, c.timeoutMs), c.expected);
    }
    std::filesystem::remove(_folder.path() + "tools/adb");
    std::string output;
    EXPECT_EQ(ConsoleSession().runAdb({"devices"}, output), -1) << "no adb";
}

TEST_F(ConsoleSessionTest, ErrorsComeBackOnlyWhenTheSessionAsksForThem) {
    // adb writes "adb: error: ..." and "* daemon started successfully" to standard error.
    writeAdb("out\\n", 0, "echo 'adb: error: failed to copy' >&2\n");
    std::string plain;
    ConsoleSession().runAdb({"push"}, plain);
    EXPECT_EQ(plain, "out\n");
    std::string both;
    ConsoleSession({}, ConsoleSession::Streams::OutputAndErrors).runAdb({"push"}, both);
    EXPECT_EQ(both, "adb: error: failed to copy\nout\n");
}

TEST_F(ConsoleSessionTest, AStopRequestEndsTheRunningCommandAndFailsTheNext) {
    writeAdb("x", 0, "sleep 30\n");
    std::stop_source stop;
    const ConsoleSession session(stop.get_token());
    std::thread requester([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop.request_stop();
    });
    const auto started = std::chrono::steady_clock::now();
    std::string output;
    EXPECT_EQ(session.runAdb({"push"}, output, 60000), -1);
    requester.join();
    // Well below the command's own minute: the request ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    std::filesystem::remove(_folder.path() + "words.txt");
    EXPECT_EQ(session.runAdb({"devices"}, output), -1);
    EXPECT_FALSE(std::filesystem::exists(_folder.path() + "words.txt")) << "adb ran after the stop";
}

TEST_F(ConsoleSessionTest, DeviceCheckNeedsAUsableDeviceLineAfterTheHeader) {
    struct Case {
        const char* what;
        const char* output;
        int status;
        bool device;
    };
    const Case cases[] = {
        {"header only", "List of devices attached\\n\\n", 0, false},
        {"unauthorized", "List of devices attached\\nR58M123\\tunauthorized\\n\\n", 0, false},
        {"offline", "List of devices attached\\nR58M123\\toffline\\n\\n", 0, false},
        {"a device", "List of devices attached\\nR58M123\\tdevice\\n\\n", 0, true},
        {"a device, CRLF", "List of devices attached\\r\\nemulator-5554\\tdevice\\r\\n", 0, true},
        {"daemon lines first", "* daemon started successfully\\nList of devices attached\\nR5\\tdevice\\n", 0, true},
        {"empty", "", 0, false},
        {"no header", "R58M123\\tdevice\\n", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAdb(c.output, c.status);
        EXPECT_EQ(ConsoleSession().hasDevice(), c.device);
    }
}

TEST_F(ConsoleSessionTest, AdbRunsOnlyWhileTheProgramFoldersAdbProcessLives) {
    // A real executable: a script's process shows its interpreter, not tools/adb.
    std::filesystem::create_directories(_folder.path() + "tools");
    std::filesystem::copy_file("/bin/sleep", _folder.path() + "tools/adb");
    EXPECT_FALSE(IsAdbRunning());
    sys::ChildProcess adb;
    ASSERT_TRUE(adb.start(_folder.path() + "tools/adb", {"adb", "30"}));
    EXPECT_TRUE(IsAdbRunning());
    adb.end();
    EXPECT_FALSE(IsAdbRunning());
}

}  // namespace
}  // namespace zth::test
