// The program on a real X display beside a bare GTK window of the main window's size, measured in
// the same run: the time from start to the first window drawn and the resident memory once it
// shows (the median of five starts of each, every start a process of its own), then the round over
// the pages (support/pageRound.h) on the real program, clicked through the window layer's pointer
// input. The goals: the first window at most 2x the bare window's time; at most 25 MB above the
// bare window after the first window and at most 100 MB above it at the peak of the round.
// Runs under a display server, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-bench/bench/bench_windowRoundBench
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainFrameWnd.h"
#include "app/programRun.h"
#include "bench/support/pageRound.h"
#include "platform/duilib/controlUI.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"

extern char** environ;

namespace {

constexpr int kStarts = 5;
constexpr int kRounds = 2;
// A child that shows nothing within this long has failed.
constexpr unsigned kChildSeconds = 120;

// What a child reports once its first window is drawn.
struct Shown {
    double ms = 0;
    double megabytes = 0;
    int width = 0;
    int height = 0;
};

// Runs the loop until the widget is mapped and has drawn once: the window layer's windows are
// seen by an emission hook, which runs whatever their own drawing answers.
void waitUntilDrawn(GtkWidget* widget) {
    struct Watch {
        GtkWidget* widget;
        bool drawn = false;
    } watch{widget};
    const guint signal = g_signal_lookup("draw", GTK_TYPE_WIDGET);
    const gulong hook = g_signal_add_emission_hook(
        signal, 0,
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
            auto* seen = static_cast<Watch*>(data);
            if (g_value_get_object(values) == seen->widget)
                seen->drawn = true;
            return TRUE;
        },
        &watch, nullptr);
    // A plain GtkWindow's own drawing answers "not handled", so a handler run after it sees it.
    const gulong handler = g_signal_connect_after(
        widget, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer data) -> gboolean {
            static_cast<Watch*>(data)->drawn = true;
            return FALSE;
        }),
        &watch);
    gtk_widget_queue_draw(widget);
    while (!(watch.drawn && gtk_widget_get_mapped(widget)))
        gtk_main_iteration();
    g_signal_handler_disconnect(widget, handler);
    g_signal_remove_emission_hook(signal, hook);
    gdk_display_sync(gdk_display_get_default());
}

void reportShown(int width, int height) {
    std::printf("shown %.3f %d %d\n", zth::bench::residentMegabytes(), width, height);
    std::fflush(stdout);
}

// The loop's messages and the desktop's events until neither has any left.
void settle() {
    for (bool busy = true; busy;) {
        busy = false;
        zth::win::MSG message;
        while (zth::win::PeekMessageW(&message, nullptr, 0, 0, zth::win::PM_REMOVE)) {
            zth::win::TranslateMessage(&message);
            zth::win::DispatchMessageW(&message);
            busy = true;
        }
        while (gtk_events_pending()) {
            gtk_main_iteration_do(FALSE);
            busy = true;
        }
    }
}

