// Packing colour points into runs.
#include "editkit/simple/imagePointRuns.h"

// Both constructors feed their points one at a time to pack, which lets extends grow the last run
// or else starts a new one of length 1. Only the last run can grow, so the points keep their
// order. fingerprint then hashes the finished runs once and keeps the value.
template <typename PointAt>
void ImagePointRuns::pack(std::size_t count, PointAt pointAt) {
    _count = count;
    _runs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const ImagePoint point = pointAt(i);
        if (_runs.empty() || !extends(_runs.back(), point))
            _runs.push_back({point.x, point.y, 1, point.alpha, true});
    }
    // With room for 1000 runs, 749 or fewer ask for the rest back.
    if (_runs.size() < _runs.capacity() / 4 * 3)
        _runs.shrink_to_fit();
}

ImagePointRuns::ImagePointRuns(const ImagePoints& points) {
    pack(points.size(), [data = points.data()](std::size_t i) { return data[i]; });
}

ImagePointRuns::ImagePointRuns(const ImagePointRecordBytes& record) {
    pack(record.count(), [record](std::size_t i) { return record.point(i); });
}

std::uint64_t ImagePointRuns::fingerprint() const {
    if (!_fingerprint) {
        // The runs are made from the points alone, so they stand for them.
        std::uint64_t value = 0;
        // The casts keep a negative y from spilling into x's half. Length 3, alpha 255, down packs
        // to 1536 + 510 + 1 = 2047.
        for (const Run& run : _runs)
            for (const std::uint64_t part :
                 {std::uint64_t{static_cast<std::uint32_t>(run.x)} << 32 | static_cast<std::uint32_t>(run.y),
                  std::uint64_t{run.length} << 9 | std::uint64_t{run.alpha} << 1 | run.down})
                value = value * 1000003u ^ part;
        _fingerprint = value;
    }
    return *_fingerprint;
}

bool ImagePointRuns::extends(Run& run, const ImagePoint& point) {
    if (point.alpha != run.alpha || run.length == UINT32_MAX)
        return false;
    // In 64 bits, a run ending at INT32_MAX does not overflow.
    const auto along = static_cast<std::int64_t>(run.length);
    const bool below = point.x == run.x && static_cast<std::int64_t>(point.y) == run.y + along;
    const bool beside = point.y == run.y && static_cast<std::int64_t>(point.x) == run.x + along;
    // The second point sets the direction: (5,7) then (6,7) makes a row.
    if (run.length == 1 && (below || beside))
        run.down = below;
    else if (!(run.down ? below : beside))
        return false;
    ++run.length;
    return true;
}
