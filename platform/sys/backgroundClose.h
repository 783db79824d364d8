// Closing descriptors off the calling thread. The last close of a file that was replaced or deleted
// frees its blocks, and on a file system mounted to discard freed blocks that waits for the device
// (a millisecond or more a file): code that replaces files by the hundred hands the old ones here.
#pragma once

namespace zth::sys {

// Takes over `fd` and closes it on the closing thread, which the first call starts. The thread
// lives as long as the process; descriptors still queued at its end are closed by the exit.
void closeInBackground(int fd);

}  // namespace zth::sys
