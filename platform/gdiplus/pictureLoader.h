// Copies of pictures at the sizes pages draw them, decoded on worker threads (one per core), so that
// a page shows at once with the copies the picture cache keeps and fills in as the others arrive.
// A copy that is not kept is asked for with a callback, which a worker calls exactly once with the
// copy (null when it could not be made or the loader stopped first); until then the caller draws
// without it. The workers end with stop(), which the program's shutdown calls with its other
// workers.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/gdiplus/pictureCache.h"

namespace zth::gdiplus {

// A picture file at the size a copy of it is made.
struct SizedPicture {
    std::string path;
    int width = 0;
    int height = 0;
    bool operator<(const SizedPicture& other) const {
        return std::tie(path, width, height) < std::tie(other.path, other.width, other.height);
    }
};

class PictureLoader {
public:
    using Arrived = std::function<void(std::shared_ptr<const SharedPixels> copy)>;

    // The loader of the program's picture cache.
    static PictureLoader& instance();

    // At most `workers` threads (0: one per core) over the cache; none runs before the first
    // copy asked for.
    explicit PictureLoader(PictureCache& cache, unsigned workers = 0);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // What scaled() did with a request.
    enum class Outcome {
        // The copy (or the reason it cannot be had) is the result; `arrived` is not called.
        AtOnce,
        // A worker makes it and calls `arrived`; the result is null with status WrongState.
        OnItsWay,
    };
    // The copy at width x height as PictureCache::scaled gives it. The kept copy at once; else
    // queued for a worker. A copy that a worker could not make the last time, and any copy while
    // no worker can start or stop() runs, is made at once on the caller's thread.
    std::shared_ptr<const SharedPixels> scaled(const std::string& path, int width, int height, Status& status,
                                               PictureCache::Freshness* handedAt, Arrived arrived,
                                               Outcome& outcome);

    // Callbacks not called yet.
    std::size_t pending() const;

    // Drops the copies still waiting for a worker (their callbacks are called with null), waits
    // for those being made and joins the workers. A copy asked for later starts workers anew.
    void stop();

private:
    using Key = SizedPicture;

    void work();
    // Calls the callbacks of a request that ended.
    void finish(const Key& key, const std::shared_ptr<const SharedPixels>& copy);

    PictureCache& _cache;
    const unsigned _maxWorkers;
    mutable std::mutex _mutex;
    std::condition_variable _queued;
    // Requests by copy, in the order asked for; each copy is asked for once while it is waited for.
    std::deque<Key> _queue;
    std::map<Key, std::vector<Arrived>> _waiting;
    // Copies a worker could not make: asked for again, they are made at once (a failed copy asked
    // for on every paint would otherwise be queued, fail and repaint without end).
    std::set<Key> _failed;
    std::vector<std::thread> _workers;
    // While stop() runs.
    bool _stopped = false;
};

}  // namespace zth::gdiplus
