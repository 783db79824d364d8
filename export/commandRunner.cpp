// The packing command's run and the message to the packing window.
#include "export/commandRunner.h"

#include "platform/sys/process.h"
#include "platform/win/messages.h"

namespace {

// How often the wait looks whether the program's end asks the worker to stop.
constexpr int kStopCheckMs = 100;

}  // namespace

bool CommandRunner::RunCommandAndNotify(const PackCommand& command, const PackRunTarget& target,
                                        std::stop_token stop) const {
    zth::sys::ChildProcess child;
    zth::sys::ChildOptions options;
    options.workingFolder = command.workFolder;
    if (!child.start(command.program, command.arguments, options))
        return false;
    while (!child.waitFor(kStopCheckMs)) {
        if (stop.stop_requested()) {
            child.end();
            return true;
        }
    }
    // A window that has gone meanwhile takes no message.
    if (target.window != nullptr)
        zth::win::PostMessageW(target.window, zth::win::WM_PACKING_FINISHED, target.runId,
                               static_cast<zth::win::LPARAM>(child.exitCode()));
    return true;
}

bool RunCommandAndNotifyWrapper(const PackCommand& command, const PackRunTarget& target, std::stop_token stop) {
    return CommandRunner().RunCommandAndNotify(command, target, stop);
}
