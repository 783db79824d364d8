// Child processes over posix_spawn, waited on through a process descriptor, and the process list
// read from /proc.
#include "platform/sys/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "platform/sys/fileChanges.h"

// Starts a child, collects its output and notices its end by polling a pipe and a process
// descriptor; separately, finds and ends processes by the executable that /proc shows for them. In
// ChildProcess, start fills in the id and the two descriptors, and waitFor and wait both loop over
// pollOnce, which drains the pipe and then tries to reap. Ending a child also goes through these
// waits, so that it is reaped before its descriptors are dropped. Where no process descriptor can
// be opened, the child is looked at in short slices instead.
extern char** environ;

namespace zth::sys {

namespace {

// Without process descriptors the wait calls look at the child this often.
constexpr int kPollSliceMs = 10;
// One drain reads at most this much, so a writer that never stops cannot keep a wait from
// looking at its deadline; it is also the largest pipe buffer Linux gives by default.
constexpr std::size_t kMaxDrainBytes = 1 << 20;

// The descriptor becomes readable for poll when the process ends; -1 means it could not be opened,
// which callers handle.
int openPidFd(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

// Reaches the very process the descriptor was opened for, even if its id has since been given to
// another.
int sendSignal(int pidFd, int signal) {
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidFd, signal, nullptr, 0));
}

// Resetting to -1 makes a second call do nothing, so callers need not track what is already
// closed.
void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Milliseconds left until `deadline`, never negative.
int msUntil(std::chrono::steady_clock::time_point deadline) {
    // The cast drops fractions, so less than one millisecond left counts as 0.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Owns the attribute and file-action objects of one spawn.
struct SpawnSetup {
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;

    SpawnSetup() {
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_init(&actions);
    }
    // Runs on every way out of start once the setup exists, including a failed pipe or spawn.
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Empty when the link cannot be read, for instance because the process has ended or may not be
// inspected.
std::string readExecutable(pid_t pid) {
    std::error_code ec;
    const auto target = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    return ec ? std::string() : target.string();
}

// The real user id from the "Uid:" line of /proc/<pid>/status; -1 when it cannot be read.
uid_t readUser(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Uid:", 0) == 0) {
            std::istringstream fields(line.substr(4));
            long long real = -1;
            if (fields >> real && real >= 0)
                return static_cast<uid_t>(real);
            break;
        }
    }
    return static_cast<uid_t>(-1);
}

// Ends up to `limit` processes of this user whose executable is `path`, sparing `spare`, the
// caller and ids of 1 or below; see endProcessesWithExecutable.
int endMatching(const std::string& path, pid_t spare, std::size_t limit, int graceMs) {
    if (path.empty())
        return 0;
    std::error_code ec;
    // The path is compared as text with the /proc link target, so it is made absolute and
    // "/opt/x/../tool" becomes "/opt/tool"; symbolic links in it are not resolved.
    const std::string target = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (ec)
        return 0;

    const uid_t user = ::getuid();
    const auto ours = [&](pid_t pid) { return readExecutable(pid) == target && readUser(pid) == user; };
    int signalled = 0;
    std::vector<int> pidFds;
    for (const RunningProcess& process : listProcesses()) {
        // The limit counts processes that were signalled, so one that could not be signalled does
        // not use it up.
        if (static_cast<std::size_t>(signalled) >= limit)
            break;
        if (process.pid <= 1 || process.pid == ::getpid() || process.pid == spare || process.executable != target ||
            process.user != user)
            continue;
        const int pidFd = openPidFd(process.pid);
        // Without a descriptor the process is signalled by id and counted, but neither waited for
        // nor killed later.
        if (pidFd < 0) {
            if (::kill(process.pid, SIGTERM) == 0)
                ++signalled;
            continue;
        }
        // The descriptor pins the process, so the check below cannot hit a reused id.
        if (ours(process.pid) && sendSignal(pidFd, SIGTERM) == 0) {
            ++signalled;
            pidFds.push_back(pidFd);
        } else {
            ::close(pidFd);
        }
    }

    // One deadline serves all the processes together; a grace of 0 or less gives them a single
    // look before SIGKILL.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(graceMs, 0));
    std::vector<pollfd> waiting;
    for (int pidFd : pidFds)
        waiting.push_back({pidFd, POLLIN, 0});
    while (!waiting.empty()) {
        const int ready = ::poll(waiting.data(), waiting.size(), msUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        // On a timeout or a poll error, whatever is still in the list goes on to be killed.
        if (ready <= 0)
            break;
        std::erase_if(waiting, [](const pollfd& entry) { return entry.revents != 0; });
    }
    for (const pollfd& entry : waiting)
        sendSignal(entry.fd, SIGKILL);
    for (int pidFd : pidFds)
        ::close(pidFd);
    return signalled;
}

}  // namespace

// A running child is ended before its descriptors are closed, because end waits through them;
// destruction can therefore block.
ChildProcess::~ChildProcess() {
    if (running())
        end();
    closeDescriptors();
}

// The source goes back to holding no child and no descriptors, so each descriptor has one owner
// that closes it.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : _pid(std::exchange(other._pid, 0)),
      _reaped(std::exchange(other._reaped, false)),
      _exitCode(std::exchange(other._exitCode, -1)),
      _outputFd(std::exchange(other._outputFd, -1)),
      _pidFd(std::exchange(other._pidFd, -1)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    // Without this test, moving an object onto itself would end its own child.
    if (this != &other) {
        if (running())
            end();
        closeDescriptors();
        _pid = std::exchange(other._pid, 0);
        _reaped = std::exchange(other._reaped, false);
        _exitCode = std::exchange(other._exitCode, -1);
        _outputFd = std::exchange(other._outputFd, -1);
        _pidFd = std::exchange(other._pidFd, -1);
    }
    return *this;
}

void ChildProcess::closeDescriptors() {
    closeFd(_outputFd);
    closeFd(_pidFd);
}

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                         const ChildOptions& options) {
    if (running() || program.empty())
        return false;
    closeDescriptors();
    _pid = 0;
    _reaped = false;
    _exitCode = -1;

    // A bare name is searched for in PATH. A name with a slash is made absolute first, since the
    // child changes to its working folder before the program is opened and a relative path would
    // then be looked up there.
    const bool searchPath = program.find('/') == std::string::npos;
    std::string path = program;
    if (!searchPath) {
        std::error_code ec;
        path = std::filesystem::absolute(program, ec).string();
        if (ec)
            return false;
    }

    // The caller's arguments include argv[0]; when there are none, the program name takes that
    // place. The copies give argv writable text that must live until the spawn returns.
    std::vector<std::string> words = arguments.empty() ? std::vector<std::string>{program} : arguments;
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    // A new session leaves the terminal behind; signals start from their defaults and unblocked,
    // whatever this process changed for itself.
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&setup.attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&setup.attributes, &signals);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // The child carries out the file actions in the order they are added, so the pipe must be
    // duplicated onto its output before the final action closes everything above standard error.
    if (!options.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, options.workingFolder.c_str());
    if (!options.inheritInput)
        posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    int pipeFds[2] = {-1, -1};
    if (options.captureOutput) {
        if (::pipe2(pipeFds, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_adddup2(&setup.actions, pipeFds[1], STDOUT_FILENO);
        if (options.captureErrors)
            posix_spawn_file_actions_adddup2(&setup.actions, pipeFds[1], STDERR_FILENO);
    }
    // Descriptors that others opened without close-on-exec (lock files, sockets) stay here.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

    pid_t pid = 0;
    const int error = searchPath
                          ? posix_spawnp(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(), environ)
                          : posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    // The parent's copy of the write end has to go, or reading would never reach the end of the
    // output.
    closeFd(pipeFds[1]);
    if (error != 0) {
        closeFd(pipeFds[0]);
        return false;
    }
    _pid = pid;
    _outputFd = pipeFds[0];
    // drainAvailable reads until nothing is left and would block there otherwise. Only the read
    // end changes; the child's writes still block as usual.
    if (_outputFd >= 0)
        ::fcntl(_outputFd, F_SETFL, ::fcntl(_outputFd, F_GETFL) | O_NONBLOCK);
    _pidFd = openPidFd(pid);
    return true;
}

// Without a sink the output is still read and dropped, so that a full pipe does not stall the
// child.
void ChildProcess::drainAvailable(const OutputSink& sink) {
    char buffer[65536];
    std::size_t total = 0;
    while (_outputFd >= 0 && total < kMaxDrainBytes) {
        const ssize_t count = ::read(_outputFd, buffer, sizeof buffer);
        if (count > 0) {
            total += static_cast<std::size_t>(count);
            if (sink)
                sink(buffer, static_cast<std::size_t>(count));
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && errno == EAGAIN) {
            return;
        } else {
            // End of output or a read error: closing takes the pipe out of later polls, which
            // would otherwise return at once each time.
            closeFd(_outputFd);
        }
    }
}

bool ChildProcess::reapIfEnded() {
    int status = 0;
    pid_t result;
    do
        result = ::waitpid(_pid, &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return false;
    // A failed waitpid also counts as ended, since wait would otherwise loop for ever. Exit status
    // 3 gives 3; death by a signal or a failed wait gives -1.
    _reaped = true;
    _exitCode = (result == _pid && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    closeFd(_pidFd);
    // What the child wrote counts as the program's own change: caches look at their files again.
    noteFileChanged();
    return true;
}

bool ChildProcess::pollOnce(int timeoutMs, const OutputSink& sink) {
    pollfd fds[2];
    // The pipe is added first, so fds[0] is the pipe whenever _outputFd is open; the check after
    // poll relies on this.
    nfds_t count = 0;
    if (_outputFd >= 0)
        fds[count++] = {_outputFd, POLLIN, 0};
    if (_pidFd >= 0)
        fds[count++] = {_pidFd, POLLIN, 0};
    // With a process descriptor the full timeout is used, and -1 blocks until something happens.
    // Without one, 500 and -1 both become 10, while 3 stays 3.
    const int slice = _pidFd >= 0 ? timeoutMs : (timeoutMs < 0 ? kPollSliceMs : std::min(timeoutMs, kPollSliceMs));
    if (::poll(fds, count, slice) > 0 && _outputFd >= 0 && fds[0].revents != 0)
        drainAvailable(sink);
    if (!reapIfEnded())
        return false;
    // Everything the child wrote is in the pipe by now; whatever a descendant still writes is
    // not waited for.
    drainAvailable(sink);
    closeFd(_outputFd);
    return true;
}

bool ChildProcess::waitFor(int timeoutMs, const OutputSink& sink) {
    if (_pid <= 0)
        return false;
    if (_reaped)
        return true;
    // A negative timeout means no waiting here, unlike in pollOnce, where it means no limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        // Taken before the poll, so a timeout of 0 still gets one look at the child before giving
        // up.
        const int left = msUntil(deadline);
        if (pollOnce(left, sink))
            return true;
        if (left == 0)
            return false;
    }
}

bool ChildProcess::wait(const OutputSink& sink) {
    if (_pid <= 0)
        return false;
    while (!_reaped)
        pollOnce(-1, sink);
    return true;
}

void ChildProcess::end(int graceMs) {
    if (!running())
        return;
    // The child leads its own process group; whatever it started there goes with it.
    if (::kill(-_pid, SIGTERM) != 0)
        ::kill(_pid, SIGTERM);
    // Once the child is reaped its id may be reused, so no further signal may be sent to it.
    if (waitFor(graceMs))
        return;
    if (::kill(-_pid, SIGKILL) != 0)
        ::kill(_pid, SIGKILL);
    // Reaps the killed child so that it does not stay behind as a zombie.
    wait();
}

std::vector<RunningProcess> listProcesses() {
    std::vector<RunningProcess> processes;
    std::error_code ec;
    // An error while reading the folder ends the walk, and the processes found so far are
    // returned.
    for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only the all-digit names in /proc are processes, which also keeps stol from meeting
        // other text.
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        std::string executable = readExecutable(pid);
        if (!executable.empty())
            processes.push_back({pid, std::move(executable), readUser(pid)});
    }
    return processes;
}

int endProcessesWithExecutable(const std::string& path, int graceMs) {
    // Sparing 0 spares nobody extra, since ids of 1 or below are skipped anyway.
    return endMatching(path, 0, std::numeric_limits<std::size_t>::max(), graceMs);
}

bool endFirstProcessWithExecutable(const std::string& path, pid_t spareProcessId, int graceMs) {
    // True once a process was signalled, whether it then left by itself or had to be killed.
    return endMatching(path, spareProcessId, 1, graceMs) == 1;
}

}  // namespace zth::sys
