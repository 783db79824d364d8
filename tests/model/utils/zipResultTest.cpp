// The message text of a zip result: the failed step, then the zip library's and the system's
// texts of what caused it.
#include <gtest/gtest.h>
#include <zip.h>

#include <cerrno>

#include "model/utils/zipResult.h"

TEST(ZipResult, TextNamesTheStepAndItsCause) {
    struct Case {
        ZipResult result;
        const char* text;
    };
    const Case cases[] = {
        {{}, "done"},
        {{ZipResultCode::kOpenArchive, ZIP_ER_NOZIP, 0}, "the archive cannot be opened: Not a zip archive"},
        {{ZipResultCode::kWriteArchive, ZIP_ER_TMPOPEN, ENOENT},
         "the archive cannot be written: Failure to create temporary file: No such file or directory"},
        // A library code that comes from a system call, whose errno was not known.
        {{ZipResultCode::kWriteArchive, ZIP_ER_WRITE, 0}, "the archive cannot be written: Write error"},
        // A compression failure, whose own cause is no errno.
        {{ZipResultCode::kReadArchive, ZIP_ER_ZLIB, 0}, "the archive cannot be read: Zlib error"},
        {{ZipResultCode::kWriteFile, 0, ENOSPC}, "a file or folder cannot be written: No space left on device"},
        {{ZipResultCode::kUnsafeEntry},
         "the archive holds an entry that is not a plain file or folder inside the target"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result.text(), c.text) << static_cast<int>(c.result.code);
}
