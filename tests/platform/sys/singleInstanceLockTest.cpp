// The single-instance lock between processes: refused while another holds it, free once the
// holder exits, crashes or starts another program.
#include "platform/sys/singleInstanceLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scopedEnv.h"
#include "support/tempDir.h"

using zth::sys::SingleInstanceLock;
using Result = SingleInstanceLock::Result;

namespace {

using zth::test::ScopedEnv;

// A child process that takes the lock and holds it until it is told to exit or is killed. It
// exits without releasing, so only the end of the process frees the lock.
class LockHolder {
public:
    explicit LockHolder(const std::string& name) {
        int report[2];
        int go[2];
        if (pipe(report) != 0 || pipe(go) != 0)
            return;
        _pid = fork();
        if (_pid == 0) {
            close(report[0]);
            close(go[1]);
            SingleInstanceLock lock;
            const char result = static_cast<char>(lock.acquire(name));
            if (write(report[1], &result, 1) != 1)
                _exit(2);
            char byte;
            while (read(go[0], &byte, 1) > 0) {
            }
            _exit(0);
        }
        close(report[1]);
        close(go[0]);
        char result = -1;
        if (read(report[0], &result, 1) == 1)
            _result = static_cast<Result>(result);
        close(report[0]);
        _go = go[1];
    }
    ~LockHolder() {
        if (_pid > 0)
            kill();
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // What the child's acquire() gave.
    Result result() const { return _result; }
    // Lets the child end normally and waits for it.
    void exit() {
        close(_go);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
    // Ends the child as a crash would and waits for it.
    void kill() {
        ::kill(_pid, SIGKILL);
        close(_go);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    int _go = -1;
    Result _result = Result::Unavailable;
};

}  // namespace

TEST(SingleInstanceLock, SecondHolderIsRefusedWhileTheFirstLives) {
    zth::test::TempDir runtime;
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().c_str());
    SingleInstanceLock lock;

    LockHolder first("REVIRuravor");
    ASSERT_EQ(first.result(), Result::Acquired);
    EXPECT_EQ(lock.acquire("REVIRuravor"), Result::HeldElsewhere);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.acquire("another"), Result::Acquired) << "a different name is a different lock";
    first.exit();
    EXPECT_EQ(lock.acquire("REVIRuravor"), Result::Acquired) << "the holder's exit released it";
    EXPECT_TRUE(std::filesystem::exists(runtime / "REVIRuravor.lock"));

    LockHolder second("REVIRuravor");
    EXPECT_EQ(second.result(), Result::HeldElsewhere) << "refused while this process holds it";
    second.exit();
    lock.release();

    LockHolder crashing("REVIRuravor");
    ASSERT_EQ(crashing.result(), Result::Acquired);
    EXPECT_EQ(lock.acquire("REVIRuravor"), Result::HeldElsewhere);
    crashing.kill();
    EXPECT_EQ(lock.acquire("REVIRuravor"), Result::Acquired) << "a killed holder releases it";
}

TEST(SingleInstanceLock, ProgramsStartedByTheHolderDoNotKeepTheLock) {
    zth::test::TempDir runtime;
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().c_str());
    SingleInstanceLock lock;
    ASSERT_EQ(lock.acquire("REVIRuravor"), Result::Acquired);

    // A long-lived child program (cat waits on its input); the sync pipe closes when it has
    // replaced the forked copy of this process.
    int input[2];
    int started[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(input[0], 0);
        close(input[1]);
        close(started[0]);
        execl("/bin/cat", "cat", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input[0]);
    close(started[1]);
    char byte;
    while (read(started[0], &byte, 1) > 0) {
    }
    close(started[0]);

    lock.release();
    SingleInstanceLock again;
    EXPECT_EQ(again.acquire("REVIRuravor"), Result::Acquired);
    close(input[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child program ran";
}

TEST(SingleInstanceLock, RefusesNamesThatAreNotPlainFileNames) {
    zth::test::TempDir runtime;
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().c_str());
    const std::string names[] = {"", ".", "..", "a/b", "/etc/passwd", "../escape", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        SingleInstanceLock lock;
        EXPECT_EQ(lock.acquire(name), Result::Unavailable) << '"' << name << '"';
        EXPECT_FALSE(lock.held());
    }
    EXPECT_TRUE(std::filesystem::is_empty(runtime.path()));
}

TEST(SingleInstanceLock, FallsBackToAPrivateFolderInTmp) {
    const std::string fallback = "/tmp/zthTool-" + std::to_string(getuid()) + "/";
    for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
        ScopedEnv env("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(SingleInstanceLock::lockFolder(), fallback) << (runtime ? runtime : "(unset)");
    }
    struct stat info {};
    ASSERT_EQ(lstat(fallback.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());

    ScopedEnv env("XDG_RUNTIME_DIR", "/run/user/none");
    EXPECT_EQ(SingleInstanceLock::lockFolder(), "/run/user/none/");
}
