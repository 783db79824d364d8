// What the editing page's Save asks of every page before it answers (kNotifyApplyPendingEdits): a
// page that shows typed values its files do not hold yet writes them as its own save would, with
// its own refusal, and names here what stays out of the files, so that the answer never calls the
// theme saved over a value the files lack.
#pragma once

#include <string>
#include <vector>

struct PendingEdits {
    // One line per page whose shown values are still not in the files, in the language shown.
    std::vector<std::wstring> unsaved;
};
