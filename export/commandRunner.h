// Runs the video-wallpaper packer's program to its end on the packer's worker thread and tells the
// packing window "ApkPackPage" that packing has finished (WM_PACKING_FINISHED).
#pragma once

#include <string>
#include <vector>

// One packing command: the program by full path, its argument vector (argv[0] first) and the
// folder it runs in. Every argument reaches the program as it is: no shell, no re-splitting.
struct PackCommand {
    std::string program;
    std::vector<std::string> arguments;
    std::string workFolder;
};

// Carries the operation; it keeps nothing between calls.
class CommandRunner {
public:
    // Starts the command without a terminal, waits for it without limit and, when it ended with
    // status 0, posts WM_PACKING_FINISHED to the window named "ApkPackPage" (when there is one)
    // and returns true. A command that could not be started or did not end with status 0 posts
    // nothing and gives false, so the packer closes its wait window and warns.
    bool RunCommandAndNotify(const PackCommand& command) const;
};

// The packer's entry: RunCommandAndNotify of a runner made for the call.
bool RunCommandAndNotifyWrapper(const PackCommand& command);
