// The state of a file as the picture cache last looked at it: what a page compares on each reload
// to see whether a picture it shows was replaced, without asking the file system every time.
#pragma once

#include <optional>
#include <string>

#include "platform/sys/fileStamp.h"

// The file's stamp (none for no regular file), looked at again half a second after the last look
// or after any file change of the program, as the pictures the pages draw are
// (PictureCache::kRecheckMs). The path is UTF-8.
std::optional<zth::sys::FileStamp> RecentFileStamp(const std::string& path);
// That stamp as text (zth::sys::StampTextOf; "-" for no regular file).
std::string RecentFileState(const std::string& path);
// Whether the path names a regular file by that stamp; false for an empty path.
bool RecentRegularFile(const std::string& path);
