// The program on a real X display beside a bare GTK 3 program of the same window size, measured in
// the same run, starts taking turns: the real zthTool (its own executable, copied into a program
// folder with one theme on disk) against a bare GTK 3 program (support/bareGtkWindow.c, which
// shows one empty undecorated window of the size zthTool's main window took), each from its start to its first
// window drawn, and their resident memory at that moment (the median of five starts of each,
// every start a process of its own, the two taking turns). Both are watched the same way: a small
// library preloaded into each reports the end of its first frame of a main window's size. Goals:
// zthTool's first frame at most 2x the bare program's time; its memory then at most 25 MiB above
// the bare program's.
// Then the round over the pages (support/pageRound.h), clicked through the window layer's pointer
// input, each module page shown twice while the theme is open (the second show against the first,
// as the headless firstShowBench measures it; goal: at most 0.1x, but for the page the theme's
// open shows) and once more after the theme was opened again; each page's first show also against
// decoding whole, one after another on one core, the pictures it shows (support/firstShowReference.h;
// goal: at most 0.3x). zthTool takes no scripted clicks,
// so the round runs the program's code in a child of this benchmark instead; what this leaves out
// of the peak is made up by counting the round's growth above that child's own first window on
// top of zthTool's memory at its first frame. The peak is the child's own (VmHWM), not the most
// noted at the round's steps. Goal: at most 100 MiB above the bare program at the peak of the
// round.
// Runs under a display server, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-bench/bench/bench_windowRoundBench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gtk/gtk.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/mainFrameWnd.h"
#include "bench/support/firstShowReference.h"
#include "bench/support/pageRound.h"
#include "bench/support/ratioReporter.h"
#include "platform/duilib/controlUI.h"
#include "platform/win/gtkBackend.h"
#include "platform/win/input.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStarts = 5;
constexpr int kRounds = 2;
// Each module page shown twice in a round, the theme open.
constexpr int kVisits = 2;
// A child that shows nothing within this long has failed.
constexpr int kChildMs = 120000;
// The descriptor on which the preloaded library reports the first frame.
constexpr int kReportFd = 3;
constexpr double kFirstFrameGoal = 2;
constexpr double kFirstFrameMemoryGoal = 25;
constexpr double kPeakMemoryGoal = 100;

// What a child reports once its first window is drawn.
struct Shown {
    double ms = 0;
    double megabytes = 0;
    int width = 0;
    int height = 0;
};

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

// The process's peak resident memory (VmHWM); 0 when it cannot be read.
double peakResidentMegabytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    char line[256];
    double kilobytes = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %lf kB", &kilobytes) == 1)
            break;
    std::fclose(status);
    return kilobytes / 1024;
}

void clickThroughPointer(CMainFrameWnd& window, CControlUI* control) {
    const RECT& rc = control->GetPos();
    zth::win::POINT point{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    zth::win::ClientToScreen(window.GetHWND(), &point);
    zth::win::DeliverMouseMove(nullptr, point, 0);
    zth::win::DeliverMouseButton(nullptr, point, zth::win::MouseButton::Left, true, false, zth::win::MK_LBUTTON);
    zth::win::DeliverMouseButton(nullptr, point, zth::win::MouseButton::Left, false, false, 0);
}

// Child: the round over the pages in the program folder, with the memory of its first window and
// of its peak reported last.
int round(const std::string& folder) {
    auto owned = zth::win::GtkBackend::create();
    if (owned == nullptr)
        return 2;
    zth::win::StartWindowSystem(std::move(owned));
    zth::test::ScopedProgramFolder programFolder(folder);
    {
        zth::bench::PageRound pages(clickThroughPointer, settle);
        zth::bench::FirstShowReference reference(folder);
        reference.hook(pages);
        std::string error;
        if (!pages.start())
            return 3;
        if (!pages.run(kRounds, error, kVisits)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 4;
        }
        pages.print();
        std::printf("round: %.1f MiB at the most of its steps, %.1f MiB at the process's peak (VmHWM)\n",
                    pages.peakMegabytes(), peakResidentMegabytes());
        std::printf("round-megabytes %.3f %.3f\n", pages.stepMegabytes("first window"), peakResidentMegabytes());
        // After the round's peak is read: the reference decodes whole pictures of its own.
        reference.print(pages);
    }
    zth::win::StopWindowSystem();
    return 0;
}

// The environment of the children: this process's, the single-instance lock of the program in a
// folder of the run's own (so that another zthTool on the machine does not keep it from
// starting), and with `report` the report of the first frame preloaded.
std::vector<std::string> childEnvironment(const std::string& runtimeFolder, bool report) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("XDG_RUNTIME_DIR=") && !text.starts_with("LD_PRELOAD=") &&
            !text.starts_with("ZTH_FIRST_FRAME_FD="))
            environment.emplace_back(text);
    }
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeFolder);
    if (report) {
        environment.push_back(std::string("LD_PRELOAD=") + ZTH_FIRST_FRAME_REPORT);
        environment.push_back("ZTH_FIRST_FRAME_FD=" + std::to_string(kReportFd));
    }
    return environment;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// A child started with `arguments` (the program first) whose descriptor `fd` writes into a pipe;
