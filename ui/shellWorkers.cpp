// The worker list, the stop requests and the join that keeps the UI thread answering.
#include "ui/shellWorkers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/gdiplus/pictureLoader.h"
#include "platform/win/messages.h"
#include "platform/win/windowSystem.h"

namespace {

struct Worker {
    std::jthread thread;
    std::atomic<bool> done{false};
};

std::mutex g_mutex;
// Signalled whenever a worker returns.
std::condition_variable g_ended;
// Touched only on the UI thread; a worker reaches its own record only through `done`.
std::list<std::unique_ptr<Worker>> g_workers;

// Forgets the workers that have returned, joining their threads.
void reapEnded() {
    g_workers.remove_if([](const std::unique_ptr<Worker>& worker) { return worker->done.load(); });
}

// While a worker waits for the UI thread, waiting here without handling its request would never end.
constexpr auto kUiRequestCheck = std::chrono::milliseconds(10);

}  // namespace

void StartShellWorker(std::function<void(std::stop_token)> work) {
    reapEnded();
    auto worker = std::make_unique<Worker>();
    Worker* record = worker.get();
    record->thread = std::jthread([record, work = std::move(work)](std::stop_token token) {
        work(token);
        {
            std::lock_guard lock(g_mutex);
            record->done = true;
        }
        g_ended.notify_all();
    });
    g_workers.push_back(std::move(worker));
}

std::size_t RunningShellWorkers() {
    std::size_t running = 0;
    for (const auto& worker : g_workers)
        running += worker->done ? 0 : 1;
    return running;
}

void WaitForShellWorkers(const std::function<bool()>& done) {
    for (;;) {
        {
            std::unique_lock lock(g_mutex);
            if (g_ended.wait_for(lock, kUiRequestCheck, done))
                return;
        }
        // Taking a look at the queue runs what workers handed to the UI thread.
        if (zth::win::IsWindowSystemRunning()) {
            zth::win::MSG message;
            zth::win::PeekMessageW(&message, nullptr, 0, 0, zth::win::PM_NOREMOVE);
        }
    }
}

void JoinShellWorkers() {
    for (auto& worker : g_workers)
        worker->thread.request_stop();
    WaitForShellWorkers([] { return RunningShellWorkers() == 0; });
    g_workers.clear();
    // The picture loader's workers end here too: the program's one join of its workers.
    zth::gdiplus::PictureLoader::instance().stop();
}
