// One deflate stream for all entries of an archive, and the libzip source of a deflated entry.
#include "model/utils/entryDeflater.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Files up to this size are read and deflated in memory: the text files of a theme are far
// smaller. A larger one is left to libzip, which deflates it as it writes.
constexpr uint64_t kMaxInMemoryBytes = uint64_t{16} << 20;

// An entry deflated ahead: libzip reads its compressed bytes as they are.
struct DeflatedEntry {
    std::string packed;
    uint64_t size = 0;
    uint32_t crc = 0;
    time_t mtime = 0;
    uint64_t offset = 0;
    zip_error_t error{};
};

zip_int64_t deflatedEntryCallback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* entry = static_cast<DeflatedEntry*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        entry->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const uint64_t count = std::min<uint64_t>(length, entry->packed.size() - entry->offset);
        std::memcpy(data, entry->packed.data() + entry->offset, static_cast<size_t>(count));
        entry->offset += count;
        return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME;
        st->size = entry->size;
        st->comp_size = entry->packed.size();
        st->comp_method = ZIP_CM_DEFLATE;
        st->crc = entry->crc;
        st->mtime = entry->mtime;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&entry->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&entry->error);
        delete entry;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&entry->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// The whole regular file of at most kMaxInMemoryBytes, with its time of last change.
bool readSmallFile(const std::string& path, std::string& bytes, time_t& mtime) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= kMaxInMemoryBytes;
    if (ok) {
        mtime = st.st_mtim.tv_sec;
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t filled = 0;
        while (ok && filled < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            ok = n > 0 || (n < 0 && errno == EINTR);
            filled += n > 0 ? static_cast<size_t>(n) : 0;
        }
        // A file that grew meanwhile is left to libzip, which reads it whole.
        char more = 0;
        ok = ok && ::read(fd, &more, 1) == 0;
    }
    ::close(fd);
    return ok;
}

}  // namespace

EntryDeflater::EntryDeflater() {
    // A raw stream, as zip entries hold them, at zlib's default level and memory, as libzip's own.
    _ready = deflateInit2(&_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

EntryDeflater::~EntryDeflater() {
    if (_ready)
        deflateEnd(&_stream);
}

zip_source_t* EntryDeflater::deflatedFile(zip_t* archive, const std::string& path) {
    std::string bytes;
    time_t mtime = 0;
    if (!readSmallFile(path, bytes, mtime))
        return nullptr;
    return deflatedBytes(archive, bytes, mtime);
}

zip_source_t* EntryDeflater::deflatedBytes(zip_t* archive, std::string_view bytes, time_t mtime) {
    if (!_ready || bytes.size() > kMaxInMemoryBytes || deflateReset(&_stream) != Z_OK)
        return nullptr;
    auto* entry = new DeflatedEntry;
    zip_error_init(&entry->error);
    entry->size = bytes.size();
    entry->mtime = mtime;
    // zlib reads its input through a non-const pointer but never writes it.
    Bytef* input = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    entry->crc = static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), input, static_cast<uInt>(bytes.size())));
    entry->packed.resize(deflateBound(&_stream, static_cast<uLong>(bytes.size())));
    _stream.next_in = input;
    _stream.avail_in = static_cast<uInt>(bytes.size());
    _stream.next_out = reinterpret_cast<Bytef*>(entry->packed.data());
    _stream.avail_out = static_cast<uInt>(entry->packed.size());
    if (deflate(&_stream, Z_FINISH) != Z_STREAM_END) {
        delete entry;
        return nullptr;
    }
    entry->packed.resize(_stream.total_out);
    zip_source_t* source = zip_source_function(archive, deflatedEntryCallback, entry);
    if (source == nullptr) {
        zip_error_fini(&entry->error);
        delete entry;
    }
    return source;
}
