// Writes the new records of the colour-point file on a thread of its own, in the order they are
// handed over, so that a page showing newly scanned sample pictures does not wait for megabytes
// of points to reach the disk.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "editkit/simple/imagePointFile.h"

// Records are handed over and finished from one thread (the UI thread).
class ImagePointRecordWriter {
public:
    ImagePointRecordWriter() = default;
    // Finishes first: every record handed over is written.
    ~ImagePointRecordWriter();
    ImagePointRecordWriter(const ImagePointRecordWriter&) = delete;
    ImagePointRecordWriter& operator=(const ImagePointRecordWriter&) = delete;

    // Appends the record of `name` and its points to `file` (as ImagePointFileAppender does,
    // the file's folder made first) after the records handed over before it.
    void write(std::string file, std::string name, ImagePoints points);
    // Waits until every record handed over is written, then closes the file: it may be read or
    // replaced now.
    void finish();

private:
    struct Record {
        std::string file;
        std::string name;
        ImagePoints points;
    };

    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Record> _records;
    bool _finishing = false;
    // Touched by the thread alone while it runs.
    ImagePointFileAppender _appender;
    std::thread _thread;
};
