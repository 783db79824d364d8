// Sets many file resources at once, a few threads side by side.
#include "model/nodes/fileValueBatch.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "model/nodes/fileResNode.h"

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
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t group = next++; group < groups.size(); group = next++)
            for (const size_t i : groups[group])
                assignments[i].result = assignments[i].node->setValue(assignments[i].candidate);
    };
    const size_t wanted = std::min<size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), kMaxThreads, groups.size() / kNodesPerThread});
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < wanted; ++t) {
        // Without another thread the ones there (this one at least) do the rest.
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
}
