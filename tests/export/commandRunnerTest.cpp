// The packing command's run on a worker: its argument vector and work folder reach the program as
// they are, and only a run that ended with status 0 tells the packing window.
#include "export/commandRunner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
    bool runOnWorker(const PackCommand& command) {
        bool result = false;
        std::thread worker([&] { result = RunCommandAndNotifyWrapper(command); });
        worker.join();
        backend->pumpUntilIdle();
        return result;
    }

    int finishedMessagesTo(HWND page) const {
        int n = 0;
        for (const auto& m : backend->messages(win::WM_PACKING_FINISHED))
            n += m.hwnd == page && m.posted ? 1 : 0;
        return n;
    }
};

TEST_F(CommandRunnerTest, OnlyACleanRunTellsThePackingWindow) {
    struct Case {
        const char* what;
        int status;  // -1: no such program
        bool result;
        int finished;
    };
    // A failed run gives false and no message (the packer then warns), unlike a run through an
    // interpreter whose exit status nobody reads.
    const Case cases[] = {{"status 0", 0, true, 1}, {"status 3", 3, false, 0}, {"no program", -1, false, 0}};
    win::test::TestWindow page(journal);
    const HWND packing = page.create(L"ApkPackPage", win::WS_POPUP, RECT{0, 0, 10, 10});
    backend->pumpUntilIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string program = c.status < 0 ? programFolder() + "tools/gone" : writePacker(c.status);
        const int before = finishedMessagesTo(packing);
        EXPECT_EQ(runOnWorker({program, {program}, programFolder()}), c.result);
        EXPECT_EQ(finishedMessagesTo(packing) - before, c.finished);
    }
}

TEST_F(CommandRunnerTest, ArgumentsAndWorkFolderReachTheProgramAsTheyAre) {
    const std::string program = writePacker(0);
    const std::string work = programFolder() + "zth_apk_tools";
    writeProgramFile("zth_apk_tools/keep", "");
    // Quotes, blanks and shell words stay inside their own argument.
    const std::vector<std::string> arguments = {program, "-jar", "videoTool.jar", "my \"theme\" name", "$(id) ; x",
                                                work + "/out dir/w.apk"};
    EXPECT_TRUE(runOnWorker({program, arguments, work}));
    std::string expected = work + "\n";
    for (std::size_t i = 1; i < arguments.size(); ++i)
        expected += arguments[i] + "\n";
    EXPECT_EQ(TempDir::read(work + "/out.txt"), expected);
}

}  // namespace
}  // namespace zth::test
