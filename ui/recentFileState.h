// The state of a file as the picture cache last looked at it: what a page compares on each reload
// to see whether a picture it shows was replaced, without asking the file system every time.
#pragma once

#include <string>

// The file's stamp as text (zth::sys::StampText; "-" for no regular file), looked at again half a
// second after the last look or after any file change of the program, as the pictures the pages
// draw are (PictureCache::kRecheckMs). The path is UTF-8.
std::string RecentFileState(const std::string& path);
