// Deflating the entries of one archive with one reused deflate stream: libzip sets up (and clears)
// a stream of its own for every entry it deflates, which costs more than deflating a small file.
#pragma once

#include <zip.h>
#include <zlib.h>

#include <ctime>
#include <string>
#include <string_view>

class EntryDeflater {
public:
    EntryDeflater();
    ~EntryDeflater();
    EntryDeflater(const EntryDeflater&) = delete;
    EntryDeflater& operator=(const EntryDeflater&) = delete;

    // A source for the archive that hands libzip the file deflated already, with its size, CRC and
    // time, so that libzip only copies it; null when the file cannot be read or is larger than
    // this deflates in memory (the caller then lets libzip deflate it).
    zip_source_t* deflatedFile(zip_t* archive, const std::string& path);
    // The same for bytes held in memory, as a file changed last at `mtime`.
    zip_source_t* deflatedBytes(zip_t* archive, std::string_view bytes, time_t mtime);

private:
    z_stream _stream{};
    bool _ready = false;
};
