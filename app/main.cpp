// The zthTool program: the main window on the desktop's X display.
#include <cstdio>
#include <utility>

#include "app/programRun.h"
#include "platform/sys/utf.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/windowSystem.h"

int main() {
    // GTK's name for the program (its windows' class and title where they have none), before GTK starts.
    g_set_prgname(zth::sys::wideToUtf8(kProgramId).c_str());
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
