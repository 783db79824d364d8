// The kept inputs of a fuzz target (its seeds and the crash inputs found), for the tests that
// replay them through the target's body in the normal test run.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "support/buildFolders.h"

namespace zth::fuzz {

struct KeptInput {
    std::string name;
    std::string bytes;
};

// The files of tests/fuzz/corpus/<target>/, in name order.
inline std::vector<KeptInput> keptInputs(const std::string& target) {
    std::vector<KeptInput> inputs;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(zth::test::SourceFolder()) / "tests/fuzz/corpus" / target, error)) {
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.push_back({entry.path().filename().string(),
                          {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}});
    }
    std::sort(inputs.begin(), inputs.end(), [](const KeptInput& a, const KeptInput& b) { return a.name < b.name; });
    return inputs;
}

inline const uint8_t* dataOf(const KeptInput& input) { return reinterpret_cast<const uint8_t*>(input.bytes.data()); }

}  // namespace zth::fuzz
