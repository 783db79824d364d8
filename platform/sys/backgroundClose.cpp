// One thread that closes what it is handed, in order.
#include "platform/sys/backgroundClose.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

namespace zth::sys {

namespace {

class Closer {
public:
    Closer() : _thread([this] { run(); }) { _thread.detach(); }

    // A process forked while the thread held the queue would wait on it for ever: the fork waits
    // until the queue is free, and a child, which has no closing thread, closes on its own.
    void beforeFork() { _mutex.lock(); }
    void afterForkInParent() { _mutex.unlock(); }
    void afterForkInChild() {
        _inChild = true;
        _mutex.unlock();
    }

    void add(int fd) {
        bool wasEmpty = false;
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            if (_inChild) {
                ::close(fd);
                return;
            }
            // A queue this long is closed by the caller meanwhile, so that a closing thread that
            // falls behind never holds enough descriptors to make the process run out of them.
            if (_queue.size() >= kMostQueued) {
                ::close(fd);
                return;
            }
            wasEmpty = _queue.empty();
            _queue.push_back(fd);
        }
        if (wasEmpty)
            _ready.notify_one();
    }

private:
    static constexpr std::size_t kMostQueued = 128;

    [[noreturn]] void run() {
        // The lowest priority (Linux gives each thread its own): the thread that hands the
        // descriptors over is not to be pre-empted by their closing.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            _ready.wait(lock, [this] { return !_queue.empty(); });
            std::deque<int> batch;
            batch.swap(_queue);
            lock.unlock();
            for (const int fd : batch)
                ::close(fd);
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<int> _queue;
    bool _inChild = false;
    std::thread _thread;
};

Closer* g_closer = nullptr;

}  // namespace

void closeInBackground(int fd) {
    if (fd < 0)
        return;
    // Never destroyed: a static destructor may still replace a file, and the detached thread may
    // be waiting on its members when the process ends.
    static Closer* const closer = [] {
        g_closer = new Closer;
        ::pthread_atfork([] { g_closer->beforeFork(); }, [] { g_closer->afterForkInParent(); },
                         [] { g_closer->afterForkInChild(); });
        return g_closer;
    }();
    closer->add(fd);
}

}  // namespace zth::sys
