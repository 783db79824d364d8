// Runs tools/adb of the program folder for the phone synchronisation and the phone screen capture,
// and asks it whether a device is attached. Every word reaches adb as its own argument.
#pragma once

#include <string>
#include <vector>

// Kept for one series of commands; it holds nothing between them.
class ConsoleSession {
public:
    // How long a command gets by default before it is ended.
    static constexpr int kDefaultTimeoutMs = 15000;

    // Runs adb with `words` (without the program itself), appending its standard output to
    // `output` (not cleared first). adb's exit status once it ended within `timeoutMs`; -1 when it
    // could not be started, did not end in time (it is then ended) or a signal ended it.
    int runAdb(const std::vector<std::string>& words, std::string& output, int timeoutMs = kDefaultTimeoutMs) const;
    // Whether "adb devices" lists a device line after its header (a device in any state but the
    // header alone counts; "unauthorized" and "offline" do not). False when adb fails or hangs.
    bool hasDevice() const;
};

// Whether an adb process of tools/adb (the program folder's, its link resolved) runs as this user.
bool IsAdbRunning();