void clickThroughPointer(CMainFrameWnd& window, CControlUI* control) {
    const RECT& rc = control->GetPos();
    zth::win::POINT point{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    zth::win::ClientToScreen(window.GetHWND(), &point);
    zth::win::DeliverMouseMove(nullptr, point, 0);
    zth::win::DeliverMouseButton(nullptr, point, zth::win::MouseButton::Left, true, false, zth::win::MK_LBUTTON);
    zth::win::DeliverMouseButton(nullptr, point, zth::win::MouseButton::Left, false, false, 0);
}

// Child: a bare GTK window of that size, drawn once.
int bareWindow(int width, int height) {
    if (!gtk_init_check(nullptr, nullptr))
        return 2;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
    gtk_widget_show(window);
    waitUntilDrawn(window);
    reportShown(width, height);
    return 0;
}

// Child: the program's start-up up to its first window drawn; with `round`, the round after it.
int program(const std::string& folder, bool round) {
    auto owned = zth::win::GtkBackend::create();
    if (owned == nullptr)
        return 2;
    zth::win::GtkBackend* backend = owned.get();
    zth::win::StartWindowSystem(std::move(owned));
    zth::test::ScopedProgramFolder programFolder(folder);
    int code = 0;
    if (!round) {
        ProgramRun run(false);
        if (!run.startUp())
            return 3;
        const zth::win::HWND hwnd = run.mainWindow()->GetHWND();
        waitUntilDrawn(GTK_WIDGET(backend->gtkWindow(hwnd)));
        RECT rect{};
        zth::win::GetWindowRect(hwnd, &rect);
        reportShown(rect.right - rect.left, rect.bottom - rect.top);
        code = run.shutDown();
    } else {
        zth::bench::PageRound pages(clickThroughPointer, settle);
        std::string error;
        if (!pages.start())
            return 3;
        if (!pages.run(kRounds, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 4;
        }
        pages.print();
        std::printf("peak-megabytes %.3f\n", pages.peakMegabytes());
    }
    zth::win::StopWindowSystem();
    return code;
}

// Parent: runs this program as a child with the arguments, relays what it prints but its report,
// and reads the report; the time is from the start of the child to its report.
bool runChild(const std::vector<std::string>& arguments, Shown& shown, double* peak = nullptr) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> all{"/proc/self/exe"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    FILE* output = fdopen(pipeEnds[0], "r");
    char* line = nullptr;
    std::size_t room = 0;
    bool reported = false;
    while (getline(&line, &room, output) > 0) {
        if (std::strncmp(line, "shown ", 6) == 0) {
            shown.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            reported = std::sscanf(line + 6, "%lf %d %d", &shown.megabytes, &shown.width, &shown.height) == 3;
        } else if (peak != nullptr && std::strncmp(line, "peak-megabytes ", 15) == 0) {
            reported = std::sscanf(line + 15, "%lf", peak) == 1;
        } else {
            std::fputs(line, stdout);
        }
    }
    std::free(line);
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    return reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::unique_ptr<zth::bench::RoundFolder> g_folder;
std::vector<Shown> g_program;
std::vector<Shown> g_bare;
double g_peak = 0;

void BM_windowRound(benchmark::State& state) {
    for (auto _ : state) {
        g_folder = std::make_unique<zth::bench::RoundFolder>();
        for (int i = 0; i < kStarts; ++i) {
            Shown program;
            Shown bare;
            if (!runChild({"--program", g_folder->path()}, program) ||
                !runChild({"--bare", std::to_string(program.width), std::to_string(program.height)}, bare)) {
                state.SkipWithError("a window did not show (is there an X display?)");
                return;
            }
            g_program.push_back(program);
            g_bare.push_back(bare);
        }
        Shown ignored;
        if (!runChild({"--round", g_folder->path()}, ignored, &g_peak)) {
            state.SkipWithError("the round did not run");
            return;
        }
    }
}

BENCHMARK(BM_windowRound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

double medianOf(const std::vector<Shown>& runs, double Shown::*field) {
    std::vector<double> values;
    for (const Shown& run : runs)
        values.push_back(run.*field);
    return median(values);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--program") == 0 || std::strcmp(argv[1], "--round") == 0 ||
                      std::strcmp(argv[1], "--bare") == 0)) {
        alarm(kChildSeconds);
        if (std::strcmp(argv[1], "--bare") == 0)
            return argc == 4 ? bareWindow(std::atoi(argv[2]), std::atoi(argv[3])) : 1;
        return argc == 3 ? program(argv[2], std::strcmp(argv[1], "--round") == 0) : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_program.empty() || g_bare.empty())
        return 1;
    const double programMs = medianOf(g_program, &Shown::ms);
    const double bareMs = medianOf(g_bare, &Shown::ms);
    const double programMb = medianOf(g_program, &Shown::megabytes);
    const double bareMb = medianOf(g_bare, &Shown::megabytes);
    std::printf("first window %dx%d: program %.1f ms, bare GTK window %.1f ms: %.2fx (goal: at most 2x, %s)\n",
                g_program.front().width, g_program.front().height, programMs, bareMs, programMs / bareMs,
                programMs <= 2 * bareMs ? "met" : "missed");
    std::printf("after the first window: program %.1f MB, bare GTK window %.1f MB: %.1f MB above (goal: at most 25 MB, "
                "%s)\n",
                programMb, bareMb, programMb - bareMb, programMb - bareMb <= 25 ? "met" : "missed");
    std::printf("peak of the round %.1f MB: %.1f MB above the bare window (goal: at most 100 MB, %s)\n", g_peak,
                g_peak - bareMb, g_peak - bareMb <= 100 ? "met" : "missed");
    g_folder.reset();
    return 0;
}
