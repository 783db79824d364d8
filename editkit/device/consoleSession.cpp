// The adb runs of the phone synchronisation and the phone screen capture.
#include "editkit/device/consoleSession.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>

#include "platform/sys/process.h"
#include "platform/sys/programFolder.h"
#include "ui/shellState.h"

namespace {

// Runs the program folder's adb as a child process and waits in short slices, so that a stop
// request or the deadline can end it. hasDevice goes through runAdb and reads the listing it
// returns, while the installed and running checks start no process. AdbServerStartsHere must be
// asked before the first adb command, since that command may itself start the server.
std::string adbPath() {
    return zth::sys::programFolder() + "tools/adb";
}

// How soon a stop request ends the command that runs.
constexpr int kStopCheckMs = 50;

// Shared by all sessions and read as each call starts, so a change does not affect a command
// already running.
std::atomic<int> g_defaultTimeoutMs{15000};

}  // namespace

ConsoleSession::ConsoleSession(std::stop_token stop, Streams streams) : _stop(std::move(stop)), _streams(streams) {}

int ConsoleSession::defaultTimeoutMs() {
    return g_defaultTimeoutMs.load();
}

void ConsoleSession::setDefaultTimeoutMs(int milliseconds) {
    g_defaultTimeoutMs.store(milliseconds);
}

int ConsoleSession::runAdb(const std::vector<std::string>& words, std::string& output) const {
    return runAdb(words, output, defaultTimeoutMs());
}

int ConsoleSession::runAdb(const std::vector<std::string>& words, std::string& output, int timeoutMs) const {
    if (_stop.stop_requested())
        return -1;
    const std::string program = adbPath();
    // The program's own path goes first, as the child's argument zero; the words follow unsplit.
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), words.begin(), words.end());
    zth::sys::ChildProcess child;
    zth::sys::ChildOptions options;
    options.captureOutput = true;
    options.captureErrors = _streams == Streams::OutputAndErrors;
    if (!child.start(program, arguments, options))
        return -1;
    const auto sink = [&output](const char* data, std::size_t size) { output.append(data, size); };
    // The steady clock keeps the time-out right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // With 15000 ms the command is ended at the first check past the deadline, up to about one
    // slice late. Output gathered until then stays in `output` even though -1 is returned.
    while (!child.waitFor(kStopCheckMs, sink))
        if (_stop.stop_requested() || std::chrono::steady_clock::now() >= deadline) {
            child.end();
            return -1;
        }
    return child.exitCode();
}

bool ConsoleSession::hasDevice() const {
    std::string output;
    if (runAdb({"devices"}, output) < 0)
        return false;
    static const std::string kHeader = "List of devices attached";
    // Searching for the header skips whatever adb prints before the list.
    const std::size_t header = output.find(kHeader);
    if (header == std::string::npos)
        return false;
    // A device line reads "<serial>\tdevice"; other states ("unauthorized", "offline") are not usable.
    std::size_t lineStart = output.find('\n', header);
    // lineStart is the newline before the line under test. A last line without a newline is still
    // read, and then ends the loop.
    while (lineStart != std::string::npos) {
        const std::size_t lineEnd = output.find('\n', lineStart + 1);
        std::string line = output.substr(lineStart + 1, lineEnd == std::string::npos ? std::string::npos
                                                                                     : lineEnd - lineStart - 1);
        // A trailing carriage return would make the state "device\r" and fail the exact comparison
        // below.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t tab = line.find('\t');
        // For "ABC\tdevice" the tab is at 3 and the rest equals "device". A line starting with a
        // tab has no serial and is passed over.
        if (tab != std::string::npos && tab > 0 && line.substr(tab + 1) == "device")
            return true;
        lineStart = lineEnd;
    }
    return false;
}

bool IsAdbInstalled() {
    std::error_code error;
    return std::filesystem::is_regular_file(adbPath(), error) && ::access(adbPath().c_str(), X_OK) == 0;
}

bool IsAdbRunning() {
    std::error_code error;
    // Processes are compared by exact path text, so links are resolved first; a missing adb fails
    // here and counts as not running.
    const std::filesystem::path adb = std::filesystem::canonical(adbPath(), error);
    if (error)
        return false;
    const uid_t user = getuid();
    for (const zth::sys::RunningProcess& process : zth::sys::listProcesses())
        if (process.executable == adb.string() && process.user == user)
            return true;
    return false;
}

bool AdbServerStartsHere(const std::function<bool()>& running) {
    if (running())
        return false;
    // Set only when no server was running and not cleared here, so a later call that finds the
    // server running keeps the mark.
    g_adbServerStartedHere = true;
    return true;
}
