// The packing command's run on a worker: its argument vector and work folder reach the program as
// they are, every run that ended tells the packing window under its run id, and the program's end
// stops a run that still goes on.
#include "export/commandRunner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

#include "support/pageFixture.h"

namespace zth::test {
namespace {

class CommandRunnerTest : public PageTest {
protected:
    // A program that writes its work folder and arguments, one a line, to out.txt there and ends
    // with `status`.
    std::string writePacker(int status) {
        const std::string path = writeProgramFile(
            "tools/packer", "#!/bin/sh\npwd > out.txt\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> out.txt; done\nexit " +
                                std::to_string(status) + "\n");
        chmod(path.c_str(), 0755);
        return path;
    }

    // Runs the command on a worker, as the packer's thread does; the runner needs nothing of the
    // UI thread, which handles the posted message afterwards.
    bool runOnWorker(const PackCommand& command, const PackRunTarget& target = {}) {
        bool result = false;
        std::thread worker([&] { result = RunCommandAndNotifyWrapper(command, target); });
        worker.join();
        backend->pumpUntilIdle();
        return result;
    }

    int finishedMessagesTo(HWND page, WPARAM runId) const {
        int n = 0;
        for (const auto& m : backend->messages(win::WM_PACKING_FINISHED))
            n += m.hwnd == page && m.posted && m.wParam == runId ? 1 : 0;
        return n;
    }
};

TEST_F(CommandRunnerTest, EveryRunThatEndedTellsItsWindowUnderItsRunId) {
    struct Case {
        const char* what;
        int status;  // -1: no such program
        bool result;
        int finished;
    };
    // The end of the program is the end of packing, whatever its status: the packer then looks for
    // the package. Only a program that cannot be started gives false, and no message.
    const Case cases[] = {{"status 0", 0, true, 1}, {"status 3", 3, true, 1}, {"no program", -1, false, 0}};
    win::test::TestWindow page(journal);
    win::test::TestWindow other(journal);
    // The window is told by its handle, not found by its title: another "ApkPackPage" hears nothing.
    const HWND decoy = other.create(L"ApkPackPage", win::WS_POPUP, RECT{0, 0, 10, 10});
    const HWND packing = page.create(L"ApkPackPage", win::WS_POPUP, RECT{0, 0, 10, 10});
    backend->pumpUntilIdle();
    WPARAM runId = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++runId;
        const std::string program = c.status < 0 ? programFolder() + "tools/gone" : writePacker(c.status);
        EXPECT_EQ(runOnWorker({program, {program}, programFolder()}, {packing, runId}), c.result);
        EXPECT_EQ(finishedMessagesTo(packing, runId), c.finished);
        EXPECT_EQ(finishedMessagesTo(decoy, runId), 0);
    }
    const auto finished = backend->messages(win::WM_PACKING_FINISHED);
    ASSERT_FALSE(finished.empty());
    EXPECT_EQ(finished.back().lParam, 3) << "the exit status";
}

// The program's end asks the worker to stop: the program still running is ended, and the window
// hears nothing of a run that did not end by itself.
TEST_F(CommandRunnerTest, AStopRequestEndsTheProgramAndPostsNothing) {
    const std::string program = writeProgramFile("tools/hang", "#!/bin/sh\necho $$ > pid.txt\nexec sleep 60\n");
    chmod(program.c_str(), 0755);
    win::test::TestWindow page(journal);
    const HWND packing = page.create(L"ApkPackPage", win::WS_POPUP, RECT{0, 0, 10, 10});
    std::stop_source stop;
    bool result = false;
    std::thread worker([&] { result = RunCommandAndNotifyWrapper({program, {program}, programFolder()}, {packing, 7}, stop.get_token()); });
    const std::string pidFile = programFolder() + "pid.txt";
    for (int i = 0; i < 1000 && TempDir::read(pidFile).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(TempDir::read(pidFile).empty()) << "the program started";
    stop.request_stop();
    worker.join();
    backend->pumpUntilIdle();
    EXPECT_TRUE(result);
    EXPECT_EQ(finishedMessagesTo(packing, 7), 0);
    const std::string pidText = TempDir::read(pidFile);
    ASSERT_FALSE(pidText.empty());
    const pid_t pid = std::stoi(pidText);
    EXPECT_NE(kill(pid, 0), 0) << "the program was ended";
}

TEST_F(CommandRunnerTest, ArgumentsAndWorkFolderReachTheProgramAsTheyAre) {
    const std::string program = writePacker(0);
    const std::string work = programFolder() + "zth_apk_tools";
    writeProgramFile("zth_apk_tools/keep", "");
    // Quotes, blanks and shell words stay inside their own argument.
    const std::vector<std::string> arguments = {program, "-jar", "videoTool.jar", "my \"theme\" name", "$(id) ; x",
                                                work + "/out dir/w.apk"};
    EXPECT_TRUE(runOnWorker({program, arguments, work}, {}));
    std::string expected = work + "\n";
    for (std::size_t i = 1; i < arguments.size(); ++i)
        expected += arguments[i] + "\n";
    EXPECT_EQ(TempDir::read(work + "/out.txt"), expected);
}

}  // namespace
}  // namespace zth::test
