// Sets many file resources at once, a few threads side by side.
#include "model/nodes/fileValueBatch.h"

#include <unordered_map>

#include "model/nodes/fileResNode.h"
#include "platform/sys/sideBySide.h"

namespace {

// More threads gain little: the copies then wait for the file system's own locks.
constexpr unsigned kMaxThreads = 4;
// A thread is worth starting for this many nodes; a small batch is set on the caller's thread.
constexpr size_t kNodesPerThread = 16;

}  // namespace

void SetFileValues(std::vector<FileValueAssignment>& assignments) {
    // The assignments of each node, the nodes in the order they first appear.
    std::vector<std::vector<size_t>> groups;
    std::unordered_map<FileResNode*, size_t> groupOf;
    for (size_t i = 0; i < assignments.size(); ++i) {
        const auto [found, added] = groupOf.emplace(assignments[i].node, groups.size());
        if (added)
            groups.emplace_back();
        groups[found->second].push_back(i);
    }
    zth::sys::runSideBySide(groups.size(), kNodesPerThread, kMaxThreads, [&](size_t group) {
        for (const size_t i : groups[group])
            assignments[i].result = assignments[i].node->setValue(assignments[i].candidate);
    });
}
