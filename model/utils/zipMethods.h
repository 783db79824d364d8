// How each kind of file goes into a zip archive: stored as it is or deflated. Deflating what is
// compressed already costs time and saves nothing; text shrinks some ten times.
#pragma once

#include <string>

enum class ZipMethod {
    store,
    deflate,
    // Deflated only when a sample of the picture's data shrinks (sampleShrinks below).
    deflateWhenItShrinks,
};

// The method for a file of that name; a nested archive (a module folder packed on its own, named
// without an extension) is stored whatever its name.
ZipMethod zipMethodFor(const std::string& name, bool nestedArchive);

// Whether the first 16 KiB of a JPEG file's coded data (behind its start of scan) deflate to at
// most seven eighths of their size; false for a file that is no JPEG.
bool sampleShrinks(const std::string& path);
