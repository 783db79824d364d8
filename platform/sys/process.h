// Child processes started from an argument vector (never through a shell), without a terminal,
// and the running processes found by the path of their executable.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zth::sys {

struct ChildOptions {
    // Folder the child starts in; empty keeps the caller's current directory.
    std::string workingFolder;
    // Standard output into a pipe that the wait calls drain; otherwise the caller's own.
    bool captureOutput = false;
    // With captureOutput: standard error goes into the same pipe, for programs that report
    // their failures there.
    bool captureErrors = false;
    // Standard input from the caller; otherwise /dev/null.
    bool inheritInput = false;
};

// One child process. It runs in a session of its own, so it has no controlling terminal, and it
// gets only standard input, output and error of the caller's descriptors (standard error is the
// caller's unless it is captured with the output). A child still running when the object goes away is ended and reaped.
class ChildProcess {
public:
    // Receives captured output as it arrives.
    using OutputSink = std::function<void(const char* data, std::size_t size)>;

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` with the argument vector `arguments` (argv[0] first; empty means {program}).
    // A program path without '/' is looked up in PATH; a relative path with '/' is taken from the
    // caller's current directory, not from the working folder. False when the child could not
    // be started (missing or not executable program, missing working folder) or one already runs.
    bool start(const std::string& program, const std::vector<std::string>& arguments, const ChildOptions& options = {});

    // Waits up to `timeoutMs` for the child to end, passing captured output to `sink` meanwhile.
    // True when the child has ended (it is then reaped); false at the time-out, or when no child
    // runs. Once the child has ended, only the output already in the pipe is read, so a
    // descendant that keeps the pipe open cannot hold the caller.
    bool waitFor(int timeoutMs, const OutputSink& sink = {});
    // Waits without limit; false when no child runs.
    bool wait(const OutputSink& sink = {});
    // Ends the child: SIGTERM to its process group, up to `graceMs` to go, then SIGKILL; reaps it.
    void end(int graceMs = 500);

    // The child's process id while it runs or until reaped; 0 when none was started.
    pid_t pid() const { return _pid; }
    bool running() const { return _pid > 0 && !_reaped; }
    // Exit status after the child ended normally; -1 while running or after a signal ended it.
    int exitCode() const { return _exitCode; }

private:
    void closeDescriptors();
    // One wait step: drains output and reaps the child if it has ended. True when reaped.
    bool pollOnce(int timeoutMs, const OutputSink& sink);
    void drainAvailable(const OutputSink& sink);
    bool reapIfEnded();

    pid_t _pid = 0;
    bool _reaped = false;
    int _exitCode = -1;
    int _outputFd = -1;
    // Becomes readable when the child ends; -1 where the kernel offers no process descriptors.
    int _pidFd = -1;
};

struct RunningProcess {
    pid_t pid;
    // The executable as /proc shows it (absolute, symbolic links resolved).
    std::string executable;
    // The real user id the process runs as.
    uid_t user;
};

// Every running process whose executable can be read (those of other users may be missing).
std::vector<RunningProcess> listProcesses();

// Ends every process of this user (real user id) whose executable is exactly `path` (made absolute
// and lexically normal; no link is resolved): SIGTERM, up to `graceMs` to go, then SIGKILL. Never
// the caller itself nor a process id of 1 or below. Returns how many it signalled.
int endProcessesWithExecutable(const std::string& path, int graceMs = 500);

// Ends the first such process, in the order of /proc, whose id is not `spareProcessId`. True
// when it signalled one.
bool endFirstProcessWithExecutable(const std::string& path, pid_t spareProcessId, int graceMs = 500);

}  // namespace zth::sys
