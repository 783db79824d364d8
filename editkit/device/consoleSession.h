// Runs tools/adb of the program folder for the phone synchronisation and the phone screen capture,
// and asks it whether a device is attached. Every word reaches adb as its own argument.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

// Kept for one series of commands; it holds only how they run.
class ConsoleSession {
public:
    // How long a command gets before it is ended where its caller names no time: 15 seconds,
    // which the tests shorten so that a hanging adb costs them little.
    static int defaultTimeoutMs();
    static void setDefaultTimeoutMs(int milliseconds);

    // Which of adb's streams a command hands back. adb reports its own failures and the start of
    // its server on standard error.
    enum class Streams { Output, OutputAndErrors };

    // A request on `stop` ends the command that runs and fails those that follow, as a time-out does.
    explicit ConsoleSession(std::stop_token stop = {}, Streams streams = Streams::Output);

    // Runs adb with `words` (without the program itself), appending what it writes to `output`
    // (not cleared first). adb's exit status once it ended within `timeoutMs` (else the default
    // time); -1 when it could not be started, did not end in time or was stopped (it is then
    // ended) or a signal ended it.
    int runAdb(const std::vector<std::string>& words, std::string& output) const;
    int runAdb(const std::vector<std::string>& words, std::string& output, int timeoutMs) const;
    // Whether "adb devices" lists a device line after its header (a device in any state but the
    // header alone counts; "unauthorized" and "offline" do not). False when adb fails or hangs.
    bool hasDevice() const;

private:
    std::stop_token _stop;
    Streams _streams;
};

// Whether tools/adb of the program folder is there to be run (a link counts by what it points to).
bool IsAdbInstalled();
// Whether an adb process of tools/adb (the program folder's, its link resolved) runs as this user.
bool IsAdbRunning();
// Whether the next adb command starts the adb server, none running as `running` tells; the
// program's end then stops the server again (g_adbServerStartedHere), as one started elsewhere
// serves other programs and is left alone.
bool AdbServerStartsHere(const std::function<bool()>& running = IsAdbRunning);
