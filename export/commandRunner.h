// Runs the video-wallpaper packer's program to its end on the packer's worker thread and tells the
// packing run that started it that the program has ended (WM_PACKING_FINISHED).
#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "platform/win/winTypes.h"

// One packing command: the program by full path, its argument vector (argv[0] first) and the
// folder it runs in. Every argument reaches the program as it is: no shell, no re-splitting.
struct PackCommand {
    std::string program;
    std::vector<std::string> arguments;
    std::string workFolder;
};

// Who hears of the end: the packing window and the id of its run, which the message carries as
// wParam, so that the end of an older run cannot be taken for that of the latest one.
struct PackRunTarget {
    zth::win::HWND window = nullptr;
    zth::win::WPARAM runId = 0;
};

// Carries the operation; it keeps nothing between calls.
class CommandRunner {
public:
    // Starts the command without a terminal and waits for it without limit. When it has ended,
    // whatever its exit status, posts WM_PACKING_FINISHED (wParam the run id, lParam the exit
    // status, -1 after a signal) to the target window when that still exists, and returns true.
    // When `stop` is requested first (the program's end), the command is ended and nothing is
    // posted. False, posting nothing, when the command could not be started.
    bool RunCommandAndNotify(const PackCommand& command, const PackRunTarget& target,
                             std::stop_token stop = {}) const;
};

// The packer's entry: RunCommandAndNotify of a runner made for the call.
bool RunCommandAndNotifyWrapper(const PackCommand& command, const PackRunTarget& target, std::stop_token stop = {});
