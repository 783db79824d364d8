// The colour points of one sample picture as the table keeps them for the whole run: runs of
// points one pixel apart down a column (the order a scan records them in) or along a row, each of
// one alpha. A sample picture's points take a run per edge pixel and a few per column, a fraction
// of the twelve bytes a point takes in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "editkit/simple/imagePointFile.h"

class ImagePointRuns {
public:
    ImagePointRuns() = default;
    // The points in their order; a point repeated stays repeated.
    explicit ImagePointRuns(const ImagePoints& points);
    // The points of a record of the file, packed as its bytes are read.
    explicit ImagePointRuns(const ImagePointRecordBytes& record);

    // The number of points.
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    // Equal runs hold the same points in the same order.
    bool operator==(const ImagePointRuns& other) const { return _count == other._count && _runs == other._runs; }
    // A value of the points in their order, the same for equal runs: what a picture recoloured
    // from them is kept under. Worked out at its first use (one thread at a time).
    std::uint64_t fingerprint() const;

    // visit(x, y, alpha) for every point, in the order the points were given.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (const Run& run : _runs)
            for (std::uint32_t i = 0; i < run.length; ++i) {
                const auto step = static_cast<std::int32_t>(i);
                visit(run.down ? run.x : run.x + step, run.down ? run.y + step : run.y, run.alpha);
            }
    }

private:
    struct Run {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::uint32_t length = 0;
        std::uint8_t alpha = 0;
        bool down = true;
        bool operator==(const Run&) const = default;
    };
    // Whether the point goes on the run: the next pixel in the run's direction, of its alpha; a
    // run of one point takes either direction.
    static bool extends(Run& run, const ImagePoint& point);
    // Packs `count` points, pointAt(i) the i-th, into _runs. There are never more runs than points,
    // so room for that many is taken at once (no run is copied as the list grows) and given back
    // when the runs leave much of it unused.
    template <typename PointAt>
    void pack(std::size_t count, PointAt pointAt);

    std::vector<Run> _runs;
    std::size_t _count = 0;
    mutable std::optional<std::uint64_t> _fingerprint;
};
