// The body of the fuzz target for the colour-point file of the sample pictures, shared with the
// test that replays every kept input. False when an invariant of the reader or appender does not
// hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editkit/simple/imagePointFile.h"
#include "editkit/simple/imagePointRuns.h"
#include "fuzz/readerTargets.h"

namespace zth::fuzz {

// The reader takes whole records only, and what it read encodes back to bytes it reads the same.
// Runs packed from a record's bytes hold its points.
// Appending to the file keeps those records and puts the new one right after them, whatever
// broken tail the file had.
inline bool runImagePointInput(const uint8_t* data, size_t size) {
    if (size > kMaxReaderInput)
        return true;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<ImagePointRecord> records = ReadImagePointRecords(bytes);
    std::string encoded;
    std::vector<ImagePointRecord> encodable;
    std::size_t consumed = 0;
    for (const ImagePointRecord& record : records) {
        consumed += kImagePointHeaderSize + kImagePointSize * record.points.size();
        const std::string one = EncodeImagePointRecord(record.name, record.points);
        if (!one.empty()) {
            encoded += one;
            encodable.push_back(record);
        }
    }
    if (consumed > size || ReadImagePointRecords(encoded) != encodable)
        return false;
    // The runs packed straight from a record's bytes are those of its points.
    const std::vector<ImagePointRecordBytes> found = SplitImagePointRecords(bytes);
    if (found.size() != records.size())
        return false;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (ImagePointRuns(found[i]) != ImagePointRuns(records[i].points))
            return false;

    const std::string path = writeInput(Scratch::fresh() / "ImageInfo.desc", data, size);
    const ImagePointRecord added{"skin/ZRThemeDesign/added.png", {{1, 2, 3}}};
    {
        ImagePointFileAppender appender;
        if (!appender.append(path, EncodeImagePointRecord(added.name, added.points)))
            return false;
    }
    std::vector<ImagePointRecord> expected = records;
    expected.push_back(added);
    return ReadImagePointRecords(contentsOf(path)) == expected;
}

}  // namespace zth::fuzz