// the pipe's reading end, or -1 when the child did not start.
int spawnWithPipe(std::vector<std::string> arguments, std::vector<std::string> environment, int fd, pid_t& child) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], fd);
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        return -1;
    }
    return ends[0];
}

// Starts the program of `arguments` and reads its first-frame report; the child is then ended.
// The time runs from the start of the child to the report.
bool firstFrame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, Shown& shown) {
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int report = spawnWithPipe(arguments, environment, kReportFd, child);
    if (report < 0)
        return false;
    std::string line;
    bool reported = false;
    while (!reported) {
        pollfd waiting{report, POLLIN, 0};
        if (poll(&waiting, 1, kChildMs) <= 0)
            break;
        char c = 0;
        if (read(report, &c, 1) != 1)
            break;
        if (c != '\n') {
            line += c;
            continue;
        }
        shown.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        reported = std::sscanf(line.c_str(), "shown %lf %d %d", &shown.megabytes, &shown.width, &shown.height) == 3;
        line.clear();
    }
    close(report);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return reported;
}

// Runs this benchmark as the round's child, relays what it prints but its report and reads the
// report; true when the child ended well.
bool runRound(const std::string& folder, const std::vector<std::string>& environment, double& firstMegabytes,
              double& peakMegabytes) {
    pid_t child = 0;
    const int output = spawnWithPipe({"/proc/self/exe", "--round", folder}, environment, STDOUT_FILENO, child);
    if (output < 0)
        return false;
    FILE* lines = fdopen(output, "r");
    char* line = nullptr;
    std::size_t room = 0;
    bool reported = false;
    while (getline(&line, &room, lines) > 0) {
        if (std::strncmp(line, "round-megabytes ", 16) == 0)
            reported = std::sscanf(line + 16, "%lf %lf", &firstMegabytes, &peakMegabytes) == 2;
        else
            std::fputs(line, stdout);
    }
    std::free(line);
    std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    return reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double medianOf(const std::vector<Shown>& runs, double Shown::*field) {
    std::vector<double> values;
    for (const Shown& run : runs)
        values.push_back(run.*field);
    return median(values);
}

std::vector<Shown> g_program;
std::vector<Shown> g_bare;
double g_roundFirst = 0;
double g_roundPeak = 0;

void BM_windowRound(benchmark::State& state) {
    for (auto _ : state) {
        const zth::bench::RoundFolder folder;
        const std::string runtime = folder.path() + "run";
        const std::string program = folder.path() + "zthTool";
        std::error_code error;
        fs::create_directory(runtime, error);
        fs::permissions(runtime, fs::perms::owner_all, error);
        fs::copy_file(ZTH_PROGRAM_PATH, program, error);
        const std::vector<std::string> environment = childEnvironment(runtime, true);
        for (int i = 0; i < kStarts; ++i) {
            Shown started;
            Shown bare;
            if (!firstFrame({program}, environment, started) ||
                !firstFrame({ZTH_BARE_GTK_WINDOW, std::to_string(started.width), std::to_string(started.height)},
                            environment, bare)) {
                state.SkipWithError("a window did not show (is there an X display?)");
                return;
            }
            g_program.push_back(started);
            g_bare.push_back(bare);
        }
        if (!runRound(folder.path(), childEnvironment(runtime, false), g_roundFirst, g_roundPeak)) {
            state.SkipWithError("the round did not run");
            return;
        }
    }
}

BENCHMARK(BM_windowRound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

std::string megabytesText(double megabytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f MiB", megabytes);
    return text;
}

void printGoals() {
    const double programMs = medianOf(g_program, &Shown::ms);
    const double bareMs = medianOf(g_bare, &Shown::ms);
    const double programMb = medianOf(g_program, &Shown::megabytes);
    const double bareMb = medianOf(g_bare, &Shown::megabytes);
    std::printf("first frame of a %d x %d window: zthTool %.1f ms and %.1f MiB, bare GTK3 program %.1f ms and %.1f "
                "MiB (medians of %d starts)\n",
                g_program.front().width, g_program.front().height, programMs, programMb, bareMs, bareMb, kStarts);
    const std::string bare = "a bare GTK3 program of the same window size";
    zth::bench::printRatio("zthTool from its start to its first drawn frame", programMs / bareMs, bare,
                           kFirstFrameGoal);
    zth::bench::printResult("zthTool's memory at its first drawn frame", megabytesText(programMb - bareMb), bare,
                            megabytesText(kFirstFrameMemoryGoal), programMb - bareMb <= kFirstFrameMemoryGoal);
    // The round's growth above its own first window, on top of zthTool's first window.
    const double peak = programMb + (g_roundPeak - g_roundFirst);
    std::printf("round: %.1f MiB at its first window, %.1f MiB at its peak (VmHWM)\n", g_roundFirst, g_roundPeak);
    zth::bench::printResult("memory at the peak of the round over the pages", megabytesText(peak - bareMb), bare,
                            megabytesText(kPeakMemoryGoal), peak - bareMb <= kPeakMemoryGoal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--round") == 0) {
        alarm(kChildMs / 1000);
        return argc == 3 ? round(argv[2]) : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_program.empty() || g_bare.empty())
        return 1;
    printGoals();
    return 0;
}
