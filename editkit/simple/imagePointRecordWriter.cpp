// The colour-point file's writing thread: started by the first record after a finish, ended by
// the next finish.
#include "editkit/simple/imagePointRecordWriter.h"

#include <filesystem>
#include <utility>

ImagePointRecordWriter::~ImagePointRecordWriter() { finish(); }

void ImagePointRecordWriter::write(std::string file, std::string name, ImagePoints points) {
    {
        const std::lock_guard lock(_mutex);
        _records.push_back(Record{std::move(file), std::move(name), std::move(points)});
    }
    _changed.notify_one();
    if (!_thread.joinable())
        _thread = std::thread([this] { run(); });
}

void ImagePointRecordWriter::finish() {
    if (_thread.joinable()) {
        {
            const std::lock_guard lock(_mutex);
            _finishing = true;
        }
        _changed.notify_one();
        _thread.join();
        _finishing = false;
    }
    _appender.close();
}

void ImagePointRecordWriter::run() {
    for (;;) {
        Record record;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return !_records.empty() || _finishing; });
            if (_records.empty())
                return;
            record = std::move(_records.front());
            _records.pop_front();
        }
        const std::string bytes = EncodeImagePointRecord(record.name, record.points);
        if (bytes.empty())
            continue;
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(record.file).parent_path(), error);
        // A failed write is not reported: the points stay in memory for this run.
        _appender.append(record.file, bytes);
    }
}
