// The packing command's run and the message to the packing window.
#include "export/commandRunner.h"

#include "platform/sys/process.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"

bool CommandRunner::RunCommandAndNotify(const PackCommand& command) const {
    zth::sys::ChildProcess child;
    zth::sys::ChildOptions options;
    options.workingFolder = command.workFolder;
    if (!child.start(command.program, command.arguments, options) || !child.wait() || child.exitCode() != 0)
        return false;
    if (const zth::win::HWND page = zth::win::FindWindowW(nullptr, L"ApkPackPage"))
        zth::win::PostMessageW(page, zth::win::WM_PACKING_FINISHED, 0, 0);
    return true;
}

bool RunCommandAndNotifyWrapper(const PackCommand& command) {
    return CommandRunner().RunCommandAndNotify(command);
}
