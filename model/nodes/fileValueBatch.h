// Sets many file resources at once, as a batch upload does: each node takes its candidates in
// their order, while different nodes take theirs side by side on a few threads (the copies into
// the theme are most of the work, and the file system makes them in parallel).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FileResNode;

struct FileValueAssignment {
    FileResNode* node = nullptr;
    std::string candidate;
    // What node->setValue(candidate) gave.
    int32_t result = 0;
};

// Calls setValue for every assignment and fills in its result. The nodes' tree must not change
// while this runs; a node named by several assignments takes them one after the other, in order.
void SetFileValues(std::vector<FileValueAssignment>& assignments);
