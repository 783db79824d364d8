// The loader's queue and workers: each copy asked for is queued once, whoever else asks for it
// while it waits adds a callback.
#include "platform/gdiplus/pictureLoader.h"

#include <algorithm>
#include <system_error>

namespace zth::gdiplus {

namespace {

// Copies that could not be made are remembered up to this many; all are forgotten then.
constexpr std::size_t kFailedKept = 4096;

}  // namespace

PictureLoader& PictureLoader::instance() {
    // Made after the cache it uses, so that it ends first.
    static PictureLoader loader(PictureCache::instance());
    return loader;
}

// hardware_concurrency() may give 0 when the count is unknown; the max keeps the limit at 1 or
// more, so that scaled() can start a worker at all.
PictureLoader::PictureLoader(PictureCache& cache, unsigned workers)
    : _cache(cache), _maxWorkers(workers > 0 ? workers : std::max(1u, std::thread::hardware_concurrency())) {}

PictureLoader::~PictureLoader() { stop(); }

std::shared_ptr<const SharedPixels> PictureLoader::scaled(const std::string& path, int width, int height,
                                                          Status& status, PictureCache::Freshness* handedAt,
                                                          Arrived arrived, Outcome& outcome) {
    outcome = Outcome::AtOnce;
    std::shared_ptr<const SharedPixels> kept = _cache.keptScaled(path, width, height, status, handedAt);
    // A null result with WrongState means only that the copy is not kept. With another status it
    // is the final answer, and nothing is queued for it.
    if (kept != nullptr || status != WrongState)
        return kept;
    const Key key{path, width, height};
    {
        std::lock_guard lock(_mutex);
        if (arrived != nullptr && !_stopped && !_failed.contains(key)) {
            try {
                // The first request starts all the workers, and so does the first one after stop()
                // has taken them away. They start under the lock, so a new worker cannot look at
                // the queue before the request is in it.
                while (_workers.size() < _maxWorkers)
                    _workers.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                // The workers started take the copies; with none the copy is made here.
            }
            if (!_workers.empty()) {
                // The entry stays in _waiting until finish() removes it, so a request made while a
                // worker is already decoding joins it too. Three requests for one path at 100 x 50
                // give one queue entry and three callbacks.
                auto [waiting, added] = _waiting.try_emplace(key);
                waiting->second.push_back(std::move(arrived));
                if (added)
                    _queue.push_back(key);
                _queued.notify_one();
                status = WrongState;
                outcome = Outcome::OnItsWay;
                return nullptr;
            }
        }
    }
    // Made without the lock, so that a slow decode does not hold up the workers or other callers.
    // Success clears the failure mark, and the next request for this copy may be queued again.
    std::shared_ptr<const SharedPixels> made = _cache.scaled(path, width, height, status, handedAt);
    if (made != nullptr) {
        std::lock_guard lock(_mutex);
        _failed.erase(key);
    }
    return made;
}

std::size_t PictureLoader::pending() const {
    std::lock_guard lock(_mutex);
    std::size_t count = 0;
    // Counts callbacks, not copies: two callers waiting for one copy count as 2. Copies being made
    // are included until finish() takes their entry out.
    for (const auto& [key, callbacks] : _waiting)
        count += callbacks.size();
    return count;
}

void PictureLoader::work() {
    for (;;) {
        Key key;
        {
            std::unique_lock lock(_mutex);
            _queued.wait(lock, [this] { return !_queue.empty() || _stopped; });
            // stop() sets _stopped and empties the queue under one lock, so a worker woken by it
            // finds nothing to take and ends.
            if (_queue.empty())
                return;
            key = std::move(_queue.front());
            _queue.pop_front();
        }
        Status status = Ok;
        // The status is dropped here; a null copy is what tells finish() of a failure.
        finish(key, _cache.scaled(key.path, key.width, key.height, status));
    }
}

void PictureLoader::finish(const Key& key, const std::shared_ptr<const SharedPixels>& copy) {
    std::vector<Arrived> callbacks;
    {
        std::lock_guard lock(_mutex);
        const auto waiting = _waiting.find(key);
        if (waiting != _waiting.end()) {
            // The callbacks are moved out under the lock and called after it is released: one that
            // calls scaled() or pending() would otherwise deadlock on the mutex.
            callbacks = std::move(waiting->second);
            _waiting.erase(waiting);
        }
        if (copy == nullptr) {
            if (_failed.size() >= kFailedKept)
                _failed.clear();
            _failed.insert(key);
        }
    }
    for (const Arrived& arrived : callbacks)
        arrived(copy);
}

void PictureLoader::stop() {
    std::vector<Arrived> dropped;
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(_mutex);
        _stopped = true;
        // Only keys still in the queue are dropped. One that a worker has taken keeps its entry in
        // _waiting, and finish() calls its callbacks with the real result.
        for (const Key& key : _queue) {
            const auto waiting = _waiting.find(key);
            if (waiting == _waiting.end())
                continue;
            for (Arrived& arrived : waiting->second)
                dropped.push_back(std::move(arrived));
            _waiting.erase(waiting);
        }
        _queue.clear();
        // Joined from a local list without the lock, since a worker needs the mutex in finish()
        // and work() before it can end.
        workers = std::move(_workers);
        _workers.clear();
    }
    _queued.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    // _stopped is still set here, so a callback that asks for a copy again has it made on this
    // thread and starts no worker.
    for (const Arrived& arrived : dropped)
        arrived(nullptr);
    std::lock_guard lock(_mutex);
    _stopped = false;
}

}  // namespace zth::gdiplus
