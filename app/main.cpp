// The zthTool program: the main window on the desktop's X display.
#include <cstdio>
#include <utility>

#include "app/programRun.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/windowSystem.h"

int main() {
    auto backend = zth::win::GtkBackend::create();
    if (backend == nullptr) {
        std::fputs("zthTool: no X display to show the window on (DISPLAY is not set or cannot be opened)\n", stderr);
        return 1;
    }
    zth::win::StartWindowSystem(std::move(backend));
    int code = 0;
    {
        ProgramRun run;
        if (run.startUp())
            run.runLoop();
        code = run.shutDown();
    }
    zth::win::StopWindowSystem();
    return code;
}
